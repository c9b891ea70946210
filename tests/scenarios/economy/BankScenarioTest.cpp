/*
 * Drives the bank screen through the running app: the help panel, the amount and term fields, the
 * refusals, and the life of an investment from purchase to payout. A fresh install holds 2500
 * coins, and the expected balances build on that. Investments are checked both on screen and in
 * the stored InvestmentLogs preference, and app relaunches and clock jumps stand in for waiting
 * days.
 */
#include <gtest/gtest.h>

#include "tests/scenarios/economy/EconomyDriver.h"

using namespace economy_testing;

namespace {
// Works on a first visit and on later ones: the help covers the bank only the first time, so it is
// closed only if it is showing.
void OpenBank(AppHarness& app) {
    Open(app, "BaseMenuController.OnBankClick", "Bank");
    if (State(app, "BankController")["helpShown"].get<bool>()) app.Ok("tap", {{"target", "help/BankController.OnHelpClose"}});
}

// Buys one investment and closes both dialogs, leaving the bank screen open. The amount must be
// one the bank accepts, since a refusal shows another text and the ASSERT then leaves this helper
// early, with that dialog still open.
void Invest(AppHarness& app, const std::string& amount, const std::string& days) {
    // Typing adds to what the field holds, so twelve backspaces first remove the proposed amount
    // or an earlier entry.
    app.Ok("type", {{"target", "principalTxt"}, {"text", std::string(12, '\b') + amount}});
    app.Ok("select", {{"target", "tenureSelect"}, {"option", days}});
    app.Ok("tap", {{"target", "BankController.AddInvestment"}});
    ASSERT_EQ(Dialog(app)["text"], "Are you sure you want to invest " + amount + " coins?");
    Answer(app, "Yes");
    app.Ok("step", {{"frames", 2}});
    json d = Dialog(app);
    EXPECT_EQ(d["title"], "Congratulations");
    EXPECT_EQ(d["text"], "Investment Successful");
    Answer(app, "OK");
}

// The preference is a string that itself holds JSON, hence the second parse. Call this only once
// something has been invested: before that the value is null and get<std::string>() throws.
json StoredLogs(AppHarness& app) { return json::parse(Pref(app, "InvestmentLogs").get<std::string>())["logs"]; }
}  // namespace

TEST(BankScenario, FirstVisitShowsTheHelpOnceAndProposesAThirdOfTheBalance) {
    AppHarness app;
    PastFirstStart(app);
    Open(app, "BaseMenuController.OnBankClick", "Bank");
    json s = State(app, "BankController");
    EXPECT_TRUE(s["helpShown"].get<bool>());
    EXPECT_EQ(Pref(app, "IsBankingInstructionShown"), "True");
    // The proposal is 750 of 2500 coins. One day at 5% gives 787.5, and the payout drops the
    // fraction.
    EXPECT_EQ(s["principal"], "750");
    EXPECT_EQ(s["interest"], "5%");
    EXPECT_EQ(s["total"], "787");
    app.Ok("tap", {{"target", "help/BankController.OnHelpClose"}});
    EXPECT_FALSE(State(app, "BankController")["helpShown"].get<bool>());

    app.Relaunch(1);
    app.Ok("step", {{"frames", 2}});
    Open(app, "BaseMenuController.OnBankClick", "Bank");
    EXPECT_FALSE(State(app, "BankController")["helpShown"].get<bool>()) << "the help is shown on the first visit only";
    app.Ok("tap", {{"target", "BankController.OnHelpClick"}});
    EXPECT_TRUE(State(app, "BankController")["helpShown"].get<bool>());
}

TEST(BankScenario, TheAmountFieldTakesDigitsAndThePayoutFollowsTheTerm) {
    AppHarness app;
    PastFirstStart(app);
    OpenBank(app);
    // Three backspaces clear the proposed "750"; the letter and the space are then dropped,
    // leaving 100.
    EXPECT_EQ(app.Ok("type", {{"target", "principalTxt"}, {"text", "\b\b\b1a0 0"}})["text"], "100");
    app.Ok("select", {{"target", "tenureSelect"}, {"option", "30"}});
    json s = State(app, "BankController");
    EXPECT_EQ(s["interest"], "15%");
    // The rate counts once per day, without compounding: 100 + 100 * 15% * 30 = 550.
    EXPECT_EQ(s["total"], "550");
    app.Ok("type", {{"target", "principalTxt"}, {"text", "\b\b\b4772186"}});
    EXPECT_EQ(State(app, "BankController")["total"], "-") << "no payout past the 32-bit bound";
}

