#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fstream>

#include "games/ludo/rules/LudoRules.h"
#include "games/ludo/rules/LudoTurn.h"

using namespace LudoRules;

namespace {

const BoardData& Board() {
    static const BoardData board = [] {
        std::string error;
        auto b = LoadBoard(std::string(std::getenv("PARLOR_TEST_ASSETS")) + "/ludo/board.json", error);
        EXPECT_TRUE(b) << error;
        return *b;
    }();
    return board;
}

BoardState Four(MyGameMode mode) { return BoardState(Board(), mode, {0, 1, 2, 3}); }

// Walks a pawn out of the yard and on to `position` by legal moves of at most six.
void Put(BoardState& b, PawnRef p, int position) {
    ASSERT_TRUE(b.Apply(p, 6, true).legal);
    while (b.Pawn(p).currentPosition < position) {
        int step = std::min(6, position - b.Pawn(p).currentPosition);
        if (b.Pawn(p).InJoint()) step = std::min(3, step) * 2;
        ASSERT_TRUE(b.Apply(p, step, true).legal) << "to " << position;
    }
    ASSERT_EQ(b.Pawn(p).currentPosition, position);
}

// Seat 1 plays from the quarter 13 ring cells behind seat 0: its path index p is seat 0's p + 39.
constexpr int kSeat1Offset = 39;

}  // namespace

TEST(LudoRules, StandardBoardIsTheCrossWithFourQuartersAndEightProtectedCells) {
    const BoardData& b = Board();
    EXPECT_EQ(b.protectedRing.size(), 8u);
    for (int q = 0; q < 4; ++q) {
        EXPECT_TRUE(b.IsProtected(b.CellId(q, 0))) << "start of " << q;
        EXPECT_TRUE(b.IsProtected(b.CellId(q, 8))) << "star of " << q;
        EXPECT_TRUE(b.IsHomeCell(b.CellId(q, kHomePosition)));
        EXPECT_FALSE(b.IsProtected(b.CellId(q, kTrackCells)));
    }
    // The four paths share the ring and nothing else.
    EXPECT_EQ(b.CellId(1, 2), b.CellId(0, 2 + kSeat1Offset));
    EXPECT_NE(b.CellId(0, kTrackCells), b.CellId(1, kTrackCells));

    nlohmann::json doc = nlohmann::json::parse(R"({"size":15})");
    std::string error;
    EXPECT_FALSE(ParseBoard(doc, error));
    std::ifstream in(std::string(std::getenv("PARLOR_TEST_ASSETS")) + "/ludo/board.json");
    nlohmann::json good = nlohmann::json::parse(in);
    auto gap = good;
    std::swap(gap["ring"][3], gap["ring"][30]);
    EXPECT_FALSE(ParseBoard(gap, error));
    EXPECT_NE(error.find("apart"), std::string::npos) << error;
    auto turned = good;
    turned["seats"][1]["start"] = 13;
    EXPECT_FALSE(ParseBoard(turned, error));
}

TEST(LudoRules, BoardCellsOutsideTheCrossAreRefusedWithTheirPlace) {
    std::ifstream in(std::string(std::getenv("PARLOR_TEST_ASSETS")) + "/ludo/board.json");
    const nlohmann::json good = nlohmann::json::parse(in);
    struct Case {
        const char* pointer;
        nlohmann::json value;
        const char* says;
    };
    // A lane's first cell is only compared with its neighbour: extreme integers must not reach that arithmetic.
    const Case cases[] = {
        {"/seats/2/homeStretch/0", {INT_MIN, 7}, "home stretch cell 0 is off the cross"},
        {"/seats/0/homeStretch/5", {INT_MAX, INT_MAX}, "home stretch cell 5 is off the cross"},
        {"/seats/1/homeStretch/3", {0, 0}, "home stretch cell 3 is off the cross"},
        {"/seats/3/yard/1", {-1e30, 2}, "yard spot 1 is off the board"},
        {"/seats/0/homeStretch", "lane", "six cells"},
    };
    for (const Case& c : cases) {
        auto doc = good;
        doc[nlohmann::json::json_pointer(c.pointer)] = c.value;
        std::string error;
        EXPECT_FALSE(ParseBoard(doc, error)) << c.pointer;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.pointer << ": " << error;
    }
}

