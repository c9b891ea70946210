#include "server/RoomService.h"

#include <algorithm>
#include <random>

namespace parlor::rooms {

using nlohmann::json;

namespace {
constexpr std::size_t kListChunkBytes = kMaxMessageBytes - 256;  // room for the part counters and framing

ErrorCode ClaimError(ClaimResult r) {
    switch (r) {
        case ClaimResult::Full: return ErrorCode::Full;
        case ClaimResult::Closed: return ErrorCode::Closed;
        case ClaimResult::Unavailable: return ErrorCode::Unavailable;
        default: return ErrorCode::NotFound;
    }
}
}  // namespace

RoomService::RoomService(ServiceConfig config, ILobby& lobby, Transport& transport)
    : config_(std::move(config)), lobby_(lobby), transport_(transport) {
    referees_ = std::make_unique<MatchReferees>(
        config_.referee,
        [this](const std::string& name, Op op, const json& body) {
            if (auto it = rooms_.find(name); it != rooms_.end()) Broadcast(it->second, op, body, 0);
        },
        [this](PeerId peer, Op op, const json& body) { Send(peer, op, body); });
}

void RoomService::OnConnect(PeerId peer, Millis now) {
    Client c;
    c.peer = peer;
    c.connectedAt = now;
    c.chat = RateLimit(config_.chat);
    c.codeJoin = RateLimit(config_.codeJoin);
    c.setPlayer = RateLimit(config_.setPlayer);
    c.refusals = RateLimit(config_.refusals);
    c.malformed = RateLimit(config_.malformed);
    clients_[peer] = std::move(c);
}

void RoomService::OnReceive(PeerId peer, const std::uint8_t* data, std::size_t size, Millis now) {
    auto it = clients_.find(peer);
    if (it == clients_.end()) return;
    ++stats_.received;
    now_ = now;
    // A client past its property-change rate is answered from the header alone, before any parsing.
    if (size >= 2 && data[0] == kProtocolVersion && data[1] == static_cast<std::uint8_t>(Op::SetPlayer) && it->second.hello &&
        !it->second.setPlayer.Ready(now))
        return Refuse(peer, Op::SetPlayer, ErrorCode::RateLimited);
    Decoded d = Decode(data, size);
    if (!d.ok()) {
        Op op = size >= 2 ? static_cast<Op>(data[1]) : Op::Hello;
        Malformed(it->second, op, d.error == DecodeError::TooLarge ? ErrorCode::TooLarge : ErrorCode::BadRequest);
        return;
    }
    if (!IsClientOp(d.message.op)) {
        Malformed(it->second, d.message.op, ErrorCode::BadRequest);
        return;
    }
    Handle(it->second, d.message, now);
}

bool RoomService::Malformed(Client& c, Op op, ErrorCode code) {
    ++stats_.malformed;
    if (!c.malformed.Take(now_)) {
        ++stats_.droppedMalformed;
        PeerId peer = c.peer;
        transport_.DropAbusive(peer);
        if (clients_.count(peer)) OnDisconnect(peer, now_);  // `c` is gone after this line
        return false;
    }
    Refuse(c.peer, op, code);
    return true;
}

void RoomService::DropPeer(PeerId peer) {
    transport_.Drop(peer);
    // The server's transport reports the drop itself; any other still has the client forgotten.
    if (clients_.count(peer)) OnDisconnect(peer, now_);
}

std::size_t RoomService::MemberCount() const {
    std::size_t n = 0;
    for (auto& [name, room] : rooms_) n += room.members.size();
    return n;
}

std::size_t RoomService::MembersBytes(const Room& room, int exceptActor) {
    std::size_t n = 0;
    for (auto& m : room.members)
        if (m.actor != exceptActor) n += json::to_msgpack(PlayerJson(m)).size();
    return n;
}

void RoomService::Handle(Client& c, const Message& m, Millis now) {
    const json& b = m.body;
    if (m.op == Op::Hello) {
        if (c.hello) return Refuse(c.peer, m.op, ErrorCode::NotReady);
        return Hello(c, b);
    }
    if (!c.hello) return Refuse(c.peer, m.op, ErrorCode::NotReady);
    switch (m.op) {
        case Op::JoinLobby:
            c.inLobby = true;
            return Send(c.peer, Op::JoinedLobby, json::object());
        case Op::RoomList: return RoomListReply(c, b, now);
        case Op::JoinRandom: return JoinRandom(c, b);
        case Op::CreateRoom: return CreateRoom(c, b);
        case Op::JoinRoom: return JoinRoom(c, b, now);
        case Op::Rejoin: return Rejoin(c, b);
        case Op::LeaveRoom:
            if (c.room.empty()) return Refuse(c.peer, m.op, ErrorCode::NotReady, true);
            Leave(c);
            return Send(c.peer, Op::LeftRoom, json::object());
        case Op::SetRoomFlags: return SetRoomFlags(c, b);
        case Op::SetPlayer: return SetPlayer(c, b);
        case Op::RaiseEvent: return RaiseEvent(c, b, now);
        case Op::MatchIntent: return MatchIntent(c, b, now);
        default: return Refuse(c.peer, m.op, ErrorCode::BadRequest);
    }
}

void RoomService::Hello(Client& c, const json& b) {
    std::string v = Str(b, "v");
    std::string user = Str(b, "user");
    if (v.empty() || v.size() > kMaxGameVersion || user.size() > kMaxNickname) return Refuse(c.peer, Op::Hello, ErrorCode::BadRequest, true);
    c.hello = true;
    c.gameVersion = v;
    c.nick = user;
    Send(c.peer, Op::ConnectedToMaster, json::object());
}

void RoomService::RoomListReply(Client& c, const json& b, Millis now) {
    std::vector<RoomListing> rooms;
    if (b.contains("name")) {
        // A lookup by exact name is how a private code is tried, so it counts against the code limit.
        if (!c.codeJoin.Take(now)) return Refuse(c.peer, Op::RoomList, ErrorCode::RateLimited, true);
        std::string name = Str(b, "name");
        auto r = lobby_.Find(name);
        if (r && r->gameVersion == c.gameVersion && r->visible) rooms.push_back(*r);
    } else {
        // Rooms named by their creator are private codes: they are found by exact name only.
        for (auto& r : lobby_.List(c.gameVersion))
            if (!r.named) rooms.push_back(r);
    }
    if (!lobby_.Available()) return Refuse(c.peer, Op::RoomList, ErrorCode::Unavailable, true);
    std::vector<json> parts(1, json::array());
    std::size_t bytes = 0;
    for (auto& r : rooms) {
        json e = {{"n", r.name}, {"p", r.listed}, {"c", r.players}, {"m", r.maxPlayers}, {"o", r.open}};
        std::size_t size = json::to_msgpack(e).size();
        if (bytes + size > kListChunkBytes && !parts.back().empty()) {
            parts.emplace_back(json::array());
            bytes = 0;
        }
        bytes += size;
        parts.back().push_back(std::move(e));
    }
    for (std::size_t i = 0; i < parts.size(); ++i)
        Send(c.peer, Op::RoomListPart, {{"rooms", parts[i]}, {"part", i}, {"parts", parts.size()}});
}

void RoomService::JoinRandom(Client& c, const json& b) {
    auto failed = [&](ErrorCode code) { Send(c.peer, Op::JoinRandomFailed, {{"code", code}, {"msg", ErrorText(code)}}); };
    if (!c.room.empty()) return failed(ErrorCode::InRoom);
    auto f = b.find("filter");
    if (f != b.end() && !f->is_object()) return failed(ErrorCode::BadRequest);
    json filter = f != b.end() ? *f : json::object();
    // A full room is skipped by the lobby; a nickname clash skips to the next candidate's absence.
    SeatClaim seat = lobby_.ClaimRandom(c.gameVersion, filter, c.nick);
    if (seat.result == ClaimResult::Unavailable) return failed(ErrorCode::Unavailable);
    if (seat.result != ClaimResult::Claimed) return failed(ErrorCode::NoMatch);
    if (!seat.node.empty()) return HandOver(c, seat, Op::JoinRandom);
    auto it = rooms_.find(seat.room);
    ErrorCode refused = it == rooms_.end() ? ErrorCode::NoMatch : ErrorCode::None;
    if (it != rooms_.end())
        for (auto& m : it->second.members)
            if (!c.nick.empty() && m.nick == c.nick) refused = ErrorCode::NickTaken;
    if (refused != ErrorCode::None) {
        lobby_.ReleaseSeat(seat.room, seat.token);
        return failed(refused);
    }
    ErrorCode entered = Enter(c, it->second, false);
    lobby_.ReleaseSeat(seat.room, seat.token);
    if (entered != ErrorCode::None) failed(entered);
}

void RoomService::CreateRoom(Client& c, const json& b) {
    auto failed = [&](ErrorCode code) { Send(c.peer, Op::CreateFailed, {{"code", code}, {"msg", ErrorText(code)}}); };
    if (!c.room.empty()) return failed(ErrorCode::InRoom);
    if ((b.contains("name") && !b["name"].is_string()) || (b.contains("props") && !b["props"].is_object()) ||
        (b.contains("lobby") && !b["lobby"].is_array()))
        return failed(ErrorCode::BadRequest);
    std::string name = Str(b, "name");
    long long max = Int(b, "max", 4);
    if (name.size() > kMaxRoomName || max < 1 || max > kMaxRoomPlayers) return failed(ErrorCode::BadRequest);
    Room room;
    room.named = !name.empty();
    room.name = room.named ? name : NewRoomName();
    room.gameVersion = c.gameVersion;
    room.maxPlayers = static_cast<int>(max);
    room.props = Obj(b, "props");
    if (json::to_msgpack(room.props).size() > kRoomPropsBudget) return failed(ErrorCode::TooLarge);
    if (b.contains("lobby"))
        for (auto& k : b["lobby"]) {
            if (!k.is_string()) return failed(ErrorCode::BadRequest);
            room.lobbyKeys.push_back(k.get<std::string>());
        }
    // A generated name may clash with another room server's: it is drawn again, a chosen one is not.
    bool added = !rooms_.count(room.name) && lobby_.Add(Listing(room));
    for (int retry = 0; !added && !room.named && lobby_.Available() && retry < 3; ++retry) {
        room.name = NewRoomName();
        added = lobby_.Add(Listing(room));
    }
    if (!added) return failed(lobby_.Available() ? ErrorCode::NameTaken : ErrorCode::Unavailable);
    auto& stored = rooms_[room.name] = std::move(room);
    Send(c.peer, Op::CreatedRoom, {{"name", stored.name}});
    // A client's own entry is within its cap, so the creator always fits an empty room.
    Enter(c, stored, true);
}

void RoomService::JoinRoom(Client& c, const json& b, Millis now) {
    auto failed = [&](ErrorCode code) { Send(c.peer, Op::JoinFailed, {{"code", code}, {"msg", ErrorText(code)}}); };
    if (!c.room.empty()) return failed(ErrorCode::InRoom);
    std::string name = Str(b, "name");
    auto it = rooms_.find(name);
    // The limit guards private codes: a listed room's generated name is no secret, and every
    // hand-over from another server ends in a join by such a name.
    bool guarded = it == rooms_.end() || it->second.named;
    if (guarded && !c.codeJoin.Take(now)) return failed(ErrorCode::RateLimited);
    if (it == rooms_.end()) {
        // Another room server may host it: a seat is held there and the client sent on.
        SeatClaim seat = lobby_.ClaimSeat(name, c.gameVersion, "", c.nick);
        if (seat.result == ClaimResult::Claimed && !seat.node.empty()) return HandOver(c, seat, Op::JoinRoom);
        if (seat.result == ClaimResult::Claimed) lobby_.ReleaseSeat(name, seat.token);
        return failed(seat.result == ClaimResult::Claimed ? ErrorCode::NotFound : ClaimError(seat.result));
    }
    if (it->second.gameVersion != c.gameVersion) return failed(ErrorCode::NotFound);
    Room& room = it->second;
    // The host's own word holds over the lobby's: a room it closed takes no one, whatever was claimed.
    if (!room.open) return failed(ErrorCode::Closed);
    if (static_cast<int>(room.members.size()) >= room.maxPlayers) return failed(ErrorCode::Full);
    for (auto& m : room.members)
        if (!c.nick.empty() && m.nick == c.nick) return failed(ErrorCode::NickTaken);
    // Seats held for joiners on their way from other servers count too; a claim signed for this
    // joiner by another server of the cluster is its seat already.
    SeatClaim seat = lobby_.ClaimSeat(name, c.gameVersion, Str(b, "claim"), c.nick);
    if (seat.result != ClaimResult::Claimed) return failed(ClaimError(seat.result));
    ErrorCode entered = Enter(c, room, false);
    lobby_.ReleaseSeat(name, seat.token);
    if (entered != ErrorCode::None) failed(entered);
}

void RoomService::HandOver(Client& c, const SeatClaim& seat, Op op) {
    Send(c.peer, Op::HandOver, {{"addr", seat.node}, {"room", seat.room}, {"claim", seat.token}, {"op", static_cast<int>(op)}});
}

void RoomService::Rejoin(Client& c, const json& b) {
    auto failed = [&](ErrorCode code) { Send(c.peer, Op::JoinFailed, {{"code", code}, {"msg", ErrorText(code)}, {"rejoin", true}}); };
    if (!c.room.empty()) return failed(ErrorCode::InRoom);
    std::string name = Str(b, "room");
    auto it = rooms_.find(name);
    if (it == rooms_.end()) {
        // A client coming back through another server finds its room's server in the lobby.
        auto listed = lobby_.Find(name);
        if (listed && !listed->node.empty() && listed->gameVersion == c.gameVersion)
            return HandOver(c, {ClaimResult::Claimed, name, listed->node, ""}, Op::Rejoin);
        return failed(ErrorCode::NotFound);
    }
    if (it->second.gameVersion != c.gameVersion) return failed(ErrorCode::NotFound);
    Room& room = it->second;
    Member* m = FindMember(room, static_cast<int>(Int(b, "actor")));
    std::string token = Str(b, "token");
    // The seat goes only to the holder of its secret, never to whoever names the actor.
    if (!m || token.empty() || token != m->token) return failed(ErrorCode::NotFound);
    if (m->active() && m->peer != c.peer) {
        PeerId old = m->peer;
        if (auto oc = clients_.find(old); oc != clients_.end()) {
            oc->second.room.clear();
            oc->second.actor = 0;
        }
        transport_.Drop(old);
    }
    m->peer = c.peer;
    m->inactiveSince = 0;
    c.room = room.name;
    c.actor = m->actor;
    if (!c.nick.empty()) m->nick = c.nick;
    c.props = m->props;
    Send(c.peer, Op::JoinedRoom, {{"room", RoomState(room)}, {"actor", m->actor}, {"token", m->token}, {"rejoined", true}});
    // Events sent before the server noticed the drop were lost with the old connection: replay what came after the client's last.
    auto since = static_cast<std::uint64_t>(std::max<long long>(0, Int(b, "since")));
    for (auto& [seq, bytes] : m->history)
        if (seq > since) SendBytes(c.peer, bytes, true);
    Broadcast(room, Op::PlayerChanged, {{"player", PlayerJson(*m)}}, m->actor);
}

void RoomService::SetRoomFlags(Client& c, const json& b) {
    Room* room = RoomOf(c);
    if (!room) return Refuse(c.peer, Op::SetRoomFlags, ErrorCode::NotReady);
    // A flag missing from the request keeps its current value.
    room->open = Bool(b, "open", room->open);
    room->visible = Bool(b, "visible", room->visible);
    Relist(*room);
    // Actor 0 stands for nobody, so the sender receives the new flags too.
    Broadcast(*room, Op::RoomFlags, {{"open", room->open}, {"visible", room->visible}}, 0);
}

void RoomService::SetPlayer(Client& c, const json& b) {
    if ((b.contains("props") && !b["props"].is_object()) || (b.contains("nick") && !b["nick"].is_string()))
        return Refuse(c.peer, Op::SetPlayer, ErrorCode::BadRequest);
    if (!c.setPlayer.Take(now_)) return Refuse(c.peer, Op::SetPlayer, ErrorCode::RateLimited);
    Room* room = RoomOf(c);
    std::string nick = c.nick;
    if (b.contains("nick")) {
        nick = b["nick"].get<std::string>();
        if (nick.size() > kMaxNickname) return Refuse(c.peer, Op::SetPlayer, ErrorCode::BadRequest);
        if (room)
            for (auto& m : room->members)
                if (m.actor != c.actor && !nick.empty() && m.nick == nick) return Refuse(c.peer, Op::SetPlayer, ErrorCode::NickTaken);
    }
    // The change is made on a copy and kept only when it fits the client's cap and its room's budget.
    json props = c.props;
    const json& change = Obj(b, "props");
    for (auto it = change.begin(); it != change.end(); ++it) {
        if (it->is_null())
            props.erase(it.key());
        else
            props[it.key()] = it.value();
    }
    if (props.size() > kClientPropsKeys || json::to_msgpack(props).size() > kClientPropsBytes)
        return Refuse(c.peer, Op::SetPlayer, ErrorCode::TooLarge);
    Member* me = room ? FindMember(*room, c.actor) : nullptr;
    if (me) {
        Member next = *me;
        next.nick = nick;
        next.props = props;
        if (MembersBytes(*room, c.actor) + json::to_msgpack(PlayerJson(next)).size() > kMembersBudget)
            return Refuse(c.peer, Op::SetPlayer, ErrorCode::TooLarge);
    }
    c.nick = std::move(nick);
    c.props = std::move(props);
    if (!me) return;
    me->nick = c.nick;
    me->props = c.props;
    Broadcast(*room, Op::PlayerChanged, {{"player", PlayerJson(*me)}}, c.actor);
}

void RoomService::RaiseEvent(Client& c, const json& b, Millis now) {
    Room* room = RoomOf(c);
    if (!room) return Refuse(c.peer, Op::RaiseEvent, ErrorCode::NotReady);
    long long code = Int(b, "code", -1);
    if (code < 0 || code > 255) return Refuse(c.peer, Op::RaiseEvent, ErrorCode::BadRequest);
    if (config_.chatCodes.count(static_cast<int>(code)) && !c.chat.Take(now))
        return Refuse(c.peer, Op::RaiseEvent, ErrorCode::RateLimited);
    // Match outcomes come from the room's referee only; a member's copy goes nowhere.
    if (referees_->Refuses(room->name, static_cast<int>(code))) return Refuse(c.peer, Op::RaiseEvent, ErrorCode::BadRequest);
    referees_->OnRoomEvent(room->name, room->props, RefMembers(*room), room->master == c.actor, c.nick, static_cast<int>(code), now);
    room = RoomOf(c);
    if (!room) return;
    bool reliable = Bool(b, "reliable", true);
    // The sender is always the server's own record of who sent it.
    std::uint64_t seq = reliable ? ++room->eventSeq : 0;
    json body = {{"code", code}, {"sender", c.actor}, {"data", b.contains("data") ? b["data"] : json()}, {"seq", seq}};
    std::string bytes = Encode(Op::Event, body);
    if (bytes.empty()) return Refuse(c.peer, Op::RaiseEvent, ErrorCode::TooLarge);
    for (auto& m : room->members) {
        if (m.actor == c.actor) continue;
        if (m.active()) SendBytes(m.peer, bytes, reliable);
        if (reliable && config_.bufferedEventsPerMember > 0) {
            m.history.emplace_back(seq, bytes);
            if (m.history.size() > config_.bufferedEventsPerMember) m.history.pop_front();
        }
    }
}

void RoomService::MatchIntent(Client& c, const json& b, Millis now) {
    Room* room = RoomOf(c);
    if (!room) return Refuse(c.peer, Op::MatchIntent, ErrorCode::NotReady);
    referees_->OnIntent(room->name, c.nick, c.peer, b, now);
}

std::vector<RefMember> RoomService::RefMembers(const Room& room) const {
    std::vector<RefMember> out;
    for (const auto& m : room.members) out.push_back({m.nick, m.peer});
    return out;
}

void RoomService::TickMatches(Millis now) { referees_->Tick(now); }

ErrorCode RoomService::Enter(Client& c, Room& room, bool created) {
    Member m;
    m.actor = room.nextActor;
    m.peer = c.peer;
    m.nick = c.nick;
    m.props = c.props;
    m.token = NewToken();
    if (MembersBytes(room) + json::to_msgpack(PlayerJson(m)).size() > kMembersBudget) return ErrorCode::TooLarge;
    room.members.push_back(m);
    int master = room.master;
    if (created) room.master = m.actor;
    // The answer is built before anything is told or listed: a member is seated only once it can be told so.
    std::string joined = Encode(Op::JoinedRoom, {{"room", RoomState(room)}, {"actor", m.actor}, {"token", m.token}, {"rejoined", false}});
    if (joined.empty()) {
        room.members.pop_back();
        room.master = master;
        return ErrorCode::TooLarge;
    }
    ++room.nextActor;
    c.room = room.name;
    c.actor = m.actor;
    c.inLobby = false;
    SendBytes(c.peer, joined, true);
    Broadcast(room, Op::PlayerConnected, {{"player", PlayerJson(room.members.back())}}, m.actor);
    // The joiner and the room hear of it first; the listing (a Redis write in a cluster) follows.
    transport_.Flush();
    Relist(room);
    return ErrorCode::None;
}

void RoomService::Leave(Client& c) {
    // Name and actor are copied first, because the client's fields are cleared before the seat is
    // removed.
    std::string name = c.room;
    int actor = c.actor;
    c.room.clear();
    c.actor = 0;
    c.inLobby = true;
    auto it = rooms_.find(name);
    if (it != rooms_.end()) RemoveMember(it->second, actor);
}

void RoomService::RemoveMember(Room& room, int actor) {
    auto it = std::find_if(room.members.begin(), room.members.end(), [&](const Member& m) { return m.actor == actor; });
    if (it == room.members.end()) return;
    std::string nick = it->nick;
    room.members.erase(it);
    if (room.members.empty()) {
        std::string name = room.name;
        referees_->OnRoomClosed(name);
        lobby_.Remove(name);
        rooms_.erase(name);  // `room` is gone after this line
        return;
    }
    Broadcast(room, Op::PlayerDisconnected, {{"actor", actor}}, 0);
    referees_->OnMemberLeft(room.name, nick, 0);
    if (room.master == actor) {
        // The longest-present member takes over, preferring one whose connection is up.
        auto next = std::find_if(room.members.begin(), room.members.end(), [](const Member& m) { return m.active(); });
        room.master = (next != room.members.end() ? *next : room.members.front()).actor;
        Broadcast(room, Op::MasterSwitched, {{"actor", room.master}}, 0);
    }
    Relist(room);
}

void RoomService::OnDisconnect(PeerId peer, Millis now) {
    auto it = clients_.find(peer);
    if (it == clients_.end()) return;
    // Moved out because the record is erased at once, while its room and actor are still needed
    // below.
    Client c = std::move(it->second);
    clients_.erase(it);
    auto r = rooms_.find(c.room);
    if (r == rooms_.end()) return;
    Room& room = r->second;
    Member* m = FindMember(room, c.actor);
    // Acts only if the seat still belongs to this connection.
    if (!m || m->peer != peer) return;
    // Without a grace time the seat is given up immediately.
    if (config_.graceMs <= 0) return RemoveMember(room, c.actor);
    m->peer = 0;
    // At least 1, because Rejoin uses 0 for a seat that is not waiting.
    m->inactiveSince = std::max<Millis>(now, 1);
    Broadcast(room, Op::PlayerChanged, {{"player", PlayerJson(*m)}}, m->actor);
}

void RoomService::Tick(Millis now) {
    now_ = now;
    lobby_.Renew(now);
    // Connections that never say hello would hold their slots for as long as they liked.
    // A few hundred at a time: thousands dropped in one instant would all come back in one instant.
    std::vector<PeerId> silent;
    for (auto& [peer, c] : clients_)
        if (!c.hello && now - c.connectedAt >= config_.helloTimeoutMs && silent.size() < 256) silent.push_back(peer);
    for (PeerId peer : silent) {
        ++stats_.droppedNoHello;
        DropPeer(peer);
    }
    std::vector<std::pair<std::string, int>> expired;
    for (auto& [name, room] : rooms_)
        for (auto& m : room.members)
            if (!m.active() && now - m.inactiveSince >= config_.graceMs) expired.emplace_back(name, m.actor);
    for (auto& [name, actor] : expired) {
        auto it = rooms_.find(name);
        if (it != rooms_.end()) RemoveMember(it->second, actor);
    }
}

void RoomService::Refuse(PeerId peer, Op op, ErrorCode code, bool awaited) {
    ++stats_.refused;
    ++stats_.refusedByCode[static_cast<int>(code)];
    // A peer flooding bad requests gets a few answers a second, not one per packet; a well-formed
    // request whose answer the client waits for is always answered.
    if (auto it = clients_.find(peer); !awaited && it != clients_.end() && !it->second.refusals.Take(now_)) {
        ++stats_.refusalsUnsent;
        return;
    }
    Send(peer, Op::Refused, {{"code", code}, {"msg", ErrorText(code)}, {"op", static_cast<int>(op)}});
}

void RoomService::Send(PeerId peer, Op op, const json& body, bool reliable) {
    std::string bytes = Encode(op, body);
    // Encode returns an empty string when the message cannot be sent.
    if (bytes.empty()) {
        // Only a room state past the size limit can get here; the client is told rather than left waiting.
        bytes = Encode(Op::Refused, {{"code", ErrorCode::TooLarge}, {"msg", ErrorText(ErrorCode::TooLarge)}, {"op", static_cast<int>(op)}});
    }
    SendBytes(peer, bytes, reliable);
}

void RoomService::SendBytes(PeerId peer, const std::string& bytes, bool reliable) {
    ++stats_.sent;
    transport_.Send(peer, bytes, reliable);
}

void RoomService::Broadcast(Room& room, Op op, const json& body, int exceptActor) {
    std::string bytes = Encode(op, body);
    if (bytes.empty()) return;
    for (auto& m : room.members)
        if (m.actor != exceptActor && m.active()) SendBytes(m.peer, bytes, true);
}

RoomListing RoomService::Listing(const Room& room) const {
    RoomListing l;
    l.name = room.name;
    l.gameVersion = room.gameVersion;
    // Only properties named in lobbyKeys reach the lobby, and a key the room has no property for
    // is left out. Random join filters can therefore match on listed properties alone.
    for (auto& k : room.lobbyKeys)
        if (auto it = room.props.find(k); it != room.props.end()) l.listed[k] = *it;
    l.players = static_cast<int>(room.members.size());
    l.maxPlayers = room.maxPlayers;
    l.open = room.open;
    l.visible = room.visible;
    l.named = room.named;
    return l;
}

void RoomService::Relist(const Room& room) { lobby_.Update(Listing(room)); }

json RoomService::RoomState(const Room& room) const {
    json players = json::array();
    for (auto& m : room.members) players.push_back(PlayerJson(m));
    return {{"name", room.name}, {"max", room.maxPlayers}, {"open", room.open}, {"visible", room.visible},
            {"props", room.props}, {"master", room.master}, {"players", players}};
}

// Leaves out the token on purpose: this object is sent to the other players, and the token is what
// proves ownership of the seat.
json RoomService::PlayerJson(const Member& m) {
    return {{"actor", m.actor}, {"nick", m.nick}, {"props", m.props}, {"active", m.active()}};
}

// The pointer is valid only until a member is added or removed.
RoomService::Member* RoomService::FindMember(Room& room, int actor) {
    for (auto& m : room.members)
        if (m.actor == actor) return &m;
    return nullptr;
}

RoomService::Room* RoomService::RoomOf(const Client& c) {
    if (c.room.empty()) return nullptr;
    auto it = rooms_.find(c.room);
    return it == rooms_.end() ? nullptr : &it->second;
}

std::string RoomService::NewRoomName() {
    for (;;) {
        std::string name = "room-" + std::to_string(++roomCounter_) + "-" + NewToken().substr(0, 6);
        // A creator may already have chosen the same name, so both the rooms here and the lobby
        // are checked. With the counter at 12 a name looks like room-12-3fa09c.
        if (!rooms_.count(name) && !lobby_.Find(name)) return name;
    }
}

std::string RoomService::NewToken() {
    // Seat secrets come straight from the system's entropy source, so one client's token says nothing of another's.
    static thread_local std::random_device dev;
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 4; ++i) {
        auto v = dev();
        // Each draw gives 8 hex digits, lowest four bits first, so 0x1234abcd becomes dcba4321;
        // four draws make 32 characters.
        for (int k = 0; k < 8; ++k) out.push_back(hex[(v >> (4 * k)) & 15]);
    }
    return out;
}

}  // namespace parlor::rooms
