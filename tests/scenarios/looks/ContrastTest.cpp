// Every label a player can reach reads against what lies behind it.
#include <gtest/gtest.h>

#include "tests/scenarios/economy/EconomyDriver.h"
#include "tests/scenarios/looks/ContrastCheck.h"
#include "tests/scenarios/ludo/LudoDriver.h"
#include "tests/scenarios/ludo/LudoMatchDriver.h"
#include "tests/scenarios/snakes_ladder/SnakesLadderDriver.h"
#include "tests/scenarios/sudoku/SudokuDriver.h"
#include "tests/scenarios/tic_tac_toe/TicTacToeDriver.h"
#include "tests/scenarios/wickora/WickoraDriver.h"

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

    // The free-coins video while it plays.
    app.Ok("ads", {{"fill", true}, {"reward", true}, {"seconds", 3}});
    app.Ok("advance", {{"seconds", 6}});
    Tap(app, "BaseMenuController.OnFreeCoinsClicked");
    app.Ok("advance", {{"seconds", 1}});
    ASSERT_TRUE(app.Ok("find", {{"target", "HouseAd.Close"}})["active"].get<bool>());
    walk.Check("free-coins video");
    app.Ok("advance", {{"seconds", 8}});
    if (app.Ok("dialog")["shown"].get<bool>()) Tap(app, "DialogBox.ButtonClicked:1");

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
    // A second launch two hours on, so a finished match brings the rate-us prompt.
    app.Relaunch(2.1);
    app.Ok("ads", {{"fill", false}});
    app.Ok("step", {{"frames", 2}});
    Tap(app, "BaseMenuController.OnSnakeLadderClicked");
    app.Ok("wait", {{"for", {{"scene", "Snakes_Ladder"}}}, {"timeout", 10}});
    sl::WaitForScreen(app, "MainMenu", 5);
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
    app.Ok("advance", {{"seconds", 2.5}});
    walk.Check("rate us");
    Tap(app, "RateUs.Close");
    Tap(app, "WinScreen.OnBack");
    sl::WaitForScreen(app, "MainMenu", 5);

    // A stake above the balance: the low-balance notice.
    app.Ok("prefs.set", {{"key", "Coins"}, {"type", "int"}, {"value", 150}});
    sl::OpenModePanel(app, "Classic");
    Tap(app, "ModeSelScreen.IncrementEntryFee");
    Tap(app, "ModeSelScreen.OnAIMode");
    app.Ok("advance", {{"seconds", 0.5}});
    walk.Check("low-balance notice");
    Tap(app, "DialogBox.ButtonClicked:1");
    Tap(app, "ModeSelScreen.DecrementEntryFee");
    Tap(app, "ModeSelScreen.OnBack");

    sl::OpenModePanel(app, "Adder");
    Tap(app, "ModeSelScreen.OnAIMode");
    sl::WaitForScreen(app, "MultiplayerScreen", 2);
    app.Ok("advance", {{"seconds", 1}});
    walk.Check("snakes search");
    sl::WaitForScreen(app, "GamePlay", 15);
    walk.Check("snakes match against the computer");
    Tap(app, "GamePlay.OnPauseClicked");
    app.Ok("advance", {{"seconds", 0.5}});
    walk.Check("snakes pause of a staked match");
}

TEST(Contrast, WickoraScreens) {
    namespace wk = wickora_testing;
    AppHarness app;
    ContrastWalk walk(app);
    wk::OpenGame(app);
    walk.Check("wickora menu");
    Tap(app, "MainMenu.OnCrick100Instruction");
    app.Ok("advance", {{"seconds", 0.5}});
    walk.Check("wickora rules");
    Tap(app, "DialogBox.ButtonClicked:1");
    Tap(app, "MainMenu.OnShopClicked");
    wk::WaitForScreen(app, "Shop", 3);
    walk.Check("wickora shop");
    Tap(app, "Shop.OnSelectedPuck");
    walk.Check("wickora shop tokens");
    Tap(app, "Shop.OnBack");
    wk::WaitForScreen(app, "MainMenu", 3);

    Tap(app, "MainMenu.OnCrick100");
    wk::WaitForScreen(app, "Selection", 2);
    walk.Check("wickora online choice");
    Tap(app, "Selection.IncrementEntryFee");
    walk.Check("wickora online choice, stake raised");
    Tap(app, "Selection.OnPassNPlay");
    walk.Check("wickora pass-and-play choice");
    Tap(app, "Selection.OnOnline");
    Tap(app, "Selection.OnStart");
    wk::WaitForScreen(app, "MultiplayerScreen", 2);
    app.Ok("advance", {{"seconds", 1}});
    walk.Check("wickora search");
    wk::WaitForScreen(app, "GamePlay", 15);
    app.Ok("advance", {{"seconds", 1}});
    walk.Check("wickora match");
    Tap(app, "GamePlay.OnBack");
    app.Ok("advance", {{"seconds", 0.5}});
    walk.Check("wickora pause");
}

