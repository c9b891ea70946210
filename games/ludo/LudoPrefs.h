#pragma once
#include <cstdint>

#include "engine/prefs/Pref.h"

// The online Ludo game's stored values.
namespace LudoPrefs {
inline const engine::Pref<int32_t> kGamesPlayed{"GamesPlayed", 1};  // one more each time a match is left
inline const engine::Pref<int32_t> kGameRated{"GameRated", 0};      // 1 once the player chose to rate the app
}  // namespace LudoPrefs
