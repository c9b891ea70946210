/*
 * Checks the design table against the art library and against the needs of the shop. ShopDesigns
 * returns the designs of one game and kind in slot order, and FindDesign looks one up by name,
 * optionally limited to a game and kind.
 */
#include "economy/catalogue/Designs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/ArtLibrary.h"

using namespace Project::Scripts::Economy;

namespace {

std::vector<std::string> Names(const std::vector<const Design*>& designs) {
    std::vector<std::string> out;
    for (const Design* d : designs) out.push_back(d->name);
    return out;
}

}  // namespace

TEST(DesignTable, EveryDesignHasItsArt) {
    for (const Design& d : Designs()) {
        if (d.kind == DesignKind::Dice) {
            // Dice need six pictures, named like "Dice Red/1" to "Dice Red/6"; a piece has one
            // under its own name.
            for (int face = 1; face <= 6; ++face)
                EXPECT_TRUE(art::ArtLibrary::Has(std::string(d.name) + "/" + std::to_string(face))) << d.name << " face " << face;
        } else {
            EXPECT_TRUE(art::ArtLibrary::Has(d.name)) << d.name;
        }
    }
}

TEST(DesignTable, EachShopTabHasOneDesignPerSlotStartingWithItsFreeDefault) {
    for (DesignGame game : {DesignGame::SnakesLadder, DesignGame::Wickora}) {
        for (DesignKind kind : {DesignKind::Dice, DesignKind::Piece}) {
            auto tab = ShopDesigns(game, kind);
            ASSERT_FALSE(tab.empty());
            EXPECT_EQ(tab.front()->price, 0) << tab.front()->name;
            // Slot and position must agree, which rules out gaps and duplicates within a tab.
            for (size_t i = 0; i < tab.size(); ++i) EXPECT_EQ(tab[i]->shopSlot, static_cast<int>(i)) << tab[i]->name;
        }
    }
    // The piece slot is also the picture index of seat 0's token, so its order is fixed.
    EXPECT_EQ(Names(ShopDesigns(DesignGame::SnakesLadder, DesignKind::Piece)),
              (std::vector<std::string>{"S_Default_Puck", "S_Crown_Puck", "S_Ship_Puck", "S_Pen_Puck", "S_Egypt_Puck", "S_Mush_Puck",
                                        "S_Rocket_Puck", "S_Ice_Puck", "S_Car_Puck"}));
}

TEST(DesignTable, FindsADesignOnlyInItsOwnGameAndKind) {
    // Wrapping the expected text in std::string compares characters; two plain C strings would be
    // compared by address.
    EXPECT_EQ(FindDesign("Dice Red", DesignGame::SnakesLadder, DesignKind::Dice)->rollState, std::string("redDice"));
    EXPECT_EQ(FindDesign("Dice Red", DesignGame::SnakesLadder, DesignKind::Piece), nullptr);
    EXPECT_EQ(FindDesign("Crick_Dice_Fire", DesignGame::SnakesLadder, DesignKind::Dice), nullptr);
    // Without a game and kind, the search covers the designs of both games.
    EXPECT_NE(FindDesign("Crick_Dice_Fire"), nullptr);
    EXPECT_EQ(FindDesign("Dice Blue"), nullptr);
}
