#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The realtime room wire protocol shared by parlor-roomd and the app's room client.
// A message is one ENet packet: [protocol version][op][MessagePack body (a map)].
namespace parlor::rooms {

inline constexpr std::uint8_t kProtocolVersion = 2;
inline constexpr std::size_t kMaxMessageBytes = 4096;
// Smaller buffers drop datagrams under load and stall the reliable channel.
inline constexpr int kSocketBufferBytes = 4 << 20;
inline constexpr std::size_t kChannels = 2;  // 0: reliable, 1: unreliable
inline constexpr std::size_t kMaxGameVersion = 32;
inline constexpr std::size_t kMaxNickname = 64;
inline constexpr std::size_t kMaxRoomName = 64;
inline constexpr int kMaxRoomPlayers = 16;
// Deeper bodies are refused unparsed: nothing the app sends nests past a few levels.
inline constexpr int kMaxNestingDepth = 32;

enum class Op : std::uint8_t {
    // client -> server
    Hello = 1,         // {v: game version text, user: nickname}
    JoinLobby = 2,     // {}
    RoomList = 3,      // {name?: exact room name}
    JoinRandom = 4,    // {filter: {key: value}}
    CreateRoom = 5,    // {name?, max, props, lobby: [keys]}
    JoinRoom = 6,      // {name, claim?: a seat held for it by another room server}
    LeaveRoom = 7,     // {}
    SetRoomFlags = 8,  // {open?, visible?}
    SetPlayer = 9,     // {props?, nick?}
    RaiseEvent = 10,   // {code, data, reliable}
    Rejoin = 11,       // {room, actor, token}
    MatchIntent = 12,  // {kind: roll | move | pass | state, pawn?}: to the room's match referee
    // server -> client
    ConnectedToMaster = 64,  // {}
    JoinedLobby = 65,        // {}
    RoomListPart = 66,       // {rooms: [{n, p, c, m, o}], part, parts}
    CreatedRoom = 67,        // {name}
    JoinedRoom = 68,         // {room: RoomState, actor, token, rejoined}
    JoinRandomFailed = 69,   // {code, msg}
    CreateFailed = 70,       // {code, msg}
    JoinFailed = 71,         // {code, msg}
    PlayerConnected = 72,    // {player}
    PlayerDisconnected = 73, // {actor}
    MasterSwitched = 74,     // {actor}
    LeftRoom = 75,           // {}
    Event = 76,              // {code, sender, data}
    PlayerChanged = 77,      // {player}
    RoomFlags = 78,          // {open, visible}
    Refused = 79,            // {code, msg, op}: a request the server would not carry out
    HandOver = 80,           // {addr, room, claim, op}: the room is on the server at addr; ask it there
    MatchEvent = 81,         // {code, data, mseq, turn}: an outcome of the room's match, from its referee
    IntentRefused = 82,      // {kind, reason}: the referee did not take the intent; nothing changed
    MatchState = 83,         // {mseq, state}: the whole match, answering a state intent
};

enum class ErrorCode : int {
    None = 0,
    NoMatch = 1,
    NameTaken = 2,
    NotFound = 3,
    Full = 4,
    Closed = 5,
    RateLimited = 6,
    BadRequest = 7,
    NotReady = 8,   // no hello yet, or not in the lobby / a room
    InRoom = 9,
    NickTaken = 10,
    TooLarge = 11,
    Unavailable = 12,  // the lobby shared by the room servers cannot be reached
};

const char* ErrorText(ErrorCode code);
bool IsClientOp(Op op);
bool IsServerOp(Op op);
const char* OpName(Op op);

struct Message {
    Op op = Op::Hello;
    nlohmann::json body = nlohmann::json::object();
};

enum class DecodeError { None, Empty, TooLarge, Version, UnknownOp, Body, TooDeep };

struct Decoded {
    Message message;
    DecodeError error = DecodeError::None;
    bool ok() const { return error == DecodeError::None; }
};

// Encodes a message; an empty result means the body is not a map or the message is past kMaxMessageBytes.
std::string Encode(const Message& message);
std::string Encode(Op op, const nlohmann::json& body);
// Never throws: anything malformed comes back with its error set. The body's structure is checked
// (every length within the packet, nesting at most kMaxNestingDepth) before anything is allocated for it.
Decoded Decode(const std::uint8_t* data, std::size_t size);
inline Decoded Decode(std::string_view bytes) { return Decode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()); }
const char* DecodeErrorText(DecodeError e);
// Walks one MessagePack value without allocating: None when it is well formed, ends exactly at
// `size` and nests at most `maxDepth` containers deep.
DecodeError CheckMsgpack(const std::uint8_t* data, std::size_t size, int maxDepth = kMaxNestingDepth);

// Field readers for decoded bodies: a missing or mistyped field gives the default.
std::string Str(const nlohmann::json& body, const char* key, const std::string& def = "");
long long Int(const nlohmann::json& body, const char* key, long long def = 0);
bool Bool(const nlohmann::json& body, const char* key, bool def = false);
const nlohmann::json& Obj(const nlohmann::json& body, const char* key);

}  // namespace parlor::rooms
