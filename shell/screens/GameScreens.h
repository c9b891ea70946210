#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "shell/screens/BackKey.h"
#include "shell/screens/ScreenSwitcher.h"

namespace Project::Scripts::Screens {

// Live screen managers by name ("Base", or a game scene's name), for automation and tests.
class LiveScreenManagers {
public:
    static void Add(const std::string& name, engine::Ref<engine::Component> owner, std::function<std::string()> current);
    static std::map<std::string, std::string> Current();
    // The game manager registered last that still lives, or nullptr.
    static engine::Component* LatestGame();
};

// A game's screen base: its registry is a set of class-wide slots, one per screen class.
// A game declares `class VQScreen : public VQScreenT<VQScreen> {}` in its own namespace.
template <class Self>
class VQScreenT : public engine::Component {
public:
    virtual engine::Routine EnterAsync(Self* previous) {
        (void)previous;
        co_return;
    }
    virtual engine::Routine ExitAsync(Self* next) {
        (void)next;
        co_return;
    }
    virtual void OnBack() {}
    void InitializeScreen() { gameObject().SetActive(true); }
    void UnsetScreen() { gameObject().SetActive(false); }
    void OnEnable() override { Slots()[TypeName()] = engine::Ref<Self>(static_cast<Self*>(this)); }
    static Self* Slot(const std::string& className) {
        auto it = Slots().find(className);
        return it == Slots().end() ? nullptr : it->second.get();
    }

private:
    static std::map<std::string, engine::Ref<Self>>& Slots() {
        static std::map<std::string, engine::Ref<Self>> slots;
        return slots;
    }
};

// A game's screen manager: no duplicate check, lives with its scene, shows the game's
// first screen on its first frame, and routes the back key unless the shell dialog box is
// shown or the press belongs to a shell screen open over the game (BackKey).
bool ShellDialogBoxShown();

template <class TScreen>
class GameScreenManager : public engine::Component {
public:
    std::vector<engine::Ref<TScreen>> screens;
    std::string firstScreen;  // slot name; empty: the game's level manager starts it

    TScreen* CurrentScreen() const { return switcher_.CurrentScreen.get(); }
    TScreen* nextScreen() const { return switcher_.nextScreen.get(); }
    void SetScreen(TScreen* screen) { switcher_.SetScreen(*this, screen); }
    void HideAllScreens() {
        for (auto& s : screens)
            if (s) s->gameObject().SetActive(false);
    }
    virtual void OnBack() {
        if (ShellDialogBoxShown()) return;
        if (TScreen* cur = CurrentScreen()) cur->OnBack();
    }

    void Awake() override {
        std::vector<TScreen*> found;
        gameObject().GetComponentsInChildren(found);
        for (auto* s : found) screens.emplace_back(s);
        engine::Ref<GameScreenManager> self(this);
        LiveScreenManagers::Add(ManagerName(), engine::Ref<engine::Component>(this), [self]() -> std::string {
            TScreen* cur = self ? self->CurrentScreen() : nullptr;
            return cur ? cur->TypeName() : "";
        });
    }
    void Start() override {
        HideAllScreens();
        if (!firstScreen.empty())
            if (TScreen* s = TScreen::Slot(firstScreen)) SetScreen(s);
    }
    void Update() override {
        const bool back = BackKey::ForGame(*this);
        switcher_.Tick(*this);
        if (back) OnBack();
    }
    // The back key is input, which wakes the loop; only a screen request waiting on a switch needs frames.
    bool WantsUpdate() const override { return switcher_.Waiting(); }
    nlohmann::json Describe() const override {
        TScreen* cur = CurrentScreen();
        return {{"CurrentScreen", cur ? cur->TypeName() : nullptr}, {"screens", screens.size()}};
    }

protected:
    virtual std::string ManagerName() const;

private:
    ScreenSwitcher<TScreen> switcher_;
};

std::string ActiveSceneName();

template <class TScreen>
std::string GameScreenManager<TScreen>::ManagerName() const {
    return ActiveSceneName();
}

}  // namespace Project::Scripts::Screens
