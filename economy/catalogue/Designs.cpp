/*
 * Holds the fixed table of dice and piece designs and answers lookups in it. The span and the
 * pointers handed out refer to the table itself, so they stay valid for the whole process and
 * nobody frees them. ShopDesigns reorders only a list of pointers; the table keeps its catalogue
 * order.
 */
#include "economy/catalogue/Designs.h"

#include <algorithm>

namespace Project::Scripts::Economy {

namespace {

using enum DesignKind;
using enum DesignGame;

// Row order is catalogue order, not shop order: "S_Car_Puck" is the third piece row but has slot
// 8. Names must be unique across both games, because ProductManager makes a product from each row
// and Product throws on a repeated name. Renaming a row also changes the key its ownership is
// stored under, so players who bought it would no longer own it.
constexpr Design kDesigns[] = {
    {"Dice Default", Dice, SnakesLadder, 0, 0},
    {"Dice Red", Dice, SnakesLadder, 500, 1, "redDice"},
    {"Dice Yellow", Dice, SnakesLadder, 600, 2, "Dice Yellow"},
    {"Dice Green", Dice, SnakesLadder, 700, 3, "Dice Green"},
    {"Dice Pink", Dice, SnakesLadder, 800, 4, "Dice Pink"},
    {"Dice_Crystal_Blue", Dice, SnakesLadder, 900, 5, "Dice_Crystal_Blue"},
    {"Dice_Crystal_Red", Dice, SnakesLadder, 1000, 6, "Dice_Crystal_Red"},
    {"S_Default_Puck", Piece, SnakesLadder, 0, 0},
    {"S_Crown_Puck", Piece, SnakesLadder, 500, 1},
    {"S_Car_Puck", Piece, SnakesLadder, 5000, 8},
    {"S_Egypt_Puck", Piece, SnakesLadder, 1000, 4},
    {"S_Ship_Puck", Piece, SnakesLadder, 2000, 2},
    {"S_Pen_Puck", Piece, SnakesLadder, 2000, 3},
    {"S_Rocket_Puck", Piece, SnakesLadder, 5000, 6},
    {"S_Mush_Puck", Piece, SnakesLadder, 500, 5},
    {"S_Ice_Puck", Piece, SnakesLadder, 1000, 7},
    {"Crick_Dice_Default", Dice, Wickora, 0, 0},
    {"Crick_Dice_Red", Dice, Wickora, 500, 1, "Red_Dice_Roll"},
    {"Crick_Dice_Black", Dice, Wickora, 600, 2, "Black_Dice_Roll"},
    {"Crick_Dice_Green", Dice, Wickora, 700, 3, "Green_Dice_Roll"},
    {"Crick_Dice_Blue", Dice, Wickora, 800, 4, "Blue_Dice_Roll"},
    {"Crick_Dice_Cyan", Dice, Wickora, 900, 5, "Cyan_Dice_Roll"},
    {"Crick_Dice_Fire", Dice, Wickora, 1000, 6, "Fire_Dice_Roll"},
    {"C_Default_Puck", Piece, Wickora, 0, 0},
    {"C_Crown_Puck", Piece, Wickora, 500, 1},
    {"C_Egg_Puck", Piece, Wickora, 1000, 2},
    {"C_Pearl_Puck", Piece, Wickora, 500, 3},
    {"C_Egypt_Puck", Piece, Wickora, 1000, 4},
    {"C_Rocket_Puck", Piece, Wickora, 5000, 5},
    {"C_Pen_Puck", Piece, Wickora, 2000, 6},
    {"C_Car_Puck", Piece, Wickora, 5000, 7},
    {"C_Ice_Puck", Piece, Wickora, 1000, 8},
};

}  // namespace

std::span<const Design> Designs() { return kDesigns; }

const Design* FindDesign(std::string_view name) {
    for (const Design& d : kDesigns)
        if (name == d.name) return &d;
    return nullptr;
}

const Design* FindDesign(std::string_view name, DesignGame game, DesignKind kind) {
    const Design* d = FindDesign(name);
    // The name is looked up across both games first, then checked: "Dice Red" asked for as a
    // Wickora design gives nullptr.
    return d && d->game == game && d->kind == kind ? d : nullptr;
}

std::vector<const Design*> ShopDesigns(DesignGame game, DesignKind kind) {
    std::vector<const Design*> out;
    for (const Design& d : kDesigns)
        if (d.game == game && d.kind == kind) out.push_back(&d);
    // The Snakes & Ladders pieces arrive with slots 0, 1, 8, 4, 2, 3, 6, 5, 7, so sorting moves
    // "S_Ship_Puck" to third and "S_Car_Puck" to last. Equal slots would keep their table order.
    std::stable_sort(out.begin(), out.end(), [](const Design* a, const Design* b) { return a->shopSlot < b->shopSlot; });
    return out;
}

}  // namespace Project::Scripts::Economy
