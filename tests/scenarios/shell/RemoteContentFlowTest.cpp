#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "framework/remote/content/ContentCatalog.h"
#include "framework/remote/content/ContentSystem.h"
#include "tests/scenarios/snakes_ladder/SnakesLadderDriver.h"
#include "tests/support/AppHarness.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestHttpServer.h"

using parlor::testing::AppHarness;
using json = nlohmann::json;
namespace fs = std::filesystem;

namespace {
const char* kGames[] = {"Snakes_Ladder", "Wickora", "TicTacToe", "Sudoku"};

// A copy of the app's assets without one game's folder, as a build that does not ship that group.
fs::path AssetsWithout(const fs::path& dir, const std::string& folder) {
    // Without the variable the path is relative, so the tests must then run from the folder that
    // holds "assets".
    const fs::path source = std::getenv("PARLOR_TEST_ASSETS") ? std::getenv("PARLOR_TEST_ASSETS") : "assets";
    for (auto& entry : fs::directory_iterator(source))
        if (entry.path().filename() != folder) fs::copy(entry.path(), dir / entry.path().filename(), fs::copy_options::recursive);
    return dir;
}

fs::path ShippedAssets() { return std::getenv("PARLOR_TEST_ASSETS") ? std::getenv("PARLOR_TEST_ASSETS") : "assets"; }

// A content server hosting what parlor-content builds from the app's assets (or from `from`, a
// content update); each file answers after `delayMs`.
void ServeContent(TestHttpServer& server, int delayMs = 0, fs::path from = {}) {
    using namespace VQX::RemoteContent;
    if (from.empty()) from = ShippedAssets();
    std::string error;
    auto layout = GroupLayout::Load(ShippedAssets() / "config" / "content_groups.json", error);
    ASSERT_TRUE(layout) << error;
    auto catalog = BuildCatalog(*layout, from, error);
    ASSERT_TRUE(catalog) << error;
    const std::string location = "/Google/games.parlor.app/1.0";
    const std::string text = catalog->ToJson().dump();
    server.Route("GET", location + "/catalog.json", [text](const TestHttpRequest&) {
        TestHttpResponse r;
        r.body = text;
        return r;
    });
    for (auto& [key, group] : catalog->groups)
        for (auto& f : group.files) {
            const std::string bytes = parlor::testing::ReadFile(from / f.path);
            server.Route("GET", location + "/" + f.path, [bytes, delayMs](const TestHttpRequest&) {
                TestHttpResponse r;
                r.body = bytes;
                r.delayMs = delayMs;
                return r;
            });
        }
}

}  // namespace

TEST(RemoteContentFlow, TheShippedBuildHasEveryGameGroupAtStart) {
    AppHarness app;
    app.Ok("step", {{"frames", 2}});
    // Nothing is fetched, so no tile ever says it is downloading.
    for (int frame = 0; frame < 60; ++frame) {
        const json texts = app.Ok("texts")["texts"];
        // rfind with position 0 can match only at the start of the text, so npos means that the
        // text does not begin with "Downloading".
        for (auto& t : texts) EXPECT_EQ(t.get<std::string>().rfind("Downloading", 0), std::string::npos) << frame;
        app.Ok("step");
    }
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
    app.PastFirstStart();
    app.Ok("tap", {{"target", "BaseMenuController.OnSnakeLadderClicked"}});
    app.Ok("wait", {{"for", {{"dialog", true}}}, {"timeout", 10}});
    json d = app.Ok("dialog");
    EXPECT_EQ(d["title"], "Download Failed") << "the device is online: the game's download failed, not the connection";
    EXPECT_EQ(d["text"], "The game could not be downloaded right now. Please try again later.");
    app.Ok("tap", {{"target", "dialogBox/text:Okay"}});
    app.Ok("step", {{"frames", 5}});
    EXPECT_EQ(app.Ok("scene")["scene"], "Base");
    EXPECT_EQ(app.Ok("screens")["screens"]["Base"], "BaseMenu");
    EXPECT_NE(app.Ok("state", {{"target", "RemoteContent"}})["state"]["groups"]["Snakes_Ladder"]["state"], "Downloaded");
}