TEST(BankScenario, RefusedAmountsMoveNoCoins) {
    AppHarness app;
    PastFirstStart(app);
    OpenBank(app);
    // The limits keep amount * rate * days within a signed 32-bit integer, whose maximum is
    // 2147483647. For 30 days at 15%, 4772185 * 450 = 2147483250 fits and one coin more gives
    // 2147483700. For one day at 5%, 429496729 * 5 = 2147483645 is the last that fits. Both
    // oversized amounts also exceed the balance, so these rows show that the limit is reported
    // before the lack of coins.
    struct Case {
        const char* amount;
        const char* days;
        const char* text;
    } cases[] = {
        {"99", "30", "Minimum requirement for investment is 100"},
        {"", "1", "Minimum requirement for investment is 100"},
        {"2501", "1", "Not Enough Coins"},
        {"4772186", "30", "The most you can invest for 30 days is 4772185 coins"},
        {"99999999999", "1", "The most you can invest for 1 day is 429496729 coins"},
    };
    for (const auto& c : cases) {
        app.Ok("type", {{"target", "principalTxt"}, {"text", std::string(12, '\b') + c.amount}});
        app.Ok("select", {{"target", "tenureSelect"}, {"option", c.days}});
        app.Ok("tap", {{"target", "BankController.AddInvestment"}});
        json d = Dialog(app);
        EXPECT_EQ(d["title"], "Bank") << c.amount;
        EXPECT_EQ(d["text"], c.text) << c.amount;
        EXPECT_EQ(d["buttons"], json::array({"OK"})) << c.amount;
        Answer(app, "OK");
    }
    // A valid amount declined at the confirmation must also leave the balance and the store
    // untouched.
    app.Ok("type", {{"target", "principalTxt"}, {"text", std::string(12, '\b') + "500"}});
    app.Ok("tap", {{"target", "BankController.AddInvestment"}});
    Answer(app, "No");
    app.Ok("step", {{"frames", 3}});
    EXPECT_FALSE(Dialog(app)["shown"].get<bool>());
    EXPECT_EQ(Coins(app), 2500);
    EXPECT_EQ(Pref(app, "InvestmentLogs"), nullptr) << "nothing was ever stored";
    app.Ok("tap", {{"target", "BankController.OnDashboardClick"}});
    EXPECT_EQ(Dialog(app)["text"], "Ohh!! You haven't invested anything? Start investing now and earn more.");
}

TEST(BankScenario, InvestmentsCountDownAndOnlyMaturedOnesArePaidOut) {
    AppHarness app;
    PastFirstStart(app);
    OpenBank(app);
    Invest(app, "1000", "1");
    // The coins are taken when the investment is made, and the label on screen must follow the
    // stored balance.
    EXPECT_EQ(Coins(app), 1500);
    EXPECT_EQ(app.Ok("find", {{"target", "coinsTxt"}})["text"], "1500");
    json logs = StoredLogs(app);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]["principal"], 1000);
    EXPECT_EQ(logs[0]["interest"], 5);
    EXPECT_EQ(logs[0]["total"], 1050);
    EXPECT_EQ(logs[0]["tenure"], 1);
    // rfind with position 0 tests for a prefix, so the minutes and seconds may vary between runs.
    EXPECT_EQ(logs[0]["startTime"].get<std::string>().rfind("12/22/2026 10:", 0), 0u) << logs[0];
    EXPECT_EQ(app.Ok("events.take")["events"].back()["name"], "OnBankInvestment");

    // A relaunch and a second investment keep the first, though the portfolio was never opened.
    app.Relaunch(2);
    app.Ok("step", {{"frames", 2}});
    OpenBank(app);
    Invest(app, "200", "3");
    ASSERT_EQ(StoredLogs(app).size(), 2u);

    // Relaunch(2) has already moved the clock two hours, so this brings the first investment to
    // one minute short of 24 hours.
    app.Ok("clock.advance", {{"seconds", 22 * 3600 - 60}});  // a minute before the first matures
    app.Ok("tap", {{"target", "BankController.OnDashboardClick"}});
    EXPECT_EQ(State(app, "BankController")["totalWithdrawalAmount"], 0);
    app.Ok("step", {{"frames", 2}});
    auto texts = app.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "00:00:00:59"), texts.end()) << "the first row counts down the last minute";
    app.Ok("tap", {{"target", "BankController.OnWithdrawClick"}});
    EXPECT_EQ(Dialog(app)["text"], "No withdrawal coins available. Try again later.");
    Answer(app, "OK");
    app.Ok("tap", {{"target", "BankController.OnDashboardClose"}});

    app.Ok("clock.advance", {{"seconds", 120}});
    app.Ok("tap", {{"target", "BankController.OnDashboardClick"}});
    EXPECT_EQ(State(app, "BankController")["totalWithdrawalAmount"], 1050);
    app.Ok("step", {{"frames", 2}});
    texts = app.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Available"), texts.end());
    app.Ok("tap", {{"target", "BankController.OnWithdrawClick"}});
    json d = Dialog(app);
    EXPECT_EQ(d["title"], "Congratulations");
    EXPECT_EQ(d["text"], "You received 1050 coins.");
    // 2500 less the 1000 and 200 invested leaves 1300; the matured one returns 1000 plus 5%.
    EXPECT_EQ(Coins(app), 1300 + 1050);
    Answer(app, "OK");
    EXPECT_FALSE(State(app, "BankController")["portfolioShown"].get<bool>());
    logs = StoredLogs(app);
    ASSERT_EQ(logs.size(), 1u) << "the three-day investment stays open";
    EXPECT_EQ(logs[0]["principal"], 200);
    EXPECT_EQ(app.Ok("find", {{"target", "coinsTxt"}})["text"], "2350");
}
