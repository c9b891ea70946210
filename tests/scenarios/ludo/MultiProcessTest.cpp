#include <gtest/gtest.h>

#include <regex>

#include "tests/support/ChildProcess.h"
#include "tests/support/RoomApp.h"
#include "tests/support/TestFiles.h"

using parlor::testing::BinPath;
using parlor::testing::ChildProcess;
using nlohmann::json;

namespace {

// Port 0 makes the system pick a free port, so runs side by side do not collide, and the port
// really bound is read from the server's output. The address stays empty when no line comes in
// time or the line does not match, so a test has to assert that it is filled before using it.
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

using App = parlor::testing::RoomApp;

bool Together(std::vector<App*> apps, const std::function<bool()>& done, int rounds = 400) {
    return parlor::testing::Together(std::move(apps), done, rounds);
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
    EXPECT_EQ(ma["firstPlayerInGame"], mb["firstPlayerInGame"]);
    // The referee has the match: both are told the same first turn.
    ASSERT_TRUE(Together({&a, &b}, [&] {
        return a.Ok("state", {{"target", "GameGUIController"}})["state"]["AllPlayersReady"].get<bool>() &&
               b.Ok("state", {{"target", "GameGUIController"}})["state"]["AllPlayersReady"].get<bool>();
    }));
    EXPECT_EQ(a.Ok("state", {{"target", "GameGUIController"}})["state"]["turn"], b.Ok("state", {{"target", "GameGUIController"}})["state"]["turn"]);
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
    // The second player is looked for before waiting for the tool to exit, because the tool stays
    // in the room only for a while and the count of 2 would be gone afterwards.
    ASSERT_TRUE(Together({&a}, [&] { return a.Rooms()["roomPlayers"] == 2; }, 200));
    EXPECT_EQ(inject.Wait(15), 0) << "the tool joined and sent everything";
    // Ten frames give the app time to handle what was injected, so the checks below do not pass
    // merely because nothing was processed yet.
    a.Ok("step", {{"frames", 10}});
    EXPECT_EQ(a.Screen(), "MainMenu") << "a forged start from a member is ignored";
    // Event 179 was sent twice. The app itself and the one member make 2, while counting every
    // event would give 3.
    EXPECT_EQ(a.Rooms()["GameManager"]["readyPlayersCount"], 2) << "one member is ready once";
    // The server lives on: the app's bots still come after the member left, and the match starts.
    ASSERT_TRUE(Together({&a}, [&] { return a.Screen() == "Gameplay"; }, 600));
}
