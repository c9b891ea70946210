#include "app/SceneTable.h"

#include <utility>

#include "engine/scene/SceneManager.h"
#include "games/snakes_ladder/SnakesLadderScene.h"
#include "shell/BaseScene.h"

namespace parlor {

namespace {
struct SceneEntry {
    const char* name;
    void (*build)();
};

// Games add their entry here when they land.
constexpr SceneEntry kScenes[] = {
    {"Base", &Project::Scripts::Base::BuildBaseScene},
    {"Snakes_Ladder", &BuildSnakesLadderScene},
};
}  // namespace

void RegisterScenes() {
    for (auto& e : kScenes) engine::SceneManager::Register(e.name, e.build);
}

}  // namespace parlor
