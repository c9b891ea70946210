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
    // The switch has no default label, so compilers can warn about a code without a text; a number
    // outside the enum ends up here.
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
    // Appends to out, so the two header bytes stay in front.
    json::to_msgpack(body, out);
    // The limit includes the header, which leaves 4094 bytes for the body.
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
    if (size == 2 || data[2] < 0x80 || (data[2] > 0x8f && data[2] != 0xde && data[2] != 0xdf)) {
        d.error = DecodeError::Body;  // not a map: refused on its first byte
        return d;
    }
    if (DecodeError e = CheckMsgpack(data + 2, size - 2); e != DecodeError::None) {
        d.error = e;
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
        case DecodeError::TooDeep: return "body nests too deep";
    }
    return "?";
}

namespace {
std::uint64_t BigEndian(const std::uint8_t* p, int n) {
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
}
}  // namespace

DecodeError CheckMsgpack(const std::uint8_t* data, std::size_t size, int maxDepth) {
    // Values still owed by each open container, innermost last; fixed arrays, so nothing is allocated.
    std::uint64_t owed[kMaxNestingDepth + 1];
    bool inMap[kMaxNestingDepth + 1];
    if (maxDepth > kMaxNestingDepth) maxDepth = kMaxNestingDepth;
    int depth = 0;
    std::uint64_t top = 1;  // the one value at the top
    bool topMap = false;
    std::size_t pos = 0;
    auto need = [&](std::uint64_t n) { return n <= size - pos; };
    while (true) {
        while (top == 0) {
            if (depth == 0) return pos == size ? DecodeError::None : DecodeError::Body;
            --depth;
            top = owed[depth];
            topMap = inMap[depth];
        }
        if (pos >= size) return DecodeError::Body;
        // A map owes key, value, key, value...: an even count left means a key comes next.
        bool isKey = topMap && top % 2 == 0;
        --top;
        std::uint8_t b = data[pos++];
        std::uint64_t payload = 0, children = 0;
        bool container = false, isMap = false;
        if (b <= 0x7f || b >= 0xe0 || b == 0xc0 || b == 0xc2 || b == 0xc3) {
        } else if (b >= 0xa0 && b <= 0xbf) {
            payload = b & 0x1f;
        } else if (b >= 0x90 && b <= 0x9f) {
            container = true, children = b & 0x0f;
        } else if (b >= 0x80 && b <= 0x8f) {
            container = isMap = true, children = b & 0x0f;
        } else {
            int lenBytes = 0, fixed = 0;
            switch (b) {
                case 0xcc: case 0xd0: fixed = 1; break;
                case 0xcd: case 0xd1: fixed = 2; break;
                case 0xca: case 0xce: case 0xd2: fixed = 4; break;
                case 0xcb: case 0xcf: case 0xd3: fixed = 8; break;
                case 0xd4: fixed = 2; break;
                case 0xd5: fixed = 3; break;
                case 0xd6: fixed = 5; break;
                case 0xd7: fixed = 9; break;
                case 0xd8: fixed = 17; break;
                case 0xc4: case 0xd9: lenBytes = 1; break;
                case 0xc5: case 0xda: lenBytes = 2; break;
                case 0xc6: case 0xdb: lenBytes = 4; break;
                case 0xc7: lenBytes = 1, fixed = 1; break;  // ext: length, then a type byte
                case 0xc8: lenBytes = 2, fixed = 1; break;
                case 0xc9: lenBytes = 4, fixed = 1; break;
                case 0xdc: container = true, lenBytes = 2; break;
                case 0xdd: container = true, lenBytes = 4; break;
                case 0xde: container = isMap = true, lenBytes = 2; break;
                case 0xdf: container = isMap = true, lenBytes = 4; break;
                default: return DecodeError::Body;  // 0xc1 is never used
            }
            if (!need(static_cast<std::uint64_t>(lenBytes))) return DecodeError::Body;
            std::uint64_t len = BigEndian(data + pos, lenBytes);
            pos += static_cast<std::size_t>(lenBytes);
            if (container)
                children = len;
            else
                payload = len + static_cast<std::uint64_t>(fixed);
        }
        // Map keys are text: anything else could not become a JSON object.
        if (isKey && !((b >= 0xa0 && b <= 0xbf) || b == 0xd9 || b == 0xda || b == 0xdb)) return DecodeError::Body;
        if (!container) {
            if (!need(payload)) return DecodeError::Body;
            pos += static_cast<std::size_t>(payload);
            continue;
        }
        // Every value takes at least one byte: a count past what is left is refused before it costs anything.
        if (children > size) return DecodeError::Body;
        std::uint64_t values = isMap ? children * 2 : children;
        if (!need(values)) return DecodeError::Body;
        if (depth + 1 > maxDepth) return DecodeError::TooDeep;
        owed[depth] = top;
        inMap[depth] = topMap;
        ++depth;
        top = values;
        topMap = isMap;
    }
}

std::string Str(const json& body, const char* key, const std::string& def) {
    auto it = body.find(key);
    return it != body.end() && it->is_string() ? it->get<std::string>() : def;
}

long long Int(const json& body, const char* key, long long def) {
    auto it = body.find(key);
    // A float does not count as an integer, so 3.0 gives def.
    return it != body.end() && it->is_number_integer() ? it->get<long long>() : def;
}

bool Bool(const json& body, const char* key, bool def) {
    auto it = body.find(key);
    return it != body.end() && it->is_boolean() ? it->get<bool>() : def;
}

// The reference points into body or to the shared empty object, so it must not be used after body
// is gone or changed.
const json& Obj(const json& body, const char* key) {
    static const json empty = json::object();
    auto it = body.find(key);
    return it != body.end() && it->is_object() ? *it : empty;
}

}  // namespace parlor::rooms
