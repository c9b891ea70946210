// Every label a player can reach reads against what lies behind it.
#include <gtest/gtest.h>

#include "tests/scenarios/economy/EconomyDriver.h"
#include "tests/scenarios/looks/ContrastCheck.h"
#include "tests/scenarios/snakes_ladder/SnakesLadderDriver.h"

using looks_testing::ContrastWalk;
using nlohmann::json;
using parlor::testing::AppHarness;

namespace {
void Tap(AppHarness& app, const std::string& target) { app.Ok("tap", {{"target", target}}); }
void WaitBase(AppHarness& app, const std::string& screen) { app.Ok("wait", {{"for", {{"screen", "Base:" + screen}}}, {"timeout", 3}}); }
}  // namespace

TEST(Contrast, ShellAndEconomyScreens) {
    AppHarness app;
    ContrastWalk walk(app);
    app.Ok("step", {{"frames", 2}});
    walk.Check("welcome offer");
    Tap(app, "BaseScreenManager.OnWelcomeOfferClose");
    WaitBase(app, "DailyRewards");
    walk.Check("daily rewards");
    app.Ok("back");
    WaitBase(app, "BaseMenu");
    walk.Check("main menu");

    Tap(app, "BaseMenuController.OnSettingsClick");
    app.Ok("advance", {{"seconds", 1}});
    walk.Check("settings");
    Tap(app, "SettingsScreen.OnCreditsClicked");
    WaitBase(app, "Credit");
    walk.Check("credits");
    app.Ok("back");
    WaitBase(app, "BaseMenu");

    economy_testing::Open(app, "BaseMenuController.OnProfileClick", "ProfileMenu");
    walk.Check("profile");
    Tap(app, "ProfileMenu.OnBack");
    WaitBase(app, "BaseMenu");

    economy_testing::Open(app, "BaseMenuController.OnBankClick", "Bank");
    walk.Check("bank help");
    Tap(app, "help/BankController.OnHelpClose");
    walk.Check("bank");
    Tap(app, "BankController.OnDashboardClick");
    walk.Check("bank: nothing invested");
    Tap(app, "DialogBox.ButtonClicked:1");
    Tap(app, "BankController.AddInvestment");
    app.Ok("advance", {{"seconds", 1}});
    walk.Check("bank: invest?");
    Tap(app, "DialogBox.ButtonClicked:1");
    app.Ok("advance", {{"seconds", 1}});
    if (app.Ok("dialog")["shown"].get<bool>()) {
        walk.Check("bank: invested");
        Tap(app, "DialogBox.ButtonClicked:1");
    }
    Tap(app, "BankController.OnDashboardClick");
    app.Ok("advance", {{"seconds", 1}});
    walk.Check("bank portfolio");
    Tap(app, "BankController.OnDashboardClose");
    Tap(app, "Bank.OnBack");
    WaitBase(app, "BaseMenu");

    economy_testing::Open(app, "BaseMenuController.OnSpinWheelClicked", "SpinWheel");
    walk.Check("spin wheel");
    Tap(app, "SpinWheel.OnSpin");
    app.Ok("advance", {{"seconds", 12}});
    walk.Check("spin wheel prize");
    Tap(app, "DialogBox.ButtonClicked:1");
    app.Ok("advance", {{"seconds", 1}});
    walk.Check("spin wheel locked");
    Tap(app, "SpinWheel.OnBack");
    WaitBase(app, "BaseMenu");

    economy_testing::Open(app, "BaseMenuController.OnDailyRewardClick", "DailyRewards");
    Tap(app, "DailyRewardsController.OnClaim:0");
    app.Ok("advance", {{"seconds", 1}});
    economy_testing::Open(app, "BaseMenuController.OnDailyRewardClick", "DailyRewards");
    walk.Check("daily rewards, one claimed");
    app.Ok("back");
    WaitBase(app, "BaseMenu");

    app.Ok("back");
    app.Ok("advance", {{"seconds", 0.5}});
    walk.Check("exit dialog");
    Tap(app, "DialogBox.ButtonClicked:1");
}

TEST(Contrast, SnakesAndLaddersScreens) {
    namespace sl = snakes_ladder_testing;
    AppHarness app;
    ContrastWalk walk(app);
    sl::OpenGame(app);
    walk.Check("snakes menu");
    Tap(app, "MainMenu.OnInfoClicked:0");
    app.Ok("advance", {{"seconds", 0.5}});
    walk.Check("snakes rules picture");
    Tap(app, "MainMenu.OnInfoClose");
    Tap(app, "MainMenu.OnShopClicked");
    sl::WaitForScreen(app, "Shop", 3);
    walk.Check("snakes shop");
    Tap(app, "Shop.OnSelectedPuck");
    walk.Check("snakes shop tokens");
    Tap(app, "Shop.OnBack");
    sl::WaitForScreen(app, "MainMenu", 3);

    sl::OpenModePanel(app, "Classic");
    app.Ok("advance", {{"seconds", 0.5}});
    walk.Check("snakes mode panel at the lowest stake");
    Tap(app, "ModeSelScreen.IncrementEntryFee");
    walk.Check("snakes mode panel");
    Tap(app, "ModeSelScreen.OnNormalMode");
    sl::WaitForScreen(app, "Selection", 2);
    walk.Check("snakes seats");
    Tap(app, "Selection.DefaultStart");
    sl::WaitForScreen(app, "GamePlay", 2);
    app.Ok("advance", {{"seconds", 0.5}});
    walk.Check("snakes local match with its rules card");
    app.Ok("advance", {{"seconds", 6}});
    walk.Check("snakes local match");
    Tap(app, "GamePlay.OnPauseClicked");
    app.Ok("advance", {{"seconds", 0.5}});
    walk.Check("snakes pause");
    Tap(app, "Pause.OnContinue");
    app.Ok("advance", {{"seconds", 0.5}});

    json level = sl::Level(app);
    int mine = 0, theirs = 0;
    for (int roll : sl::FastestRolls(level, 0)) {
        sl::WaitForTurn(app, 0);
        sl::Roll(app, roll);
        mine = sl::Landing(level, mine, roll);
        if (mine == 100) break;
        int slow = sl::SlowestRoll(level, theirs);
        theirs = sl::Landing(level, theirs, slow);
        sl::WaitForTurn(app, 1);
        sl::Roll(app, slow);
    }
    sl::WaitForScreen(app, "WinScreen", 10);
    app.Ok("advance", {{"seconds", 1}});
    walk.Check("snakes win screen");
    Tap(app, "WinScreen.OnBack");
    sl::WaitForScreen(app, "MainMenu", 5);

    sl::OpenModePanel(app, "Adder");
    sl::StartComputerMatch(app);
    walk.Check("snakes match against the computer");
    Tap(app, "GamePlay.OnPauseClicked");
    app.Ok("advance", {{"seconds", 0.5}});
    walk.Check("snakes pause of a staked match");
}
