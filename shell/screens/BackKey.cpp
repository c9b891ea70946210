#include "shell/screens/BackKey.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/process/ProcessReset.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "shell/screens/BaseScreenManager.h"
#include "shell/screens/GameScreens.h"

namespace Project::Scripts::Screens {

namespace {
struct Decision {
    std::uint64_t frame = 0;
    bool valid = false;
    BackKey::Taker taker = BackKey::Taker::None;
    engine::Ref<engine::Component> game;  // the one game manager that takes it
    engine::Ref<BackKeyTaker> window;
};
Decision decision;
std::vector<engine::Ref<BackKeyTaker>> openWindows;  // in the order they opened

BackKeyTaker* TopmostWindow() {
    for (auto it = openWindows.rbegin(); it != openWindows.rend(); ++it)
        if (BackKeyTaker* t = it->get(); t && t->isActiveAndEnabled()) return t;
    return nullptr;
}

Decision Decide() {
    Decision d;
    auto* shell = BaseScreenManager::Instance.get();
    // A shown dialog box keeps the press from everything under it (the managers ignore it).
    if (!(shell && shell->DialogBoxShown()))
        if (BackKeyTaker* w = TopmostWindow()) {
            d.taker = BackKey::Taker::Window;
            d.window = engine::Ref<BackKeyTaker>(w);
            return d;
        }
    if (shell && shell->SettingsShown()) {
        d.taker = BackKey::Taker::SettingsPanel;
        return d;
    }
    engine::Component* game = LiveScreenManagers::LatestGame();
    if (!game) {
        d.taker = shell ? BackKey::Taker::Shell : BackKey::Taker::None;
        return d;
    }
    // While a game runs the shell shows its empty Gameplay screen; any other shell
    // screen (the profile opened from the game's menu) is drawn over the game and
    // takes the press, and so does a shell switch still under way.
    BaseScreen* current = shell ? shell->CurrentScreen() : nullptr;
    bool shellScreenOpen = shell && (shell->switching() || (current && current != BaseScreen::Gameplay()));
    if (shellScreenOpen) {
        d.taker = BackKey::Taker::Shell;
    } else {
        d.taker = BackKey::Taker::Game;
        d.game = engine::Ref<engine::Component>(game);
    }
    return d;
}

const Decision& Current() {
    static const Decision none;
    if (!engine::Input::BackKeyDown()) return none;
    if (!decision.valid || decision.frame != engine::Time::frameCount) {
        decision = Decide();
        decision.frame = engine::Time::frameCount;
        decision.valid = true;
    }
    return decision;
}
}  // namespace

BackKey::Taker BackKey::ThisFrame() { return Current().taker; }

bool BackKey::ForGame(const engine::Component& manager) {
    const Decision& d = Current();
    return d.taker == Taker::Game && d.game.get() == &manager;
}

bool BackKey::ForWindow(const BackKeyTaker& taker) {
    const Decision& d = Current();
    return d.taker == Taker::Window && d.window.get() == &taker;
}

bool BackKey::NothingOpen() {
    auto* shell = BaseScreenManager::Instance.get();
    if (shell && (shell->DialogBoxShown() || shell->SettingsShown())) return false;
    return TopmostWindow() == nullptr;
}

BackKeyTaker& BackKey::Register(engine::GameObject& window, std::function<void()> close) {
    auto* t = window.GetComponent<BackKeyTaker>();
    if (!t) t = window.AddComponent<BackKeyTaker>();
    t->close = std::move(close);
    return *t;
}

void BackKey::Reset() {
    decision = {};
    openWindows.clear();
}

void BackKeyTaker::OnEnable() {
    std::erase_if(openWindows, [this](const engine::Ref<BackKeyTaker>& r) { return !r || r.get() == this; });
    openWindows.emplace_back(this);
}

void BackKeyTaker::OnDisable() {
    std::erase_if(openWindows, [this](const engine::Ref<BackKeyTaker>& r) { return !r || r.get() == this; });
}

void BackKeyTaker::Update() {
    if (BackKey::ForWindow(*this) && close) close();
}

}  // namespace Project::Scripts::Screens

PARLOR_PROCESS_RESET("back key", Shell, Project::Scripts::Screens::BackKey::Reset())
