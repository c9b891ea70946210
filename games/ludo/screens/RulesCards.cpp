#include "games/ludo/screens/RulesCards.h"

#include "engine/core/Time.h"
#include "games/ludo/rooms/GameManager.h"
#include "games/ludo/screens/ScreenManager.h"

namespace Project::Games::Ludo::Core_Game::Scripts {

namespace {
void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (auto* g = o.get()) g->SetActive(on);
}
bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
}  // namespace

engine::GameObject* GameSceneCanvas::CardFor(int mode) const {
    switch (mode) {
        case 0: return classic.get();
        case 1: return master.get();
        case 2: return rapid.get();
        default: return nullptr;
    }
}

void GameSceneCanvas::Awake() {
    if (auto* img = masterImage.get()) img->sprite = master1Sprite;
    Show(arrow, true);
    Show(masterClose, false);
    int mode = static_cast<int>(GameManager::Instance().mode);
    if (engine::GameObject* card = CardFor(mode)) {
        card->SetActive(true);
        engine::Time::timeScale = 0;
    }
}

void GameSceneCanvas::OnMasterArrow() {
    if (auto* img = masterImage.get()) img->sprite = master2Sprite;
    Show(arrow, false);
    Show(masterClose, true);
}

void GameSceneCanvas::OnClose() {
    // Sets normal speed outright rather than restoring an earlier value.
    engine::Time::timeScale = 1;
    // One handler serves all three cards, so it hides them all without asking which is open.
    Show(classic, false);
    Show(rapid, false);
    Show(master, false);
}

nlohmann::json GameSceneCanvas::Describe() const {
    auto* img = masterImage.get();
    // The page is read from the picture itself; a missing image counts as page 1.
    return {{"classic", Shown(classic)}, {"rapid", Shown(rapid)}, {"master", Shown(master)},
            {"masterPage", img && img->sprite == master2Sprite ? 2 : 1}, {"arrow", Shown(arrow)}, {"masterClose", Shown(masterClose)},
            {"timeScale", engine::Time::timeScale}};
}

// Runs on every enabling, so a panel closed on page two reopens on page one.
void MasterInfoPanel::OnEnable() {
    if (auto* img = masterInfoPanel.get()) img->sprite = master1Sprite;
    Show(arrow, true);
    Show(close, false);
}

void MasterInfoPanel::OnArrowClicked() {
    Show(arrow, false);
    Show(close, true);
    if (auto* img = masterInfoPanel.get()) img->sprite = master2Sprite;
}

nlohmann::json MasterInfoPanel::Describe() const {
    auto* img = masterInfoPanel.get();
    return {{"page", img && img->sprite == master2Sprite ? 2 : 1}, {"arrow", Shown(arrow)}, {"close", Shown(close)}};
}

}  // namespace Project::Games::Ludo::Core_Game::Scripts
