#include "online/room/RoomClient.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include <enet/enet.h>

#include "server/EnetServer.h"

namespace Online {

using nlohmann::json;
using parlor::rooms::Op;

namespace {
// One library object is shared by all clients, made when the first of them is constructed and kept
// until the program ends.
parlor::rooms::EnetLibrary& Enet() {
    static parlor::rooms::EnetLibrary lib;
    return lib;
}
// Tells a refusal whether it settles a counted request. It must agree with the calls that pass
// expectsAnswer as true, plus Hello, which Connect counts; otherwise pending_ drifts.
bool ExpectsAnswer(Op op) {
    switch (op) {
        case Op::Hello:
        case Op::JoinLobby:
        case Op::RoomList:
        case Op::JoinRandom:
        case Op::CreateRoom:
        case Op::JoinRoom:
        case Op::LeaveRoom:
        case Op::Rejoin: return true;
        default: return false;
    }
}
}  // namespace

// The pointer leads into the players vector and is good only until that list changes; null means
// no such actor.
const RoomPlayer* RoomState::Player(int actor) const {
    for (auto& p : players)
        if (p.actor == actor) return &p;
    return nullptr;
}

RoomClient::RoomClient() { enetOk_ = Enet().ok(); }

RoomClient::~RoomClient() {
    DestroyHost();
    DestroyWarm();
}

void RoomClient::DestroyWarm() {
    for (auto& l : warm_) {
        if (l.peer) enet_peer_disconnect_now(l.peer, 0);
        if (l.host) enet_host_destroy(l.host);
    }
    warm_.clear();
}

void RoomClient::ParkCurrent() {
    if (!host_) return;
    if (peer_ && IsConnectedAndReady()) {
        if (warm_.size() >= kWarmLinks) {
            // The oldest goes; the first server is kept, since rejoins and returns go through it.
            auto victim = std::find_if(warm_.begin(), warm_.end(), [&](const Link& l) { return l.hostName != homeHost_ || l.port != homePort_; });
            if (victim == warm_.end()) victim = warm_.begin();
            if (victim->peer) enet_peer_disconnect_now(victim->peer, 0);
            if (victim->host) enet_host_destroy(victim->host);
            warm_.erase(victim);
        }
        warm_.push_back({host_, peer_, hostName_, port_});
        host_ = nullptr;
        peer_ = nullptr;
        return;
    }
    DestroyHost();
}

bool RoomClient::TakeWarm(const std::string& host, std::uint16_t port) {
    auto it = std::find_if(warm_.begin(), warm_.end(), [&](const Link& l) { return l.hostName == host && l.port == port; });
    if (it == warm_.end()) return false;
    Link l = *it;
    warm_.erase(it);
    ParkCurrent();
    host_ = l.host;
    peer_ = l.peer;
    hostName_ = l.hostName;
    port_ = l.port;
    status_ = Status::ConnectedToMaster;
    inLobby_ = true;
    return true;
}

void RoomClient::ServiceWarm() {
    // A warm connection only waits: whatever comes on it is dropped, and one that is lost goes quietly.
    for (std::size_t i = 0; i < warm_.size();) {
        Link& l = warm_[i];
        ENetEvent ev;
        int r = 0;
        bool lost = false;
        while ((r = enet_host_service(l.host, &ev, 0)) > 0) {
            if (ev.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(ev.packet);
            if (ev.type == ENET_EVENT_TYPE_DISCONNECT) lost = true;
        }
        if (lost || r < 0) {
            if (!lost && l.peer) enet_peer_reset(l.peer);
            enet_host_destroy(l.host);
            warm_.erase(warm_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        enet_host_flush(l.host);
        ++i;
    }
}

// The peer lives inside the host, so it is disconnected first. Both pointers are cleared, and a
// second call does nothing.
void RoomClient::DestroyHost() {
    if (peer_) enet_peer_disconnect_now(peer_, 0);
    peer_ = nullptr;
    if (host_) enet_host_destroy(host_);
    host_ = nullptr;
}

bool RoomClient::Connect(const std::string& host, std::uint16_t port, const std::string& gameVersion, const std::string& nickname) {
    if (!enetOk_ || gameVersion.empty()) return false;
    gameVersion_ = gameVersion;
    nick_ = nickname;
    handOver_.reset();
    DestroyWarm();
    reconnecting_ = reconnectFailed_ = false;
    if (!Open(host, port)) return false;
    homeHost_ = host;
    homePort_ = port;
    return true;
}

bool RoomClient::Open(const std::string& host, std::uint16_t port) {
    DestroyHost();
    ENetAddress address{};
    if (enet_address_set_host(&address, host.c_str()) != 0) return false;
    address.port = port;
    host_ = enet_host_create(nullptr, 1, parlor::rooms::kChannels, 0, 0);
    if (!host_) return false;
    parlor::rooms::SetSocketBuffers(host_);
    // A server whose process is gone answers with "port unreachable": seeing it ends the
    // connection at once instead of after the silence time-out.
    int on = 1;
    setsockopt(host_->socket, IPPROTO_IP, IP_RECVERR, &on, sizeof on);
    peer_ = enet_host_connect(host_, &address, parlor::rooms::kChannels, 0);
    if (!peer_) {
        DestroyHost();
        return false;
    }
    enet_peer_timeout(peer_, 0, 10000, 30000);
    hostName_ = host;
    port_ = port;
    status_ = Status::Connecting;
    inLobby_ = false;
    pending_ = 1;  // the connection itself, answered by ConnectedToMaster
    return true;
}

void RoomClient::Disconnect() {
    DestroyHost();
    DestroyWarm();
    status_ = Status::Disconnected;
    inLobby_ = false;
    pending_ = 0;
    rejoining_ = false;
    rejoinRoom_.clear();
    rejoinToken_.clear();
    room_ = {};
    handOver_.reset();
    joining_.reset();
}

void RoomClient::DropConnection() {
    // No goodbye reaches the server: it notices the silence and keeps the seat for its grace window.
    if (peer_) enet_peer_reset(peer_);
    peer_ = nullptr;
    if (host_) enet_host_destroy(host_);
    host_ = nullptr;
    for (auto& l : warm_)
        if (l.peer) enet_peer_reset(l.peer);
    DestroyWarm();
    status_ = Status::Disconnected;
    inLobby_ = false;
    pending_ = 0;
    handOver_.reset();
    joining_.reset();
}

bool RoomClient::ReconnectAndRejoin() {
    if (homeHost_.empty() || reconnectFailed_) {
        reconnectFailed_ = false;
        return false;
    }
    std::string room = rejoinRoom_, token = rejoinToken_;
    int actor = rejoinActor_;
    if (!Open(homeHost_, homePort_)) return false;
    reconnecting_ = true;
    rejoinRoom_ = room;
    rejoinToken_ = token;
    rejoinActor_ = actor;
    rejoining_ = !room.empty();
    return true;
}

std::optional<RoomClient::SeatTicket> RoomClient::Ticket() const {
    if (!InRoom() || rejoinToken_.empty()) return std::nullopt;
    return SeatTicket{rejoinRoom_, rejoinToken_, rejoinActor_};
}

bool RoomClient::ConnectAndRejoin(const std::string& host, std::uint16_t port, const std::string& gameVersion, const std::string& nickname,
                                  const SeatTicket& ticket) {
    if (!Connect(host, port, gameVersion, nickname)) return false;
    rejoinRoom_ = ticket.room;
    rejoinActor_ = ticket.actor;
    rejoinToken_ = ticket.token;
    lastEventSeq_ = 0;
    rejoining_ = true;
    return true;
}

void RoomClient::Service() {
    if (!host_) return;
    ENetEvent ev;
    int r = 0;
    // A callback may disconnect (destroying the host), so the host is checked on every turn.
    while (host_ && (r = enet_host_service(host_, &ev, 0)) > 0) {
        switch (ev.type) {
            case ENET_EVENT_TYPE_CONNECT: {
                json hello = {{"v", gameVersion_}, {"user", nick_}};
                std::string bytes = parlor::rooms::Encode(Op::Hello, hello);
                ENetPacket* p = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
                if (enet_peer_send(peer_, 0, p) != 0) enet_packet_destroy(p);
                // On a hand-over the requests follow the hello at once: the server takes them in order.
                if (handOver_ && !handOver_->returning) SendHandOverRequests();
                break;
            }
            case ENET_EVENT_TYPE_RECEIVE: {
                auto d = parlor::rooms::Decode(ev.packet->data, ev.packet->dataLength);
                enet_packet_destroy(ev.packet);
                if (d.ok()) OnMessage(d.message);
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT: LinkLost(status_ == Status::Connecting ? "cannot reach the room server" : "connection lost"); break;
            default: break;
        }
    }
    if (host_ && r < 0) LinkLost(status_ == Status::Connecting ? "cannot reach the room server" : "connection lost");
    if (host_) enet_host_flush(host_);
    ServiceWarm();
}

// False means nothing was sent and pending_ is unchanged. Reliable messages use channel 0 and
// unreliable ones channel 1, so the two kinds are ordered apart.
bool RoomClient::SendOp(Op op, const json& body, bool expectsAnswer, bool reliable) {
    if (!peer_ || status_ == Status::Disconnected || status_ == Status::Connecting) return false;
    std::string bytes = parlor::rooms::Encode(op, body);
    if (bytes.empty()) return false;
    ENetPacket* p = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (enet_peer_send(peer_, reliable ? 0 : 1, p) != 0) {
        enet_packet_destroy(p);
        return false;
    }
    // Counted only after a successful send, as a failed request will never be answered.
    if (expectsAnswer) ++pending_;
    enet_host_flush(host_);
    return true;
}

// Sends the bytes exactly as given and leaves pending_ alone, so it suits only messages that are
// not counted as awaiting an answer.
bool RoomClient::SendRaw(const std::string& bytes, bool reliable) {
    if (!peer_ || !IsConnectedAndReady() || bytes.empty()) return false;
    ENetPacket* p = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (enet_peer_send(peer_, reliable ? 0 : 1, p) != 0) {
        enet_packet_destroy(p);
        return false;
    }
    enet_host_flush(host_);
    return true;
}

bool RoomClient::JoinLobby() { return SendOp(Op::JoinLobby, json::object(), true); }

bool RoomClient::GetRoomList(const std::optional<std::string>& name) {
    json body = json::object();
    if (name) body["name"] = *name;
    // Parts left from an unfinished list must not be mixed into the new one.
    listParts_.clear();
    return SendOp(Op::RoomList, body, true);
}

bool RoomClient::JoinRandomRoom(const json& filter) {
    if (InRoom() || !SendOp(Op::JoinRandom, {{"filter", filter}}, true)) return false;
    joining_ = Op::JoinRandom;
    return true;
}

bool RoomClient::CreateRoom(const std::string& name, const RoomOptions& options) {
    if (InRoom()) return false;
    json body = {{"max", options.maxPlayers}, {"props", options.props}, {"lobby", options.lobbyKeys}};
    if (!name.empty()) body["name"] = name;
    if (!SendOp(Op::CreateRoom, body, true)) return false;
    joining_ = Op::CreateRoom;
    return true;
}

bool RoomClient::JoinRoom(const std::string& name) {
    if (InRoom() || !SendOp(Op::JoinRoom, {{"name", name}}, true)) return false;
    joining_ = Op::JoinRoom;
    return true;
}

bool RoomClient::LeaveRoom() { return InRoom() && SendOp(Op::LeaveRoom, json::object(), true); }

bool RoomClient::SetRoomOpen(bool open) {
    if (!InRoom()) return false;
    // The local copy changes at once; a RoomFlags message later overwrites it with the server's
    // values.
    room_.open = open;
    return SendOp(Op::SetRoomFlags, {{"open", open}}, false);
}

bool RoomClient::SetRoomVisible(bool visible) {
    if (!InRoom()) return false;
    room_.visible = visible;
    return SendOp(Op::SetRoomFlags, {{"visible", visible}}, false);
}

// Merges by key: after {a:1} and then {b:2} the local set holds both, while the second message
// carries only b. A key that is not mentioned keeps its value. The local set changes even when
// false is returned because nothing could be sent.
bool RoomClient::SetLocalPlayerProperties(const json& props) {
    if (!props.is_object()) return false;
    for (auto it = props.begin(); it != props.end(); ++it) playerProps_[it.key()] = it.value();
    if (InRoom())
        for (auto& p : room_.players)
            if (p.actor == actor_) p.props = playerProps_;
    return SendOp(Op::SetPlayer, {{"props", props}}, false);
}

bool RoomClient::SetNickName(const std::string& nick) {
    // Kept even while offline, because the next Hello carries it.
    nick_ = nick;
    if (InRoom())
        for (auto& p : room_.players)
            if (p.actor == actor_) p.nick = nick;
    return SendOp(Op::SetPlayer, {{"nick", nick}}, false);
}

// Codes outside 0 to 255 are refused. The reliable flag travels in the body and also chooses how
// this message itself is sent.
bool RoomClient::RaiseEvent(int code, const json& data, bool reliable) {
    if (!InRoom() || code < 0 || code > 255) return false;
    return SendOp(Op::RaiseEvent, {{"code", code}, {"data", data}, {"reliable", reliable}}, false, reliable);
}

bool RoomClient::SendMatchIntent(const std::string& kind, const json& extra) {
    if (!InRoom()) return false;
    json body = extra.is_object() ? extra : json::object();
    body["kind"] = kind;
    return SendOp(Op::MatchIntent, body, false, true);
}

const RoomPlayer* RoomClient::LocalPlayer() const { return InRoom() ? room_.Player(actor_) : nullptr; }

std::vector<RoomPlayer> RoomClient::Others() const {
    std::vector<RoomPlayer> out;
    if (!InRoom()) return out;
    for (auto& p : room_.players)
        if (p.actor != actor_) out.push_back(p);
    return out;
}

// Targets are bare pointers that the client does not own, so each must be removed before it is
// destroyed. Null and duplicates are ignored.
void RoomClient::AddCallbackTarget(RoomCallbacks* target) {
    if (target && std::find(targets_.begin(), targets_.end(), target) == targets_.end()) targets_.push_back(target);
}

void RoomClient::RemoveCallbackTarget(RoomCallbacks* target) { targets_.erase(std::remove(targets_.begin(), targets_.end(), target), targets_.end()); }

// A callback may add or remove targets, so the loop walks a copy and checks that each is still
// registered. If A removes B during its call, B is skipped; a target added meanwhile waits for the
// next dispatch.
void RoomClient::Dispatch(const std::function<void(RoomCallbacks&)>& fn) {
    auto copy = targets_;
    for (auto* t : copy)
        if (std::find(targets_.begin(), targets_.end(), t) != targets_.end()) fn(*t);
}

void RoomClient::Answered() {
    // Stops at zero, so an answer that was not counted cannot push the number below it.
    if (pending_ > 0) --pending_;
}

RoomPlayer RoomClient::PlayerFrom(const json& p) {
    RoomPlayer r;
    r.actor = static_cast<int>(parlor::rooms::Int(p, "actor"));
    r.nick = parlor::rooms::Str(p, "nick");
    r.props = parlor::rooms::Obj(p, "props");
    r.active = parlor::rooms::Bool(p, "active", true);
    return r;
}

void RoomClient::ApplyRoom(const json& room) {
    // Starts from an empty state, so no player or property of an earlier room survives.
    room_ = {};
    room_.name = parlor::rooms::Str(room, "name");
    room_.maxPlayers = static_cast<int>(parlor::rooms::Int(room, "max"));
    room_.open = parlor::rooms::Bool(room, "open", true);
    room_.visible = parlor::rooms::Bool(room, "visible", true);
    room_.props = parlor::rooms::Obj(room, "props");
    room_.masterActor = static_cast<int>(parlor::rooms::Int(room, "master"));
    if (auto it = room.find("players"); it != room.end() && it->is_array())
        for (auto& p : *it)
            if (p.is_object()) room_.players.push_back(PlayerFrom(p));
}

void RoomClient::OnMessage(const parlor::rooms::Message& m) {
    using namespace parlor::rooms;
    const json& b = m.body;
    auto code = [&] { return static_cast<int>(Int(b, "code")); };
    switch (m.op) {
        case Op::ConnectedToMaster:
            status_ = Status::ConnectedToMaster;
            Answered();
            reconnecting_ = false;
            // Properties set while connecting had nowhere to go; each new server gets them all.
            if (handOver_ && handOver_->sent) return;  // its requests went out with the hello
            if (!playerProps_.empty()) SendOp(Op::SetPlayer, {{"props", playerProps_}}, false);
            if (handOver_) return ContinueHandOver();
            if (rejoining_) {
                SendOp(Op::Rejoin, {{"room", rejoinRoom_}, {"actor", rejoinActor_}, {"token", rejoinToken_}, {"since", lastEventSeq_}}, true);
                return;
            }
            return Dispatch([](RoomCallbacks& t) { t.OnConnectedToMaster(); });
        case Op::JoinedLobby:
            inLobby_ = true;
            if (silentLobbyJoins_ > 0) {
                --silentLobbyJoins_;
                return;
            }
            Answered();
            return Dispatch([](RoomCallbacks& t) { t.OnJoinedLobby(); });
        case Op::RoomListPart: {
            if (auto it = b.find("rooms"); it != b.end() && it->is_array())
                for (auto& r : *it) {
                    if (!r.is_object()) continue;
                    listParts_.push_back({Str(r, "n"), Obj(r, "p"), static_cast<int>(Int(r, "c")), static_cast<int>(Int(r, "m")), Bool(r, "o", true)});
                }
            if (Int(b, "part") + 1 < Int(b, "parts", 1)) return;
            Answered();
            auto list = std::move(listParts_);
            listParts_.clear();
            return Dispatch([&](RoomCallbacks& t) { t.OnRoomListUpdate(list); });
        }
        case Op::CreatedRoom: created_ = true; return;  // reported with the join that follows, once the room is known
        case Op::JoinedRoom: {
            handOver_.reset();
            joining_.reset();
            ApplyRoom(Obj(b, "room"));
            actor_ = static_cast<int>(Int(b, "actor"));
            rejoinRoom_ = room_.name;
            rejoinActor_ = actor_;
            rejoinToken_ = Str(b, "token");
            rejoining_ = false;
            lastJoinRejoined_ = Bool(b, "rejoined");
            if (!lastJoinRejoined_) lastEventSeq_ = 0;
            status_ = Status::InRoom;
            inLobby_ = false;
            Answered();
            bool created = created_;
            created_ = false;
            if (created) Dispatch([](RoomCallbacks& t) { t.OnCreatedRoom(); });
            return Dispatch([](RoomCallbacks& t) { t.OnJoinedRoom(); });
        }
        case Op::JoinRandomFailed:
            Answered();
            joining_.reset();
            return Dispatch([&](RoomCallbacks& t) { t.OnJoinRandomFailed(code(), Str(b, "msg")); });
        case Op::CreateFailed:
            Answered();
            joining_.reset();
            created_ = false;
            return Dispatch([&](RoomCallbacks& t) { t.OnCreateRoomFailed(code(), Str(b, "msg")); });
        case Op::JoinFailed:
            Answered();
            joining_.reset();
            // A random join sent on to another server still ends as a random join.
            if (handOver_ && std::exchange(handOver_, std::nullopt)->op == Op::JoinRandom)
                return Dispatch([&](RoomCallbacks& t) { t.OnJoinRandomFailed(code(), Str(b, "msg")); });
            if (Bool(b, "rejoin")) {
                rejoining_ = false;
                rejoinRoom_.clear();
                rejoinToken_.clear();
            }
            return Dispatch([&](RoomCallbacks& t) { t.OnJoinRoomFailed(code(), Str(b, "msg")); });
        case Op::PlayerConnected: {
            RoomPlayer p = PlayerFrom(Obj(b, "player"));
            room_.players.push_back(p);
            return Dispatch([&](RoomCallbacks& t) { t.OnPlayerEnteredRoom(p); });
        }
        case Op::PlayerDisconnected: {
            int actor = static_cast<int>(Int(b, "actor"));
            auto it = std::find_if(room_.players.begin(), room_.players.end(), [&](const RoomPlayer& p) { return p.actor == actor; });
            if (it == room_.players.end()) return;
            RoomPlayer p = *it;
            room_.players.erase(it);
            return Dispatch([&](RoomCallbacks& t) { t.OnPlayerLeftRoom(p); });
        }
        case Op::MasterSwitched: {
            room_.masterActor = static_cast<int>(Int(b, "actor"));
            const RoomPlayer* p = room_.Player(room_.masterActor);
            RoomPlayer copy = p ? *p : RoomPlayer{};
            return Dispatch([&](RoomCallbacks& t) { t.OnMasterClientSwitched(copy); });
        }
        case Op::LeftRoom:
            status_ = Status::ConnectedToMaster;
            inLobby_ = true;
            room_ = {};
            actor_ = 0;
            rejoinRoom_.clear();
            rejoinToken_.clear();
            Answered();
            return Dispatch([](RoomCallbacks& t) { t.OnLeftRoom(); });
        case Op::Event: {
            long long seq = Int(b, "seq");
            if (seq > 0) {
                if (seq <= lastEventSeq_) return;  // a replay of one already handled
                lastEventSeq_ = seq;
            }
            int sender = static_cast<int>(Int(b, "sender"));
            json data = b.contains("data") ? b["data"] : json();
            return Dispatch([&](RoomCallbacks& t) { t.OnEvent(code(), data, sender); });
        }
        case Op::PlayerChanged: {
            RoomPlayer p = PlayerFrom(Obj(b, "player"));
            for (auto& q : room_.players)
                if (q.actor == p.actor) q = p;
            return Dispatch([&](RoomCallbacks& t) { t.OnPlayerPropertiesUpdate(p); });
        }
        case Op::RoomFlags:
            room_.open = Bool(b, "open", room_.open);
            room_.visible = Bool(b, "visible", room_.visible);
            return;
        case Op::Refused: {
            auto op = static_cast<Op>(Int(b, "op"));
            if (ExpectsAnswer(op)) Answered();
            std::string msg = Str(b, "msg");
            int c = code();
            // A refused join (or a join whose answer could not be sent) still ends as that join.
            bool joinOp = op == Op::JoinRandom || op == Op::JoinRoom || op == Op::CreateRoom || op == Op::Rejoin || op == Op::JoinedRoom;
            if (joinOp && (joining_ || rejoining_)) {
                if (op == Op::JoinedRoom) Answered();
                Op pending = joining_ ? *joining_ : Op::Rejoin;
                joining_.reset();
                if (handOver_) pending = std::exchange(handOver_, std::nullopt)->op;
                return FailJoin(pending, c, msg);
            }
            if (op == Op::RoomList) {
                listParts_.clear();
                std::vector<RoomListEntry> none;
                Dispatch([&](RoomCallbacks& t) { t.OnRoomListUpdate(none); });
            }
            return Dispatch([&](RoomCallbacks& t) { t.OnRefused(c, msg); });
        }
        case Op::HandOver: return BeginHandOver(b);
        case Op::MatchEvent: {
            auto seq = static_cast<std::uint64_t>(std::max<long long>(0, Int(b, "mseq")));
            json data = b.contains("data") ? b["data"] : json();
            json turn = b.contains("turn") ? b["turn"] : json::object();
            return Dispatch([&](RoomCallbacks& t) { t.OnMatchEvent(code(), data, seq, turn); });
        }
        case Op::IntentRefused: {
            std::string kind = Str(b, "kind"), reason = Str(b, "reason");
            return Dispatch([&](RoomCallbacks& t) { t.OnIntentRefused(kind, reason); });
        }
        case Op::MatchState: {
            auto seq = static_cast<std::uint64_t>(std::max<long long>(0, Int(b, "mseq")));
            json state = b.contains("state") ? b["state"] : json::object();
            return Dispatch([&](RoomCallbacks& t) { t.OnMatchState(seq, state); });
        }
        default: return;
    }
}

void RoomClient::BeginHandOver(const json& b) {
    using namespace parlor::rooms;
    HandOver h;
    h.op = static_cast<Op>(Int(b, "op"));
    h.room = Str(b, "room");
    h.claim = Str(b, "claim");
    std::string addr = Str(b, "addr");
    auto colon = addr.rfind(':');
    unsigned port = 0;
    bool parsed = colon != std::string::npos && colon > 0 &&
                  std::from_chars(addr.data() + colon + 1, addr.data() + addr.size(), port).ec == std::errc() && port > 0 && port <= 65535;
    Answered();
    if (!parsed || (h.op != Op::JoinRandom && h.op != Op::JoinRoom && h.op != Op::Rejoin)) return FailHandOver(h);
    handOver_ = h;
    std::string host = addr.substr(0, colon);
    auto p16 = static_cast<std::uint16_t>(port);
    // A server this client has been to before is still connected: the join goes straight there.
    if (TakeWarm(host, p16)) {
        handOver_->sent = true;
        SendOp(h.op == Op::Rejoin ? Op::Rejoin : Op::JoinRoom,
               h.op == Op::Rejoin ? json{{"room", rejoinRoom_}, {"actor", rejoinActor_}, {"token", rejoinToken_}, {"since", lastEventSeq_}}
                                  : json{{"name", h.room}, {"claim", h.claim}},
               true);
        return;
    }
    ParkCurrent();
    if (!Open(host, p16)) LinkLost("cannot reach the room server");
}

void RoomClient::SendHandOverRequests() {
    // Sent while the connection is still Connecting, so straight onto the peer, in order after the hello.
    auto send = [&](Op op, const json& body) {
        std::string bytes = parlor::rooms::Encode(op, body);
        if (bytes.empty()) return false;
        ENetPacket* p = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
        if (enet_peer_send(peer_, 0, p) != 0) {
            enet_packet_destroy(p);
            return false;
        }
        return true;
    };
    if (!playerProps_.empty()) send(Op::SetPlayer, {{"props", playerProps_}});
    // The lobby is joined on every server passed through, without telling anyone.
    if (send(Op::JoinLobby, json::object())) ++silentLobbyJoins_;
    bool sent = handOver_->op == Op::Rejoin
                    ? send(Op::Rejoin, {{"room", rejoinRoom_}, {"actor", rejoinActor_}, {"token", rejoinToken_}, {"since", lastEventSeq_}})
                    : send(Op::JoinRoom, {{"name", handOver_->room}, {"claim", handOver_->claim}});
    if (sent) ++pending_;
    handOver_->sent = true;
}

void RoomClient::ContinueHandOver() {
    using parlor::rooms::Op;
    // The lobby is joined on every server passed through, without telling anyone.
    if (SendOp(Op::JoinLobby, json::object(), false)) ++silentLobbyJoins_;
    inLobby_ = true;
    if (handOver_->returning) return FailHandOver(*std::exchange(handOver_, std::nullopt));
    if (handOver_->op == Op::Rejoin)
        SendOp(Op::Rejoin, {{"room", rejoinRoom_}, {"actor", rejoinActor_}, {"token", rejoinToken_}, {"since", lastEventSeq_}}, true);
    else
        SendOp(Op::JoinRoom, {{"name", handOver_->room}, {"claim", handOver_->claim}}, true);
}

void RoomClient::FailJoin(Op op, int c, const std::string& msg) {
    created_ = false;
    if (op == Op::JoinRandom) return Dispatch([&](RoomCallbacks& t) { t.OnJoinRandomFailed(c, msg); });
    if (op == Op::CreateRoom) return Dispatch([&](RoomCallbacks& t) { t.OnCreateRoomFailed(c, msg); });
    if (op == Op::Rejoin) {
        rejoining_ = false;
        rejoinRoom_.clear();
        rejoinToken_.clear();
    }
    Dispatch([&](RoomCallbacks& t) { t.OnJoinRoomFailed(c, msg); });
}

void RoomClient::FailHandOver(const HandOver& h) {
    joining_.reset();
    FailJoin(h.op, static_cast<int>(parlor::rooms::ErrorCode::Unavailable), "the room's server cannot be reached");
}

void RoomClient::LinkLost(const std::string& cause) {
    if (handOver_ && !handOver_->returning) {
        handOver_->returning = true;
        handOver_->sent = false;
        DestroyHost();
        // Back to the first server: still connected, it hears nothing and the join fails at once.
        if (TakeWarm(homeHost_, homePort_)) {
            pending_ = 0;  // what was owed came on the lost connection; the first server owes nothing
            return FailHandOver(*std::exchange(handOver_, std::nullopt));
        }
        if (Open(homeHost_, homePort_)) return;
    }
    handOver_.reset();
    Dropped(cause);
}

void RoomClient::Dropped(const std::string& cause) {
    reconnectFailed_ = reconnecting_ && status_ == Status::Connecting;
    reconnecting_ = false;
    peer_ = nullptr;
    if (host_) enet_host_destroy(host_);
    host_ = nullptr;
    DestroyWarm();
    status_ = Status::Disconnected;
    inLobby_ = false;
    pending_ = 0;
    rejoining_ = false;
    joining_.reset();  // the disconnect is the join's end
    Dispatch([&](RoomCallbacks& t) { t.OnDisconnected(cause); });
}

}  // namespace Online
