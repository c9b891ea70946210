/*
 * Builds the shop screen in code: header, coin balance, two tab buttons and one page of panels per
 * tab. BuildShopScreen creates the Shop component first, because the buttons call into it and each
 * panel keeps a reference to it. BuildPanel then lays out one design and connects its texts and
 * button to the panel component, and the finished panels are collected in the shop's lists.
 */
#include "economy/catalogue/Designs.h"
#include "games/wickora/screens/BuildKit.h"
#include "games/wickora/screens/ScreensBuild.h"
#include "games/wickora/screens/shop/Shop.h"

namespace Wickora::Scripts::Screens {

using namespace engine;
using namespace Kit;
using Project::Games::Wickora::Scripts::DicePanel;
using Project::Games::Wickora::Scripts::PiecePanel;
using Project::Games::Wickora::Scripts::Shop;
namespace Economy = Project::Scripts::Economy;

namespace {

constexpr float kPanelW = 300, kPanelH = 390;
// The steps exceed the panel size, leaving gaps of 40 between columns and 50 between rows.
constexpr float kColumnStep = 340, kRowStep = 440, kFirstRowY = 340;

// "Crick_Dice_Fire" reads "Fire", "C_Egypt_Puck" reads "Egypt".
std::string DisplayName(std::string name) {
    // Prefixes are removed only at the very start of the name.
    for (const char* prefix : {"Crick_Dice_", "C_"})
        if (name.rfind(prefix, 0) == 0) name.erase(0, std::string(prefix).size());
    // The strict size comparison keeps a name that is just "_Puck" from becoming empty.
    if (const std::string suffix = "_Puck"; name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.erase(name.size() - suffix.size());
    return name;
}

template <class TPanel>
TPanel* BuildPanel(GameObject* page, Shop* shop, const std::string& design, const std::string& picture, const std::string& handler, int index) {
    // Three columns centred on 0, filled row by row: index 0 lands at x -340, y 340, and index 4
    // at x 0, y -100.
    const float x = kColumnStep * static_cast<float>(index % 3 - 1);
    const float y = kFirstRowY - kRowStep * static_cast<float>(index / 3);
    // The object must carry the design's name, because the panel component looks its product up by
    // it.
    auto panel = Box(page, design, kPanel, kPanelW, kPanelH, x, y);
    panel.Round(36);
    auto* p = panel.go->AddComponent<TPanel>();
    p->shop = Ref<Shop>(shop);
    ui::Picture(panel, "picture", picture, 180, 180).Pos(0, 70);
    ui::Label(panel, "designName", DisplayName(design), 40, Color::Rgb(kInk)).Size(280, 60).Pos(0, -55);
    auto button = Button(panel, "buyButton", handler, Call(p, [](TPanel& d) { d.Buy(); }), "", 0, -135, 264, 90, kGreen);
    // Left empty here; AssignRoleToEntity writes the caption according to the design's role.
    auto caption = ui::Label(button, "btnText", "", 44);
    caption.Fill(8);
    caption.text()->bold = true;
    caption.text()->bestFit = true;
    caption.text()->maxSize = 44;
    p->btnText = Ref<Text>(caption.text());
    auto coin = ui::Picture(button, "coinImage", "icon/coin", 46, 46).Anchor(0, 0.5f).Pos(34, 0);
    p->coinImage = Ref<GameObject>(coin.go);
    return p;
}

}  // namespace

void BuildShopScreen(GameObject* screens) {
    auto screen = Backdrop(screens, "Shop");
    auto* shop = screen.go->AddComponent<Shop>();
    Button(screen, "backButton", "Shop.OnBack", Call(shop, [](Shop& s) { s.OnBack(); }), "", 0, 0, 120, 120, 0x2E4A38).Anchor(0, 1).Pos(90, -80);
    // The name must match the one given to the button just above, or the icon has no parent to go
    // under.
    ui::Picture(screen.go->Find("backButton"), "backIcon", "icon/back", 80, 80);
    Title(screen, "title", "Shop", 800, 80, kGold).Size(400, 120);
    shop->coinsText = CoinBalance(screen);
    auto diceTab = Button(screen, "diceHolder", "Shop.OnSelectedDice", Call(shop, [](Shop& s) { s.OnSelectedDice(); }), "Dice", -230, 650, 420, 120,
                          kOrange);
    auto puckTab = Button(screen, "puckHolder", "Shop.OnSelectedPuck", Call(shop, [](Shop& s) { s.OnSelectedPuck(); }), "Tokens", 230, 650, 420,
                          120, kOrange);
    shop->diceHolder = Ref<Image>(diceTab.image());
    shop->puckHolder = Ref<Image>(puckTab.image());
    auto dicePage = ui::Group(screen, "diceContent");
    auto puckPage = ui::Group(screen, "puckContent");
    shop->diceContent = Ref<GameObject>(dicePage.go);
    shop->puckContent = Ref<GameObject>(puckPage.go);
    int i = 0;
    // A dice design's picture is the "6" entry under its name, whereas a token's picture is the
    // design name itself.
    for (const auto* d : Economy::ShopDesigns(Economy::DesignGame::Wickora, Economy::DesignKind::Dice))
        shop->dicePanels.emplace_back(BuildPanel<DicePanel>(dicePage, shop, d->name, std::string(d->name) + "/6", "DicePanel.Buy", i++));
    // The count restarts so that the token page also fills from its top left.
    i = 0;
    for (const auto* d : Economy::ShopDesigns(Economy::DesignGame::Wickora, Economy::DesignKind::Piece))
        shop->puckPanels.emplace_back(BuildPanel<PiecePanel>(puckPage, shop, d->name, d->name, "PiecePanel.Buy", i++));
    // The two pages share the same area, so the screen starts with only the dice page active.
    puckPage.Active(false);
}

}  // namespace Wickora::Scripts::Screens
