/*
 * Checks what a player sees and hears on reaching a cell, and how a board turns into a playable
 * match. PlanLanding gets a cell and the board type and returns a plan with an event, a lone sound
 * or nothing. The last test passes a small board through TrackOf into DiceRace::Match and plays
 * three rolls, each settled before the next, since turn order and token positions carry over.
 */
#include "games/wickora/rules/Landing.h"

#include <gtest/gtest.h>

#include "games/wickora/rules/MatchTypes.h"

namespace {

using namespace Wickora::Scripts::Rules;

// runs is the number of the cell to walk on to, not a count of steps: Cell(0, false, 5) placed on
// cell 3 moves the token from 3 to 5. Zero leaves extraRuns off.
CellData Cell(int animIndex, bool out = false, int runs = 0) {
    CellData c;
    c.animIndex = animIndex;
    c.isOut = out;
    c.extraRuns = runs > 0;
    c.runs = runs;
    return c;
}

TEST(WickoraLanding, EachEventCellPlaysItsPopupTextAndCommentary) {
    struct Case {
        int cell;
        int gameType;
        int popup;
        const char* popupState;
        int text;
        const char* textState;
        SoundList sounds;
    } cases[] = {
        {4, kGrid100, 0, "4", 0, "4", SoundList::StumpedOut},      {7, kGrid100, 1, "7", 1, "8", SoundList::ByesRuns},
        {48, kGrid100, 6, "48", 6, "48", SoundList::OverthrowRuns}, {97, kGrid100, 15, "97", 15, "97", SoundList::CaughtNBowled},
        {100, kGrid200, 16, "100", 16, "100", SoundList::HundredRuns}, {131, kGrid200, 19, "114", 21, "131", SoundList::Sixer},
        {193, kGrid200, 18, "109", 27, "193", SoundList::Four},
    };
    // Popup and text have separate numbers and states: cell 7 pairs popup state 7 with text state
    // 8, and cell 131 pairs 114 with 131. An event brings its own sounds, so the plan's separate
    // sound stays empty.
    for (const Case& c : cases) {
        const LandingPlan plan = PlanLanding(Cell(c.cell), c.gameType);
        ASSERT_NE(plan.event, nullptr) << c.cell;
        EXPECT_EQ(plan.event->popup, c.popup) << c.cell;
        EXPECT_STREQ(plan.event->popupState, c.popupState) << c.cell;
        EXPECT_EQ(plan.event->text, c.text) << c.cell;
        EXPECT_STREQ(plan.event->textState, c.textState) << c.cell;
        EXPECT_EQ(plan.event->sounds, c.sounds) << c.cell;
        EXPECT_FALSE(plan.sound) << c.cell;
    }
    EXPECT_EQ(SoundNames(SoundList::Sixer).size(), 10u);
    EXPECT_STREQ(SoundNames(SoundList::Sixer).back(), "8.10");
}

TEST(WickoraLanding, TheShortBoardsHundredIsASoundAloneTheHitWicketRaisesAndPlainCellsShowNothing) {
    const LandingPlan hundred = PlanLanding(Cell(100), kGrid100);
    EXPECT_EQ(hundred.event, nullptr) << "the 100-run board's finish popup is the match's, not the cell's";
    EXPECT_EQ(hundred.sound, SoundList::HundredRuns);
    const LandingPlan wicket = PlanLanding(Cell(90, true), kGrid100);
    EXPECT_TRUE(wicket.raiseImage);
    ASSERT_NE(wicket.event, nullptr);
    EXPECT_EQ(wicket.event->kind, EventKind::Out);
    // The last cell is marked as out but has animIndex 0, and still gets no event and no raised
    // image: isOut alone is not enough.
    for (const CellData& c : {Cell(0), Cell(55), Cell(0, false, 12), Cell(0, true)}) {
        const LandingPlan plan = PlanLanding(c, kGrid100);
        EXPECT_EQ(plan.event, nullptr);
        EXPECT_FALSE(plan.raiseImage);
        EXPECT_FALSE(plan.sound);
    }
    EXPECT_EQ(FinishPopupOf(kGrid200).popup, 21);
    EXPECT_STREQ(FinishPopupOf(kGrid200).state, "200");
}

// A small track: extra runs 3 -> 5 -> 8 (a chain) and a dismissal on 10.
Board SmallBoard() {
    Board b;
    b.gameType = kGrid100;
    b.lastCell = 12;
    b.gridList.resize(13);
    b.gridList[3] = Cell(0, false, 5);
    b.gridList[5] = Cell(0, false, 8);
    b.gridList[10] = Cell(0, true);
    return b;
}

TEST(WickoraLanding, TheBoardsFlagsBecomeTheMatchsChainsDismissalsAndFinish) {
    DiceRace::Match match(TrackOf(SmallBoard()), MatchOptionsFor(kPassNPlay));
    int places = 0;
    DiceRace::RollOutcome chain = match.Roll(3);
    // The first move is the rolled walk to 3; the other two are the runs from 3 to 5 and from 5 to
    // 8.
    ASSERT_EQ(chain.moves.size(), 3u);
    EXPECT_EQ(chain.moves[1].waypoints, (std::vector<int>{3, 4, 5})) << "extra runs walk cell by cell";
    EXPECT_EQ(chain.moves[2].waypoints, (std::vector<int>{5, 6, 7, 8})) << "and a destination with runs of its own goes on";
    EXPECT_EQ(chain.restingSquare, 8);
    EXPECT_EQ(chain.next.seat, 1);
    match.Settle(places);

    // Seat 1 lands on the plain cell 4, which only hands the turn back to seat 0.
    DiceRace::RollOutcome out = match.Roll(4);
    ASSERT_EQ(out.moves.size(), 1u);
    match.Settle(places);
    out = match.Roll(2);  // token 0 from 8 onto the dismissal on 10
    // The walk from 8 to 10 and the dismissal are separate moves, and restingSquare already gives
    // the cell after both.
    ASSERT_EQ(out.moves.size(), 2u);
    ASSERT_TRUE(out.moves[1].effect);
    EXPECT_TRUE(out.moves[1].effect->sendsHome);
    EXPECT_EQ(out.restingSquare, 0);
    match.Settle(places);

    EXPECT_EQ(match.seat(0).position, 0);
    EXPECT_EQ(match.seat(0).nextWaypoint, 1) << "after a dismissal the next walk starts again at cell 1";
    EXPECT_EQ(MatchOptionsFor(kOnline).computerSeat, 1);
    EXPECT_EQ(MatchOptionsFor(kPassNPlay).computerSeat, -1);
    EXPECT_EQ(MatchOptionsFor(kOnline).forfeitAt, 0) << "a lost turn only passes the turn";
}

}  // namespace
