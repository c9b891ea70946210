#pragma once
#include "games/dice_race/Match.h"
#include "games/snakes_ladder/rules/BoardData.h"

namespace Snakes_Ladder::Scripts::Rules {

// A board as the match model sees it: each square's effect (snake, ladder or
// slide, a straight move) with its EffectKind as the kind and the snakeId as
// the detail.
DiceRace::Track MakeTrack(const Board& board);

// Turns a match against the computer may lose to the timer; the 4th forfeits.
inline constexpr int kForfeitAt = 4;

// The match of `seats` seats (kept within 2..4; always 2 against the computer)
// on a board: seat 1 is the computer's against it, lost turns count only there,
// and Adder reverses the ranking of a match ended by finishes.
DiceRace::Match MakeMatch(const Board& board, int seats, int gameMode, int gameType);

inline EffectKind KindOf(const DiceRace::CellEffect& e) { return static_cast<EffectKind>(e.kind); }

// Sound played when a straight move starts; empty for a plain square.
const char* EffectSound(EffectKind kind);

// Sound of a token reaching square 100: "LoseSound" in Adder, "InHome" in
// Classic, none for game type 2.
const char* FinishSound(int gameType);

}  // namespace Snakes_Ladder::Scripts::Rules
