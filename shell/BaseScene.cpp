#include "shell/BaseScene.h"

#include <map>

#include "engine/audio/Audio.h"
#include "engine/ui/Build.h"
#include "framework/core/VQXManager.h"
#include "shell/ShellScreens.h"
#include "shell/base/AudioManager.h"
#include "shell/base/ContentManager.h"
#include "shell/base/DialogBox.h"
#include "shell/base/LoadingScreen.h"
#include "shell/base/GameManager.h"
#include "shell/base/Utility.h"
#include "shell/entity/PlayerData.h"
#include "shell/menu/MenuBuild.h"
#include "shell/profile/ProfileMenu.h"
#include "shell/screens/BaseScreenManager.h"
#include "shell/screens/Gameplay.h"
#include "shell/settings/ExtrasBuild.h"
#include "shell/stats/StatisticsScreen.h"

namespace Project::Scripts::Base {

using namespace engine;

namespace {
GameObject* Manager(const std::string& name) { return GameObject::Create(name); }

// Returns the content manager it made, for the loading screen it shows.
ContentManager* BuildManagers() {
    Manager("GameManager")->AddComponent<GameManager>();
    auto* content = Manager("ContentManager")->AddComponent<ContentManager>();
    Manager("InputManager")->AddComponent<InputManager>();

    auto* audioObj = Manager("AudioManager");
    auto* music = audioObj->AddComponent<AudioSource>();
    music->clip = AudioClip::Get("music/menu");
    music->loop = true;
    music->volume = 0.5f;
    // Started by the sound service shortly after the first frame, so making the loop never delays the menu.
    audioObj->AddComponent<AudioSource>()->clip = AudioClip::Get("Click");
    auto* audio = audioObj->AddComponent<AudioManager>();
    for (const char* n : {"Click", "SpinWheel"}) audio->sounds.entries.push_back({n, AudioClip::Get(n), 1.0f, false, {}});

    auto* player = Manager("PlayerData")->AddComponent<Entity::PlayerData>();
    for (int i = 1; i <= 12; ++i) player->profileAvatars.push_back("Avatar_" + std::to_string(i));
    return content;
}

// A slot's screen: a registered builder's, else the shell's own, else the registry's stand-in.
GameObject* BuildScreen(const std::string& slot, GameObject* parent) {
    if (ShellScreens::IsRegistered(slot)) return ShellScreens::Build(slot, parent);
    if (slot == "BaseMenu") return BuildBaseMenuScreen(parent);
    if (slot == "Credit") return BuildCreditScreen(parent);
    if (slot == "StatisticsScreen") return Screens::BuildStatisticsScreen(parent);
    if (slot == "Gameplay") {
        auto g = ui::Group(parent, "Gameplay");
        g.go->AddComponent<Screens::Gameplay>();
        return g.go;
    }
    if (slot == "ProfileMenu") return Screens::BuildProfileMenuScreen(parent);
    return ShellScreens::Build(slot, parent);
}
}  // namespace

void BuildBaseScene() {
    // The framework root lives for the whole process; it starts its modules on first use.
    VQX::Core::VQXManager::Instance();
    ContentManager* content = BuildManagers();

    // Above every game's canvas: the shell's dialogs, loading screen and profile show over games.
    auto canvas = ui::CanvasRoot("BaseCanvas", 100);
    auto* manager = canvas.go->AddComponent<Screens::BaseScreenManager>();

    // The seven screens, active at creation so each fills its registry slot.
    auto screens = ui::Group(canvas, "screens");
    for (const char* slot : Screens::BaseScreen::kSlots) BuildScreen(slot, screens.go);

    auto utilObj = GameObject::Create("Utility");
    auto* utility = utilObj->AddComponent<Utility>();
    BuildExtras(canvas.go, *manager, *utility);

    manager->loadingScreen = Ref<LoadingScreen>(BuildLoadingScreen(canvas)->GetComponent<LoadingScreen>());
    // A later build of the base scene makes duplicates of both, which go at once; the first pair stays.
    content->loadingScreen = manager->loadingScreen;
    GameObject* dialog = BuildDialogLayer(canvas);
    manager->dialog = Ref<GameObject>(dialog);
    manager->dialogBox = Ref<DialogBox>(dialog->GetComponentInChildren<DialogBox>(true));
}

}  // namespace Project::Scripts::Base
