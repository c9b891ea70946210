#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "games/wickora/screens/ScreenManager.h"

namespace Wickora::Scripts::Screens {

class DropDownHandler;

// The mode of the match (online against a stake, or pass-and-play with names and teams) and its start.
class Selection : public VQScreen {
    PARLOR_COMPONENT(Selection)
public:
    engine::Ref<engine::GameObject> entryPanel2, entryPanel1;  // the name and team panels
    engine::Ref<engine::Image> online, passNplay;              // the mode buttons' pictures
    engine::Ref<engine::Text> onlineCaption, passNplayCaption;
    // A chosen mode tab is filled with its colour under a white caption; the other is white.
    engine::Color onlineAccent = engine::Color::White(), passNplayAccent = engine::Color::White();
    std::string onlineSprite, onlineSel, passNplaySprite, passNplaySel;
    engine::Ref<engine::GameObject> entryFeePanel;
    engine::Ref<engine::Text> entryFeeTxt, rewardText;
    engine::Ref<engine::Image> incrementImage, decrementImage;
    engine::Color opacColor = engine::Color::Rgb(0xFFFFFF, 0.45f);
    engine::Color normalColor = engine::Color::White();
    engine::Ref<engine::Image> continueBtn;
    engine::Ref<DropDownHandler> dropDownHandler1, dropDownHandler2;
    engine::Ref<engine::Button> incrementButton, decrementButton;
    engine::Ref<engine::Button> continueButton, onlineButton, passNPlayButton;
    engine::Ref<engine::Text> playerNameBase;
    engine::Ref<engine::GameObject> playerNamePanel;  // the panel that holds playerNameBase
    engine::Ref<engine::GameObject> playerNameInputField;
    int _entryFeeNumber = 100;
    int _currentFeeIndex = 0;

    engine::Routine EnterAsync(VQScreen* previous) override;
    void OnBack() override;
    void OnOnline();
    void OnPassNPlay();
    void NoneSelected();
    void IncrementEntryFee() { Step(+1); }
    void DecrementEntryFee() { Step(-1); }
    void OnStart();

    nlohmann::json Describe() const override;

private:
    void Step(int direction);
    void ShowFee();
    void SetStakeButton(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Image>& image, bool on);
    void SetModeButton(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Image>& image, const std::string& sprite,
                       bool selected, const engine::Ref<engine::Text>& caption = {}, engine::Color accent = engine::Color::White());
};

}  // namespace Wickora::Scripts::Screens
