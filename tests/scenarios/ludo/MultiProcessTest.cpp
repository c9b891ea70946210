#include <gtest/gtest.h>

#include <regex>

#include "tests/support/ChildProcess.h"
#include "tests/support/TestFiles.h"

using parlor::testing::BinPath;
using parlor::testing::ChildProcess;
using nlohmann::json;

namespace {

struct RoomServerProcess {
    ChildProcess proc;
    std::string address;
    RoomServerProcess() : proc({BinPath("parlor-roomd"), "--host", "127.0.0.1", "--port", "0"}) {
        std::string line;
        // Ready once the port is bound, which it says in one line.
        if (proc.ReadLine(line, 10)) {
            std::smatch m;
            if (std::regex_search(line, m, std::regex("listening on (127\\.0\\.0\\.1:[0-9]+)"))) address = m[1];
        }
    }
};

struct App {
    std::filesystem::path dir;
    ChildProcess proc;
    App(const std::filesystem::path& d, const std::string& server, int seed)
        : dir(d),
          proc({BinPath("parlor"), "--automation", "--data-dir", d.string(), "--seed", std::to_string(seed), "--set",
                "room_server=" + server, "--set", "quiet=true"}) {}
    json Ok(const std::string& cmd, json args = json::object()) {
        json r = proc.Do(cmd, std::move(args));
        EXPECT_TRUE(r.value("ok", false)) << cmd << " -> " << r.dump();
        return r;
    }
    json Rooms() { return Ok("state", {{"target", "OnlineRoomManager"}})["state"]; }
    std::string Screen() { return Ok("screens")["screens"].value("Ludo", ""); }
    void OpenLudo() {
        Ok("step", {{"frames", 2}});
        Ok("tap", {{"target", "BaseScreenManager.OnWelcomeOfferClose"}});
        Ok("wait", {{"for", {{"screen", "Base:DailyRewards"}}}, {"timeout", 3}});
        Ok("back");
        Ok("wait", {{"for", {{"screen", "Base:BaseMenu"}}}, {"timeout", 3}});
        Ok("tap", {{"target", "BaseMenuController.OnLudoClicked"}});
        Ok("wait", {{"for", {{"screen", "Ludo:MainMenu"}}}, {"timeout", 10}});
    }
};

// Steps every app a little at a time until `done` holds, at most `rounds` rounds.
bool Together(std::vector<App*> apps, const std::function<bool()>& done, int rounds = 400) {
    for (int i = 0; i < rounds; ++i) {
        if (done()) return true;
        for (auto* a : apps) a->Ok("step", {{"frames", 3}});
    }
    return done();
}

}  // namespace

TEST(LudoMultiProcess, TwoAppsMeetInOneRoomOfARealServer) {
    RoomServerProcess server;
    ASSERT_FALSE(server.address.empty()) << "parlor-roomd did not start";
    parlor::testing::TempDir da, db;
    App a(da.path(), server.address, 11), b(db.path(), server.address, 12);
    a.OpenLudo();
    b.OpenLudo();
    for (App* app : {&a, &b}) {
        app->Ok("tap", {{"target", "InitMenuScript.ShowGameConfiguration:0"}});
        app->Ok("tap", {{"target", "GameConfigrationController.IncreaseBid"}});  // 200
    }
    a.Ok("tap", {{"target", "GameConfigrationController.startGame"}});
    ASSERT_TRUE(Together({&a}, [&] { return a.Rooms()["inRoom"].get<bool>(); }));
    b.Ok("tap", {{"target", "GameConfigrationController.startGame"}});
    ASSERT_TRUE(Together({&a, &b}, [&] { return a.Screen() == "Gameplay" && b.Screen() == "Gameplay"; }));
    json ma = a.Rooms()["GameManager"], mb = b.Rooms()["GameManager"];
    EXPECT_EQ(a.Rooms()["roomname"], b.Rooms()["roomname"]) << "one room";
    EXPECT_EQ(ma["roomOwner"], true);
    EXPECT_EQ(mb["roomOwner"], false);
    EXPECT_EQ(ma["botDiceValues"], mb["botDiceValues"]) << "both replay the creator's bot script";
    EXPECT_EQ(ma["firstPlayerInGame"], mb["firstPlayerInGame"]);
    EXPECT_FALSE(ma["opponentsIDs"][0].get<std::string>().empty());
    EXPECT_EQ(ma["opponentsIDs"][0].get<std::string>().rfind("_BOT", 0), std::string::npos) << "a person, not a bot";
    a.Ok("quit");
    b.Ok("quit");
    EXPECT_EQ(a.proc.Wait(10), 0);
    EXPECT_EQ(b.proc.Wait(10), 0);
}

TEST(LudoMultiProcess, InjectedForgeriesAndMalformedPacketsChangeNothing) {
    RoomServerProcess server;
    ASSERT_FALSE(server.address.empty());
    parlor::testing::TempDir da;
    App a(da.path(), server.address, 21);
    a.OpenLudo();
    a.Ok("tap", {{"target", "InitMenuScript.ShowGameConfiguration:1"}});
    a.Ok("tap", {{"target", "GameConfigrationController.startGame"}});
    ASSERT_TRUE(Together({&a}, [&] { return a.Rooms()["inRoom"].get<bool>(); }));
    // A member that is not master claims the start and the bots, with junk packets besides.
    ChildProcess inject({BinPath("parlor-inject"), "--server", server.address, "--nick", "mallory", "--random", R"({"m":"ClassicFourPlayer100"})",
                         "--event", "174:null", "--event", "173:null", "--event", "179:0", "--event", "179:0", "--raw", "01ff00", "--raw",
                         "0105c1", "--raw", "7777", "--linger", "1"});
    ASSERT_TRUE(Together({&a}, [&] { return a.Rooms()["roomPlayers"] == 2; }, 200));
    EXPECT_EQ(inject.Wait(15), 0) << "the tool joined and sent everything";
    a.Ok("step", {{"frames", 10}});
    EXPECT_EQ(a.Screen(), "MainMenu") << "a forged start from a member is ignored";
    EXPECT_EQ(a.Rooms()["GameManager"]["readyPlayersCount"], 2) << "one member is ready once";
    // The server lives on: the app's bots still come after the member left, and the match starts.
    ASSERT_TRUE(Together({&a}, [&] { return a.Screen() == "Gameplay"; }, 600));
}
