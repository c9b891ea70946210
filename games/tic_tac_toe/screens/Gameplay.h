#pragma once
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "games/tic_tac_toe/screens/ScreenManager.h"

namespace Tic_Tac_Toe::Scripts::Screens {

// The play screen around the board: the two players' turn tags, the rules card, undo and pause.
class Gameplay : public VQScreen {
    PARLOR_COMPONENT(Gameplay)
public:
    engine::Ref<engine::GameObject> xIndicator, oIndicator;
    engine::Ref<engine::Text> xName, oName;  // the name labels of the two tags
    engine::Ref<engine::GameObject> pausePanel;
    engine::Ref<engine::GameObject> boardInfo;  // the rules card
    std::array<std::string, 3> boardInfoSprites;
    std::array<std::string, 3> boardInfoTexts;  // the rule in words beside its picture
    engine::Ref<engine::Text> boardInfoText;
    engine::Ref<engine::Image> boardInfoImage;
    engine::Ref<engine::Image> instructionImage;  // the turn hint
    // Turn hints for three, four and five in a row: entry 0 for X, entry 1 for O.
    std::array<std::string, 2> threeCross, fourCross, fiveCross;

    engine::Routine EnterAsync(VQScreen* previous) override;
    engine::Routine ExitAsync(VQScreen* next) override;
    // The back key opens the pause panel, as the pause button does, and closes it again when it is open.
    void OnBack() override;
    void SideIndicator(const std::string& side);
    void OnPause();
    void CloseBoardInfo();
    void OnUndoClicked();
    bool PauseShown() const;

    nlohmann::json Describe() const override;

private:
    const std::array<std::string, 2>& HintSet() const;
    int ruleSet_ = 0;
};

// The pause panel over the board; the game has no timer, so it does not stop time.
class Pause : public engine::Component {
    PARLOR_COMPONENT(Pause)
public:
    engine::Ref<engine::GameObject> soundOn, soundOff;

    void Awake() override;
    void OnEnable() override;
    void ToggleSound();
    void OnClose();
    void OnHome();
};

}  // namespace Tic_Tac_Toe::Scripts::Screens
