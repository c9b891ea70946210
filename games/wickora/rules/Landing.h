#pragma once
#include <optional>

#include "games/dice_race/Match.h"
#include "games/wickora/rules/BoardData.h"
#include "games/wickora/rules/EventTable.h"

namespace Wickora::Scripts::Rules {

// The effect tags of the board's cells in the match model.
inline constexpr int kOutEffect = 1;
inline constexpr int kExtraRunsEffect = 2;

// The race track of a board for the match model: out cells send the token home, extra-runs cells
// walk it on cell by cell to their `runs`; a chain follows when a destination carries a flag too.
DiceRace::Track TrackOf(const Board& board);
DiceRace::MatchOptions MatchOptionsFor(int gameMode);

// What a cell shows when a token stops on it, in this order: the raise of the token's picture
// (cell 90), a sound of its own (the 100-run board's hundred, which has no popup), then the event:
// popup, cheer and commentary together, text animation; and only when the text has ended the
// follow-up (the next move of the roll's outcome, or the turn passing).
struct LandingPlan {
    bool raiseImage = false;  // by kRaiseImage interface units, until the walking animation is next switched off
    std::optional<SoundList> sound;
    const CellEvent* event = nullptr;  // null: no animation, the follow-up comes at once
};
inline constexpr float kRaiseImage = 5;
LandingPlan PlanLanding(const CellData& cell, int gameType);

}  // namespace Wickora::Scripts::Rules