TEST(LudoRules, YardNeedsASixAndEntersOnTheStartCell) {
    BoardState b = Four(MyGameMode::Classic);
    for (int roll = 1; roll <= 5; ++roll) EXPECT_FALSE(b.CheckIfCanMove({0, 0}, roll)) << roll;
    MoveOutcome o = b.Apply({0, 0}, 6, true);
    ASSERT_TRUE(o.legal);
    ASSERT_EQ(o.walks.size(), 1u);
    EXPECT_TRUE(o.walks[0].fromYard);
    EXPECT_EQ(o.walks[0].positions, std::vector<int>{0});
    EXPECT_TRUE(b.Pawn({0, 0}).isOnBoard);
    EXPECT_FALSE(b.Apply({0, 1}, 5, true).legal);
    EXPECT_EQ(b.Pawn({0, 1}).currentPosition, -1) << "an illegal move changes nothing";
}

TEST(LudoRules, HomeNeedsTheExactRollAndCountsWhereTheMoveIsPlayed) {
    BoardState b = Four(MyGameMode::Classic);
    Put(b, {0, 0}, kHomePosition - 3);
    for (int roll : {4, 5, 6}) EXPECT_FALSE(b.CheckIfCanMove({0, 0}, roll)) << roll;
    BoardState elsewhere = b;
    MoveOutcome o = b.Apply({0, 0}, 3, true);
    EXPECT_EQ(o.reachedHome, 1);
    EXPECT_TRUE(o.nextShot) << "home without finishing rolls again";
    EXPECT_FALSE(o.seatFinished);
    EXPECT_EQ(b.seats[0].finishedPawns, 1);
    EXPECT_FALSE(b.CheckIfCanMove({0, 0}, 1)) << "a pawn at home stays";
    elsewhere.Apply({0, 0}, 3, false);
    EXPECT_EQ(elsewhere.seats[0].finishedPawns, 0) << "only the playing client counts";

    BoardState quick = Four(MyGameMode::Quick);
    quick.seats[0].canEnterHome = true;
    Put(quick, {0, 2}, kHomePosition - 2);
    MoveOutcome q = quick.Apply({0, 2}, 2, true);
    EXPECT_TRUE(q.seatFinished) << "Quick ends a seat with its first pawn home";
    EXPECT_FALSE(q.nextShot);
}

TEST(LudoRules, HomeLockHoldsTheLastSixCellsUntilTheSeatCaptures) {
    for (MyGameMode mode : {MyGameMode::Master, MyGameMode::Quick}) {
        BoardState b = Four(mode);
        Put(b, {0, 0}, 48);
        EXPECT_TRUE(b.CheckIfCanMove({0, 0}, 2));
        EXPECT_FALSE(b.CheckIfCanMove({0, 0}, 3)) << "the home stretch begins at " << kPathLength - kHomeStretch;
        Put(b, {1, 0}, 2);  // seat 0's cell 41
        Put(b, {0, 1}, 37);
        MoveOutcome o = b.Apply({0, 1}, 4, true);
        ASSERT_EQ(o.captured.size(), 1u);
        EXPECT_TRUE(b.seats[0].canEnterHome);
        EXPECT_TRUE(b.CheckIfCanMove({0, 0}, 3));
    }
    BoardState classic = Four(MyGameMode::Classic);
    Put(classic, {0, 0}, 48);
    EXPECT_TRUE(classic.CheckIfCanMove({0, 0}, 3));
}

