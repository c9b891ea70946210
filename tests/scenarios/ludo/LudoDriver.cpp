/*
 * Takes a fresh app to the Ludo menu and on into a search, and reads its state as JSON. OpenLudo
 * comes first, as Configure needs the menu it leaves open. Configure returns without waiting for a
 * room, so callers wait for that themselves.
 */
#include "tests/scenarios/ludo/LudoDriver.h"

#include <gtest/gtest.h>

namespace ludo_testing {

AppHarness::Options Embedded() {
    AppHarness::Options o;
    o.settings = {"room_server="};
    return o;
}

void OpenLudo(AppHarness& app) {
    app.Ok("step", {{"frames", 2}});
    app.Ok("tap", {{"target", "BaseScreenManager.OnWelcomeOfferClose"}});
    app.Ok("wait", {{"for", {{"screen", "Base:DailyRewards"}}}, {"timeout", 3}});
    app.Ok("back");
    app.Ok("wait", {{"for", {{"screen", "Base:BaseMenu"}}}, {"timeout", 3}});
    app.Ok("tap", {{"target", "BaseMenuController.OnLudoClicked"}});
    app.Ok("wait", {{"for", {{"screen", "Ludo:MainMenu"}}}, {"timeout", 10}});
    app.Ok("step", {{"frames", 2}});
}

json Rooms(AppHarness& app) { return app.Ok("state", {{"target", "OnlineRoomManager"}})["state"]; }
// Match state as the room manager reports it; the function of the same name in ludo_match_testing
// reads GameGUIController instead.
json Match(AppHarness& app) { return Rooms(app)["GameManager"]; }
std::string LudoScreen(AppHarness& app) { return app.Ok("screens")["screens"].value("Ludo", ""); }

void Configure(AppHarness& app, int entry) {
    app.Ok("tap", {{"target", "InitMenuScript.ShowGameConfiguration:" + std::to_string(entry)}});
    app.Ok("tap", {{"target", "GameConfigrationController.startGame"}});
}

bool StepUntil(AppHarness& app, const std::function<bool()>& done, double seconds) {
    // A frame counts as 1/60 second: 0.5 seconds give 30 frames, with one last check after them.
    for (int frames = 0; frames < static_cast<int>(seconds * 60); ++frames) {
        if (done()) return true;
        app.Ok("step");
    }
    return done();
}

}  // namespace ludo_testing
