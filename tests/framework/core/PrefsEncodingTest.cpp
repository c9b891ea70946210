/*
 * Checks how values that PlayerPrefs cannot hold directly are encoded. PrefsStoreX and
 * PrefsStoreData split a 64-bit number into two 32-bit integers under the suffixes _lowBits and
 * _highBits, and date times go the same way as ticks. Doubles and JSON are stored as text. Since
 * both classes share the layout for longs, one can read what the other wrote.
 */
#include <cstdint>
#include <limits>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/PrefsStoreData.h"
#include "framework/core/PrefsStoreX.h"
#include "tests/framework/core/FrameworkTestEnv.h"

namespace VQX::Core {
namespace {

using engine::PlayerPrefs;
using PrefsEncoding = Testing::FrameworkTest;

TEST_F(PrefsEncoding, LongsAreTwoHalvesAndReadBackUnchanged) {
    struct Case {
        int64_t value;
        int32_t low;
        int32_t high;
    };
    // The low half is the raw lower 32 bits, the high half the signed rest. For -5000000000 the
    // high half is -2, which is -8589934592, and the low bits add 3589934592, or 0xD5FA0E00.
    const Case cases[] = {
        {0, 0, 0},
        {(int64_t{1} << 32) + 7, 7, 1},
        {-1, -1, -1},
        {-5000000000LL, static_cast<int32_t>(0xD5FA0E00u), -2},
        {std::numeric_limits<int64_t>::max(), -1, std::numeric_limits<int32_t>::max()},
        {std::numeric_limits<int64_t>::min(), 0, std::numeric_limits<int32_t>::min()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        PrefsStoreX::SetLong("v", c.value);
        EXPECT_FALSE(PlayerPrefs::HasKey("v"));
        // 12345 matches no expected half, so a half that was not written would show.
        EXPECT_EQ(PlayerPrefs::GetInt("v_lowBits", 12345), c.low);
        EXPECT_EQ(PlayerPrefs::GetInt("v_highBits", 12345), c.high);
        EXPECT_EQ(PrefsStoreX::GetLong("v"), c.value);
        EXPECT_EQ(PrefsStoreData::Instance().GetLong("v", 3), c.value);
    }
}

TEST_F(PrefsEncoding, MissingHalvesTakeTheDefaultsHalves) {
    // The high half is 5 and the low half 9. Each missing half is filled from here on its own, so
    // a stored low half of 1 gives high 5 and low 1.
    const int64_t def = (int64_t{5} << 32) | 9;
    EXPECT_EQ(PrefsStoreX::GetLong("none", def), def);
    EXPECT_EQ(PrefsStoreX::GetLong("none"), 0);

    PlayerPrefs::SetInt("lowOnly_lowBits", 1);
    EXPECT_EQ(PrefsStoreX::GetLong("lowOnly", def), (int64_t{5} << 32) | 1);
    PlayerPrefs::SetInt("highOnly_highBits", 2);
    EXPECT_EQ(PrefsStoreX::GetLong("highOnly", def), (int64_t{2} << 32) | 9);
    EXPECT_EQ(PrefsStoreX::GetLong("highOnly"), int64_t{2} << 32);
}

TEST_F(PrefsEncoding, DateTimesAreStoredAsTicks) {
    auto when = engine::DateTime::FromParts(2026, 12, 22, 22, 46, 47);
    PrefsStoreX::SetDateTime("t", when);
    EXPECT_EQ(PrefsStoreX::GetLong("t"), when.ticks);
    EXPECT_EQ(PrefsStoreX::GetDateTime("t", engine::DateTime{}).ticks, when.ticks);
    EXPECT_EQ(PrefsStoreX::GetDateTime("absent", when).ticks, when.ticks);
}

TEST_F(PrefsEncoding, PrefsStoreDataEncodings) {
    auto& store = PrefsStoreData::Instance();
    struct BoolCase {
        int stored;
        bool expected;
    };
    // Only 1 reads as true. The default is true, so the false results for 0, 2 and -1 come from
    // the stored value.
    for (auto c : {BoolCase{1, true}, BoolCase{0, false}, BoolCase{2, false}, BoolCase{-1, false}}) {
        PlayerPrefs::SetInt("flag", c.stored);
        EXPECT_EQ(store.GetBool("flag", true), c.expected) << c.stored;
    }
    EXPECT_TRUE(store.GetBool("noflag", true));
    EXPECT_FALSE(store.GetBool("noflag", false));

    store.SetLong("small", -3);
    // A small negative number still needs its high half: -3 has all upper bits set, which reads as
    // -1. Without it the value would come back as a large positive number.
    EXPECT_EQ(PlayerPrefs::GetInt("small_highBits", 0), -1);
    EXPECT_EQ(store.GetLong("small", 0), -3);
    store.SetLong("pos", 40);
    // The default of 9 shows that the zero was really written.
    EXPECT_EQ(PlayerPrefs::GetInt("pos_highBits", 9), 0);

    store.SetDouble("d", 0.1);
    EXPECT_EQ(PlayerPrefs::GetString("d", ""), "0.1");
    EXPECT_EQ(store.GetDouble("d", 0), 0.1);
    PlayerPrefs::SetString("notnum", "abc");
    // Text that is no number is treated like a missing key.
    EXPECT_EQ(store.GetDouble("notnum", 4.5), 4.5);
    EXPECT_EQ(store.GetDouble("absent", 4.5), 4.5);

    store.SetJsonNode("j", nlohmann::json{{"a", 1}});
    EXPECT_EQ(PlayerPrefs::GetString("j", ""), R"({"a":1})");
    EXPECT_EQ(store.GetJsonNode("j", "null")["a"], 1);
    EXPECT_EQ(store.GetJsonNode("nothing", "[1]"), nlohmann::json::array({1}));
}

}  // namespace
}  // namespace VQX::Core
