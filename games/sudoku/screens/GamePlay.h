/*
 * Declares the component behind the play screen. Its public references start empty and are filled
 * by the screen builder, whose buttons then call the handlers below directly. UpdateUI and
 * UpdateHintUI are public as well, so other code can ask for a redraw.
 */
#pragma once
#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/world/WorldObjects.h"
#include "games/sudoku/screens/ScreenManager.h"

namespace Project::Games::Sudoku::Scripts::Screens {

// The play screen: mistakes and hint badges, notes, hints, erase, undo, redo, pause, the
// background chooser and the short info messages.
class GamePlay : public VQScreen {
    PARLOR_COMPONENT(GamePlay)
public:
    engine::Ref<engine::Text> hintCountTxt;
    engine::Ref<engine::GameObject> hint, hintBg, hintAd;
    int _toggleNoteCount = 0;
    engine::Ref<engine::Image> notesImage;
    std::string notesOn = "icon/notes_on", notesOff = "icon/notes_off";
    engine::Ref<engine::Text> mistakesText;
    // The builder sets this before passing it on as the length of the hint_anim state, so the two
    // values agree.
    float hintClipLength = 1;
    engine::Ref<engine::Animator> hintAnimator;
    engine::Ref<engine::SpriteRenderer> backgroundImage;  // the play background behind the board
    engine::Ref<engine::GameObject> bgHolder;
    // Three slots, so an index into it runs from 0 to 2; the builder leaves each message inactive.
    std::array<engine::Ref<engine::GameObject>, 3> infoText;
    float _waitTime = 0;

    void OnNoteClicked();
    void OnHintButtonClicked();
    void EraseMove();
    void UndoMove();
    void RedoMove();
    void OnPauseClicked();
    void UpdateUI();
    void UpdateHintUI();
    void ShowInfoText(int index, bool flag);
    void PlayHintAnim();
    void OnChangeBgClicked();
    void ChangeBg(const std::string& sprite);
    void ToggleBgHolder(bool flag);
    void ToggleHint(bool flag);

    engine::Routine EnterAsync(VQScreen* previous) override;
    // The empty body overrides the base handler, so going back does nothing on this screen.
    void OnBack() override {}
    nlohmann::json Describe() const override;

private:
    engine::Routine InfoText(int index, bool flag);
    int scheduleCount_ = 0;
    int hintAnimPlays_ = 0;
};

}  // namespace Project::Games::Sudoku::Scripts::Screens
