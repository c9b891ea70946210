/*
 * Checks the wheel's arithmetic without showing a wheel: where a spin ends for a given sector, how
 * the rotation moves over time, what the sector pays and how the lock countdown reads. The angles
 * form a chain, from FinalAngle through StopAngle to ResultAt, and the first test follows it for
 * each sector. The last one holds the wheel's data file against the same results.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "economy/spin_wheel/SpinRules.h"
#include "economy/spin_wheel/SpinWheel.h"

using namespace Project::Scripts::Economy;
namespace Rules = Project::Scripts::Economy::SpinRules;
using Rules::Kind;

TEST(SpinRules, EachSectorStopsAtItsRotationAndGrantsItsResult) {
    // Listed by sector index, so the order matters.
    const Rules::Result expected[] = {{Kind::Coins, 100}, {Kind::Coins, 500}, {Kind::Coins, 100}, {Kind::Coins, 50},
                                      {Kind::Coins, 300}, {Kind::Nothing, 0}, {Kind::Coins, 200}, {Kind::ExtraSpin, 0}};
    for (int k = 0; k < Rules::kSectorCount; ++k) {
        // Five full turns of 360 degrees come before the sector's own 45-degree step. Sector 3
        // ends at -1935, which StopAngle brings back to -135.
        float final = Rules::FinalAngle(k);
        EXPECT_FLOAT_EQ(final, -(45.f * static_cast<float>(k) + 1800.f)) << k;
        float stop = Rules::StopAngle(final);
        EXPECT_FLOAT_EQ(stop, -45.f * static_cast<float>(k)) << k;
        EXPECT_EQ(Rules::ResultAt(static_cast<int>(stop)), expected[k]) << k;
    }
}

TEST(SpinRules, TheWheelStartsAndEndsAtRest) {
    EXPECT_FLOAT_EQ(Rules::Ease(0), 0);
    EXPECT_FLOAT_EQ(Rules::Ease(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Rules::Ease(1), 1);
    EXPECT_FLOAT_EQ(Rules::Ease(1.2f), 1) << "clamped past the end";
    // Starts from sector 1's angle rather than from 0, so landing exactly must not depend on where
    // the wheel stood before.
    EXPECT_FLOAT_EQ(Rules::RotationAt(-45, Rules::FinalAngle(3), Rules::kSpinSeconds), Rules::FinalAngle(3)) << "the last frame lands exactly";
    // Slow at both ends: the first and last tenth of a second turn far less than the middle one.
    float start = Rules::RotationAt(0, -1800, 0.1f), mid = Rules::RotationAt(0, -1800, 2.05f) - Rules::RotationAt(0, -1800, 1.95f);
    float end = Rules::RotationAt(0, -1800, 4) - Rules::RotationAt(0, -1800, 3.9f);
    // The three windows are equally long, so the angles turned compare as speeds. The middle one
    // is centred on second 2, halfway through.
    EXPECT_LT(std::abs(start), std::abs(mid) / 20);
    EXPECT_LT(std::abs(end), std::abs(mid) / 20);
}

TEST(SpinRules, LockCountdownShowsHoursMinutesAndSeconds) {
    EXPECT_EQ(Rules::FormatRemaining(Rules::kLock), "03:00:00");
    // The half second is dropped, not rounded up.
    EXPECT_EQ(Rules::FormatRemaining(engine::TimeSpan::FromSeconds(2 * 3600 + 5 * 60 + 9.5)), "02:05:09");
    EXPECT_EQ(Rules::FormatRemaining(engine::TimeSpan::FromSeconds(1)), "00:00:01");
}

TEST(SpinWheelData, TheWheelsPictureShowsEachSectorsResult) {
    std::ifstream in(std::string(std::getenv("PARLOR_TEST_ASSETS")) + "/economy/spin_wheel.json");
    ASSERT_TRUE(in);
    std::string error;
    auto sectors = ParseWheelSectors(nlohmann::json::parse(in), error);
    ASSERT_TRUE(sectors) << error;
    // The labels live in the data file and the payouts in the rules, so a change to one needs the
    // same change in the other.
    for (int k = 0; k < Rules::kSectorCount; ++k)
        EXPECT_EQ((*sectors)[static_cast<size_t>(k)].label, Rules::Label(Rules::ResultAt(-45 * k))) << "sector " << k;
    // The second list has the right count of eight and is refused for what its entries contain.
    for (const char* bad : {R"({"sectors":[]})", R"({"sectors":[{"label":"1","color":"red"},{},{},{},{},{},{},{}]})"})
        EXPECT_FALSE(ParseWheelSectors(nlohmann::json::parse(bad), error)) << bad;
}