TEST(LudoRules, CapturesByModeOnUnprotectedCellsOnly) {
    struct Case {
        const char* name;
        MyGameMode mode;
        int victims;       // seat 1 pawns waiting on the cell
        int victimAt;      // seat 1's path index
        std::size_t captured;
    };
    const Case cases[] = {
        {"classic lone pawn", MyGameMode::Classic, 1, 2, 1},
        {"classic pair is safe", MyGameMode::Classic, 2, 2, 0},
        {"quick lone pawn", MyGameMode::Quick, 1, 2, 1},
        {"protected star", MyGameMode::Classic, 1, 8, 0},
        {"protected start", MyGameMode::Master, 1, 0, 0},
        {"master lone pawn", MyGameMode::Master, 1, 2, 1},
    };
    for (const Case& c : cases) {
        BoardState b = Four(c.mode);
        for (int v = 0; v < c.victims; ++v) Put(b, {1, v}, c.victimAt);
        int target = c.victimAt + kSeat1Offset;
        Put(b, {0, 0}, target - 4);
        MoveOutcome o = b.Apply({0, 0}, 4, true);
        ASSERT_TRUE(o.legal) << c.name;
        EXPECT_EQ(o.captured.size(), c.captured) << c.name;
        EXPECT_EQ(o.nextShot, c.captured > 0) << c.name;
        for (PawnRef p : o.captured) EXPECT_EQ(b.Pawn(p).currentPosition, -1) << c.name;
        EXPECT_EQ(b.PawnsOn(o.landingCell).size(), static_cast<std::size_t>(c.victims) + 1 - c.captured) << c.name;
    }
}

TEST(LudoRules, MasterJointsHalveEvenRollsBlockAndOnlyFallToAJoint) {
    BoardState b = Four(MyGameMode::Master);
    Put(b, {0, 0}, 10);
    Put(b, {0, 1}, 10);
    ASSERT_TRUE(b.Pawn({0, 1}).InJoint());
    EXPECT_TRUE(b.Pawn({0, 1}).mainInJoint) << "the pawn that arrives leads";
    EXPECT_EQ(b.Pawn({0, 0}).pawnInJoint, 1);
    EXPECT_FALSE(b.CheckIfCanMove({0, 0}, 3));
    // Any joint blocks a single pawn that would cross or land on it, the seat's own included.
    Put(b, {0, 2}, 7);
    EXPECT_FALSE(b.CheckIfCanMove({0, 2}, 3));
    EXPECT_FALSE(b.CheckIfCanMove({0, 2}, 5));
    EXPECT_TRUE(b.CheckIfCanMove({0, 2}, 2));
    MoveOutcome o = b.Apply({0, 0}, 4, true);  // the partner was tapped: the main pawn still leads
    ASSERT_TRUE(o.legal);
    EXPECT_EQ(o.steps, 2);
    ASSERT_EQ(o.walks.size(), 2u);
    EXPECT_EQ(o.walks[0].pawn, (PawnRef{0, 1}));
    EXPECT_EQ(b.Pawn({0, 0}).currentPosition, 12);
    EXPECT_TRUE(b.Pawn({0, 0}).InJoint());
    o = b.Apply({0, 0}, 2, true);
    EXPECT_TRUE(o.jointDissolved) << "a joint never stays on a protected cell";
    EXPECT_FALSE(b.Pawn({0, 1}).InJoint());
    EXPECT_EQ(b.PawnsOn(o.landingCell).size(), 2u);

    // Seat 1's joint on seat 0's cell 41: a single pawn may not land there.
    Put(b, {1, 0}, 2);
    Put(b, {1, 1}, 2);
    ASSERT_TRUE(b.Pawn({1, 0}).InJoint());
    Put(b, {0, 3}, 37);
    EXPECT_FALSE(b.CheckIfCanMove({0, 3}, 4));
}

