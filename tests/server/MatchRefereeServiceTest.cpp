#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <vector>

#include "server/RoomService.h"

using namespace parlor::rooms;
using nlohmann::json;

namespace {

struct Net : Transport {
    std::map<PeerId, std::vector<Message>> inbox;
    void Send(PeerId peer, const std::string& bytes, bool) override { inbox[peer].push_back(Decode(bytes).message); }
    void Drop(PeerId) override {}
};

// A room of two people on the service, its referee drawing the faces queued here (1 once they run out).
class MatchRefereeService : public ::testing::Test {
protected:
    std::deque<int> faces;
    MemoryLobby lobby;
    Net net;
    std::unique_ptr<RoomService> svc;
    Millis now = 1000;

    void SetUp() override {
        ServiceConfig config;
        config.graceMs = 0;
        config.referee.draw = [this](int min, int) {
            if (faces.empty()) return min;
            int v = faces.front();
            faces.pop_front();
            return v;
        };
        svc = std::make_unique<RoomService>(config, lobby, net);
        // Ann (peer 1, master) and Ben (peer 2); each person's forced six lands late (7, 7).
        for (auto [peer, nick] : {std::pair{1u, "Ann"}, std::pair{2u, "Ben"}}) {
            svc->OnConnect(peer, now);
            Send(peer, Op::Hello, {{"v", "1.4"}, {"user", nick}});
            Send(peer, Op::JoinLobby);
        }
        Send(1, Op::CreateRoom, {{"name", "r"}, {"max", 2}, {"props", {{"m", "ClassicTwoPlayer100"}, {"fp", 0}}}});
        Send(2, Op::JoinRoom, {{"name", "r"}});
        faces = {7, 7};
    }
    void Send(PeerId p, Op op, json body = json::object()) {
        std::string bytes = Encode(op, body);
        svc->OnReceive(p, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), now);
    }
    void Event(PeerId p, int code, json data = nullptr) { Send(p, Op::RaiseEvent, {{"code", code}, {"data", data}, {"reliable", true}}); }
    void Start() {
        Event(1, 174);
        Event(1, 179);
        Event(2, 179);
        svc->TickMatches(now);
    }
    // The referee's outcomes a peer has received since the last call, as "code:data".
    std::vector<std::string> Outcomes(PeerId p) {
        std::vector<std::string> out;
        for (auto& m : net.inbox[p])
            if (m.op == Op::MatchEvent) out.push_back(std::to_string(m.body["code"].get<int>()) + ":" + m.body["data"].dump());
        net.inbox[p].clear();
        return out;
    }
    std::string Refusal(PeerId p) {
        std::string why;
        for (auto& m : net.inbox[p])
            if (m.op == Op::IntentRefused) why = m.body["reason"];
        return why;
    }
};

}  // namespace

TEST_F(MatchRefereeService, TheMastersStartMakesTheMatchAndEveryoneHearsItsOutcomesInSequence) {
    Event(2, 174);  // not the master: no match
    Send(2, Op::MatchIntent, {{"kind", "roll"}});
    EXPECT_EQ(Refusal(2), "no match in this room");
    Start();
    EXPECT_EQ(Outcomes(1), std::vector<std::string>{"172:0"});
    EXPECT_EQ(Outcomes(2), std::vector<std::string>{"172:0"}) << "Ann (sorted first, fp 0) starts";
    faces = {6};
    Send(1, Op::MatchIntent, {{"kind", "roll"}});
    Send(1, Op::MatchIntent, {{"kind", "move"}, {"pawn", 1}});
    std::vector<std::string> expected{"50:\"6;0\"", "51:\"1;0;6\""};
    EXPECT_EQ(Outcomes(2), expected);
    std::uint64_t seq = 2;  // after the first turn's 1
    for (auto& m : net.inbox[1]) {
        if (m.op == Op::MatchEvent) {
            EXPECT_EQ(m.body["mseq"].get<std::uint64_t>(), seq++) << "one sequence for the match";
        }
    }
    // A member's own outcome codes are refused and reach nobody.
    net.inbox[2].clear();
    for (int code : {50, 51, 172, 178}) Event(1, code, "6;0");
    EXPECT_TRUE(Outcomes(2).empty());
    for (auto& m : net.inbox[2]) EXPECT_NE(m.op, Op::Event);
    Send(2, Op::MatchIntent, {{"kind", "state"}});
    json state;
    for (auto& m : net.inbox[2])
        if (m.op == Op::MatchState) state = m.body;
    EXPECT_EQ(state["mseq"], 3);
    EXPECT_EQ(state["state"]["seats"][0]["pawns"][1]["currentPosition"], 0);
}

TEST_F(MatchRefereeService, ASilentSeatIsPassedThreeSecondsAfterItsRingAndALeaverEndsTheMatch) {
    Start();
    Outcomes(1);
    Outcomes(2);
    now += 15000 + 2900;
    svc->TickMatches(now);
    EXPECT_TRUE(Outcomes(2).empty()) << "the ring and its 3 s have not run out yet";
    now += 200;
    svc->TickMatches(now);
    EXPECT_EQ(Outcomes(2), std::vector<std::string>{"172:1"});
    faces = {2};
    Send(2, Op::MatchIntent, {{"kind", "roll"}});
    now += 700 + 1000;  // the roll shows, then a roll that moved nothing passes
    svc->TickMatches(now);
    EXPECT_EQ(Outcomes(1), (std::vector<std::string>{"172:1", "50:\"2;1\"", "172:0"}));
    Outcomes(2);
    Send(1, Op::LeaveRoom);
    EXPECT_EQ(Outcomes(2), (std::vector<std::string>{"182:0", "178:\"Ben\"", "181:{\"draw\":false,\"places\":[\"Ben\"]}"}));
}
