#include "server/protocol/Protocol.h"

namespace parlor::rooms {

using nlohmann::json;

const char* ErrorText(ErrorCode code) {
    switch (code) {
        case ErrorCode::None: return "ok";
        case ErrorCode::NoMatch: return "no open room matches";
        case ErrorCode::NameTaken: return "a room of that name exists";
        case ErrorCode::NotFound: return "no such room";
        case ErrorCode::Full: return "the room is full";
        case ErrorCode::Closed: return "the room is closed";
        case ErrorCode::RateLimited: return "too many requests, try again later";
        case ErrorCode::BadRequest: return "malformed request";
        case ErrorCode::NotReady: return "not ready for that request";
        case ErrorCode::InRoom: return "already in a room";
        case ErrorCode::NickTaken: return "a member of the room has that nickname";
        case ErrorCode::TooLarge: return "message too large";
        case ErrorCode::Unavailable: return "the lobby is unavailable";
    }
    return "unknown error";
}

bool IsClientOp(Op op) { return op >= Op::Hello && op <= Op::MatchIntent; }
bool IsServerOp(Op op) { return op >= Op::ConnectedToMaster && op <= Op::MatchState; }

const char* OpName(Op op) {
    static const char* client[] = {"Hello", "JoinLobby", "RoomList", "JoinRandom", "CreateRoom", "JoinRoom",
                                   "LeaveRoom", "SetRoomFlags", "SetPlayer", "RaiseEvent", "Rejoin", "MatchIntent"};
    static const char* server[] = {"ConnectedToMaster", "JoinedLobby", "RoomListPart", "CreatedRoom", "JoinedRoom",
                                   "JoinRandomFailed", "CreateFailed", "JoinFailed", "PlayerConnected", "PlayerDisconnected",
                                   "MasterSwitched", "LeftRoom", "Event", "PlayerChanged", "RoomFlags", "Refused", "HandOver",
                                   "MatchEvent", "IntentRefused", "MatchState"};
    auto v = static_cast<int>(op);
    if (IsClientOp(op)) return client[v - static_cast<int>(Op::Hello)];
    if (IsServerOp(op)) return server[v - static_cast<int>(Op::ConnectedToMaster)];
    return "?";
}

std::string Encode(const Message& message) { return Encode(message.op, message.body); }

std::string Encode(Op op, const json& body) {
    if (!body.is_object()) return {};
    std::string out;
    out.reserve(64);
    out.push_back(static_cast<char>(kProtocolVersion));
    out.push_back(static_cast<char>(op));
    json::to_msgpack(body, out);
    if (out.size() > kMaxMessageBytes) return {};
    return out;
}

Decoded Decode(const std::uint8_t* data, std::size_t size) {
    Decoded d;
    if (!data || size < 2) {
        d.error = DecodeError::Empty;
        return d;
    }
    if (size > kMaxMessageBytes) {
        d.error = DecodeError::TooLarge;
        return d;
    }
    if (data[0] != kProtocolVersion) {
        d.error = DecodeError::Version;
        return d;
    }
    auto op = static_cast<Op>(data[1]);
    if (!IsClientOp(op) && !IsServerOp(op)) {
        d.error = DecodeError::UnknownOp;
        return d;
    }
    json body = json::from_msgpack(data + 2, data + size, true, false);
    if (body.is_discarded() || !body.is_object()) {
        d.error = DecodeError::Body;
        return d;
    }
    d.message.op = op;
    d.message.body = std::move(body);
    return d;
}

const char* DecodeErrorText(DecodeError e) {
    switch (e) {
        case DecodeError::None: return "ok";
        case DecodeError::Empty: return "empty message";
        case DecodeError::TooLarge: return "message past 4 KiB";
        case DecodeError::Version: return "protocol version differs";
        case DecodeError::UnknownOp: return "unknown operation";
        case DecodeError::Body: return "body is not a MessagePack map";
    }
    return "?";
}

std::string Str(const json& body, const char* key, const std::string& def) {
    auto it = body.find(key);
    return it != body.end() && it->is_string() ? it->get<std::string>() : def;
}

long long Int(const json& body, const char* key, long long def) {
    auto it = body.find(key);
    return it != body.end() && it->is_number_integer() ? it->get<long long>() : def;
}

bool Bool(const json& body, const char* key, bool def) {
    auto it = body.find(key);
    return it != body.end() && it->is_boolean() ? it->get<bool>() : def;
}

const json& Obj(const json& body, const char* key) {
    static const json empty = json::object();
    auto it = body.find(key);
    return it != body.end() && it->is_object() ? *it : empty;
}

}  // namespace parlor::rooms
