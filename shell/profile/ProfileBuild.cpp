#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "shell/Palette.h"
#include "shell/ShellScreens.h"
#include "shell/entity/PlayerData.h"
#include "shell/profile/ProfileMenu.h"

namespace Project::Scripts::Screens {

using namespace engine;
using Base::Palette::kPanel;
using Base::Palette::kText;

namespace {
constexpr float kAvatarCell = 220;

// The child count is read before the button is made, so the first gets index 0. Index 5 lands in
// column 1, row 1: x = (1 - 1.5) * 220 = -110, y = -220 - 10 = -230.
GameObject* BuildAvatarButton(GameObject* parent) {
    // Placed by its index among the buttons already in the list: four to a row.
    const int index = parent->childCount();
    auto b = ui::Btn(parent, "Avatar", "", nullptr, Color::White(), "frame/avatar");
    b.Anchor(0.5f, 1).Pivot(0.5f, 1).Size(200, 200);
    b.Pos((static_cast<float>(index % 4) - 1.5f) * kAvatarCell, -static_cast<float>(index / 4) * kAvatarCell - 10);
    ui::Picture(b, "avatar", "Avatar_1", 160, 160);
    // The list grows with its last row so that scrolling can reach it: index 5 gives 2 * 220 + 20
    // = 460.
    parent->rect.sizeDelta.y = static_cast<float>((index / 4) + 1) * kAvatarCell + 20;
    return b.go;
}

ui::Node Caption(GameObject* parent, const std::string& name, const std::string& text, float y) {
    auto l = ui::Label(parent, name, text, 44, Color::Rgb(0xC9D4F2), Text::Align::MiddleLeft);
    l.Size(840, 60).Pos(0, y);
    return l;
}
}  // namespace

GameObject* BuildProfileMenuScreen(GameObject* parent) {
    GameObject* panel = Base::ShellScreens::TitledPanel(parent, "ProfileMenu", "Profile");
    auto* menu = panel->AddComponent<ProfileMenu>();
    menu->profileContainer = "frame/avatar";
    menu->selectedProfileContainer = "frame/avatar_selected";
    menu->profileButton = [](GameObject* p) { return BuildAvatarButton(p); };
    // The listeners hold this reference and test it, so an event after the menu is gone does
    // nothing.
    Ref<ProfileMenu> m(menu);

    auto image = ui::Picture(panel, "profileImage", Entity::PlayerData::CurrentAvatar(), 300, 300);
    image.Pos(0, 560);
    menu->profileImage = Ref<Image>(image.image());

    Caption(panel, "nameCaption", "Name", 370);
    auto field = ui::Panel(panel, "playerNameInput", Color::Rgb(kPanel)).Round(30);
    field.go->rect = {};
    field.Size(840, 110).Pos(0, 280);
    auto* input = field.go->AddComponent<InputField>();
    auto typed = ui::Label(field, "text", "", 52, Color::Rgb(kText), Text::Align::MiddleLeft);
    typed.Fill(30);
    input->textComponent = Ref<Text>(typed.text());
    input->targetGraphic = Ref<Graphic>(field.image());
    input->onEndEdit.AddListener([m](const std::string&) { if (m) m->AssignName(); }, "ProfileMenu.AssignName");
    menu->playerNameInput = Ref<InputField>(input);

    Caption(panel, "avatarCaption", "Avatar", -30);
    auto view = ui::Panel(panel, "avatarList", Color::Rgb(0x0E1526, 0.6f)).Round(32);
    view.go->rect = {};
    view.Size(960, 780).Pos(0, -460);
    view.go->AddComponent<RectMask2D>();
    auto* scroll = view.go->AddComponent<ScrollRect>();
    auto content = ui::Group(view, "contentView");
    // Hung from the view's top edge at full width; the height starts at zero and BuildAvatarButton
    // sets it as buttons arrive.
    content.Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, 0).Pos(0, 0);
    scroll->content = Ref<GameObject>(content.go);
    scroll->viewport = Ref<GameObject>(view.go);
    menu->contentView = Ref<GameObject>(content.go);

    // Last, so its open list draws over the avatars.
    Caption(panel, "countryCaption", "Country", 170);
    auto select = ui::Panel(panel, "countrySelect", Color::Rgb(kPanel)).Round(30);
    select.go->rect = {};
    select.Size(840, 80).Pos(0, 100);
    auto* dd = select.go->AddComponent<Dropdown>();
    // LoadCountries returns at least one entry, so the drop-down has something to show before
    // EnterAsync picks the stored country.
    dd->options = ProfileMenu::LoadCountries();
    auto shown = ui::Label(select, "caption", "", 46, Color::Rgb(kText), Text::Align::MiddleLeft);
    shown.Fill(30);
    dd->captionText = Ref<Text>(shown.text());
    dd->targetGraphic = Ref<Graphic>(select.image());
    dd->onValueChanged.AddListener([m](int) { if (m) m->OnCountryChanged(); }, "ProfileMenu.OnCountryChanged");
    dd->RefreshShownValue();
    menu->countrySelect = Ref<Dropdown>(dd);
    return panel;
}

}  // namespace Project::Scripts::Screens
