#pragma once

namespace Snakes_Ladder::Scripts::Rules {

// gameMode values of the LevelManager.
inline constexpr int kLocalMatch = 0;       // 2 to 4 seats on one device
inline constexpr int kAgainstComputer = 1;  // seat 0 the player, seat 1 the computer

// gameType values: one board set each.
inline constexpr int kClassic = 0;  // the first to reach square 100 wins
inline constexpr int kAdder = 1;    // reaching square 100 first is bad: the ranking is reversed
inline constexpr int kPlt = 2;      // the third board set, played by the Classic rules
inline constexpr int kGameTypeCount = 3;

inline constexpr int kMinSeats = 2;
inline constexpr int kMaxSeats = 4;

}  // namespace Snakes_Ladder::Scripts::Rules
