#include <gtest/gtest.h>

#include <cstdlib>

#include "economy/redemption/RedemptionBuild.h"
#include "engine/ui/Build.h"
#include "tests/support/AppHarness.h"
#include "tests/support/TestSmtpServer.h"

using parlor::testing::AppHarness;
using parlor::testing::TestSmtpServer;
using json = nlohmann::json;

namespace {
// The app past its first start, with the redemption screen and its opening button on a canvas of
// their own, and the mailbox pointed at `server`.
class RedeemApp {
public:
    // Options runs before the app member is built, so the password is already in the environment
    // and the settings are complete when the app starts. The server must be started by then,
    // because its port goes into those settings.
    RedeemApp(const TestSmtpServer& server, bool trustServer) : app(Options(server, trustServer)) {
        app.PastFirstStart();
        auto canvas = engine::ui::CanvasRoot("RedeemCanvas", 5000);
        auto* screen = Project::Scripts::Redeem::BuildRedeemScreen(canvas);
        Project::Scripts::Redeem::BuildRedeemButton(canvas, screen);
        app.Ok("step");
    }
    // The environment belongs to the whole test process, so the variable is removed before another
    // test can inherit it.
    ~RedeemApp() { unsetenv("PARLOR_SMTP_PASSWORD"); }

    int Coins() { return app.Ok("state", {{"target", "PlayerData"}})["state"]["Coins"].get<int>(); }
    bool Shown(const std::string& target) { return app.Ok("find", {{"target", target}})["active"].get<bool>(); }
    // Opens the screen with a balance and chooses the first offer (50000 coins for $5).
    void ChooseFirstOffer(int coins) {
        // The balance is set before the offer is tapped, as that tap compares it with the cost.
        app.Ok("prefs.set", {{"key", "Coins"}, {"type", "int"}, {"value", coins}});
        app.Ok("tap", {{"target", "redeemselection.FirstOpen"}});
        app.Ok("tap", {{"target", "Redeem.redeemItem:0"}});
    }
    // Fills the form and submits it. An empty argument leaves its field untouched, which is how a
    // test submits an incomplete form.
    void FillPaytm(const std::string& number, const std::string& name, const std::string& email) {
        app.Ok("tap", {{"target", "redeemselection.selectPaytm"}});
        // The first element names std::pair so that the loop can work out the list's type; the
        // other two braces convert to it.
        for (auto& [field, text] : {std::pair{"Paytm/Number", number}, {"Paytm/Name", name}, {"Paytm/Email", email}})
            if (!text.empty()) app.Ok("type", {{"target", field}, {"text", text}});
        app.Ok("tap", {{"target", "PaytmRedeem.feedvalues"}});
    }

    AppHarness app;

private:
    static AppHarness::Options Options(const TestSmtpServer& server, bool trust) {
        setenv("PARLOR_SMTP_PASSWORD", "s3cret-pass", 1);
        AppHarness::Options o;
        o.settings = {"smtp_host=\"127.0.0.1\"", "smtp_port=" + std::to_string(server.port()), "smtp_user=\"redeem@parlor.test\"",
                      "game_title=\"Parlor\""};
        // The server's certificate is given as the CA file. Without this setting the app does not
        // accept the server and the delivery fails.
        if (trust) o.settings.push_back("smtp_ca_file=\"" + server.certificate().string() + "\"");
        return o;
    }
};
}  // namespace

TEST(RedemptionFlow, ABalanceEqualToTheCostIsRefusedAndOneCoinMoreIsAccepted) {
    TestSmtpServer server({});
    ASSERT_TRUE(server.started());
    RedeemApp r(server, true);
    // The balance must exceed the cost: 50000 against a cost of 50000 is refused, 50001 passes.
    r.ChooseFirstOffer(50000);
    EXPECT_TRUE(r.Shown("LessCoinsError"));
    EXPECT_FALSE(r.Shown("Selection"));
    r.app.Ok("tap", {{"target", "LessCoinsError/close.Onclick"}});
    EXPECT_FALSE(r.Shown("LessCoinsError"));

    r.ChooseFirstOffer(50001);
    EXPECT_TRUE(r.Shown("Selection"));
    EXPECT_FALSE(r.Shown("Coins"));
    EXPECT_EQ(r.app.Ok("state", {{"target", "PaytmRedeem"}})["state"]["selected_coins_cost"], "50000");
}

