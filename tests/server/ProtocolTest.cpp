/*
 * Checks how room messages are turned into bytes and back. A message is a version byte, an op byte
 * and a MessagePack map. Bad input shows up as a DecodeError from Decode or as an empty string
 * from Encode, and the field readers answer a wrong type with a fallback.
 */
#include <gtest/gtest.h>

#include "server/protocol/Protocol.h"

using namespace parlor::rooms;
using nlohmann::json;

TEST(RoomProtocol, RoundTripKeepsOpAndBody) {
    json body = {{"code", 172}, {"sender", 3}, {"data", "1;2;6"}, {"nested", {{"m", "ClassicTwoPlayer100"}}}};
    std::string bytes = Encode(Op::Event, body);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[0]), kProtocolVersion);
    Decoded d = Decode(bytes);
    ASSERT_TRUE(d.ok());
    EXPECT_EQ(d.message.op, Op::Event);
    EXPECT_EQ(d.message.body, body);
}

TEST(RoomProtocol, MalformedInputIsReportedNeverThrown) {
    std::string good = Encode(Op::JoinLobby, json::object());
    std::string wrongVersion = good;
    wrongVersion[0] = static_cast<char>(kProtocolVersion + 1);
    std::string unknownOp = good;
    unknownOp[1] = static_cast<char>(200);
    std::string notAMap = std::string{static_cast<char>(kProtocolVersion), static_cast<char>(Op::Hello)};
    // Appends a valid MessagePack array after the two header bytes, so the body parses and fails
    // only for not being a map.
    json::to_msgpack(json::array({1, 2}), notAMap);
    std::string truncated = Encode(Op::Hello, {{"v", "1.4"}, {"user", "abc"}});
    truncated.resize(truncated.size() - 2);
    // One byte over the limit, with a correct version and op so that the size is what gets it
    // rejected.
    std::string huge(kMaxMessageBytes + 1, 'x');
    huge[0] = static_cast<char>(kProtocolVersion);
    huge[1] = static_cast<char>(Op::Hello);
    struct Case {
        const char* what;
        std::string bytes;
        DecodeError error;
    } cases[] = {
        {"empty", "", DecodeError::Empty},
        {"one byte", std::string(1, static_cast<char>(kProtocolVersion)), DecodeError::Empty},
        {"other version", wrongVersion, DecodeError::Version},
        {"unknown op", unknownOp, DecodeError::UnknownOp},
        {"body not a map", notAMap, DecodeError::Body},
        {"truncated body", truncated, DecodeError::Body},
        {"past 4 KiB", huge, DecodeError::TooLarge},
    };
    for (auto& c : cases) EXPECT_EQ(Decode(c.bytes).error, c.error) << c.what;
}

TEST(RoomProtocol, EncodeRefusesMessagesPastTheLimitAndNonMaps) {
    EXPECT_TRUE(Encode(Op::RaiseEvent, {{"data", std::string(kMaxMessageBytes, 'a')}}).empty());
    // The 64 bytes left free hold the header, the key and the length prefix; without that room the
    // text alone already fills the limit.
    EXPECT_FALSE(Encode(Op::RaiseEvent, {{"data", std::string(kMaxMessageBytes - 64, 'a')}}).empty());
    EXPECT_TRUE(Encode(Op::RaiseEvent, json::array()).empty());
}

TEST(RoomProtocol, FieldReadersFallBackOnMistypedFields) {
    // Each field holds a type its reader does not accept: "7" is not parsed into a number, for
    // example.
    json b = {{"s", 5}, {"i", "7"}, {"b", 1}, {"o", json::array()}};
    EXPECT_EQ(Str(b, "s", "d"), "d");
    EXPECT_EQ(Int(b, "i", -1), -1);
    EXPECT_TRUE(Bool(b, "b", true));
    EXPECT_TRUE(Obj(b, "o").empty());
    EXPECT_EQ(Int(b, "missing", 9), 9);
}
