#include "engine/ui/Build.h"
#include "games/snakes_ladder/core/LevelManager.h"
#include "games/snakes_ladder/screens/BuildKit.h"
#include "games/snakes_ladder/screens/MainMenu.h"
#include "games/snakes_ladder/screens/ModeSelScreen.h"
#include "games/snakes_ladder/screens/ModeSelection.h"
#include "games/snakes_ladder/screens/ScreensBuild.h"

namespace Snakes_Ladder::Scripts::Screens {

using namespace engine;
using namespace Kit;

namespace {
// Indexed by game type: 0 Classic, 1 Adder, 2 Slides. Reordering the texts would put the wrong
// rules behind an info button.
const char* const kRules[] = {
    "Classic\n\nRoll the die and walk your token up the board. Ladders carry you up, snakes and slides take you down. "
    "Square 100 must be reached with the exact number. The first to reach it wins.",
    "Adder\n\nThe same board, turned around: reaching square 100 first is bad luck. The token that stays on the board "
    "longest ranks first, and the first to finish ranks last.",
    "Slides\n\nBoards with long slides as well as snakes and ladders, played by the Classic rules: the first to reach "
    "square 100 wins."};

void BuildModePanel(GameObject* menu, MainMenu* mm) {
    ui::Node box;
    // Modal returns the whole panel and fills in box, the part that holds the content. Controls go
    // into box, while the component and the visibility belong to panel.
    auto panel = Modal(menu, "ModePanel", 900, 1180, &box);
    auto* mode = panel.go->AddComponent<ModeSelScreen>();
    mm->modeSelection = Ref<ModeSelScreen>(mode);
    Title(box, "modeTitle", "Choose How To Play", 470, 60, kInk);
    Button(box, "localButton", "ModeSelScreen.OnNormalMode", Call(mode, [](ModeSelScreen& m) { m.OnNormalMode(); }), "Pass & Play", 0, 300, 640,
           140, kGreen);
    auto online = Button(box, "onlineButton", "ModeSelScreen.OnAIMode", Call(mode, [](ModeSelScreen& m) { m.OnAIMode(); }), "Play Online", 0, 120,
                         640, 140, kBlue);
    // The component gets the button's image along with a full and a 40% opaque blue, so it can dim
    // the button and restore it.
    mode->onlineImage = Ref<Image>(online.image());
    mode->initialColor = Color::Rgb(kBlue);
    mode->opacColor = Color::Rgb(kBlue, 0.4f);

    auto stakeTitle = ui::Label(box, "stakeTitle", "Entry Fee", 44, Color::Rgb(kInk));
    stakeTitle.Pos(0, -30).Size(600, 70);
    auto dec = Button(box, "decreaseButton", "ModeSelScreen.DecrementEntryFee", Call(mode, [](ModeSelScreen& m) { m.DecrementEntryFee(); }), "-",
                      -250, -130, 130, 120, kOrange, 70);
    auto inc = Button(box, "increaseButton", "ModeSelScreen.IncrementEntryFee", Call(mode, [](ModeSelScreen& m) { m.IncrementEntryFee(); }), "+",
                      250, -130, 130, 120, kOrange, 70);
    // Plain Button means the Kit's building function here, so the component type has to be written
    // as engine::Button.
    mode->decreaseButton = Ref<engine::Button>(dec.button());
    mode->increaseButton = Ref<engine::Button>(inc.button());
    auto fee = ui::Label(box, "entryFeeTxt", "100", 64, Color::Rgb(kInk));
    fee.Pos(0, -130).Size(330, 110);
    fee.text()->bold = true;
    mode->entryFeeTxt = Ref<Text>(fee.text());
    auto reward = ui::Label(box, "rewardTxt", "Reward : 200", 48, Color::Rgb(kGreen));
    reward.Pos(0, -250).Size(700, 80);
    mode->rewardTxt = Ref<Text>(reward.text());
    auto net = ui::Label(box, "internetText", "No Internet Connection", 44, Color::Rgb(kRed));
    net.Pos(0, -340).Size(800, 70);
    // Kept as an object and not as a Text, because it is shown or hidden as a whole; its wording
    // is fixed.
    mode->internetText = Ref<GameObject>(net.go);
    net.Active(false);
    // Centred on the right edge of the online button: that is 640 wide around x 0, so its edge
    // lies at 320, at the same y of 120.
    auto spin = ui::Picture(box, "loading", "dot", 70, 70).Pos(320, 120);
    mode->loading = Ref<GameObject>(spin.go);
    spin.Active(false);
    Button(box, "closeButton", "ModeSelScreen.OnBack", Call(mode, [](ModeSelScreen& m) { m.OnBack(); }), "Close", 0, -470, 400, 120, kRed);
    // MainMenu.OpenModePanel shows it again through modeSelection, whose component sits on this
    // same object.
    panel.Active(false);
}

void BuildInfoPanel(GameObject* menu, MainMenu* mm) {
    ui::Node box;
    auto panel = Modal(menu, "InfoPanel", 920, 1100, &box);
    auto pic = ui::Picture(box, "infoPanelImage", "", 420, 294).Pos(0, 290);
    mm->infoPanelImage = Ref<Image>(pic.image());
    auto text = ui::Label(box, "infoPanelText", "", 42, Color::Rgb(kInk), Text::Align::UpperCenter);
    text.Pos(0, -140).Size(820, 520);
    mm->infoPanelText = Ref<Text>(text.text());
    Button(box, "infoClose", "MainMenu.OnInfoClose", Call(mm, [](MainMenu& m) { m.OnInfoClose(); }), "Got It", 0, -450, 400, 120, kGreen);
    mm->infoPanel = Ref<GameObject>(panel.go);
    panel.Active(false);
}

void BuildMainMenu(GameObject* screens) {
    auto menu = Backdrop(screens, "MainMenu", "bg/snakes_ladder/0");
    auto* mm = menu.go->AddComponent<MainMenu>();
    const char* pictures[] = {"snakes_ladder/rules/classic", "snakes_ladder/rules/adder", "snakes_ladder/rules/slides"};
    for (int i = 0; i < 3; ++i) {
        mm->infoImages.push_back(pictures[i]);
        mm->infoTexts.push_back(kRules[i]);
    }
    auto top = ui::Panel(menu, "topBar", Color::Rgb(0x0E1A12, 0.85f)).NoRaycast();
    top.Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, 200).Pos(0, 0);
    Button(top, "backButton", "MainMenu.OnBack", Call(mm, [](MainMenu& m) { m.OnBack(); }), "", 0, 0, 120, 120, 0x2E4A38).Anchor(0, 0.5f).Pos(90, 0);
    ui::Picture(top.go->Find("backButton"), "backIcon", "icon/back", 80, 80);
    auto avatar = ui::Btn(top, "profileButton", "MainMenu.OnProfileClicked", Call(mm, [](MainMenu& m) { m.OnProfileClicked(); }), Color::White(),
                          "avatar/1")
                      .Anchor(0, 0.5f)
                      .Size(140, 140)
                      .Pos(250, 0);
    mm->playerAvatar = Ref<Image>(avatar.image());
    auto coins = ui::Panel(top, "coinsPanel", Color::Rgb(0x0B140E)).Round(40).NoRaycast();
    coins.go->rect = {};
    coins.Size(320, 96).Pos(110, 0);
    ui::Picture(coins, "coinIcon", "icon/coin", 76, 76).Anchor(0, 0.5f).Pos(48, 0);
    auto coinsText = ui::Label(coins, "coinsText", "2500", 50, Color::Rgb(kGold));
    coinsText.Size(220, 90).Pos(30, 0).text()->bold = true;
    mm->coinsText = Ref<Text>(coinsText.text());
    Button(top, "shopButton", "MainMenu.OnShopClicked", Call(mm, [](MainMenu& m) { m.OnShopClicked(); }), "Shop", 0, 0, 200, 110, kOrange, 46)
        .Anchor(1, 0.5f)
        .Pos(-130, 0);

