#pragma once
#include <functional>
#include <string>
#include <vector>

#include "art/Canvas.h"

namespace art::detail {

// One named picture: its suggested size on the reference canvas and how to paint it.
// The canvas handed to `draw` already has the requested pixel size.
struct ArtEntry {
    std::string name;
    int naturalW = 100, naturalH = 100;
    std::function<void(Canvas&)> draw;
};
using ArtList = std::vector<ArtEntry>;

// Each picture family adds its entries in display order.
void AddDice(ArtList& out);
void AddTokens(ArtList& out);
void AddPieces(ArtList& out);
void AddAvatars(ArtList& out);
void AddFlags(ArtList& out);
void AddIcons(ArtList& out);
void AddBackgrounds(ArtList& out);
void AddBoards(ArtList& out);
void AddSnakes(ArtList& out);
void AddLudo(ArtList& out);
void AddEmoji(ArtList& out);
void AddEffects(ArtList& out);
void AddSudoku(ArtList& out);

}  // namespace art::detail
