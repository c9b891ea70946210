/*
 * Keeps a process-wide list of game screen managers in the order they registered, each with a
 * callback naming its current screen. Owners are held by reference and never removed on their own:
 * dead ones are skipped when reading and erased at the next Add.
 */
#include "shell/screens/GameScreens.h"

#include <algorithm>

#include "engine/scene/SceneManager.h"
#include "shell/screens/BaseScreenManager.h"

namespace Project::Scripts::Screens {

namespace {
struct Entry {
    std::string name;
    engine::Ref<engine::Component> owner;
    std::function<std::string()> current;
};
std::vector<Entry>& Entries() {
    static std::vector<Entry> e;
    return e;
}
}  // namespace

void LiveScreenManagers::Add(const std::string& name, engine::Ref<engine::Component> owner, std::function<std::string()> current) {
    std::erase_if(Entries(), [](const Entry& e) { return !e.owner; });
    Entries().push_back({name, std::move(owner), std::move(current)});
}

// "Base" is absent without a shell manager and empty without a current screen. If two live entries
// share a name, the later one wins.
std::map<std::string, std::string> LiveScreenManagers::Current() {
    std::map<std::string, std::string> out;
    if (auto* base = BaseScreenManager::Instance.get()) {
        BaseScreen* cur = base->CurrentScreen();
        out["Base"] = cur ? cur->TypeName() : "";
    }
    for (auto& e : Entries())
        if (e.owner) out[e.name] = e.current();
    return out;
}

// Walks backwards, so the newest living manager is found first.
engine::Component* LiveScreenManagers::LatestGame() {
    for (auto it = Entries().rbegin(); it != Entries().rend(); ++it)
        if (it->owner) return it->owner.get();
    return nullptr;
}

bool ShellDialogBoxShown() {
    auto* sm = BaseScreenManager::Instance.get();
    return sm && sm->DialogBoxShown();
}

std::string ActiveSceneName() { return engine::SceneManager::ActiveSceneName(); }

}  // namespace Project::Scripts::Screens
