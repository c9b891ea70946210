/*
 * Runs purchases through ProductManager directly and through the shop panel's DesignShop, then
 * checks balance, stored keys, dialog and logged events. A ShopWorld opens each test, and each row
 * of the price table, with fresh process state, so its construction must come before coins or
 * designs are set. The panel tests play the user by clicking the dialog box's buttons: BuyOrEquip
 * puts the question, and the purchase happens on the click that follows. Balances are chosen close
 * to the prices, so that a wrong comparison shows up.
 */
#include <gtest/gtest.h>

#include "economy/catalogue/DesignShop.h"
#include "economy/catalogue/ProductManager.h"
#include "tests/economy/catalogue/ShopWorld.h"

using namespace Project::Scripts::Economy;
using catalogue_testing::ShopWorld;
using engine::PlayerPrefs;
using Project::Scripts::Entity::PlayerData;

namespace {
// Looks among the dice first and then among the pieces, so one helper serves both kinds. The name
// must exist in one of them, because the result is dereferenced unchecked.
CoinPack& Pack(const std::string& name) {
    if (auto* d = ProductManager::GetDicePack(name)) return *d;
    return *ProductManager::GetPiecePack(name);
}
}  // namespace

TEST(PurchaseWithCoins, ChargesThePriceAndOwnsTheDesignOnlyWhenTheBalanceCoversIt) {
    struct Case {
        const char* design;
        int balance;
        bool bought;
        int after;
    };
    // Each row fixes a price through its balances. "Dice Red" goes from 2500 to 2000, so it costs
    // 500, while "S_Car_Puck" costs 5000 and is refused at 4999, one coin short.
    const Case cases[] = {
        {"S_Car_Puck", 5000, true, 0},  // a balance equal to the price is enough
        {"S_Car_Puck", 4999, false, 4999},
        {"Dice Red", 2500, true, 2000},
        {"Crick_Dice_Fire", 999, false, 999},
        {"C_Rocket_Puck", 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.design) + " with " + std::to_string(c.balance));
        ShopWorld world;
        PlayerData::SetCoins(c.balance);
        int notified = 0;
        bool ownedWhenNotified = false;
        // Added after SetCoins, so that setting up the balance cannot count as a notification. The
        // listener asks for ownership at the moment it is called, which shows that the design is
        // already owned when the balance change is announced.
        PlayerData::OnCoinsUpdate.AddListener([&] {
            ++notified;
            ownedWhenNotified = Pack(c.design).IsAvailable();
        });
        ProductManager::PurchaseWithCoins(Pack(c.design));
        EXPECT_EQ(Pack(c.design).IsAvailable(), c.bought);
        EXPECT_EQ(PlayerData::Coins(), c.after);
        // A design's own name is its key in the store, and a refused purchase must not leave that
        // key behind, not even with a value of 0.
        EXPECT_EQ(PlayerPrefs::HasKey(c.design), c.bought);
        EXPECT_EQ(world.DialogTitle(), c.bought ? "" : "Not Enough Coins");
        EXPECT_EQ(notified, c.bought ? 1 : 0) << "balance listeners hear of a purchase once";
        EXPECT_EQ(ownedWhenNotified, c.bought) << "listeners already see the design owned";
        if (c.bought) {
            EXPECT_EQ(PlayerPrefs::GetInt(c.design), 1);
        }
    }
}

TEST(PurchaseWithCoins, ADesignAlreadyAvailableCostsNothing) {
    ShopWorld world;
    PlayerData::SetCoins(3000);
    // Costs 2000, which leaves 1000. That is too little to buy it again, so a second call that
    // checked the balance before ownership would open "Not Enough Coins". The empty dialog title
    // at the end rules this out.
    ProductManager::PurchaseWithCoins(Pack("S_Pen_Puck"));
    ASSERT_EQ(PlayerData::Coins(), 1000);
    ProductManager::PurchaseWithCoins(Pack("S_Pen_Puck"));
    ProductManager::PurchaseWithCoins(Pack("Dice Default"));  // free from the start
    EXPECT_EQ(PlayerData::Coins(), 1000);
    EXPECT_FALSE(PlayerPrefs::HasKey("Dice Default")) << "nothing is written for a free design";
    EXPECT_EQ(world.DialogTitle(), "");
}