    Title(menu, "title", "Snakes & Ladders", 560, 96, kGold);
    struct ModeRow {
        const char* name;
        const char* caption;
        const char* handler;
        void (MainMenu::*fn)();
        unsigned color;
    };
    const ModeRow rows[] = {{"classicButton", "Classic", "MainMenu.ClassicModeClicked", &MainMenu::ClassicModeClicked, kGreen},
                            {"adderButton", "Adder", "MainMenu.AdderModeClicked", &MainMenu::AdderModeClicked, kRed},
                            {"slidesButton", "Slides", "MainMenu.SlidesModeClicked", &MainMenu::SlidesModeClicked, kBlue}};
    for (int i = 0; i < 3; ++i) {
        const auto& r = rows[i];
        const float y = 200 - 230.f * static_cast<float>(i);
        auto fn = r.fn;
        Button(menu, r.name, r.handler, Call(mm, [fn](MainMenu& m) { (m.*fn)(); }), r.caption, -60, y, 600, 170, r.color, 64);
        auto info = Button(menu, std::string(r.name) + "Info", "MainMenu.OnInfoClicked:" + std::to_string(i),
                           Call(mm, [i](MainMenu& m) { m.OnInfoClicked(i); }), "", 330, y, 130, 130, 0xFFFFFF);
        ui::Picture(info, "infoIcon", "icon/info", 90, 90);
    }
    BuildInfoPanel(menu, mm);
    BuildModePanel(menu, mm);
}

// A full screen with its own ModeSelection component, not the panel inside the main menu. The
// controls look alike, but changes to one do not reach the other.
void BuildModeSelection(GameObject* screens) {
    auto screen = Backdrop(screens, "ModeSelection", "bg/snakes_ladder/1");
    auto* ms = screen.go->AddComponent<ModeSelection>();
    Title(screen, "title", "Choose How To Play", 600);
    Button(screen, "localButton", "ModeSelection.OnNormalMode", Call(ms, [](ModeSelection& m) { m.OnNormalMode(); }), "Pass & Play", 0, 300, 640,
           150, kGreen);
    Button(screen, "onlineButton", "ModeSelection.OnAIMode", Call(ms, [](ModeSelection& m) { m.OnAIMode(); }), "Play Online", 0, 100, 640, 150,
           kBlue);
    auto dec = Button(screen, "decreaseButton", "ModeSelection.DecrementEntryFee", Call(ms, [](ModeSelection& m) { m.DecrementEntryFee(); }), "-",
                      -250, -120, 130, 120, kOrange, 70);
    auto inc = Button(screen, "increaseButton", "ModeSelection.IncrementEntryFee", Call(ms, [](ModeSelection& m) { m.IncrementEntryFee(); }), "+",
                      250, -120, 130, 120, kOrange, 70);
    ms->decreaseButton = Ref<engine::Button>(dec.button());
    ms->increaseButton = Ref<engine::Button>(inc.button());
    // Fits between the two fee buttons: 330 wide, it spans -165 to 165, and their inner edges lie
    // at -185 and 185.
    auto fee = ui::Label(screen, "entryFeeTxt", "100", 64);
    fee.Pos(0, -120).Size(330, 110);
    ms->entryFeeTxt = Ref<Text>(fee.text());
    auto net = ui::Label(screen, "internetText", "No Internet Connection", 44, Color::Rgb(kRed));
    net.Pos(0, -260).Size(800, 70);
    ms->internetText = Ref<GameObject>(net.go);
    // Starts hidden; the component holds the reference it needs to show the notice.
    net.Active(false);
    Button(screen, "backButton", "ModeSelection.OnBack", Call(ms, [](ModeSelection& m) { m.OnBack(); }), "Back", 0, -600, 400, 130, kRed);
}
}  // namespace

void BuildMenuScreens(GameObject* screens, const SceneParts&) {
    BuildMainMenu(screens);
    BuildModeSelection(screens);
}

}  // namespace Snakes_Ladder::Scripts::Screens
