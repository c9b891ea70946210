#include "shell/menu/MenuBuild.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Build.h"
#include "engine/ui/InputField.h"
#include "shell/GameTable.h"
#include "shell/Palette.h"
#include "shell/ShellScreens.h"
#include "shell/menu/BaseMenu.h"
#include "shell/settings/SettingsScreen.h"

namespace Project::Scripts::Base {

using namespace engine;
using Screens::BaseMenuController;

namespace {
// One button of the bottom bar. The handler text and fn are passed to ui::Btn side by side and
// must name the same method.
struct Entry {
    const char* name;
    const char* caption;
    const char* handler;
    void (BaseMenuController::*fn)();
    const char* icon;
};

constexpr Entry kEntries[] = {
    {"bankButton", "Bank", "BaseMenuController.OnBankClick", &BaseMenuController::OnBankClick, "icon/bank"},
    {"dailyRewardButton", "Daily", "BaseMenuController.OnDailyRewardClick", &BaseMenuController::OnDailyRewardClick, "icon/gift"},
    {"spinWheelButton", "Spin", "BaseMenuController.OnSpinWheelClicked", &BaseMenuController::OnSpinWheelClicked, "icon/wheel"},
    {"statisticsButton", "Stats", "BaseMenuController.OnStatisticsClick", &BaseMenuController::OnStatisticsClick, "icon/stats"},
    {"moreGamesButton", "More", "BaseMenuController.OnMoreGamesClicked", &BaseMenuController::OnMoreGamesClicked, "icon/more"},
};

// Wraps a controller method as a plain callback. The Ref is resolved at each call, so a callback
// that outlives the controller does nothing.
template <class F>
std::function<void()> Call(Ref<BaseMenuController> c, F fn) {
    return [c, fn] {
        if (BaseMenuController* self = c.get()) (self->*fn)();
    };
}

// The menu's content, made on every base enter.
GameObject* BuildMenuContent(GameObject* parent) {
    auto root = ui::Group(parent, "BaseMenuContent");
    ui::Panel(root, "background", Color::Rgb(Palette::kBackground), "bg/menu").NoRaycast();
    auto* ctl = root.go->AddComponent<BaseMenuController>();
    Ref<BaseMenuController> c(ctl);

    // Top bar: avatar (opens the profile), balance, free coins and settings.
    auto top = ui::Panel(root, "topBar", Color::Rgb(0x16203A, 0.85f)).NoRaycast();
    top.Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, 220).Pos(0, 0);
    auto avatar = ui::Btn(top, "profileButton", "BaseMenuController.OnProfileClick", Call(c, &BaseMenuController::OnProfileClick), Color::White(), "Avatar_1")
                      .Anchor(0, 0.5f).Size(160, 160).Pos(120, 0);
    ctl->profileAvatar = Ref<Image>(avatar.image());
    auto coins = ui::Panel(top, "coinsPanel", Color::Rgb(0x0E1526)).Round(40).NoRaycast();
    coins.go->rect = {};
    coins.Size(340, 96).Pos(-40, 0);
    ui::Picture(coins, "coinIcon", "icon/coin", 80, 80).Anchor(0, 0.5f).Pos(50, 0);
    auto coinsText = ui::Label(coins, "coinsText", "2500", 52, Color::Rgb(0xFFD54F));
    coinsText.Size(230, 90).Pos(30, 0).text()->bold = true;
    ctl->coinsText = Ref<Text>(coinsText.text());
    ui::Btn(top, "freeCoinsButton", "BaseMenuController.OnFreeCoinsClicked", Call(c, &BaseMenuController::OnFreeCoinsClicked), Color::Rgb(0x43A047))
        .Size(210, 96)
        .Pos(250, 0)
        .Caption("+100", 44);
    ui::Btn(top, "settingsButton", "BaseMenuController.OnSettingsClick", Call(c, &BaseMenuController::OnSettingsClick), Color::White(), "icon/settings")
        .Anchor(1, 0.5f)
        .Size(130, 130)
        .Pos(-100, 0);

    auto title = ui::Label(root, "title", "PARLOR", 150, Color::Rgb(0xFFD54F));
    title.Anchor(0.5f, 1).Pos(0, -330).Size(1000, 220);
    title.text()->bold = true;
    auto* titleAnim = title.go->AddComponent<Animator>();
    Ref<GameObject> titleObj(title.go);
    titleAnim->AddState("Title", {0.6f, false, {}, [titleObj](float t) {
                                      if (titleObj) titleObj->rect.localScale = {0.8f + 0.2f * t, 0.8f + 0.2f * t, 1};
                                  }});
    ctl->titleAnimator = Ref<Animator>(titleAnim);
    ui::Label(root, "subtitle", "board games for everyone", 48, Color::Rgb(0xC9D4F2)).Anchor(0.5f, 1).Pos(0, -450);

