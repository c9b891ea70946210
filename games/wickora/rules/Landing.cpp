#include "games/wickora/rules/Landing.h"

#include "games/wickora/rules/MatchTypes.h"

namespace Wickora::Scripts::Rules {

namespace {
constexpr int kHitWicketCell = 90;
constexpr int kHundredCell = 100;
}  // namespace

DiceRace::Track TrackOf(const Board& board) {
    DiceRace::Track track(static_cast<int>(board.gridList.size()));
    for (int i = 1; i < static_cast<int>(board.gridList.size()); ++i) {
        const CellData& c = board.gridList[static_cast<size_t>(i)];
        if (c.isOut) track.Set(i, {kOutEffect, 0, false, true, c.animIndex});
        else if (c.extraRuns) track.Set(i, {kExtraRunsEffect, c.runs, true, false, c.animIndex});
    }
    return track;
}

DiceRace::MatchOptions MatchOptionsFor(int gameMode) {
    DiceRace::MatchOptions o;
    o.seats = kTokenCount;
    o.computerSeat = gameMode == kOnline ? 1 : -1;
    o.forfeitAt = 0;  // a lost turn only passes the turn
    return o;
}

LandingPlan PlanLanding(const CellData& cell, int gameType) {
    LandingPlan plan;
    const CellEvent* ev = FindEvent(cell.animIndex);
    if (!ev) return plan;
    plan.raiseImage = cell.animIndex == kHitWicketCell;
    if (cell.animIndex == kHundredCell && gameType == kGrid100) {
        // The finish of the short board: its own popup follows the match's end, so only a sound here.
        plan.sound = ev->sounds;
        return plan;
    }
    plan.event = ev;
    return plan;
}

}  // namespace Wickora::Scripts::Rules
