#include "games/wickora/screens/ScreenHelpers.h"

#include "engine/core/Application.h"
#include "games/wickora/core/AudioManager.h"
#include "games/wickora/screens/ScreenManager.h"
#include "shell/base/AudioManager.h"
#include "shell/base/DialogBox.h"
#include "shell/entity/PlayerData.h"

namespace Wickora::Scripts::Screens {

using Project::Scripts::Entity::PlayerData;

void Click() { Core::Sfx("click"); }

void ShowDialog(const std::string& title, const std::string& text, const std::string& button) {
    if (auto* box = Project::Scripts::Base::Dialog::DialogBox_.get()) box->ShowDialogBox(title, text, button, nullptr);
}

bool Reachable() { return engine::Application::internetReachability != engine::NetworkReachability::NotReachable; }

void ShowScreen(const std::string& slot) {
    if (auto* sm = ScreenManager::Instance.get()) sm->Show(slot);
}

void RefreshCoins(const engine::Ref<engine::Text>& label) { SetText(label, std::to_string(PlayerData::Coins())); }

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get(); t && t->text != text) t->text = text;
}

void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (auto* o = obj.get()) o->SetActive(on);
}

bool Shown(const engine::Ref<engine::GameObject>& obj) { return obj && obj->activeSelf(); }

void ApplySoundSwitches() {
    if (auto* a = Core::AudioManager::Instance.get()) a->ApplySoundSwitches();
}

void ShellMusicMuted(bool mute) {
    if (auto* a = Project::Scripts::Base::AudioManager::Instance.get()) a->ToggleBGM(mute);
}

}  // namespace Wickora::Scripts::Screens
