#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/Lobby.h"
#include "server/RateLimit.h"
#include "server/protocol/Protocol.h"
#include "server/referee/MatchReferees.h"

namespace parlor::rooms {

using PeerId = std::uint32_t;
using Millis = std::int64_t;

// Where the service's answers go; the ENet host in the server, a recorder in tests.
class Transport {
public:
    virtual ~Transport() = default;
    virtual void Send(PeerId peer, const std::string& bytes, bool reliable) = 0;
    // Ends a connection the service no longer wants (a client that rejoined from a new one).
    virtual void Drop(PeerId peer) = 0;
    // Ends a connection that flooded the service with malformed packets; its sender may be kept
    // out for a while.
    virtual void DropAbusive(PeerId peer) { Drop(peer); }
    // Puts what was sent on the wire now, before slower work (the shared lobby's writes) is done.
    virtual void Flush() {}
};

// What a room may hold, so that its whole state always fits one JoinedRoom message.
inline constexpr std::size_t kRoomPropsBudget = 1792;     // room properties (the bot script among them)
inline constexpr std::size_t kMembersBudget = 2048;       // every member's entry: actor, nickname, properties
inline constexpr std::size_t kClientPropsBytes = 512;     // one client's properties, in a room or not
inline constexpr std::size_t kClientPropsKeys = 16;

struct ServiceConfig {
    Millis graceMs = 60000;  // how long a dropped member keeps its seat
    Millis helloTimeoutMs = 5000;  // a connection that has not said hello by then is dropped
    RateLimit::Config chat{5, 5000};
    RateLimit::Config setPlayer{10, 5000};
    RateLimit::Config refusals{3, 1000};   // Refused answers a peer gets; past it they are counted, not sent
    RateLimit::Config malformed{32, 10000};  // malformed packets a peer may send before it is dropped
    RateLimit::Config codeJoin{20, 60000};  // name lookups and joins by name
    std::set<int> chatCodes{175, 176};
    std::size_t bufferedEventsPerMember = 256;  // replayed to a member that rejoins
    RefereeConfig referee;                      // the Ludo match referee of every room
};

struct ServiceStats {
    std::uint64_t received = 0, sent = 0, refused = 0, malformed = 0;
    std::uint64_t refusedByCode[static_cast<int>(ErrorCode::Unavailable) + 1] = {};
    std::uint64_t refusalsUnsent = 0;  // refusals past a peer's answer rate
    std::uint64_t droppedNoHello = 0, droppedMalformed = 0;
};

// The room server's rules, apart from any socket: clients say hello with a game
// version, meet in the lobby, and share rooms in which the server stamps every
// event with its sender. Time is passed in.
class RoomService {
public:
    RoomService(ServiceConfig config, ILobby& lobby, Transport& transport);

    void OnConnect(PeerId peer, Millis now);
    void OnReceive(PeerId peer, const std::uint8_t* data, std::size_t size, Millis now);
    // The connection dropped: a member keeps its seat for the grace window.
    void OnDisconnect(PeerId peer, Millis now);
    // Ends grace windows that have run out.
    void Tick(Millis now);
    // The match referees' due steps (bots, passes, the start); cheap, so the host calls it every service round.
    void TickMatches(Millis now);
    const MatchReferees& referees() const { return *referees_; }

    std::size_t RoomCount() const { return rooms_.size(); }
    std::size_t ClientCount() const { return clients_.size(); }
    std::size_t MemberCount() const;
    const ServiceStats& stats() const { return stats_; }
    const ServiceConfig& config() const { return config_; }

private:
    struct Member {
        int actor = 0;
        PeerId peer = 0;  // 0 while the connection is gone
        std::string nick;
        nlohmann::json props = nlohmann::json::object();
        std::string token;
        Millis inactiveSince = 0;
        // The last reliable events meant for it, by room sequence number: what a rejoin replays.
        std::deque<std::pair<std::uint64_t, std::string>> history;
        bool active() const { return peer != 0; }
    };
    struct Room {
        std::string name, gameVersion;
        int maxPlayers = 4;
        bool open = true, visible = true, named = false;
        nlohmann::json props = nlohmann::json::object();
        std::vector<std::string> lobbyKeys;
        std::vector<Member> members;  // in join order, so the first is the longest present
        int master = 0;
        int nextActor = 1;
        std::uint64_t eventSeq = 0;
    };
    struct Client {
        PeerId peer = 0;
        bool hello = false, inLobby = false;
        std::string gameVersion, nick;
        std::string room;
        int actor = 0;
        Millis connectedAt = 0;
        nlohmann::json props = nlohmann::json::object();  // carried into the next room it enters
        RateLimit chat, codeJoin, setPlayer, refusals, malformed;
    };

    void Handle(Client& c, const Message& m, Millis now);
    void Hello(Client& c, const nlohmann::json& b);
    void RoomListReply(Client& c, const nlohmann::json& b, Millis now);
    void JoinRandom(Client& c, const nlohmann::json& b);
    void CreateRoom(Client& c, const nlohmann::json& b);
    void JoinRoom(Client& c, const nlohmann::json& b, Millis now);
    void Rejoin(Client& c, const nlohmann::json& b);
    // Sends the client to the room server that hosts the room, with the seat held for it there.
    void HandOver(Client& c, const SeatClaim& seat, Op op);
    void SetRoomFlags(Client& c, const nlohmann::json& b);
    void SetPlayer(Client& c, const nlohmann::json& b);
    void RaiseEvent(Client& c, const nlohmann::json& b, Millis now);
    void MatchIntent(Client& c, const nlohmann::json& b, Millis now);
    std::vector<RefMember> RefMembers(const Room& room) const;

    // Seats the client and tells it so, or seats no one and returns why (its entry is past the budget).
    ErrorCode Enter(Client& c, Room& room, bool created);
    static std::size_t MembersBytes(const Room& room, int exceptActor = 0);
    void Leave(Client& c);
    void RemoveMember(Room& room, int actor);
    void Refuse(PeerId peer, Op op, ErrorCode code, bool awaited = false);
    // Counts a malformed packet; false once the peer is past its burst and has been dropped.
    bool Malformed(Client& c, Op op, ErrorCode code);
    void DropPeer(PeerId peer);
    void Send(PeerId peer, Op op, const nlohmann::json& body, bool reliable = true);
    void SendBytes(PeerId peer, const std::string& bytes, bool reliable);
    void Broadcast(Room& room, Op op, const nlohmann::json& body, int exceptActor);
    void Relist(const Room& room);
    RoomListing Listing(const Room& room) const;
    nlohmann::json RoomState(const Room& room) const;
    static nlohmann::json PlayerJson(const Member& m);
    Member* FindMember(Room& room, int actor);
    Room* RoomOf(const Client& c);
    std::string NewRoomName();
    static std::string NewToken();

    ServiceConfig config_;
    ILobby& lobby_;
    Transport& transport_;
    std::map<PeerId, Client> clients_;
    std::map<std::string, Room> rooms_;
    ServiceStats stats_;
    std::uint64_t roomCounter_ = 0;
    Millis now_ = 0;
    std::unique_ptr<MatchReferees> referees_;
};

}  // namespace parlor::rooms
