/*
 * Builds the shop screen: a top bar with the balance, two tab buttons, and a page of design panels
 * for each tab. The catalogue's design list drives both pages, and BuildPanel lays out one design
 * at a time in a grid of three columns. The references stored in Shop and in each panel are what
 * those components use later to switch tabs, refresh captions and show the coins.
 */
#include "games/snakes_ladder/screens/shop/ShopBuild.h"

#include <string>
#include <vector>

#include "economy/catalogue/Designs.h"
#include "engine/ui/Build.h"
#include "games/snakes_ladder/screens/BuildKit.h"
#include "games/snakes_ladder/screens/shop/Shop.h"

namespace Snakes_Ladder::Scripts::Screens {

using namespace engine;
using namespace Kit;

namespace {

// Panels are 300 by 390, so the steps of 340 and 440 leave gaps of 40 between columns and 50
// between rows. Change size and step together.
constexpr float kPanelW = 300, kPanelH = 390;
constexpr float kColumnStep = 340, kRowStep = 440, kFirstRowY = 340;

// "Dice_Crystal_Blue" reads "Crystal Blue", "S_Crown_Puck" reads "Crown".
std::string DisplayName(std::string name) {
    // Every prefix is tried in turn on what the previous one left, so "Dice_S_Red" would lose both
    // and read "Red".
    for (const char* prefix : {"Dice ", "Dice_", "S_"})
        if (name.rfind(prefix, 0) == 0) name.erase(0, std::string(prefix).size());
    // The name must be longer than the suffix, so a design called just "_Puck" is not reduced to
    // an empty name.
    if (const std::string suffix = "_Puck"; name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.erase(name.size() - suffix.size());
    for (char& c : name)
        if (c == '_') c = ' ';
    return name;
}

// One design's panel: its picture, its name and the button that buys or equips it.
template <class TPanel>
TPanel* BuildPanel(GameObject* page, Shop* shop, const std::string& design, const std::string& picture, const std::string& handler, int index) {
    // Index 0 sits at (-340, 340), top left. Index 4 is the middle of the second row: 4 % 3 - 1 =
    // 0 gives x = 0, and 4 / 3 = 1 gives y = -100.
    const float x = kColumnStep * static_cast<float>(index % 3 - 1);
    const float y = kFirstRowY - kRowStep * static_cast<float>(index / 3);
    // The object takes the design's exact name because the panel looks up its product by name();
    // the prettified name is only for the label.
    auto panel = ui::Panel(page, design, Color::Rgb(kPanel)).Round(36);
    panel.go->rect = {};
    panel.Size(kPanelW, kPanelH).Pos(x, y);
    auto* p = panel.go->AddComponent<TPanel>();
    p->shop = Ref<Shop>(shop);
    ui::Picture(panel, "picture", picture, 180, 180).Pos(0, 70).NoRaycast();
    ui::Label(panel, "designName", DisplayName(design), 40, Color::Rgb(kInk)).Size(280, 60).Pos(0, -55);

    // The button gets no caption of its own; the separate label below is filled by
    // AssignRoleToEntity with a text that depends on the role.
    auto button = Button(panel, "buyButton", handler, Call(p, [](TPanel& d) { d.Buy(); }), "", 0, -135, 264, 90, kGreen);
    auto caption = ui::Label(button, "btnText", "", 44);
    caption.Fill(8);
    caption.text()->bold = true;
    // Captions vary in length, so the text is fitted to the button, with 44 as the largest size.
    caption.text()->bestFit = true;
    caption.text()->maxSize = 44;
    p->btnText = Ref<Text>(caption.text());
    auto coin = ui::Picture(button, "coinImage", "icon/coin", 46, 46).Anchor(0, 0.5f).Pos(34, 0).NoRaycast();
    p->coinImage = Ref<GameObject>(coin.go);
    return p;
}

void BuildTopBar(GameObject* screen, Shop* shop) {
    auto top = ui::Panel(screen, "topBar", Color::Rgb(0x0E1A12, 0.85f)).NoRaycast();
    top.Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, 200).Pos(0, 0);
    Button(top, "backButton", "Shop.OnBack", Call(shop, [](Shop& s) { s.OnBack(); }), "", 0, 0, 120, 120, 0x2E4A38).Anchor(0, 0.5f).Pos(90, 0);
    ui::Picture(top.go->Find("backButton"), "backIcon", "icon/back", 80, 80).NoRaycast();
    Title(top, "title", "Shop", 0, 72, kGold).Size(400, 110);
    auto coins = ui::Panel(top, "coinsPanel", Color::Rgb(0x0B140E)).Round(40).NoRaycast();
    // Back to a default rect before the anchor, size and position are applied.
    coins.go->rect = {};
    coins.Anchor(1, 0.5f).Size(320, 96).Pos(-200, 0);
    ui::Picture(coins, "coinIcon", "icon/coin", 76, 76).Anchor(0, 0.5f).Pos(48, 0);
    auto coinsText = ui::Label(coins, "coinsText", "", 50, Color::Rgb(kGold));
    coinsText.Size(220, 90).Pos(30, 0).text()->bold = true;
    shop->coinsText = Ref<Text>(coinsText.text());
}

}  // namespace

GameObject* BuildShopScreen(GameObject* parent) {
    auto screen = Backdrop(parent, "Shop", "bg/snakes_ladder/1");
    auto* shop = screen.go->AddComponent<Shop>();
    BuildTopBar(screen, shop);

    auto diceTab = Button(screen, "diceTab", "Shop.OnSelectedDice", Call(shop, [](Shop& s) { s.OnSelectedDice(); }), "Dice", -230, 650, 420, 120,
                          kOrange);
    auto puckTab = Button(screen, "puckTab", "Shop.OnSelectedPuck", Call(shop, [](Shop& s) { s.OnSelectedPuck(); }), "Pieces", 230, 650, 420, 120,
                          kOrange);
    shop->diceHolder = Ref<Image>(diceTab.image());
    shop->puckHolder = Ref<Image>(puckTab.image());

    auto dicePage = ui::Group(screen, "diceContent");
    auto puckPage = ui::Group(screen, "puckContent");
    shop->diceContent = Ref<GameObject>(dicePage.go);
    shop->puckContent = Ref<GameObject>(puckPage.go);
    // Counts the panels of one page and restarts at 0 for the pieces, so that their grid also
    // begins at the top left.
    int i = 0;
    using Project::Scripts::Economy::DesignGame;
    using Project::Scripts::Economy::DesignKind;
    using Project::Scripts::Economy::ShopDesigns;
    // A dice picture is found under the design's name plus "/6", whereas a piece uses its plain
    // name as the picture.
    for (const auto* d : ShopDesigns(DesignGame::SnakesLadder, DesignKind::Dice))
        shop->dicePanels.emplace_back(BuildPanel<DicePanel>(dicePage, shop, d->name, std::string(d->name) + "/6", "DicePanel.Buy", i++));
    i = 0;
    for (const auto* d : ShopDesigns(DesignGame::SnakesLadder, DesignKind::Piece))
        shop->puckPanels.emplace_back(BuildPanel<PiecePanel>(puckPage, shop, d->name, d->name, "PiecePanel.Buy", i++));
    // The piece page starts hidden, leaving the dice page as the one in view.
    puckPage.Active(false);
    return screen.go;
}

}  // namespace Snakes_Ladder::Scripts::Screens
