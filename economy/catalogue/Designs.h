#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Project::Scripts::Economy {

enum class DesignKind { Dice, Piece };
enum class DesignGame { SnakesLadder, Wickora };

// One coin-priced dice or piece design. Its name is the product name, the
// ownership key and the picture name of its art ("<name>/<face>" for dice).
struct Design {
    const char* name;
    DesignKind kind;
    DesignGame game;
    int32_t price;  // 0: free from the start
    // Its place in its shop tab; a piece's slot is also the index of its
    // picture among the game's piece pictures.
    int shopSlot;
    // The roll animation state of a dice design; nullptr plays the game's default roll.
    const char* rollState = nullptr;
};

// The one table of designs, in catalogue order: each game's dice, then its pieces.
std::span<const Design> Designs();

// nullptr for a name that is no design.
const Design* FindDesign(std::string_view name);
// nullptr unless the name is a design of that game and kind.
const Design* FindDesign(std::string_view name, DesignGame game, DesignKind kind);

// A shop tab's designs in their shop order.
std::vector<const Design*> ShopDesigns(DesignGame game, DesignKind kind);

}  // namespace Project::Scripts::Economy
