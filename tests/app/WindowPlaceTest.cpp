#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Xvfb.h"

using namespace parlor::testing;

namespace {
nlohmann::json StoredPlace(const std::filesystem::path& db) {
    engine::PlayerPrefs::Open(db);
    auto j = nlohmann::json::parse(engine::PlayerPrefs::GetString("WindowGeometry"), nullptr, false);
    engine::PlayerPrefs::Close();
    return j;
}

// One launch of the real app in a window for a few frames (offline: no reachability check
// waits on the network); its exit code.
int Launch(const std::filesystem::path& dir) {
    ChildProcess app({BinPath("parlor"), "--data-dir", dir.string(), "--frames", "20", "--offline", "--set", "quiet=true"}, {false, 5});
    return app.Wait(60);
}
}  // namespace

TEST(WindowPlace, TheAppOpensWhereItClosedAndBringsAnOffScreenWindowBack) {
    XvfbDisplay x(1280, 1024);
    if (x.display().empty()) GTEST_SKIP() << "Xvfb could not start";
    ScopedEnv display("DISPLAY", x.display()), driver("SDL_VIDEODRIVER", "x11");
    TempDir tmp;
    // Under the address sanitizer the windowed app's exit reports what SDL and HarfBuzz keep
    // for the process's life; this test is about the window's place, so leaks are not checked.
    const char* asan = std::getenv("ASAN_OPTIONS");
    ScopedEnv leaks("ASAN_OPTIONS", std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0");
    const auto db = tmp.path() / "prefs.db";
    // A window that was last on a second display, now unplugged.
    engine::PlayerPrefs::Open(db);
    engine::PlayerPrefs::SetString("WindowGeometry", R"({"x":3000,"y":200,"width":450,"height":800,"fullscreen":false})");
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Close();

    ASSERT_EQ(Launch(tmp.path()), 0);
    const nlohmann::json back = {{"x", 415}, {"y", 112}, {"width", 450}, {"height", 800}, {"fullscreen", false}};
    EXPECT_EQ(StoredPlace(db), back) << "centred on the one display";
    ASSERT_EQ(Launch(tmp.path()), 0);
    EXPECT_EQ(StoredPlace(db), back) << "and kept there by the next launch";
}