TEST(Contrast, TicTacToeScreens) {
    namespace ttt = tic_tac_toe_testing;
    AppHarness app;
    ContrastWalk walk(app);
    ttt::OpenGame(app);
    walk.Check("tic-tac-toe menu");
    Tap(app, "dropDownHandler");
    walk.Check("tic-tac-toe board sizes");
    app.Ok("select", {{"target", "dropDownHandler"}, {"option", "3X3"}});
    Tap(app, "Menu.OnPassAndPlay");
    app.Ok("advance", {{"seconds", 0.5}});
    walk.Check("tic-tac-toe names");
    Tap(app, "PassNPlay.OnContinue");
    ttt::WaitForScreen(app, "Gameplay", 2);
    app.Ok("step", {{"frames", 2}});
    walk.Check("tic-tac-toe rules card");
    Tap(app, "Gameplay.CloseBoardInfo");
    walk.Check("tic-tac-toe board");
    for (auto [r, c] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}) ttt::TapCell(app, r, c);
    walk.Check("tic-tac-toe marks");
    Tap(app, "Gameplay.OnPause");
    app.Ok("advance", {{"seconds", 0.5}});
    walk.Check("tic-tac-toe pause");
    app.Ok("back");
    app.Ok("advance", {{"seconds", 0.5}});
    ttt::TapCell(app, 0, 2);
    ttt::WaitForScreen(app, "WinScreen", 3);
    app.Ok("advance", {{"seconds", 0.5}});
    walk.Check("tic-tac-toe win");
    Tap(app, "WinScreen.PlayAgain");
    ttt::WaitForScreen(app, "Gameplay", 2);
    app.Ok("step", {{"frames", 2}});
    if (app.Ok("find", {{"target", "Gameplay.CloseBoardInfo"}})["active"].get<bool>()) Tap(app, "Gameplay.CloseBoardInfo");
    // X O X / X O O / O X X: nobody wins.
    for (auto [r, c] : std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 0}, {1, 2}, {2, 1}, {2, 0}, {2, 2}}) ttt::TapCell(app, r, c);
    ttt::WaitForScreen(app, "WinScreen", 3);
    app.Ok("advance", {{"seconds", 0.5}});
    walk.Check("tic-tac-toe draw");
    Tap(app, "WinScreen.OnBack");
    ttt::WaitForScreen(app, "Menu", 3);

    Tap(app, "Menu.OnVsComputer");
    app.Ok("advance", {{"seconds", 0.5}});
    walk.Check("tic-tac-toe levels");
    Tap(app, "VsComputer.OnLevel:Easy");
    ttt::WaitForScreen(app, "Gameplay", 2);
    app.Ok("step", {{"frames", 2}});
    Tap(app, "Gameplay.CloseBoardInfo");
    auto turn = [&](int r, int c, std::vector<int> draws) {
        app.Ok("random.queue", {{"ints", draws}});
        ttt::TapCell(app, r, c);
        app.Ok("advance", {{"seconds", 0.7}});
    };
    turn(0, 0, {3});
    turn(2, 2, {2});
    turn(0, 2, {1, 1});
    ttt::WaitForScreen(app, "WinScreen", 3);
    app.Ok("advance", {{"seconds", 0.5}});
    walk.Check("tic-tac-toe lost to the computer");
}

TEST(Contrast, SudokuScreens) {
    namespace su = sudoku_testing;
    AppHarness app;
    ContrastWalk walk(app);
    su::OpenGame(app);
    walk.Check("sudoku board");
    auto empty = su::EmptyCells(app);
    json board = su::Board(app);
    su::Enter(app, empty[0], su::WrongDigit(board, empty[0]));
    walk.Check("sudoku with a mistake");
    Tap(app, "GamePlay.OnPauseClicked");
    app.Ok("advance", {{"seconds", 0.5}});
    walk.Check("sudoku pause");
    Tap(app, "Pause.OnBack");
    app.Ok("advance", {{"seconds", 0.5}});
    Tap(app, "GamePlay.OnChangeBgClicked");
    app.Ok("advance", {{"seconds", 0.5}});
    walk.Check("sudoku backgrounds");
    for (int bg : {1, 2, 3, 0}) {
        if (bg != 1) {
            Tap(app, "GamePlay.OnChangeBgClicked");
            app.Ok("advance", {{"seconds", 0.5}});
        }
        Tap(app, "GamePlay.ChangeBg:" + std::to_string(bg));
        app.Ok("advance", {{"seconds", 0.5}});
        walk.Check("sudoku on background " + std::to_string(bg));
    }
    for (int i = 1; i <= 4; ++i) su::Enter(app, empty[static_cast<size_t>(i)], su::WrongDigit(board, empty[static_cast<size_t>(i)]));
    su::WaitForScreen(app, "GameOver", 3);
    app.Ok("advance", {{"seconds", 0.5}});
    walk.Check("sudoku game over");
}

