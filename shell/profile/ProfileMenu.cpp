#include "shell/profile/ProfileMenu.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/process/ProcessReset.h"
#include "engine/core/Settings.h"
#include "engine/log/Log.h"
#include "framework/analytics/VQAnalytics.h"
#include "shell/base/AudioManager.h"
#include "shell/entity/PlayerData.h"
#include "shell/screens/BaseScreenManager.h"

namespace Project::Scripts::Screens {

using Entity::PlayerData;

namespace {
void ButtonSound() {
    if (auto* a = Base::AudioManager::Instance.get()) a->PlaySfx();
}
void SetFrame(const engine::Ref<engine::Button>& b, const std::string& frame) {
    if (auto* btn = b.get())
        if (auto* img = btn->GetComponent<engine::Image>()) img->sprite = frame;
}
}  // namespace

// Removes the ' ' character only: "Ana Maria" becomes "AnaMaria". Length is left to the field's
// characterLimit, set in Start.
std::string ProfileMenu::CleanName(const std::string& text) {
    std::string s = text;
    std::erase(s, ' ');
    return s;
}

std::vector<std::string> ProfileMenu::LoadCountries() {
    std::string dir = engine::Settings::GetString("assets_dir");
    auto file = std::filesystem::path(dir.empty() ? "assets" : dir) / "economy" / "countries.json";
    std::ifstream in(file);
    // Exceptions are off, so malformed JSON gives a discarded value, which is no object; a file
    // that fails to open gives null. Both end in the fallback below.
    auto j = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    std::vector<std::string> out;
    if (j.is_object() && j.contains("countries") && j["countries"].is_array())
        for (const auto& c : j["countries"])
            if (c.is_string() && !c.get<std::string>().empty()) out.push_back(c.get<std::string>());
    if (out.empty()) {
        engine::Log::Error("No country list in " + file.string());
        out.push_back("India");
    }
    return out;
}

void ProfileMenu::Start() {
    auto* player = PlayerData::Instance.get();
    if (player && contentView && profileButton) {
        const std::string current = PlayerData::CurrentAvatarID();
        for (size_t i = 0; i < player->profileAvatars.size(); ++i) {
            // IDs count from 1 while the list counts from 0: the first picture belongs to
            // "Avatar_1". A skipped button leaves the other IDs unchanged.
            const std::string id = "Avatar_" + std::to_string(i + 1);
            engine::GameObject* made = engine::Instantiate(profileButton, contentView.get());
            if (!made) continue;
            made->name = id;
            auto* button = made->GetComponent<engine::Button>();
            if (!button) continue;
            if (auto* face = made->Find("avatar"))
                if (auto* img = face->GetComponent<engine::Image>()) img->sprite = player->profileAvatars[i];
            engine::Ref<ProfileMenu> self(this);
            button->Bind("ProfileMenu.SelectAvatar:" + std::to_string(i + 1), [self, id] {
                if (auto* m = self.get()) m->SelectAvatar(id);
            });
            profileAvatars[id] = engine::Ref<engine::Button>(button);
            SetFrame(profileAvatars[id], id == current ? selectedProfileContainer : profileContainer);
        }
    }
    if (auto* field = playerNameInput.get()) {
        field->characterLimit = kNameLimit;
        engine::Ref<ProfileMenu> self(this);
        engine::Ref<engine::InputField> ref(field);
        // Runs as the text changes, so AssignName finds the spaces already gone.
        field->onValueChanged.AddListener([self, ref](const std::string&) {
            if (self && ref) self->RemoveSpaces(*ref);
        }, "ProfileMenu.RemoveSpaces");
    }
}

void ProfileMenu::SelectAvatar(const std::string& id) {
    ButtonSound();
    // The old frame is reset while PlayerData still holds the old ID; storing the new one first
    // would leave two buttons framed as selected. Picking the current avatar again resets its
    // frame, then sets it back.
    if (auto it = profileAvatars.find(PlayerData::CurrentAvatarID()); it != profileAvatars.end()) SetFrame(it->second, profileContainer);
    if (auto it = profileAvatars.find(id); it != profileAvatars.end()) SetFrame(it->second, selectedProfileContainer);
    PlayerData::SetCurrentAvatarID(id);
    if (auto* img = profileImage.get()) img->sprite = PlayerData::CurrentAvatar();
    VQX::Analytics::VQAnalytics::OnProfileSelect();
}

// The widgets are filled without notifying, so showing stored values does not write them back
// through the listeners. A stored country missing from the options leaves the drop-down as it was.
engine::Routine ProfileMenu::EnterAsync(BaseScreen* prev) {
    VQX::Analytics::VQAnalytics::ScreenView("Base", "ProfileSelect");
    previous = engine::Ref<BaseScreen>(prev);
    if (auto* field = playerNameInput.get()) field->SetTextWithoutNotify(PlayerData::PlayerName());
    if (auto* img = profileImage.get()) img->sprite = PlayerData::CurrentAvatar();
    if (auto* dd = countrySelect.get()) {
        const std::string country = PlayerData::CurrentCountry();
        for (size_t i = 0; i < dd->options.size(); ++i)
            if (dd->options[i] == country) {
                dd->SetValueWithoutNotify(static_cast<int>(i));
                break;
            }
    }
    co_return;
}

// Writes only when something changed, and without notifying, so the correction does not set off
// onValueChanged again.
void ProfileMenu::RemoveSpaces(engine::InputField& inputField) {
    std::string cleaned = CleanName(inputField.text());
    if (cleaned != inputField.text()) inputField.SetTextWithoutNotify(cleaned);
}

void ProfileMenu::AssignName() {
    auto* field = playerNameInput.get();
    if (!field) return;
    // An emptied field keeps the name the player had rather than storing no name at all.
    if (field->text().empty()) {
        field->SetTextWithoutNotify(PlayerData::PlayerName());
        return;
    }
    PlayerData::SetPlayerName(field->text());
    engine::Log::Info("Are you even called " + field->text());
}

void ProfileMenu::OnCountryChanged() {
    auto* dd = countrySelect.get();
    if (!dd || dd->options.empty()) return;
    PlayerData::SetCurrentCountry(dd->options[static_cast<size_t>(dd->value())]);
}

// Listeners hear of the closing even when there is no screen manager. Only a previous screen whose
// object shares its name with the Gameplay screen's leads back to the game; anything else, a null
// previous included, goes to the main menu.
void ProfileMenu::OnBack() {
    ButtonSound();
    OnProfileClosed.Invoke();
    auto* sm = BaseScreenManager::Instance.get();
    if (!sm) return;
    BaseScreen* gameplay = BaseScreen::Gameplay();
    BaseScreen* prev = previous.get();
    bool fromGame = prev && gameplay && prev->gameObject().name == gameplay->gameObject().name;
    sm->SetScreen(fromGame ? gameplay : BaseScreen::BaseMenu());
}

// Parts that are not set report empty strings, and a button that no longer exists is left out of
// frames.
nlohmann::json ProfileMenu::Describe() const {
    nlohmann::json frames = nlohmann::json::object();
    for (const auto& [id, b] : profileAvatars)
        if (auto* btn = b.get())
            if (auto* img = btn->GetComponent<engine::Image>()) frames[id] = img->sprite;
    return {{"previous", previous ? previous->gameObject().name : ""},
            {"name", playerNameInput ? playerNameInput->text() : ""},
            {"country", countrySelect && !countrySelect->options.empty() ? countrySelect->options[static_cast<size_t>(countrySelect->value())] : ""},
            {"profileImage", profileImage ? profileImage->sprite : ""},
            {"frames", frames}};
}

}  // namespace Project::Scripts::Screens

PARLOR_PROCESS_RESET("profile listeners", Shell, Project::Scripts::Screens::ProfileMenu::OnProfileClosed.RemoveAllListeners())