TEST(LudoRules, JointCapturesJointAndAJointHomeCountsBothPawns) {
    BoardState b = Four(MyGameMode::Master);
    Put(b, {1, 0}, 2);
    Put(b, {1, 1}, 2);
    Put(b, {0, 0}, 39);
    Put(b, {0, 1}, 39);
    EXPECT_FALSE(b.Pawn({0, 0}).InJoint()) << "no joint on a protected cell";
    b.Apply({0, 0}, 1, true);
    b.Apply({0, 1}, 1, true);  // a joint at 40, one cell before seat 1's joint
    ASSERT_TRUE(b.Pawn({0, 0}).InJoint());
    EXPECT_FALSE(b.CheckIfCanMove({0, 0}, 4)) << "a joint in the way blocks a joint too";
    b.Apply({1, 0}, 2, true);  // seat 1's joint moves on to seat 0's 42
    EXPECT_TRUE(b.CheckIfCanMove({0, 0}, 4));
    MoveOutcome o = b.Apply({0, 0}, 4, true);
    EXPECT_EQ(o.captured.size(), 2u) << "both pawns of the joint go back";
    EXPECT_EQ(b.Pawn({1, 0}).currentPosition, -1);
    EXPECT_EQ(b.Pawn({1, 1}).currentPosition, -1);
    EXPECT_EQ(b.Pawn({1, 0}).pawnInJoint, -1);
    EXPECT_TRUE(b.seats[0].canEnterHome);

    // The joint walks home: both pawns count and the joint dissolves, so the others still get in.
    Put(b, {0, 0}, 54);
    ASSERT_TRUE(b.Pawn({0, 0}).InJoint());
    o = b.Apply({0, 0}, 4, true);
    EXPECT_EQ(o.reachedHome, 2);
    EXPECT_EQ(b.seats[0].finishedPawns, 2);
    EXPECT_FALSE(b.Pawn({0, 0}).InJoint());
    Put(b, {0, 2}, 53);
    EXPECT_TRUE(b.CheckIfCanMove({0, 2}, 3));
}

TEST(LudoRules, BotScoresTakeTheFirstRuleThatApplies) {
    BoardState b = Four(MyGameMode::Classic);
    EXPECT_EQ(b.GetMoveScore({0, 0}, 6), 300);
    EXPECT_EQ(b.GetMoveScore({0, 0}, 5), 0);
    Put(b, {0, 0}, 53);
    EXPECT_EQ(b.GetMoveScore({0, 0}, 3), 1000);
    Put(b, {0, 1}, 4);
    EXPECT_EQ(b.GetMoveScore({0, 1}, 4), 400) << "to the star";
    Put(b, {0, 2}, 10);
    EXPECT_EQ(b.GetMoveScore({0, 1}, 6), 700) << "on to its own pawn";
    Put(b, {1, 0}, 2);  // seat 0's 41
    Put(b, {0, 3}, 38);
    EXPECT_EQ(b.GetMoveScore({0, 3}, 3), 500);
    EXPECT_EQ(b.GetMoveScore({0, 3}, 2), 0);
    EXPECT_EQ(b.GetMoveScore({1, 0}, 1), 0);
    BoardState s = Four(MyGameMode::Classic);
    Put(s, {0, 0}, 8);
    EXPECT_EQ(s.GetMoveScore({0, 0}, 1), -100) << "leaving a protected cell";
    EXPECT_EQ(BotPick(b, 0, 3, {1, 2, 3}), 3);
    EXPECT_EQ(BotPick(b, 0, 2, {1, 2}), 1) << "the first on a tie";

    BoardState q = Four(MyGameMode::Quick);
    Put(q, {0, 0}, 4);
    q.seats[0].canEnterHome = true;
    EXPECT_EQ(q.GetMoveScore({0, 0}, 1), 500);
}

TEST(LudoRules, RollOutcomesAndThreeSixes) {
    BoardState b = Four(MyGameMode::Classic);
    RollOutcome r = OnRoll(b, 0, 5, 0);
    EXPECT_EQ(r.next, RollNext::PassTurn);
    r = OnRoll(b, 0, 6, 0);
    EXPECT_EQ(r.next, RollNext::Choose) << "four pawns may leave the yard";
    EXPECT_TRUE(r.nextShotPossible);
    EXPECT_EQ(r.sixStepsCount, 1);
    r = OnRoll(b, 0, 6, 2);
    EXPECT_TRUE(r.threeSixes);
    EXPECT_FALSE(r.nextShotPossible);
    EXPECT_EQ(r.next, RollNext::PassTurn);
    Put(b, {0, 0}, 5);
    r = OnRoll(b, 0, 3, 1);
    EXPECT_EQ(r.next, RollNext::AutoMove);
    EXPECT_EQ(r.autoPawn, 0);
    EXPECT_EQ(r.sixStepsCount, 0);

    BoardState m = Four(MyGameMode::Master);
    Put(m, {0, 0}, 10);
    Put(m, {0, 1}, 10);
    r = OnRoll(m, 0, 4, 0);
    EXPECT_EQ(r.next, RollNext::AutoMove) << "one joint moves by itself";
}

