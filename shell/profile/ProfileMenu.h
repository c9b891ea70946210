#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "shell/screens/BaseScreen.h"

namespace Project::Scripts::Screens {

// The player's avatar, name and country; opened from the main menu and from the
// games' menus, and back to where it was opened.
class ProfileMenu : public BaseScreen {
    PARLOR_COMPONENT(ProfileMenu)
public:
    static constexpr int kNameLimit = 10;

    engine::Prefab profileButton;  // one avatar button: its own picture is the frame, "avatar" the face
    engine::Ref<engine::GameObject> contentView;
    std::string profileContainer, selectedProfileContainer;  // frame pictures: unselected, selected
    engine::Ref<engine::InputField> playerNameInput;
    engine::Ref<engine::Dropdown> countrySelect;
    engine::Ref<engine::Image> profileImage;
    std::map<std::string, engine::Ref<engine::Button>> profileAvatars;
    engine::Ref<BaseScreen> previous;

    // Raised when the menu closes, so that open menus of the games show the new avatar
    // (the shell cannot reach into a game).
    static inline engine::Event<> OnProfileClosed;

    engine::Routine EnterAsync(BaseScreen* previous) override;
    void OnBack() override;
    void AssignName();
    void OnCountryChanged();
    void RemoveSpaces(engine::InputField& inputField);
    void SelectAvatar(const std::string& id);

    // The name as the field keeps it: no spaces, at most kNameLimit characters.
    static std::string CleanName(const std::string& text);
    // The country list of the drop-down from its build data; "India" alone when unreadable.
    static std::vector<std::string> LoadCountries();

    void Start() override;
    nlohmann::json Describe() const override;
};

engine::GameObject* BuildProfileMenuScreen(engine::GameObject* parent);

}  // namespace Project::Scripts::Screens
