// In a four-player Ludo match the bar of buttons, the seat cards, their dice, the prize boxes and the
// board each keep their own place on the canvas: none lies over another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/automation/Targets.h"
#include "engine/ui/Layout.h"
#include "tests/scenarios/ludo/LudoMatchDriver.h"

using namespace ludo_match_testing;

namespace {
engine::Rect RectNamed(const std::string& name) {
    auto found = engine::Targets::Resolve(name);
    EXPECT_NE(found.object, nullptr) << name << ": " << found.error;
    return found.object ? engine::Layout::RectOf(found.object) : engine::Rect{};
}
bool Overlap(const engine::Rect& a, const engine::Rect& b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }
}  // namespace

TEST(LudoMatchLayout, TheButtonBarSeatCardsDicePrizesAndBoardNeverOverlap) {
    AppHarness app;
    app.Ok("prefs.set", {{"key", "PlayerName"}, {"type", "string"}, {"value", "MMMMMMMMMM"}});  // the widest name the profile keeps
    OpenLudo(app);
    StartBotMatch(app, 1, 0, 0, 3);
    std::vector<std::string> parts = {"pauseButton", "ChatButton", "TIPButtonObject", "firstPrizeObject", "SecondPrizeObject", "ludoBoard"};
    for (int v = 0; v < 4; ++v) {
        parts.push_back("playerPanel" + std::to_string(v));
        parts.push_back("dice" + std::to_string(v));
    }
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i + 1; j < parts.size(); ++j) EXPECT_FALSE(Overlap(RectNamed(parts[i]), RectNamed(parts[j]))) << parts[i] << " and " << parts[j];
    // Every part lies on the canvas.
    for (const auto& p : parts) {
        engine::Rect r = RectNamed(p);
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= 1080 && r.y + r.h <= 1920) << p << " at " << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
}
