// A chosen tab shows itself chosen: filled with its colour, not drawn as a disabled control.
#include <gtest/gtest.h>

#include "tests/scenarios/wickora/WickoraDriver.h"

using namespace wickora_testing;

namespace {
json LabelOf(AppHarness& app, const std::string& pathEnd) {
    const json answer = app.Ok("contrast");
    for (const json& l : answer["labels"])
        if (l["path"].get<std::string>().size() >= pathEnd.size() &&
            l["path"].get<std::string>().compare(l["path"].get<std::string>().size() - pathEnd.size(), pathEnd.size(), pathEnd) == 0)
            return l;
    ADD_FAILURE() << "no label " << pathEnd;
    return json::object();
}
}  // namespace

TEST(ChosenTab, WickorasChosenModeIsFilledAndTheOtherIsWhiteNeitherDrawnDisabled) {
    AppHarness app;
    OpenGame(app);
    Tap(app, "MainMenu.OnCrick100");
    WaitForScreen(app, "Selection", 2);
    struct Case {
        const char* choose;
        const char* chosen;
        const char* other;
    } cases[] = {{"Selection.OnPassNPlay", "passNPlayButton", "onlineButton"}, {"Selection.OnOnline", "onlineButton", "passNPlayButton"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choose);
        Tap(app, c.choose);
        app.Ok("step", {{"frames", 2}});
        json chosen = app.Ok("find", {{"target", c.chosen}}), other = app.Ok("find", {{"target", c.other}});
        EXPECT_FALSE(chosen["interactable"].get<bool>()) << "the chosen tab is not chosen again";
        EXPECT_EQ(chosen["color"][3].get<double>(), 1.0) << "not faded";
        EXPECT_LT(chosen["color"][0].get<double>() + chosen["color"][1].get<double>() + chosen["color"][2].get<double>(), 2.5) << "filled with its colour";
        EXPECT_EQ(other["color"], json({1.0, 1.0, 1.0, 1.0})) << "the other tab is white";
        json label = LabelOf(app, std::string(c.chosen) + "/label");
        EXPECT_FALSE(label.value("disabled", true)) << "its caption is not drawn as a disabled control's";
        EXPECT_GE(label.value("ratio", 0.0), 3.0);
    }
}
