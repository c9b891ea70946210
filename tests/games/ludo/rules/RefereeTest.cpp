#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>

#include "games/ludo/rules/Referee.h"

using namespace LudoRules;
using nlohmann::json;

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

// Faces and other draws in the order the referee asks for them; 1 once they run out.
struct Faces {
    std::shared_ptr<std::deque<int>> queue = std::make_shared<std::deque<int>>();
    IntRange Draw() const {
        auto q = queue;
        return [q](int min, int) {
            if (q->empty()) return min;
            int v = q->front();
            q->pop_front();
            return v;
        };
    }
    void Add(std::initializer_list<int> v) { queue->insert(queue->end(), v); }
};

// Alice and Bob (a person each) or Alice and a bot; the first draw places Alice's forced six late.
Referee Match(Faces& f, std::vector<std::string> ids, MyGameMode mode = MyGameMode::Classic, int first = 0) {
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i].rfind("_BOT", 0) != 0) f.Add({7});
    return Referee(Board(), {std::move(ids), mode, 100, first}, f.Draw());
}

std::vector<int> Codes(const std::vector<RefereeEvent>& events) {
    std::vector<int> out;
    for (const auto& e : events) out.push_back(e.code);
    return out;
}

}  // namespace

TEST(LudoReferee, NothingButTheSeatOnTurnDoingWhatIsDueChangesTheMatch) {
    Faces f;
    Referee r = Match(f, {"Bob", "Alice"});
    std::vector<RefereeEvent> out;
    EXPECT_EQ(r.Roll(0, out), "the match has not started");
    EXPECT_EQ(Codes(r.Start()), std::vector<int>{kEventTurn});
    EXPECT_EQ(r.IdOf(0), "Alice") << "seats are sorted by id";
    struct Case {
        const char* what;
        std::function<std::string()> act;
        const char* why;
    };
    const Case cases[] = {
        {"roll out of turn", [&] { return r.Roll(1, out); }, "not that seat's turn"},
        {"a pass out of turn", [&] { return r.Pass(1, out); }, "not that seat's turn"},
        {"a move before the roll", [&] { return r.Move(0, 0, out); }, "no roll to move by"},
        {"no such seat", [&] { return r.Roll(7, out); }, "not a seat of this match"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.act(), c.why) << c.what;
    f.Add({6});
    ASSERT_EQ(r.Roll(0, out), "");
    EXPECT_EQ(out.back().data, "6;0") << "the face is the referee's draw";
    EXPECT_EQ(r.phase(), TurnPhase::Move);
    EXPECT_EQ(r.movable(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(r.Roll(0, out), "a move of the last roll is due");
    EXPECT_EQ(r.Move(0, 9, out), "the rules do not allow that move");
    EXPECT_EQ(out.size(), 1u) << "refused intents add nothing";
    ASSERT_EQ(r.Move(0, 2, out), "");
    EXPECT_EQ(out.back().code, kEventMoved);
    EXPECT_EQ(out.back().data, "2;0;6");
    EXPECT_EQ(r.board().Pawn({0, 2}).currentPosition, 0);
    EXPECT_EQ(r.phase(), TurnPhase::Roll) << "a six rolls again";
    EXPECT_EQ(r.current(), 0);
}

TEST(LudoReferee, ARollThatMovesNothingPassesAndThreeSixesPassWithoutAMove) {
    Faces f;
    Referee r = Match(f, {"Alice", "Bob"});
    r.Start();
    std::vector<RefereeEvent> out;
    f.Add({3});
    ASSERT_EQ(r.Roll(0, out), "");
    EXPECT_EQ(r.phase(), TurnPhase::Passing) << "nothing may move: the turn is passing";
    EXPECT_EQ(r.Roll(0, out), "the turn is passing");
    r.PassTurn(out);
    EXPECT_EQ(out.back().code, kEventTurn);
    EXPECT_EQ(out.back().data, 1);
    f.Add({6, 6, 6});
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(r.Roll(1, out), "") << i;
        ASSERT_EQ(r.Move(1, r.movable().front(), out), "") << i;
    }
    ASSERT_EQ(r.Roll(1, out), "");
    EXPECT_EQ(r.phase(), TurnPhase::Passing) << "the third six moves nothing";
    EXPECT_EQ(r.Pass(1, out), "") << "its own pass when its ring empties";
    EXPECT_EQ(r.current(), 0);
}

TEST(LudoReferee, TheForcedSixAndTheBotsFacesAreDrawnHere) {
    Faces f;
    f.Add({2});  // Alice's six on her very first roll
    Referee r(Board(), {{"Alice", "_BOT0"}, MyGameMode::Classic, 100, 1}, f.Draw());
    EXPECT_TRUE(r.SeatIsBot(1));
    r.Start();
    std::vector<RefereeEvent> out;
    EXPECT_EQ(r.current(), 1) << "the bot (sorted after Alice) starts as the room said";
    EXPECT_EQ(r.Roll(1, out), "the server plays the bots");
    EXPECT_EQ(r.Pass(0, out), "not that seat's turn");
    f.Add({6});
    r.BotAct(out);
    EXPECT_EQ(r.phase(), TurnPhase::Move);
    r.BotAct(out);
    EXPECT_EQ(out.back().code, kEventMoved);
    f.Add({4});
    r.BotAct(out);  // its six earned another roll: the pawn on the board moves by itself
    EXPECT_EQ(r.board().Pawn({1, 0}).currentPosition, 4);
    EXPECT_EQ(r.current(), 0);
    ASSERT_EQ(r.Roll(0, out), "");
    EXPECT_EQ(out[out.size() - 1].data, "6;0") << "the forced six draws no face";
}

TEST(LudoReferee, FinishesDecidePlacesAndTheLastOneLeftEndsTheMatch) {
    Faces f;
    Referee r = Match(f, {"Alice", "Bob", "Cleo"}, MyGameMode::Quick);
    // Alice's pawn stands four cells from home and may enter it; in Quick one pawn home finishes.
    json snap = r.Snapshot();
    snap["seats"][0]["pawns"][0] = {{"currentPosition", kHomePosition - 4}, {"isOnBoard", true}, {"pawnInJoint", -1}, {"mainInJoint", false}};
    snap["seats"][0]["canEnterHome"] = true;
    snap["cells"] = json::array({{{"cell", Board().CellId(0, kHomePosition - 4)}, {"pawns", {{0, 0}}}}});
    // The test sets the referee's board up the way a redraw would; the referee itself never takes a snapshot in.
    ASSERT_TRUE(RestoreBoard(const_cast<BoardState&>(r.board()), snap));
    r.Start();
    std::vector<RefereeEvent> out;
    f.Add({4});
    ASSERT_EQ(r.Roll(0, out), "");
    EXPECT_EQ(Codes(out), (std::vector<int>{kEventRolled, kEventMoved, kEventFinished, kEventTurn}));
    EXPECT_EQ(out[2].data, "Alice");
    EXPECT_EQ(r.current(), 1);
    EXPECT_FALSE(r.SeatPlays(0));
    out.clear();
    r.Leave(2, out);
    EXPECT_EQ(Codes(out), (std::vector<int>{kEventSeatLeft, kEventFinished, kEventOver}));
    EXPECT_EQ(out[1].data, "Bob") << "the one left playing takes the next place";
    EXPECT_EQ(out[2].data["places"], json({"Alice", "Bob"}));
    EXPECT_TRUE(r.over());
    EXPECT_EQ(r.Roll(1, out), "the match is over");
}

TEST(LudoReferee, ASnapshotRedrawsTheSameBoard) {
    Faces f;
    Referee r = Match(f, {"Alice", "Bob"}, MyGameMode::Master);
    r.Start();
    std::vector<RefereeEvent> out;
    f.Add({6, 6});
    r.Roll(0, out);
    r.Move(0, 0, out);
    r.Roll(0, out);
    r.Move(0, 1, out);
    BoardState copy(Board(), MyGameMode::Master, {0, 2});
    ASSERT_TRUE(RestoreBoard(copy, r.Snapshot()));
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < 4; ++i) EXPECT_EQ(copy.Pawn({s, i}).currentPosition, r.board().Pawn({s, i}).currentPosition);
    EXPECT_EQ(copy.Cells(), r.board().Cells()) << "the pawns of a cell in the same order";
    EXPECT_EQ(r.Snapshot()["turn"]["phase"], "roll");
    json broken = r.Snapshot();
    broken["seats"][0]["pawns"][0]["currentPosition"] = 99;
    EXPECT_FALSE(RestoreBoard(copy, broken));
}
