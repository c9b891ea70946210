#pragma once

namespace Wickora::Scripts::Rules {

// gameMode values of the LevelManager.
inline constexpr int kPassNPlay = 0;  // two people share the device, no coins
inline constexpr int kOnline = 1;     // a staked match against the computer, presented as an online player

// gameType values: one board each.
inline constexpr int kGrid100 = 0;  // cells 1 to 100
inline constexpr int kGrid200 = 1;  // cells 1 to 200, taller than the screen
inline constexpr int kGameTypeCount = 2;

// The last cell of a game type's board, the one a token must land on exactly; 0 for an unknown type.
constexpr int LastCellOf(int gameType) { return gameType == kGrid100 ? 100 : gameType == kGrid200 ? 200 : 0; }

inline constexpr int kTokenCount = 2;

}  // namespace Wickora::Scripts::Rules
