#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/catalogue/ProductKinds.h"
#include "economy/catalogue/ProductManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/entity/PlayerData.h"
#include "tests/support/TestFiles.h"

using namespace Project::Scripts::Economy;
using engine::PlayerPrefs;

namespace {

// One expected catalogue row; a design that is not dice is a piece.
struct Design {
    const char* name;
    bool dice;
    int price;
};

// The order counts, because rows are compared with the catalogue by index. Each name also serves
// as the preference key that records ownership, so renaming a design would make players lose it.
const Design kDesigns[] = {
    {"Dice Default", true, 0},        {"Dice Red", true, 500},         {"Dice Yellow", true, 600},      {"Dice Green", true, 700},
    {"Dice Pink", true, 800},         {"Dice_Crystal_Blue", true, 900}, {"Dice_Crystal_Red", true, 1000}, {"S_Default_Puck", false, 0},
    {"S_Crown_Puck", false, 500},     {"S_Car_Puck", false, 5000},     {"S_Egypt_Puck", false, 1000},   {"S_Ship_Puck", false, 2000},
    {"S_Pen_Puck", false, 2000},      {"S_Rocket_Puck", false, 5000},  {"S_Mush_Puck", false, 500},     {"S_Ice_Puck", false, 1000},
    {"Crick_Dice_Default", true, 0},  {"Crick_Dice_Red", true, 500},   {"Crick_Dice_Black", true, 600}, {"Crick_Dice_Green", true, 700},
    {"Crick_Dice_Blue", true, 800},   {"Crick_Dice_Cyan", true, 900},  {"Crick_Dice_Fire", true, 1000}, {"C_Default_Puck", false, 0},
    {"C_Crown_Puck", false, 500},     {"C_Egg_Puck", false, 1000},     {"C_Pearl_Puck", false, 500},    {"C_Egypt_Puck", false, 1000},
    {"C_Rocket_Puck", false, 5000},   {"C_Pen_Puck", false, 2000},     {"C_Car_Puck", false, 5000},     {"C_Ice_Puck", false, 1000},
};

// Closes the preferences on both sides of each test, which the tests rely on to start with no keys
// set. They never open a file, so what they write is not meant to last.
struct FreshStore : ::testing::Test {
    void SetUp() override { PlayerPrefs::Close(); }
    void TearDown() override { PlayerPrefs::Close(); }
};

std::vector<std::string> AvailableNames() {
    std::vector<std::string> names;
    for (auto* p : ProductManager::Catalogue())
        if (p->IsAvailable()) names.push_back(p->Name());
    return names;
}

}  // namespace

TEST(Catalogue, ListsEveryDesignInOrderWithItsKindPriceAndKey) {
    const auto& all = ProductManager::Catalogue();
    // The loop below indexes kDesigns by catalogue position, so a longer catalogue must stop the
    // test here before it reads past the table.
    ASSERT_EQ(all.size(), std::size(kDesigns));
    // This holds only while no test keeps a product of its own alive; those made further down are
    // locals for that reason.
    EXPECT_EQ(Product::Count(), static_cast<int>(std::size(kDesigns))) << "the registry holds the catalogue and nothing else";
    for (size_t i = 0; i < all.size(); ++i) {
        const Design& d = kDesigns[i];
        SCOPED_TRACE(d.name);
        EXPECT_EQ(all[i]->Name(), d.name);
        EXPECT_EQ(all[i]->coins, d.price);
        EXPECT_EQ(all[i]->isfree, d.price == 0);
        EXPECT_EQ(all[i]->ppKey, d.name);
        EXPECT_EQ(ProductManager::GetDicePack(d.name) != nullptr, d.dice);
        EXPECT_EQ(ProductManager::GetPiecePack(d.name) != nullptr, !d.dice);
    }
    // A name of the other kind, or no product at all, finds nothing.
    EXPECT_EQ(ProductManager::GetDicePack("S_Crown_Puck"), nullptr);
    EXPECT_EQ(ProductManager::GetPiecePack("Dice Red"), nullptr);
    EXPECT_EQ(ProductManager::GetDicePack("Dice Blue"), nullptr);
    EXPECT_EQ(ProductManager::GetDicePack(""), nullptr);
    EXPECT_EQ(Product::Get<PiecePack>("C_Ice_Puck"), ProductManager::GetPiecePack("C_Ice_Puck"));
}

TEST_F(FreshStore, AFreshInstallOwnsTheFourDefaultsAndHasThemAsCurrent) {
    // No key has been written yet, so these four count as owned purely because they are free.
    EXPECT_EQ(AvailableNames(), (std::vector<std::string>{"Dice Default", "S_Default_Puck", "Crick_Dice_Default", "C_Default_Puck"}));
    EXPECT_EQ(ProductManager::GetCurrentDice(), "Dice Default");
    EXPECT_EQ(ProductManager::GetCurrentPuck(), "S_Default_Puck");
    EXPECT_EQ(ProductManager::GetCurrentCrickDice(), "Crick_Dice_Default");
    EXPECT_EQ(ProductManager::GetCurrentCrickPuck(), "C_Default_Puck");
}