TEST(Contrast, SudokuSolved) {
    namespace su = sudoku_testing;
    AppHarness app;
    ContrastWalk walk(app);
    su::OpenGame(app);
    json full = su::Board(app);
    for (const auto& p : su::EmptyCells(app)) su::Enter(app, p, su::Solution(full, p));
    su::WaitForScreen(app, "Win", 3);
    app.Ok("advance", {{"seconds", 0.5}});
    walk.Check("sudoku solved");
}

TEST(Contrast, LudoScreens) {
    AppHarness app(ludo_testing::Embedded());
    ContrastWalk walk(app);
    ludo_testing::OpenLudo(app);
    walk.Check("ludo menu");
    Tap(app, "InitMenuScript.ShowMasterInfo");
    app.Ok("step", {{"frames", 2}});
    walk.Check("ludo master rules");
    Tap(app, "MasterInfoPanel.OnArrowClicked");
    walk.Check("ludo master rules, second page");
    Tap(app, "MasterInfoPanel.OnClose");
    Tap(app, "InitMenuScript.ShowGameConfiguration:2");
    app.Ok("step", {{"frames", 2}});
    walk.Check("ludo private room configuration");
    Tap(app, "GameConfigrationController.ShowEnterCode");
    app.Ok("step", {{"frames", 2}});
    walk.Check("ludo room code");
    Tap(app, "EnterPrivateCodeDialogController.Close");
    app.Ok("back");
    app.Ok("step", {{"frames", 2}});
    // Redemption is the economy's screen, shown from the Ludo menu.
    Tap(app, "redeemselection.FirstOpen");
    app.Ok("step", {{"frames", 2}});
    walk.Check("redemption");
    app.Ok("back");
    app.Ok("step", {{"frames", 2}});

    Tap(app, "InitMenuScript.ShowGameConfiguration:0");
    Tap(app, "GameConfigrationController.ChangeGameMode:1");
    app.Ok("step", {{"frames", 2}});
    walk.Check("ludo configuration");
    Tap(app, "GameConfigrationController.startGame");
    app.Ok("advance", {{"seconds", 1}});
    walk.Check("ludo search");
    app.Ok("wait", {{"for", {{"screen", "Ludo:Gameplay"}}}, {"timeout", 15}});
    app.Ok("step", {{"frames", 2}});
    walk.Check("ludo match with its rules card");
    Tap(app, "GameSceneCanvas.OnMasterArrow");
    walk.Check("ludo match rules card, second page");
    Tap(app, "GameSceneCanvas.OnClose");
    app.Ok("advance", {{"seconds", 1}});
    walk.Check("ludo match");
    Tap(app, "GameGUIController.ShowHideChatWindow");
    walk.Check("ludo chat");
    Tap(app, "GameGUIController.ShowHideChatWindow");
    Tap(app, "GameGUIController.PauseGame");
    walk.Check("ludo pause");
    Tap(app, "GameGUIController.LeaveGame:pause");
    walk.Check("ludo leave dialog");
    Tap(app, "DialogBox.ButtonClicked:2");
}

TEST(Contrast, WickoraWin) {
    namespace wk = wickora_testing;
    AppHarness app;
    ContrastWalk walk(app);
    wk::OpenGame(app);
    wk::StartPassAndPlay(app, 100);
    const std::vector<int> to100 = wk::SafeRolls(100, 0, 100);
    ASSERT_FALSE(to100.empty());
    wk::PlayRolls(app, 0, to100, 4);
    wk::WaitForScreen(app, "WinScreen", 20);
    app.Ok("advance", {{"seconds", 1}});
    walk.Check("wickora win");
}

TEST(Contrast, LudoResults) {
    namespace lm = ludo_match_testing;
    AppHarness app;
    ContrastWalk walk(app);
    lm::OpenLudo(app);
    lm::StartBotMatch(app, 0, 0, 0, 3);
    lm::PlayToTheEnd(app, 40);
    app.Ok("advance", {{"seconds", 2}});
    ASSERT_TRUE(lm::Match(app)["FinishWindowActive"].get<bool>());
    walk.Check("ludo results");
}