TEST(RedemptionFlow, ASentRequestMailsTheOperatorAndChargesTheCostOnceHoweverOftenSendIsTapped) {
    TestSmtpServer server({});
    ASSERT_TRUE(server.started());
    RedeemApp r(server, true);
    r.app.Ok("prefs.set", {{"key", "PlayerName"}, {"type", "string"}, {"value", "Player7"}});
    r.ChooseFirstOffer(60000);
    r.FillPaytm("9876543210", "", "asha@mail.example");
    EXPECT_TRUE(r.Shown("Paytm/detailserror")) << "an empty name sends nothing";
    EXPECT_TRUE(server.Mails().empty());
    r.app.Ok("tap", {{"target", "Paytm/detailserror/close.Onclick"}});

    r.app.Ok("type", {{"target", "Paytm/Name"}, {"text", "Asha Rao"}});
    r.app.Ok("tap", {{"target", "PaytmRedeem.feedvalues"}});
    r.app.Ok("wait", {{"for", {{"log", "SAVE: Coins"}}}, {"timeout", 20}});
    EXPECT_TRUE(r.Shown("Paytm/sucess"));
    EXPECT_EQ(r.Coins(), 10000);
    auto mails = server.Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_NE(mails[0].find("Subject: Paytm Redeem Requested for Parlor"), std::string::npos);
    EXPECT_NE(mails[0].find("Name :Asha Rao\r\nUsername :Player7\r\nPaytm Number :9876543210\r\nEmailID : asha@mail.example\r\n"
                            "Requested Amount : $5\r\nRedeemed Points : 50000"),
              std::string::npos)
        << mails[0];

    r.app.Ok("tap", {{"target", "PaytmRedeem.feedvalues"}});
    r.app.Ok("step", {{"frames", 30}});
    EXPECT_EQ(server.Mails().size(), 1u) << "the form is locked after a success";
    EXPECT_EQ(r.Coins(), 10000);
}

TEST(RedemptionFlow, TheBalanceIsCheckedAgainAtSendAndTheCostTakenWhenTheSendStarts) {
    TestSmtpServer server({});
    ASSERT_TRUE(server.started());
    RedeemApp r(server, true);
    r.ChooseFirstOffer(60000);
    r.app.Ok("prefs.set", {{"key", "Coins"}, {"type", "int"}, {"value", 50000}});  // spent elsewhere meanwhile
    r.FillPaytm("9876543210", "Asha Rao", "asha@mail.example");
    EXPECT_TRUE(r.Shown("LessCoinsError"));
    EXPECT_FALSE(r.app.Ok("state", {{"target", "PaytmRedeem"}})["state"]["sending"].get<bool>());
    EXPECT_EQ(r.Coins(), 50000) << "no overdraft, nothing clamped";
    r.app.Ok("tap", {{"target", "LessCoinsError/close.Onclick"}});

    r.app.Ok("prefs.set", {{"key", "Coins"}, {"type", "int"}, {"value", 50001}});
    r.app.Ok("tap", {{"target", "PaytmRedeem.feedvalues"}});
    EXPECT_EQ(r.Coins(), 1) << "taken as the send starts";
    EXPECT_EQ(r.app.Ok("prefs.get", {{"key", "Coins"}})["value"], 1);
    r.app.Ok("wait", {{"for", {{"log", "SAVE: Coins"}}}, {"timeout", 20}});
    EXPECT_EQ(r.Coins(), 1);
    EXPECT_EQ(server.Mails().size(), 1u);
}

TEST(RedemptionFlow, ARequestTheServerCannotTakeSafelyIsNotSentAndChargesNothing) {
    TestSmtpServer server({});
    ASSERT_TRUE(server.started());
    RedeemApp r(server, false);  // the server's certificate is not trusted
    r.ChooseFirstOffer(60000);
    r.FillPaytm("9876543210", "Asha Rao", "asha@mail.example");
    // Waits for the failure to be reported; an unchanged balance would prove nothing while the
    // attempt was still running.
    r.app.Ok("wait", {{"for", {{"log", "Redeem request not sent : "}}}, {"timeout", 20}});
    EXPECT_TRUE(r.Shown("Paytm/senderror"));
    EXPECT_FALSE(r.Shown("Paytm/sucess"));
    EXPECT_EQ(r.Coins(), 60000);
    EXPECT_TRUE(server.Mails().empty());
}