TEST_F(FreshStore, OwnershipIsThePresenceOfTheKeyWhateverItHolds) {
    // Neither "no" nor 0 takes a product away. Code that wants to revoke one would have to delete
    // its key, not write a false value.
    PlayerPrefs::SetString("Dice Pink", "no");
    PlayerPrefs::SetInt("C_Egg_Puck", 0);
    EXPECT_TRUE(ProductManager::GetDicePack("Dice Pink")->IsAvailable());
    EXPECT_TRUE(ProductManager::GetPiecePack("C_Egg_Puck")->IsAvailable());
    EXPECT_FALSE(ProductManager::GetPiecePack("C_Pearl_Puck")->IsAvailable());
}

TEST_F(FreshStore, EachGameKeepsItsOwnCurrentChoicesUnderItsOwnKeys) {
    struct Case {
        void (*set)(const std::string&);
        std::string (*get)();
        const char* key;
        const char* value;
    };
    const Case cases[] = {{ProductManager::SetCurrentDice, ProductManager::GetCurrentDice, "CurrentDice", "Dice Pink"},
                          {ProductManager::SetCurrentPuck, ProductManager::GetCurrentPuck, "CurrentPuck", "S_Ice_Puck"},
                          {ProductManager::SetCurrentCrickDice, ProductManager::GetCurrentCrickDice, "CurrentCrickDice", "Crick_Dice_Fire"},
                          {ProductManager::SetCurrentCrickPuck, ProductManager::GetCurrentCrickPuck, "CurrentCrickPuck", "C_Egg_Puck"}};
    // All four choices are written before any is read, so if two games shared a key, the later
    // value would show up in the earlier one's check.
    for (const auto& c : cases) c.set(c.value);
    for (const auto& c : cases) {
        EXPECT_EQ(c.get(), c.value) << c.key;
        // Reading the raw key pins the stored name; under a changed key, choices already saved
        // would no longer be found.
        EXPECT_EQ(PlayerPrefs::GetString(c.key), c.value) << c.key;
    }
}

TEST(CatalogueStore, APurchaseAndAChoiceAreStillThereAfterARestart) {
    using Project::Scripts::Entity::PlayerData;
    parlor::testing::TempDir dir;
    const auto file = dir.path() / "prefs.db";
    ASSERT_TRUE(PlayerPrefs::Open(file));
    // 1200 coins cover the price of 1000 and leave the 200 expected after reopening.
    PlayerData::SetCoins(1200);
    ProductManager::PurchaseWithCoins(*ProductManager::GetPiecePack("S_Egypt_Puck"));
    ProductManager::SetCurrentPuck("S_Egypt_Puck");
    PlayerPrefs::Save();  // as the app does when it quits
    PlayerPrefs::Close();

    // Opening the file again makes the checks below read what was saved rather than what the first
    // session had in memory.
    ASSERT_TRUE(PlayerPrefs::Open(file));
    EXPECT_TRUE(ProductManager::GetPiecePack("S_Egypt_Puck")->IsAvailable());
    EXPECT_EQ(ProductManager::GetCurrentPuck(), "S_Egypt_Puck");
    EXPECT_EQ(PlayerData::Coins(), 200);
    PlayerPrefs::Close();
}

TEST_F(FreshStore, ProductNamesAreUniqueAndTheOtherKindsFollowTheirRules) {
    // Makes sure the catalogue is registered even when this test runs alone; otherwise "Dice Red"
    // might still be free and the count below could shift.
    ProductManager::Catalogue();
    EXPECT_THROW(DicePack("Dice Red", 1, false), std::invalid_argument) << "the name is taken";
    EXPECT_THROW(FreeProduct(""), std::invalid_argument);
    const int before = Product::Count();
    {
        FreeProduct free("Sticker Pack");
        RewardAdProduct reward("Rainbow Board");
        // The bundle points at the reward product, so it is declared after it: locals are
        // destroyed in reverse order, and the bundle goes first.
        DependentProduct bundle("Bundle", {&reward, ProductManager::GetDicePack("Dice Red")});
        EXPECT_EQ(Product::Count(), before + 3);
        EXPECT_EQ(Product::Get<RewardAdProduct>("Rainbow Board"), &reward);
        EXPECT_EQ(Product::Get<FreeProduct>("Rainbow Board"), nullptr);
        EXPECT_TRUE(free.IsAvailable());
        EXPECT_FALSE(reward.IsAvailable());
        EXPECT_FALSE(bundle.IsAvailable());
        // This one key unlocks the reward and, through it, the bundle, although "Dice Red" is
        // still not owned.
        PlayerPrefs::SetInt("Rainbow Board", 1);
        EXPECT_TRUE(reward.IsAvailable());
        EXPECT_TRUE(bundle.IsAvailable()) << "any one dependency is enough";
    }
    EXPECT_EQ(Product::Count(), before) << "a destroyed product leaves the registry";
    EXPECT_EQ(Product::Find("Bundle"), nullptr);
}
