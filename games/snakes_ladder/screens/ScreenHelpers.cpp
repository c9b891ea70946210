#include "games/snakes_ladder/screens/ScreenHelpers.h"

#include "engine/core/GameObject.h"
#include "games/snakes_ladder/core/AudioManager.h"
#include "shell/base/DialogBox.h"
#include "shell/entity/PlayerData.h"

namespace Snakes_Ladder::Scripts::Screens {

using Project::Scripts::Entity::PlayerData;

void Click() { Core::Sfx("btn_click"); }

void ShowDialog(const std::string& title, const std::string& text, const std::string& button) {
    if (auto* box = Project::Scripts::Base::Dialog::DialogBox_.get()) box->ShowDialogBox(title, text, button, nullptr);
}

void ShowNotEnoughCoins() { ShowDialog("Not Enough Coins", "You do not have enough coins for this. Win matches or collect rewards to get more.", "Okay"); }

void ShowBoardError() { ShowDialog("Board Error", "The boards of this game could not be loaded.", "Okay"); }

void RefreshCoins(const engine::Ref<engine::Text>& label) { SetText(label, std::to_string(PlayerData::Coins())); }

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get(); t && t->text != text) t->text = text;
}

void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (auto* o = obj.get()) o->SetActive(on);
}

std::string RewardLabel(int stake) { return "Reward : " + std::to_string(2 * stake); }

void ApplySoundSwitches() {
    if (auto* a = Core::AudioManager::Instance.get()) {
        a->ToggleSoundEffect(!PlayerData::IsSoundEnabled());
        a->ToggleBGMEffect(!PlayerData::IsMusicEnabled());
    }
}

}  // namespace Snakes_Ladder::Scripts::Screens
