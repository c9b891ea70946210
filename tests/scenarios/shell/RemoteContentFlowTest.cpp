#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/AppHarness.h"
#include "tests/support/TestFiles.h"

using parlor::testing::AppHarness;
using json = nlohmann::json;
namespace fs = std::filesystem;

namespace {
const char* kGames[] = {"Snakes_Ladder", "Wickora", "TicTacToe", "Sudoku"};

// A copy of the app's assets without one game's folder, as a build that does not ship that group.
fs::path AssetsWithout(const fs::path& dir, const std::string& folder) {
    const fs::path source = std::getenv("PARLOR_TEST_ASSETS") ? std::getenv("PARLOR_TEST_ASSETS") : "assets";
    for (auto& entry : fs::directory_iterator(source))
        if (entry.path().filename() != folder) fs::copy(entry.path(), dir / entry.path().filename(), fs::copy_options::recursive);
    return dir;
}

void PastFirstStart(AppHarness& app) {
    app.Ok("step", {{"frames", 2}});
    app.Ok("tap", {{"target", "BaseScreenManager.OnWelcomeOfferClose"}});
    app.Ok("wait", {{"for", {{"screen", "DailyRewards"}}}, {"timeout", 2}});
    app.Ok("back");
    app.Ok("wait", {{"for", {{"screen", "BaseMenu"}}}, {"timeout", 1}});
}
}  // namespace

TEST(RemoteContentFlow, TheShippedBuildHasEveryGameGroupAtStart) {
    AppHarness app;
    app.Ok("advance", {{"seconds", 1}});
    json state = app.Ok("state", {{"target", "RemoteContent"}})["state"];
    EXPECT_EQ(state["GameVersion"], "1.0");
    EXPECT_EQ(state["GameDataLocation"], "/Google/games.parlor.app/1.0");
    for (const char* key : kGames) {
        EXPECT_EQ(state["groups"][key]["state"], "Downloaded") << key;
        EXPECT_EQ(state["groups"][key]["downloadProgress"], 1) << key;
    }
    EXPECT_FALSE(state["groups"].contains("Ludo")) << "Ludo always loads from the app";
}

TEST(RemoteContentFlow, ARemoteLoadWithNoGoodCopyStaysInTheBaseAndSaysWhy) {
    parlor::testing::TempDir assets;
    AssetsWithout(assets.path(), "snakes_ladder");
    AppHarness::Options o;
    // Nothing listens on this port: the content server is out of reach.
    o.settings = {"load_mode=remote", "content_url=\"http://127.0.0.1:9\"", "assets_dir=\"" + assets.path().string() + "\""};
    AppHarness app(o);
    PastFirstStart(app);
    app.Ok("tap", {{"target", "BaseMenuController.OnSnakeLadderClicked"}});
    app.Ok("wait", {{"for", {{"dialog", true}}}, {"timeout", 10}});
    json d = app.Ok("dialog");
    EXPECT_EQ(d["title"], "Network Issue");
    EXPECT_EQ(d["text"], "Please check your internet connection");
    app.Ok("tap", {{"target", "dialogBox/text:Okay"}});
    app.Ok("step", {{"frames", 5}});
    EXPECT_EQ(app.Ok("scene")["scene"], "Base");
    EXPECT_EQ(app.Ok("screens")["screens"]["Base"], "BaseMenu");
    EXPECT_NE(app.Ok("state", {{"target", "RemoteContent"}})["state"]["groups"]["Snakes_Ladder"]["state"], "Downloaded");
}
