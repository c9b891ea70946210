// The shell's dialog box as a player sees it: where its buttons sit and what their colours say.
#include <gtest/gtest.h>

#include "shell/BaseScene.h"
#include "tests/scenarios/economy/EconomyDriver.h"

using namespace economy_testing;

namespace {
struct Seen {
    std::string caption;
    float x;
    unsigned rgb;
};
Seen Button(AppHarness& app, int n) {
    json f = app.Ok("find", {{"target", "DialogBox.ButtonClicked:" + std::to_string(n)}});
    auto c = f["color"];
    unsigned rgb = (static_cast<unsigned>(std::lround(c[0].get<double>() * 255)) << 16) |
                   (static_cast<unsigned>(std::lround(c[1].get<double>() * 255)) << 8) | static_cast<unsigned>(std::lround(c[2].get<double>() * 255));
    return {f["text"].get<std::string>(), f["position"][0].get<float>(), rgb};
}
bool Active(AppHarness& app, int n) { return app.Ok("find", {{"target", "DialogBox.ButtonClicked:" + std::to_string(n)}})["active"].get<bool>(); }
constexpr unsigned kGoAhead = Project::Scripts::Base::Palette::kDanger;
constexpr unsigned kKeep = Project::Scripts::Base::Palette::kPrimary;
}  // namespace

TEST(DialogLook, ButtonsKeepTheirOrderAreColouredByWhatTheyDoAndALoneButtonIsCentred) {
    AppHarness app;
    PastFirstStart(app);

    // Exit: "No" first (stays), "Yes" second (quits).
    app.Ok("back");
    app.Ok("step", {{"frames", 2}});
    Seen no = Button(app, 1), yes = Button(app, 2);
    EXPECT_EQ(no.caption, "No");
    EXPECT_EQ(yes.caption, "Yes");
    EXPECT_EQ(no.rgb, kKeep);
    EXPECT_EQ(yes.rgb, kGoAhead);
    EXPECT_LT(no.x, 540);
    EXPECT_GT(yes.x, 540);
    Answer(app, "No");

    // Investing: "Yes" first (spends), "No" second; the same colours by what they do.
    Open(app, "BaseMenuController.OnBankClick", "Bank");
    app.Ok("tap", {{"target", "help/BankController.OnHelpClose"}});
    app.Ok("tap", {{"target", "BankController.AddInvestment"}});
    app.Ok("step", {{"frames", 2}});
    Seen invest = Button(app, 1), keep = Button(app, 2);
    EXPECT_EQ(invest.caption, "Yes");
    EXPECT_EQ(keep.caption, "No");
    EXPECT_EQ(invest.rgb, kGoAhead);
    EXPECT_EQ(keep.rgb, kKeep);
    EXPECT_LT(invest.x, 540);
    Answer(app, "No");

    // One button: in the middle, and the second is gone.
    app.Ok("tap", {{"target", "BankController.OnDashboardClick"}});
    app.Ok("step", {{"frames", 2}});
    Seen ok = Button(app, 1);
    EXPECT_EQ(ok.caption, "OK");
    EXPECT_NEAR(ok.x, 540, 1);
    EXPECT_EQ(ok.rgb, kKeep);
    EXPECT_FALSE(Active(app, 2));
    Answer(app, "OK");

    // A two-button dialog after it has its pair back in place.
    app.Ok("tap", {{"target", "BankController.AddInvestment"}});
    app.Ok("step", {{"frames", 2}});
    EXPECT_LT(Button(app, 1).x, 540);
    EXPECT_TRUE(Active(app, 2));
}
