#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Settings.h"
#include "engine/log/Log.h"
#include "tests/support/TestFiles.h"

using engine::Settings;

namespace {
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::Clear();
        engine::Log::SetStderr(false);
        engine::Log::Take();
    }
    void TearDown() override {
        Settings::Clear();
        engine::Log::SetStderr(true);
    }
    std::string Load(const std::string& text) {
        std::ofstream(tmp_.path() / "settings.json") << text;
        std::string error;
        const bool ok = Settings::Load(tmp_.path() / "settings.json", error);
        EXPECT_EQ(ok, error.empty());
        return error;
    }
    std::vector<std::string> Warnings() {
        std::vector<std::string> out;
        for (auto& l : engine::Log::Take())
            if (l.level == engine::LogLevel::Warning) out.push_back(l.text);
        return out;
    }
    parlor::testing::TempDir tmp_;
};
}  // namespace

TEST_F(SettingsTest, AValueOfTheWrongTypeFallsBackToItsDefaultWithOneWarningNamingTheKey) {
    ASSERT_EQ(Load(R"({"smtp_port": "587", "quiet": 1, "game_title": 5, "http_low_speed_seconds": 20})"), "");
    EXPECT_EQ(Settings::GetInt("smtp_port", 587), 587);
    EXPECT_FALSE(Settings::GetBool("quiet", false));
    EXPECT_EQ(Settings::GetString("game_title", "Parlor"), "Parlor");
    EXPECT_EQ(Settings::GetDouble("http_low_speed_seconds", 1), 20);
    EXPECT_EQ(Settings::GetString("absent", "x"), "x");
    auto w = Warnings();
    ASSERT_EQ(w.size(), 3u) << "absent keys and right types say nothing";
    EXPECT_NE(w[0].find("'smtp_port' is string, expected a number"), std::string::npos) << w[0];
    EXPECT_NE(w[1].find("'quiet'"), std::string::npos) << w[1];
    EXPECT_NE(w[2].find("'game_title'"), std::string::npos) << w[2];
    Settings::GetInt("smtp_port", 587);
    EXPECT_TRUE(Warnings().empty()) << "a value read every frame is reported once";
}

TEST_F(SettingsTest, AFileThatIsNotJsonSaysSoAndOneThatIsNotAnObjectSaysThat) {
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {{"{\"quiet\": tru", "is not valid JSON"}, {"[1, 2]", "is not a JSON object"}};
    for (auto& c : cases) {
        Settings::Clear();
        std::string error = Load(c.text);
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
    }
}
