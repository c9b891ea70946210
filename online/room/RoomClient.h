#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/protocol/Protocol.h"

struct _ENetHost;
struct _ENetPeer;

namespace Online {

struct RoomPlayer {
    int actor = 0;
    std::string nick;
    nlohmann::json props = nlohmann::json::object();
    bool active = true;  // false while its connection is gone and its seat is kept
};

struct RoomState {
    std::string name;
    int maxPlayers = 0;
    bool open = true, visible = true;
    nlohmann::json props = nlohmann::json::object();
    int masterActor = 0;
    std::vector<RoomPlayer> players;
    int PlayerCount() const { return static_cast<int>(players.size()); }
    const RoomPlayer* Player(int actor) const;
};

struct RoomListEntry {
    std::string name;
    nlohmann::json props = nlohmann::json::object();
    int players = 0, maxPlayers = 0;
    bool open = true;
};

struct RoomOptions {
    int maxPlayers = 4;
    nlohmann::json props = nlohmann::json::object();
    std::vector<std::string> lobbyKeys;
};

// What the room client reports; every callback runs inside RoomClient::Service().
class RoomCallbacks {
public:
    virtual ~RoomCallbacks() = default;
    virtual void OnConnectedToMaster() {}
    virtual void OnJoinedLobby() {}
    virtual void OnRoomListUpdate(const std::vector<RoomListEntry>&) {}
    virtual void OnCreatedRoom() {}
    virtual void OnJoinedRoom() {}
    virtual void OnJoinRandomFailed(int, const std::string&) {}
    virtual void OnCreateRoomFailed(int, const std::string&) {}
    virtual void OnJoinRoomFailed(int, const std::string&) {}
    virtual void OnPlayerEnteredRoom(const RoomPlayer&) {}
    virtual void OnPlayerLeftRoom(const RoomPlayer&) {}
    virtual void OnMasterClientSwitched(const RoomPlayer&) {}
    virtual void OnPlayerPropertiesUpdate(const RoomPlayer&) {}
    virtual void OnLeftRoom() {}
    virtual void OnDisconnected(const std::string&) {}
    // A custom event from another member; `sender` is the server's stamp, never the payload's claim.
    virtual void OnEvent(int, const nlohmann::json&, int) {}
    virtual void OnRefused(int, const std::string&) {}
    // The room's match referee: an outcome with its match sequence number and the turn after it,
    // an intent it did not take (kind, reason), and the whole match when asked for it.
    virtual void OnMatchEvent(int, const nlohmann::json&, std::uint64_t, const nlohmann::json&) {}
    virtual void OnIntentRefused(const std::string&, const std::string&) {}
    virtual void OnMatchState(std::uint64_t, const nlohmann::json&) {}
};

// The client side of the realtime room service over ENet. Not thread-safe: call
// everything, Service() included, from one thread (the app's main thread).
class RoomClient {
public:
    enum class Status { Disconnected, Connecting, ConnectedToMaster, InRoom };

    RoomClient();
    ~RoomClient();
    RoomClient(const RoomClient&) = delete;
    RoomClient& operator=(const RoomClient&) = delete;

    // Starts connecting; false (nothing started) when the address cannot be used.
    bool Connect(const std::string& host, std::uint16_t port, const std::string& gameVersion, const std::string& nickname);
    void Disconnect();
    // Loses the connection the way a network failure does: the seat's secret is kept for a rejoin.
    void DropConnection();
    // Sends and receives whatever is due, runs the callbacks, and returns at once.
    void Service();

    // Reconnects after a drop, through the server first connected to (which finds the room's
    // server in a shared lobby), and takes the old seat back when a room was held. False when
    // the last such attempt could not reach the server: the caller gives the session up.
    bool ReconnectAndRejoin();

    // What takes a kept seat back: the room, the actor and its secret token (stored by a caller
    // that wants its seat back after the app itself went away).
    struct SeatTicket {
        std::string room, token;
        int actor = 0;
    };
    std::optional<SeatTicket> Ticket() const;
    // Connects afresh and asks for that seat; the join is reported as usual (LastJoinWasRejoin), a refusal as a failed join.
    bool ConnectAndRejoin(const std::string& host, std::uint16_t port, const std::string& gameVersion, const std::string& nickname,
                          const SeatTicket& ticket);

