/*
 * Runs the seat choice of a local match. Choose is the one place that changes the seat count, and
 * it keeps the marks, the buttons and the name fields in step with it. DefaultStart then hands the
 * count to the player manager.
 */
#include "games/snakes_ladder/screens/Selection.h"

#include "games/snakes_ladder/core/LevelManager.h"
#include "games/snakes_ladder/core/PlayerManager.h"
#include "games/snakes_ladder/screens/GamePlay.h"
#include "games/snakes_ladder/screens/MainMenu.h"
#include "games/snakes_ladder/screens/ScreenHelpers.h"

namespace Snakes_Ladder::Scripts::Screens {

engine::Routine Selection::EnterAsync(VQScreen*) {
    RefreshCoins(coinsText);
    // Each entry goes back to two seats, silently, since no button was pressed.
    Choose(2, false);
    co_return;
}

void Selection::Choose(int seats, bool sound) {
    if (sound) Click();
    noOfPlayers = seats;
    // Index 0 stands for two seats, so 3 seats lights mark 1 alone.
    for (size_t i = 0; i < highlightCircle.size(); ++i) SetActive(highlightCircle[i], static_cast<int>(i) == seats - 2);
    if (auto* lm = Core::LevelManager::Instance.get()) lm->ToggleInputFields(seats);
    const engine::Ref<engine::Button>* buttons[] = {&twoP, &threeP, &fourP};
    // The chosen button is disabled until another count is picked.
    for (int i = 0; i < 3; ++i)
        if (auto* b = buttons[i]->get()) b->interactable = i != seats - 2;
}

void Selection::DefaultStart() {
    Click();
    auto* sm = ScreenManager::Instance.get();
    auto* lm = Core::LevelManager::Instance.get();
    auto* pm = Core::PlayerManager::Instance.get();
    if (!sm || !lm || !pm) return;
    // Checked before the screen changes, so a refusal leaves the player here.
    if (!lm->HasBoards()) {
        ShowBoardError();
        return;
    }
    sm->Show<GamePlay>();
    lm->ActivateGamePlayObjects();
    pm->Init(noOfPlayers);
}

void Selection::OnBack() {
    Click();
    if (auto* sm = ScreenManager::Instance.get()) sm->Show<MainMenu>();
}

void Selection::Update() { RefreshCoins(coinsText); }

}  // namespace Snakes_Ladder::Scripts::Screens
