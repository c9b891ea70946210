#include "shell/base/GameManager.h"

#include "engine/core/Application.h"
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

void GameManager::Update() {
    // The first frame is an Update, after every Start of the base scene has run (the screen
    // manager hides its screens in its Start), so the menu it shows stays shown.
    if (entered_) return;
    entered_ = true;
    BaseManager::EnterBase();
}

void InputManager::Awake() { BecomeInstance(this, Instance); }

void InputManager::SetSelectedObject(engine::GameObject* object) { engine::EventSystem::selected = engine::Ref<engine::GameObject>(object); }

}  // namespace Project::Scripts::Base
