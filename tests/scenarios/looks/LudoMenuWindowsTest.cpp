// The Ludo menu's windows lie over all of its buttons, the Redeem button included.
#include <gtest/gtest.h>

#include "tests/scenarios/ludo/LudoDriver.h"

using namespace ludo_testing;

TEST(LudoMenuWindows, EveryWindowCoversTheRedeemButton) {
    AppHarness app(Embedded());
    OpenLudo(app);
    ASSERT_TRUE(app.Do("find", {{"target", "redeemselection.FirstOpen"}})["found"].get<bool>());
    const char* openers[] = {"InitMenuScript.ShowMasterInfo", "InitMenuScript.ShowGameConfiguration:0"};
    for (const char* open : openers) {
        SCOPED_TRACE(open);
        app.Ok("tap", {{"target", open}});
        app.Ok("step", {{"frames", 2}});
        json tap = app.Do("tap", {{"target", "redeemselection.FirstOpen"}});
        EXPECT_FALSE(tap["ok"].get<bool>()) << "the window lies over the Redeem button";
        EXPECT_NE(tap.value("error", "").find("covered"), std::string::npos) << tap.dump();
        app.Ok("back");
        app.Ok("step", {{"frames", 2}});
    }
    // With the card open, its own ">" takes the tap.
    app.Ok("tap", {{"target", "InitMenuScript.ShowMasterInfo"}});
    app.Ok("tap", {{"target", "MasterInfoPanel.OnArrowClicked"}});
}