    bool JoinLobby();
    // The lobby's room list, or only the room of that exact name.
    bool GetRoomList(const std::optional<std::string>& name = std::nullopt);
    bool JoinRandomRoom(const nlohmann::json& filter);
    bool CreateRoom(const std::string& name, const RoomOptions& options);
    bool JoinRoom(const std::string& name);
    bool LeaveRoom();
    bool SetRoomOpen(bool open);
    bool SetRoomVisible(bool visible);
    bool SetLocalPlayerProperties(const nlohmann::json& props);
    bool SetNickName(const std::string& nick);
    // Raised to the other members of the room; false when not in a room or past the size limit.
    bool RaiseEvent(int code, const nlohmann::json& data, bool reliable = true);
    // An intent for the room's match referee: roll, move (with {"pawn": n}), pass, or state.
    bool SendMatchIntent(const std::string& kind, const nlohmann::json& extra = nlohmann::json::object());
    // Sends raw bytes as one packet: for tools that test how the server takes malformed input.
    bool SendRaw(const std::string& bytes, bool reliable = true);

    Status status() const { return status_; }
    bool IsConnectedAndReady() const { return status_ == Status::ConnectedToMaster || status_ == Status::InRoom; }
    bool InLobby() const { return inLobby_; }
    bool InRoom() const { return status_ == Status::InRoom; }
    bool IsMasterClient() const { return InRoom() && room_.masterActor == actor_; }
    const RoomState* CurrentRoom() const { return InRoom() ? &room_ : nullptr; }
    int LocalActor() const { return actor_; }
    // The last room join took a kept seat back after a dropped connection.
    bool LastJoinWasRejoin() const { return lastJoinRejoined_; }
    const RoomPlayer* LocalPlayer() const;
    std::vector<RoomPlayer> Others() const;
    const std::string& NickName() const { return nick_; }
    const std::string& GameVersion() const { return gameVersion_; }
    // Requests sent and not answered yet, for callers that must give the network real time.
    int PendingRequests() const { return pending_; }

    void AddCallbackTarget(RoomCallbacks* target);
    void RemoveCallbackTarget(RoomCallbacks* target);

private:
    // A join answered by another room server's address: the client goes there quietly, and
    // back to the first server if that one cannot be reached.
    struct HandOver {
        parlor::rooms::Op op = parlor::rooms::Op::JoinRoom;
        std::string room, claim;
        bool returning = false;
        bool sent = false;  // hello and the join went out together with the connection
    };
    // A connection kept open to a server the client was handed to (or came from), so the next
    // hand-over there costs no new connection. Each has its own socket, so an error on one says
    // nothing about the others.
    struct Link {
        _ENetHost* host = nullptr;
        _ENetPeer* peer = nullptr;
        std::string hostName;
        std::uint16_t port = 0;
    };
    static constexpr std::size_t kWarmLinks = 4;
    // The current connection joins the warm ones (it has said hello); nothing is closed.
    void ParkCurrent();
    // Makes the warm connection to host:port the current one; false when there is none.
    bool TakeWarm(const std::string& host, std::uint16_t port);
    void ServiceWarm();
    void DestroyWarm();
    void SendHandOverRequests();
    bool Open(const std::string& host, std::uint16_t port);
    void BeginHandOver(const nlohmann::json& body);
    void ContinueHandOver();
    void FailHandOver(const HandOver& h);
    void LinkLost(const std::string& cause);
    bool SendOp(parlor::rooms::Op op, const nlohmann::json& body, bool expectsAnswer, bool reliable = true);
    void OnMessage(const parlor::rooms::Message& m);
    void ApplyRoom(const nlohmann::json& room);
    static RoomPlayer PlayerFrom(const nlohmann::json& p);
    void Dispatch(const std::function<void(RoomCallbacks&)>& fn);
    void Answered();
    void Dropped(const std::string& cause);
    void DestroyHost();

    _ENetHost* host_ = nullptr;
    _ENetPeer* peer_ = nullptr;
    bool enetOk_ = false;
    Status status_ = Status::Disconnected;
    bool inLobby_ = false;
    std::string hostName_, gameVersion_, nick_;
    std::uint16_t port_ = 0;
    std::string homeHost_;
    std::uint16_t homePort_ = 0;
    std::optional<HandOver> handOver_;
    std::vector<Link> warm_;
    int silentLobbyJoins_ = 0;  // lobby joins made on the way through a hand-over, not reported
    bool reconnecting_ = false, reconnectFailed_ = false;
    RoomState room_;
    int actor_ = 0;
    std::string rejoinRoom_, rejoinToken_;
    int rejoinActor_ = 0;
    long long lastEventSeq_ = 0;  // the room's sequence number of the last reliable event received
    bool rejoining_ = false;
    bool created_ = false;
    // The join in flight (JoinRandom, JoinRoom, CreateRoom or Rejoin): it ends in exactly one callback.
    std::optional<parlor::rooms::Op> joining_;
    void FailJoin(parlor::rooms::Op op, int code, const std::string& msg);
    bool lastJoinRejoined_ = false;  // CreatedRoom came; the join that follows reports it
    int pending_ = 0;
    nlohmann::json playerProps_ = nlohmann::json::object();
    std::vector<RoomListEntry> listParts_;
    std::vector<RoomCallbacks*> targets_;
};

}  // namespace Online