TEST(RemoteContentFlow, AGameNotShippedIsFetchedAndPlaysFromItsDownloadedCopy) {
    // Declared before the app, so it is destroyed after it and stays up for as long as the app may
    // send requests.
    TestHttpServer server;
    ServeContent(server);
    parlor::testing::TempDir assets;
    AssetsWithout(assets.path(), "snakes_ladder");
    AppHarness::Options o;
    o.settings = {"load_mode=remote", "content_url=\"" + server.Url("") + "\"", "assets_dir=\"" + assets.path().string() + "\""};
    AppHarness app(o);
    app.PastFirstStart();
    app.Ok("tap", {{"target", "BaseMenuController.OnSnakeLadderClicked"}});
    app.Ok("wait", {{"for", {{"scene", "Snakes_Ladder"}}}, {"timeout", 10}});
    app.Ok("wait", {{"for", {{"screen", "Snakes_Ladder:MainMenu"}}}, {"timeout", 5}});
    EXPECT_EQ(app.Ok("state", {{"target", "RemoteContent"}})["state"]["groups"]["Snakes_Ladder"]["state"], "Downloaded");
    // The download is kept under the app's data folder; the next check makes sure that the assets
    // folder was not filled in instead.
    EXPECT_TRUE(fs::exists(app.dataDir() / "content" / "snakes_ladder" / "boards" / "classic.json"));
    EXPECT_FALSE(fs::exists(assets.path() / "snakes_ladder"));
    // A scene that opened could still have failed to read its boards, which the log would tell.
    const json lines = app.Ok("log.take")["lines"];
    for (auto& line : lines)
        EXPECT_EQ(line["text"].get<std::string>().find("boards refused"), std::string::npos) << "the boards came from the download";
}

TEST(RemoteContentFlow, AGameWhoseContentIsStillArrivingSaysSoOnItsTile) {
    TestHttpServer server;
    // Each file answers 700 ms late, which keeps the group unfinished long enough for the label to
    // be seen.
    ServeContent(server, 700);
    parlor::testing::TempDir assets;
    AssetsWithout(assets.path(), "snakes_ladder");
    AppHarness::Options o;
    // No load_mode is set here and no tile is tapped: the download has to start by itself.
    o.settings = {"content_url=\"" + server.Url("") + "\"", "assets_dir=\"" + assets.path().string() + "\""};
    AppHarness app(o);
    app.PastFirstStart();
    // Both helpers ask the app anew at each call, so they can be used to poll.
    auto label = [&] { return app.Ok("find", {{"target", "snakeLadderButton/downloadProgress"}}); };
    auto group = [&] { return app.Ok("state", {{"target", "RemoteContent"}})["state"]["groups"]["Snakes_Ladder"]["state"]; };
    EXPECT_TRUE(label()["active"].get<bool>());
    // Here the match must be at position 0: the text starts with "Downloading " and goes on with
    // the progress.
    EXPECT_EQ(label()["text"].get<std::string>().rfind("Downloading ", 0), 0u) << label()["text"];
    // The files arrive in real time; the wait is bounded.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (group() != "Downloaded" && std::chrono::steady_clock::now() < until) app.Ok("step", {{"frames", 5}});
    // Two more frames let the tile take up the finished state before its label is read.
    app.Ok("step", {{"frames", 2}});
    EXPECT_EQ(group(), "Downloaded");
    EXPECT_FALSE(label()["active"].get<bool>()) << "the label goes once the group is here";
}

TEST(RemoteContentFlow, AStalledContentServerHoldsTheLoadingScreenTenSecondsAtMostWithOneCatalogueRequest) {
    TestHttpServer server;
    server.Route("GET", "/Google/games.parlor.app/1.0/catalog.json", [](const TestHttpRequest&) {
        TestHttpResponse r;
        r.delayMs = 60000;  // accepts the request and then says nothing
        return r;
    });
    parlor::testing::TempDir assets;
    AssetsWithout(assets.path(), "snakes_ladder");
    AppHarness::Options o;
    o.settings = {"load_mode=remote", "content_url=\"" + server.Url("") + "\"", "assets_dir=\"" + assets.path().string() + "\""};
    AppHarness app(o);
    app.PastFirstStart();
    app.Ok("tap", {{"target", "BaseMenuController.OnSnakeLadderClicked"}});
    EXPECT_TRUE(app.Ok("state", {{"target", "ContentManager"}})["state"]["loading"].get<bool>());
    const json waited = app.Ok("wait", {{"for", {{"dialog", true}}}, {"timeout", 15}});
    EXPECT_LE(waited["waited"].get<double>(), 10.2);
    json d = app.Ok("dialog");
    EXPECT_EQ(d["title"], "Download Failed");
    EXPECT_NE(d["text"].get<std::string>().find("could not be downloaded"), std::string::npos) << d;
    app.Ok("tap", {{"target", "dialogBox/text:Okay"}});
    app.Ok("step", {{"frames", 5}});
    EXPECT_EQ(app.Ok("scene")["scene"], "Base");
    EXPECT_EQ(app.Ok("screens")["screens"]["Base"], "BaseMenu");
    EXPECT_FALSE(app.Ok("state", {{"target", "ContentManager"}})["state"]["loading"].get<bool>());
    int catalogueRequests = 0;
    for (auto& r : server.Requests()) catalogueRequests += r.path.find("catalog.json") != std::string::npos;
    EXPECT_EQ(catalogueRequests, 1);
    EXPECT_EQ(VQX::RemoteContent::ContentSystem::Shared().catalogRequests(), 1)
        << "start-up, the group's retry and the loader share one request";
}

