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
#include "shell/screens/BaseScreenManager.h"
#include "shell/screens/Gameplay.h"

namespace Project::Scripts::Base {

using namespace engine;

namespace {
GameObject* Manager(const std::string& name) { return GameObject::Create(name); }

void BuildManagers() {
    Manager("GameManager")->AddComponent<GameManager>();
    Manager("ContentManager")->AddComponent<ContentManager>();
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
}
}  // namespace

void BuildBaseScene() {
    // The framework root lives for the whole process; it starts its modules on first use.
    VQX::Core::VQXManager::Instance();
    BuildManagers();

    // Above every game's canvas: the shell's dialogs, loading screen and profile show over games.
    auto canvas = ui::CanvasRoot("BaseCanvas", 100);
    auto* manager = canvas.go->AddComponent<Screens::BaseScreenManager>();

    // The seven screens, active at creation so each fills its registry slot.
    auto screens = ui::Group(canvas, "screens");
    for (const char* slot : Screens::BaseScreen::kSlots) ShellScreens::Build(slot, screens.go);

    auto utilObj = GameObject::Create("Utility");
    auto* utility = utilObj->AddComponent<Utility>();
    ShellScreens::BuildExtras(canvas.go, *manager, *utility);

    manager->loadingScreen = Ref<LoadingScreen>(BuildLoadingScreen(canvas)->GetComponent<LoadingScreen>());
    GameObject* dialog = BuildDialogLayer(canvas);
    manager->dialog = Ref<GameObject>(dialog);
    manager->dialogBox = Ref<DialogBox>(dialog->GetComponentInChildren<DialogBox>(true));
}

}  // namespace Project::Scripts::Base
