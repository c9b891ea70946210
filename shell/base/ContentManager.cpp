#include "shell/base/ContentManager.h"

#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "shell/base/AudioManager.h"
#include "shell/base/DialogBox.h"
#include "shell/base/LoadingScreen.h"
#include "shell/base/Singleton.h"
#include "shell/base/Utility.h"

namespace Project::Scripts::Base {

namespace {
LoadingScreen* Loading() {
    auto* cm = ContentManager::Instance.get();
    return cm ? cm->loadingScreen.get() : nullptr;
}
void EnterOrExit(const std::string& sceneName) {
    if (sceneName == "Base")
        BaseManager::EnterBase();
    else
        BaseManager::ExitBase();
}
}  // namespace

void ContentManager::Awake() {
    // Replaces the creation hook: a persistent singleton that does not register.
    if (!BecomeInstance(this, Instance)) return;
    // Only the exact value "remote" changes the mode; anything else leaves it as it was.
    if (engine::Settings::GetString("load_mode", "local") == "remote") loadMode = LoadMode::Remote;
}

void ContentManager::LoadContent(const std::string& sceneName, bool local) {
    if (auto* audio = AudioManager::Instance.get()) audio->Play("Click");
    // Registration matters only for a local load. In remote mode with local false, an unregistered
    // name is passed on to the remote loader.
    if (!engine::SceneManager::IsRegistered(sceneName) && (local || loadMode == LoadMode::Local)) {
        engine::Log::Error("Scene not available : " + sceneName);
        return;
    }
    if (local || loadMode == LoadMode::Local)
        StartCoroutine(LoadLocal(sceneName));
    else
        StartCoroutine(LoadRemote(sceneName));
}

// Passing true makes the base load locally even in remote mode.
void ContentManager::LoadBaseScene() { LoadContent("Base", true); }

// The name is taken by value because the coroutine outlives the call; a reference could dangle
// after the first co_await.
engine::Routine ContentManager::LoadLocal(std::string sceneName) {
    loading_ = true;
    auto op = engine::SceneManager::LoadSceneAsync(sceneName);
    // Holds the new scene back until the loop below allows it.
    op->allowSceneActivation = false;
    LoadingScreen* screen = Loading();
    // The loading screen may be destroyed while this routine is suspended, so later uses test this
    // handle instead of the raw pointer.
    engine::Ref<LoadingScreen> ls(screen);
    if (screen) screen->Show();
    EnterOrExit(sceneName);
    for (;;) {
        if (op->isDone) {
            if (ls) ls->Hide();
            co_await engine::Wait::Frame();
            break;
        }
        // The bar grows with the load's progress over real frame time, so a fast load
        // still shows it for about a second before the scene may activate.
        if (ls) ls->progress += op->progress * engine::Time::unscaledDeltaTime;
        engine::Log::Info("Load Progress : " + std::to_string(op->progress));
        // With op->progress at 0.9 and 60 frames a second, each frame adds 0.9 / 60 = 0.015, so
        // the bar reaches 0.8 after 54 frames, about 0.9 seconds. Without a loading screen only
        // the load's own progress counts.
        if (op->progress >= 0.9f && (!ls || ls->progress >= 0.8f)) {
            engine::Log::Info("Allow Scene Activation : " + std::to_string(op->progress));
            if (ls) ls->progress = 1;
            op->allowSceneActivation = true;
        }
        co_await engine::Wait::Frame();
    }
    loading_ = false;
}

engine::Routine ContentManager::LoadRemote(std::string sceneName) {
    if (!Utility::IsInternetConnected()) {
        engine::Log::Info("Internet is not reachable");
        if (auto* box = Dialog::DialogBox_.get()) box->ShowDialogBox("Network Issue", "Please check your internet connection", "Okay", nullptr);
        co_return;
    }
    auto* loader = IRemoteSceneLoader::current;
    if (!loader) {
        engine::Log::Error("Scene not available : " + sceneName);
        co_return;
    }
    loading_ = true;
    auto load = loader->LoadScene(sceneName, 100);
    engine::Ref<LoadingScreen> ls(Loading());
    if (ls) ls->Show();
    EnterOrExit(sceneName);
    float waited = 0;
    for (;;) {
        const bool givenUp = !load->IsDone() && waited >= kRemoteGiveUpSeconds && load->Abandon();
        if (givenUp) engine::Log::Error("Gave up loading " + sceneName + " : its content did not arrive in time");
        if (givenUp || load->IsDone()) {
            if (givenUp || !load->Succeeded()) {
                // A failed download must not swap in a broken scene: stay in the base and say why.
                if (ls) ls->Hide();
                if (sceneName != "Base") BaseManager::EnterBase();
                if (auto* box = Dialog::DialogBox_.get()) {
                    // Only blame the player's connection when the device has none.
                    if (Utility::IsInternetConnected())
                        box->ShowDialogBox("Download Failed", "The game could not be downloaded right now. Please try again later.",
                                           "Okay", nullptr);
                    else
                        box->ShowDialogBox("Network Issue", "Please check your internet connection", "Okay", nullptr);
                }
                break;
            }
            if (ls) ls->progress = 1;
            load->Activate();
            // Built before the co_await: GCC 12 destroys a capturing lambda written inside co_await twice.
            auto activated = engine::Wait::Until([load] { return load->ActivationDone(); });
            co_await activated;
            if (ls) ls->Hide();
            co_await engine::Wait::Frame();
            break;
        }
        co_await engine::Wait::Frame();
        waited += engine::Time::unscaledDeltaTime;
        if (ls) ls->progress = load->PercentComplete();
    }
    loading_ = false;
}

nlohmann::json ContentManager::Describe() const {
    return {{"loadMode", loadMode == LoadMode::Local ? "Local" : "Remote"}, {"loading", loading_}};
}

}  // namespace Project::Scripts::Base