TEST(RemoteContentFlow, AGameDownloadedEarlierOpensOnALaunchThatCannotReachTheContentServer) {
    auto server = std::make_unique<TestHttpServer>();
    ServeContent(*server);
    parlor::testing::TempDir assets;
    AssetsWithout(assets.path(), "snakes_ladder");
    AppHarness::Options o;
    o.settings = {"load_mode=remote", "content_url=\"" + server->Url("") + "\"", "assets_dir=\"" + assets.path().string() + "\""};
    AppHarness app(o);
    app.PastFirstStart();
    app.Ok("tap", {{"target", "BaseMenuController.OnSnakeLadderClicked"}});
    app.Ok("wait", {{"for", {{"scene", "Snakes_Ladder"}}}, {"timeout", 10}});

    server.reset();  // the content server is gone for the next launch
    app.Relaunch();
    app.Ok("step", {{"frames", 2}});
    app.Ok("tap", {{"target", "BaseMenuController.OnSnakeLadderClicked"}});
    app.Ok("wait", {{"for", {{"scene", "Snakes_Ladder"}}}, {"timeout", 12}});
    app.Ok("wait", {{"for", {{"screen", "Snakes_Ladder:MainMenu"}}}, {"timeout", 5}});
    const json lines = app.Ok("log.take")["lines"];
    for (auto& line : lines)
        EXPECT_EQ(line["text"].get<std::string>().find("boards refused"), std::string::npos) << "the boards came from the cache";
}

TEST(RemoteContentFlow, AnUpdateWithItsOwnBoardIsWhatTheMatchPlaysAndAFailedLaterUpdateKeepsIt) {
    // The update changes one board file; the game's other files are the ones the app ships.
    parlor::testing::TempDir update;
    fs::copy(ShippedAssets(), update.path(), fs::copy_options::recursive);
    std::ofstream(update.path() / "snakes_ladder" / "boards" / "classic.json", std::ios::trunc)
        << R"({"gameType": 0, "boards": [{"name": "update-1", "ladders": [[2, 98]], "snakes": [[97, 3, 1]], "slides": []}]})";
    auto server = std::make_unique<TestHttpServer>();
    ServeContent(*server, 0, update.path());
    AppHarness::Options o;
    o.settings = {"load_mode=remote", "content_url=\"" + server->Url("") + "\""};
    AppHarness app(o);
    app.PastFirstStart();
    auto playedLadders = [&app] {
        app.Ok("tap", {{"target", "BaseMenuController.OnSnakeLadderClicked"}});
        app.Ok("wait", {{"for", {{"scene", "Snakes_Ladder"}}}, {"timeout", 12}});
        snakes_ladder_testing::WaitForScreen(app, "MainMenu", 5);
        snakes_ladder_testing::OpenModePanel(app, "Classic");
        snakes_ladder_testing::StartComputerMatch(app);
        return snakes_ladder_testing::Level(app)["ladders"];
    };
    EXPECT_EQ(playedLadders(), json::parse("[[2, 98]]")) << "right after the download, the match plays the downloaded board";

    // A newer update whose board never arrives whole: the last good download is still what plays.
    std::ofstream(update.path() / "snakes_ladder" / "boards" / "classic.json", std::ios::trunc)
        << R"({"gameType": 0, "boards": [{"name": "update-2", "ladders": [[4, 90]], "snakes": [], "slides": []}]})";
    ServeContent(*server, 0, update.path());
    server->Route("GET", "/Google/games.parlor.app/1.0/snakes_ladder/boards/classic.json", [](const TestHttpRequest&) {
        TestHttpResponse r;
        r.status = 503;
        return r;
    });
    app.Relaunch();
    app.Ok("step", {{"frames", 2}});
    EXPECT_EQ(playedLadders(), json::parse("[[2, 98]]"));
}