TEST(DesignShopPanel, ShowsPriceEquipOrEquippedForTheTabsCurrentChoice) {
    ShopWorld world;
    const DesignTab tab{"Snake&Ladder", "dice", kCurrentDice};
    // Writing 1 under the design's name makes it owned without a purchase, so no coins are needed
    // here.
    PlayerPrefs::SetInt("Dice Green", 1);
    struct Case {
        const char* design;
        PanelRole role;
        const char* caption;
    };
    const Case cases[] = {{"Dice Default", PanelRole::Equipped, "Equipped"},
                          {"Dice Green", PanelRole::Owned, "Equip"},
                          {"Dice_Crystal_Red", PanelRole::NotOwned, "1000"}};
    for (const auto& c : cases) {
        auto role = DesignShop::RoleOf(Pack(c.design), tab);
        EXPECT_EQ(role, c.role) << c.design;
        EXPECT_EQ(DesignShop::Caption(role, Pack(c.design)), c.caption) << c.design;
    }
    // Being equipped follows the tab's current choice: once "Dice Green" is chosen, "Dice Default"
    // drops back to merely owned.
    ProductManager::SetCurrentDice("Dice Green");
    EXPECT_EQ(DesignShop::RoleOf(Pack("Dice Green"), tab), PanelRole::Equipped);
    EXPECT_EQ(DesignShop::RoleOf(Pack("Dice Default"), tab), PanelRole::Owned);
    EXPECT_EQ(DesignShop::RoleOf(Pack("Dice Default"), {"Wickora", "dice", kCurrentCrickDice}), PanelRole::Owned)
        << "another game's tab has its own current choice";
}

TEST(DesignShopPanel, EquipsOwnedAtOnceRefusesAShortBalanceAndAsksBeforeBuying) {
    ShopWorld world;
    const DesignTab tab{"Snake&Ladder", "puck", kCurrentPuck};
    int changed = 0;
    auto onChange = [&] { ++changed; };
    PlayerData::SetCoins(500);

    // The price exceeds the 500 coins, so the refusal comes at once and the purchase question is
    // never put. Clicking the first button of that message buys nothing.
    DesignShop::BuyOrEquip(Pack("S_Ship_Puck"), tab, onChange);  // 2000
    EXPECT_EQ(world.DialogTitle(), "Not Enough Coins");
    world.box->ButtonClicked(1);
    EXPECT_EQ(PlayerData::Coins(), 500);

    // The price equals the balance exactly, which is enough to get as far as the question.
    DesignShop::BuyOrEquip(Pack("S_Crown_Puck"), tab, onChange);  // 500
    ASSERT_EQ(world.DialogTitle(), "Purchase");
    EXPECT_EQ(world.box->text->text, "Do you want to buy this puck for 500 coins?");
    world.box->ButtonClicked(2);  // "No"
    EXPECT_EQ(PlayerData::Coins(), 500);
    EXPECT_EQ(changed, 0);
    // Answering "No" logs nothing, because PurchaseStarted is recorded after the "Yes" and not
    // when the question opens.
    EXPECT_TRUE(world.events.empty());

    DesignShop::BuyOrEquip(Pack("S_Crown_Puck"), tab, onChange);
    world.box->ButtonClicked(1);  // "Yes"
    EXPECT_EQ(PlayerData::Coins(), 0);
    EXPECT_TRUE(Pack("S_Crown_Puck").IsAvailable());
    // A purchase made through the panel also equips the design, and onChange is called once for
    // the two together.
    EXPECT_EQ(ProductManager::GetCurrentPuck(), "S_Crown_Puck");
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(world.EventNames(), (std::vector<std::string>{"PurchaseStarted", "PurchaseFinished"}));
    EXPECT_EQ(world.events[1].second, (nlohmann::json{{"game", "Snake&Ladder"}, {"product", "S_Crown_Puck"}}));
    EXPECT_FALSE(world.box->shown());

    // An owned design is equipped without a question and costs nothing.
    DesignShop::BuyOrEquip(Pack("S_Default_Puck"), tab, onChange);
    EXPECT_FALSE(world.box->shown());
    EXPECT_EQ(ProductManager::GetCurrentPuck(), "S_Default_Puck");
    EXPECT_EQ(changed, 2);
}

TEST(DesignShopPanel, APurchaseThatDidNotGoThroughIsLoggedAsFailedAndEquipsNothing) {
    ShopWorld world;
    const DesignTab tab{"Wickora", "dice", kCurrentCrickDice};
    PlayerData::SetCoins(600);
    // The callback may be null. The 600 coins cover the price at this point, so the question
    // appears.
    DesignShop::BuyOrEquip(Pack("Crick_Dice_Black"), tab, nullptr);
    ASSERT_EQ(world.DialogTitle(), "Purchase");
    PlayerData::SetCoins(100);  // spent elsewhere while the question was open
    // The balance is looked at again after the "Yes". With 100 coins left the purchase fails, so
    // the 100 stay and the default dice remain current.
    world.box->ButtonClicked(1);
    EXPECT_EQ(world.EventNames(), (std::vector<std::string>{"PurchaseStarted", "PurchaseFailed"}));
    EXPECT_EQ(PlayerData::Coins(), 100);
    EXPECT_EQ(ProductManager::GetCurrentCrickDice(), "Crick_Dice_Default");
}
