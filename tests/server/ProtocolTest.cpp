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
    json::to_msgpack(json::array({1, 2}), notAMap);
    std::string truncated = Encode(Op::Hello, {{"v", "1.4"}, {"user", "abc"}});
    truncated.resize(truncated.size() - 2);
    auto raw = [](std::string body) { return std::string{static_cast<char>(kProtocolVersion), static_cast<char>(Op::RaiseEvent)} + body; };
    // {"data": [[[...]]]}: the map is one level, so `levels` arrays make levels + 1.
    auto nested = [&](int levels) { return raw("\x81\xa4" "data" + std::string(static_cast<std::size_t>(levels), '\x91') + "\x01"); };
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
        {"nested past the cap", nested(kMaxNestingDepth), DecodeError::TooDeep},
        {"nested 3000 deep", nested(3000), DecodeError::TooDeep},
        {"array counting 4 billion values", raw("\x81\xa1" "d" "\xdd\xff\xff\xff\xff\x01"), DecodeError::Body},
        {"string longer than the packet", raw("\x81\xa1" "d" "\xdb\x00\x01\x00\x00" "abc"), DecodeError::Body},
        {"map key not text", raw("\x81\x01\x02"), DecodeError::Body},
        {"bytes after the body", raw("\x80\x01"), DecodeError::Body},
        {"never-used byte", raw("\x81\xa1" "d" "\xc1"), DecodeError::Body},
    };
    for (auto& c : cases) EXPECT_EQ(Decode(c.bytes).error, c.error) << c.what;
    Decoded deepest = Decode(nested(kMaxNestingDepth - 1));
    ASSERT_TRUE(deepest.ok()) << "nesting up to the cap is kept";
    EXPECT_EQ(Int(deepest.message.body, "missing"), 0);
}

TEST(RoomProtocol, TheStructureCheckAgreesWithTheParserOnEveryKindOfValue) {
    json body = {{"i", {0, 127, -1, -32, 200, -200, 70000, -70000, 5000000000LL, -5000000000LL}},
                 {"f", {1.5, -0.25}},
                 {"s", {"", std::string(31, 'a'), std::string(200, 'b'), std::string(70000 / 40, 'c')}},
                 {"b", {true, false, nullptr}},
                 {"bin", json::binary({1, 2, 3})},
                 {"ext", json::binary({1, 2, 3, 4}, 7)},
                 {"m", {{"k", {{"j", json::array({json::object()})}}}}}};
    std::string bytes = Encode(Op::Event, body);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(CheckMsgpack(reinterpret_cast<const std::uint8_t*>(bytes.data()) + 2, bytes.size() - 2), DecodeError::None);
    Decoded d = Decode(bytes);
    ASSERT_TRUE(d.ok());
    EXPECT_EQ(d.message.body, body);
    // Cut anywhere, the body is refused by the check, never by a parser exception.
    for (std::size_t cut = 3; cut < bytes.size(); cut += 7) EXPECT_EQ(Decode(bytes.substr(0, cut)).error, DecodeError::Body) << cut;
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
