#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "games/ludo/rules/Referee.h"
#include "server/protocol/Protocol.h"

namespace parlor::rooms {

using RefMillis = std::int64_t;
using RefPeer = std::uint32_t;

struct RefereeConfig {
    // Faces and bot delays; empty: a generator seeded from the system's entropy source (or `seed`).
    std::function<int(int min, int maxExclusive)> draw;
    std::uint32_t seed = 0;  // 0: not seeded
    // The referee's clock; empty: the service's time. The app's embedded server passes its game time.
    std::function<RefMillis()> clock;
    RefMillis turnMs = 15000;         // a person's ring
    RefMillis unresponsiveMs = 3000;  // after the ring has emptied, the server passes the turn
    RefMillis passMs = 1000;          // a roll that moved nothing shows for this long (scaled as the animations)
    RefMillis readyWaitMs = 10000;    // how long the start waits for the people's ready signals
    double botDelayScale = 1.0;       // 0: bots play at full speed
    double animationScale = 1.0;      // 0: the clock does not wait for the clients' animations
};

// A member of a room as the referee needs it.
struct RefMember {
    std::string nick;
    RefPeer peer = 0;  // 0 while its connection is gone
};

struct RefereeStats {
    std::uint64_t matches = 0, finished = 0, intents = 0, refused = 0, broadcasts = 0;
};

// Referees the Ludo match of each room the server hosts: creates it when the room's master
// starts the match, draws every face, takes only the intents of the seat on turn, runs the turn
// clock, plays the bots and broadcasts each outcome (Op::MatchEvent) with a match sequence number.
class MatchReferees {
public:
    using Broadcast = std::function<void(const std::string& room, Op op, const nlohmann::json& body)>;
    using Send = std::function<void(RefPeer peer, Op op, const nlohmann::json& body)>;

    MatchReferees(RefereeConfig config, Broadcast broadcast, Send send);
    ~MatchReferees();

    // Codes only the referee sends in a refereed room: a member's copy is refused, never relayed.
    bool Refuses(const std::string& room, int code) const;
    // An event a member raised: the master's start (171, 174; after 173 with bots) creates the
    // match, a person's 179 says it is ready.
    void OnRoomEvent(const std::string& room, const nlohmann::json& roomProps, const std::vector<RefMember>& members, bool fromMaster,
                     const std::string& nick, int code, RefMillis now);
    // Op::MatchIntent from a member: {kind: roll | move | pass | state, pawn}.
    void OnIntent(const std::string& room, const std::string& nick, RefPeer peer, const nlohmann::json& body, RefMillis now);
    // A member left the room for good (left, or its grace window ended).
    void OnMemberLeft(const std::string& room, const std::string& nick, RefMillis now);
    void OnRoomClosed(const std::string& room);
    // Runs what is due: the start, passes, the bots' turns.
    void Tick(RefMillis now);

    bool Has(const std::string& room) const { return matches_.count(room) > 0; }
    const LudoRules::Referee* MatchOf(const std::string& room) const;
    const RefereeStats& stats() const { return stats_; }

private:
    struct Match;
    RefMillis Now(RefMillis serviceNow) const;
    void Create(const std::string& room, const nlohmann::json& props, const std::vector<RefMember>& members, bool bots, RefMillis now);
    void Emit(const std::string& room, Match& m, const std::vector<LudoRules::RefereeEvent>& events, RefMillis now);
    void Schedule(Match& m, RefMillis now);
    void Refuse(RefPeer peer, const std::string& kind, const std::string& reason);
    int Draw(int min, int maxExclusive);

    RefereeConfig config_;
    Broadcast broadcast_;
    Send send_;
    std::map<std::string, std::unique_ptr<Match>> matches_;
    std::set<std::string> botsWanted_;  // rooms whose master asked for bots (173) before the start
    RefereeStats stats_;
    mutable RefMillis lastNow_ = 0;
    struct Rng;
    std::unique_ptr<Rng> rng_;
};

// The board every referee plays on: the shipped assets/ludo/board.json, built into the server.
const LudoRules::BoardData& RefereeBoard();

}  // namespace parlor::rooms