TEST(LudoRules, DrawOnlyWhenEveryPawnIsOutAndNoneCanStep) {
    EXPECT_FALSE(Four(MyGameMode::Master).CheckDraw());
    // Two seats, every pawn waiting in front of its home lock.
    BoardState two(Board(), MyGameMode::Quick, {0, 2});
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < 4; ++i) Put(two, {s, i}, 50);
    EXPECT_TRUE(two.CheckDraw());
    BoardState open = two;
    open.seats[1].canEnterHome = true;
    EXPECT_FALSE(open.CheckDraw());
    BoardState classic(Board(), MyGameMode::Classic, {0, 2});
    EXPECT_FALSE(classic.CheckDraw()) << "without the home lock there is never a draw";
}

TEST(LudoRules, StackingLaysPawnsSideBySideWithTheLocalOnTop) {
    std::vector<PawnRef> cell{{0, 1}, {2, 0}, {0, 2}, {1, 3}};
    auto slots = StackLayout(cell, 0);
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(slots[2].pawn, (PawnRef{0, 1}));
    EXPECT_EQ(slots[3].pawn, (PawnRef{0, 2}));
    EXPECT_FLOAT_EQ(slots[0].dx, -7.5f);
    EXPECT_FLOAT_EQ(slots[3].dx, 7.5f);
    EXPECT_FLOAT_EQ(slots[0].scale, 0.85f);
    EXPECT_FLOAT_EQ(StackLayout({{1, 1}}, 0)[0].scale, 1.0f);
    EXPECT_FLOAT_EQ(StackLayout({{1, 1}}, 0)[0].dx, 0.0f);
    EXPECT_FLOAT_EQ(StackLayout({{1, 1}, {1, 2}}, 0)[1].scale, 0.95f);
}

TEST(LudoRules, TheForcedSixComesOnOneOfTheFirstFiveRolls) {
    for (int r = 2; r <= 7; ++r) {
        int draws = 0;
        IntRange draw = [&](int min, int maxExclusive) {
            ++draws;
            if (draws == 1) {
                EXPECT_EQ(min, 2);
                EXPECT_EQ(maxExclusive, 8);
                return r;
            }
            EXPECT_EQ(min, 1);
            EXPECT_EQ(maxExclusive, 7);
            return 1;
        };
        ForcedSixDice dice = ForcedSixDice::Create(draw);
        int sixOn = 0;
        for (int roll = 1; roll <= 8; ++roll)
            if (dice.Roll(draw) == 6) {
                EXPECT_EQ(sixOn, 0) << "only one forced six";
                sixOn = roll;
            }
        EXPECT_EQ(sixOn, std::max(1, r - 2)) << "drawn " << r;
    }
}

TEST(LudoRules, EventPayloadsAreExactlyTheirNumbers) {
    struct Case {
        const char* text;
        std::size_t count;
        bool ok;
    };
    const Case cases[] = {{"3;1", 2, true},   {"0;2;6", 3, true}, {"3;1;", 2, false}, {"3", 2, false},
                          {"3;1;2", 2, false}, {"a;1", 2, false}, {" 3;1", 2, false}, {"", 1, false},
                          {"99999999999;1", 2, false}};
    for (const Case& c : cases) EXPECT_EQ(ParseNumbers(c.text, c.count).has_value(), c.ok) << c.text;
    EXPECT_EQ(*ParseNumbers("-1", 1), std::vector<int>{-1});
}