    // Game tiles in a two-column grid.
    const auto games = GameTable::All();
    for (size_t i = 0; i < games.size(); ++i) {
        const GameEntry* g = &games[i];
        float col = (i % 2 == 0) ? -250.f : 250.f;
        if (i == games.size() - 1 && i % 2 == 0) col = 0;
        float row = 320.f - static_cast<float>(i / 2) * 310.f;
        auto open = [c, g] {
            if (BaseMenuController* self = c.get()) self->OpenGame(*g);
        };
        auto tile = ui::Btn(root, g->button, g->handler, open, Color::Rgb(g->color)).Size(460, 280).Pos(col, row);
        tile.Round(48);
        ui::Picture(tile, "icon", g->icon, 140, 140).Pos(0, 35);
        auto label = ui::Label(tile, "label", g->title, 50, Color::White());
        label.Size(430, 80).Pos(0, -90).text()->bold = true;
        // A long title shrinks to one line inside its tile instead of wrapping past its edge.
        label.text()->wrap = false;
        label.text()->bestFit = true;
        label.text()->minSize = 30;
        label.text()->maxSize = 50;
        auto progress = ui::Label(tile, "downloadProgress", "", 30, Color::Rgb(0xFFE082));
        progress.Size(440, 44).Pos(0, 114);
        progress.go->SetActive(false);
        ctl->tileProgress.push_back({g->scene, Ref<Text>(progress.text())});
    }

    // Bottom bar of shell entries.
    auto bottom = ui::Panel(root, "bottomBar", Color::Rgb(0x16203A, 0.85f)).NoRaycast();
    // Sits above the privacy labels, which the screen manager places near the bottom edge.
    bottom.Anchors({0, 0}, {1, 0}).Pivot(0.5f, 0).Size(0, 220).Pos(0, 290);
    for (size_t i = 0; i < std::size(kEntries); ++i) {
        auto& e = kEntries[i];
        constexpr float pitch = 205.f;
        float x = (static_cast<float>(i) - (std::size(kEntries) - 1) / 2.f) * pitch;
        auto b = ui::Btn(bottom, e.name, e.handler, Call(c, e.fn), Color::Rgb(0x2B3A60)).Size(190, 190).Pos(x, 0);
        ui::Picture(b, "icon", e.icon, 100, 100).Pos(0, 25);
        ui::Label(b, "label", e.caption, 38, Color::White()).Size(210, 60).Pos(0, -60);
    }

    // Curtains cover the menu while its opening animation plays.
    auto curtains = ui::Panel(root, "curtains", Color::Rgb(0x7B1F2B)).NoRaycast();
    auto* curtainAnim = curtains.go->AddComponent<Animator>();
    curtains.go->AddComponent<Screens::CurtainsAnim>();
    Ref<Screens::CurtainsAnim> ca(curtains.go->GetComponent<Screens::CurtainsAnim>());
    Ref<GameObject> cur(curtains.go);
    curtainAnim->AddState("Open", {0.8f, false, {{0.8f, "EndOfAnim", [ca] { if (ca) ca->EndOfAnim(); }}}, [cur](float t) {
                                       if (auto* img = cur ? cur->GetComponent<Image>() : nullptr) img->color.a = 1 - t;
                                   }});
    ctl->curtains = Ref<GameObject>(curtains.go);
    return root.go;
}
}  // namespace

GameObject* BuildBaseMenuScreen(GameObject* parent) {
    auto screen = ui::Group(parent, "BaseMenu");
    auto* menu = screen.go->AddComponent<Screens::BaseMenu>();
    menu->content = [](GameObject* p) { return BuildMenuContent(p); };
    return screen.go;
}

GameObject* BuildCreditScreen(GameObject* parent) {
    GameObject* panel = ShellScreens::TitledPanel(parent, "Credit", "Credits");
    auto* credit = panel->AddComponent<Screens::Credit>();
    auto view = ui::Panel(panel, "scrollRect", Color::Rgb(0x0E1526, 0.6f)).Round(32);
    // With anchors stretched over the whole panel, negative sizes act as insets: 120 off the width
    // and 420 off the height.
    view.Anchors({0, 0}, {1, 1}).Size(-120, -420).Pos(0, -60);
    // Clips the content, which at 3200 is made much taller than the view.
    view.go->AddComponent<RectMask2D>();
    auto* scroll = view.go->AddComponent<ScrollRect>();
    auto content = ui::Group(view, "content");
    // Anchored and pivoted at the top edge, so the content hangs downward and the view opens on
    // its beginning.
    content.Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, 3200).Pos(0, 0);
    auto text = ui::Label(content, "creditText", "", 46, Color::White(), Text::Align::UpperCenter);
    text.Fill(30);
    // The scroll area needs both ends: content is the part that moves, viewport the window it
    // moves behind.
    scroll->content = Ref<GameObject>(content.go);
    scroll->viewport = Ref<GameObject>(view.go);
    credit->scrollRect = Ref<ScrollRect>(scroll);
    // The label was made empty; the Credit component gets it here together with the scroll area.
    credit->creditText = Ref<Text>(text.text());
    return panel;
}

}  // namespace Project::Scripts::Base
