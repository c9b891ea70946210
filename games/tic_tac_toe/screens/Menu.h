#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Event.h"
#include "engine/ui/Graphic.h"
#include "games/tic_tac_toe/screens/ScreenManager.h"

namespace Tic_Tac_Toe::Scripts::Screens {

class DropDownHandler;

// The game's menu: the board-size picker and the two ways to play.
class Menu : public VQScreen {
    PARLOR_COMPONENT(Menu)
public:
    engine::Ref<DropDownHandler> dropDownHandler;
    engine::Ref<engine::GameObject> passAndPlayBtn;
    engine::Ref<engine::GameObject> aIBtn;
    engine::Ref<engine::GameObject> passAndPlay;  // the pass-and-play panel
    engine::Ref<engine::GameObject> vsComputer;   // the level panel of a game against the computer
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::GameObject> arrowTransform;

    engine::Routine EnterAsync(VQScreen* previous) override;
    void OnBack() override;
    // Shows (true) or hides (false) both mode buttons; the picker's arrow turns while they are hidden.
    void ToggleBtn(bool flag);
    bool ButtonsShown() const;
    void OnPassAndPlay();
    void OnVsComputer();

    void Awake() override;
    void OnDestroy() override;
    nlohmann::json Describe() const override;

private:
    void RefreshCoins();
    int coinsListener_ = 0;
};

// The board-size picker.
class DropDownHandler : public engine::Component, public engine::IPointerEnterHandler {
    PARLOR_COMPONENT(DropDownHandler)
public:
    engine::Ref<engine::Dropdown> dropdown;
    engine::Ref<Menu> menu;

    void DropDownSelected(engine::Dropdown& changed);
    // The opened option list would sit over the mode buttons: hide them first.
    void OnPointerEnter() override;
    void Update() override;
    // Frames only while Update has the mode buttons to bring back.
    bool WantsUpdate() const override;
};

// The pass-and-play panel: the two players' names.
class PassNPlay : public engine::Component {
    PARLOR_COMPONENT(PassNPlay)
public:
    void OnEnable() override;
    void OnContinue();
    void OnClose();
};

// The level panel of a game against the computer.
class VsComputer : public engine::Component {
    PARLOR_COMPONENT(VsComputer)
public:
    void OnLevel(const std::string& levelName);
    void OnClose();
};

}  // namespace Tic_Tac_Toe::Scripts::Screens
