#include "shell/base/GameManager.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/base/DialogBox.h"
#include "engine/input/EventSystem.h"
#include "framework/remote/content/ContentGroupHandle.h"
#include "shell/base/Singleton.h"

namespace Project::Scripts::Base {

void GameManager::Awake() {
    if (!BecomeInstance(this, Instance)) return;
    engine::Application::targetFrameRate = 60;
}

void GameManager::Start() {
    // Only the instance fetches; Start runs once it is enabled, so the routine has its host.
    if (Instance.get() == this) StartCoroutine(DownloadGameContent());
}

engine::Routine GameManager::DownloadGameContent() {
    for (const char* key : kContentKeys) {
        auto* handle = VQX::RemoteContent::ContentGroupHandle::Get(key);
        co_await handle->DownloadAsync();
    }
}

void GameManager::WatchSaves() {
    if (Instance.get() != this) return;
    std::string error = engine::PlayerPrefs::SaveError();
    if (error.empty()) {
        saveWarned_ = false;
        saveRetryIn_ = 0;
        return;
    }
    // What the player was shown stays pending in the store, so it is tried again until it lands.
    saveRetryIn_ -= engine::Time::unscaledDeltaTime;
    if (saveRetryIn_ <= 0) {
        saveRetryIn_ = kSaveRetrySeconds;
        engine::PlayerPrefs::Save();
        error = engine::PlayerPrefs::SaveError();
        if (error.empty()) {
            saveWarned_ = false;
            return;
        }
    }
    if (saveWarned_) return;
    // One warning per run of failures, after whatever dialog the player is reading.
    auto* box = Dialog::DialogBox_.get();
    if (!box || box->shown()) return;
    saveWarned_ = true;
    box->ShowDialogBox("Progress Not Saved",
                       "Your progress could not be saved (" + error +
                           "). It is kept and saved as soon as the device has space again.",
                       "Okay", nullptr);
}

bool GameManager::WantsUpdate() const {
    if (!entered_) return true;
    return Instance.get() == this && !engine::PlayerPrefs::SaveError().empty();
}

void GameManager::Update() {
    WatchSaves();
    // The first frame is an Update, after every Start of the base scene has run (the screen
    // manager hides its screens in its Start), so the menu it shows stays shown.
    if (entered_) return;
    entered_ = true;
    BaseManager::EnterBase();
}

void InputManager::Awake() { BecomeInstance(this, Instance); }

void InputManager::SetSelectedObject(engine::GameObject* object) { engine::EventSystem::selected = engine::Ref<engine::GameObject>(object); }

}  // namespace Project::Scripts::Base
