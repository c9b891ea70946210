#include <gtest/gtest.h>

// Only this test reads PNG files back.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <memory>

#include "engine/platform/sdl/Fonts.h"
#include "tests/scenarios/tic_tac_toe/TicTacToeDriver.h"
#include "tests/support/TestFiles.h"

using namespace tic_tac_toe_testing;

namespace {
void TypeName(AppHarness& app, const std::string& field, const std::string& name) {
    app.Ok("type", {{"target", field}, {"text", std::string(10, '\b') + name}});
}

// Dark ink pixels of the current frame inside a box of canvas pixels (the screenshot is 1080 x 1920, y down).
int InkIn(AppHarness& app, int x0, int y0, int x1, int y1) {
    parlor::testing::TempDir tmp;
    const std::string path = (tmp.path() / "frame.png").string();
    app.Ok("screenshot", {{"path", path}});
    // The drawn text opened fonts that the process keeps for good; close them as the text render tests do.
    engine::Fonts::CloseAll();
    int w = 0, h = 0, n = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> px(stbi_load(path.c_str(), &w, &h, &n, 3), stbi_image_free);
    EXPECT_TRUE(px) << "screenshot unreadable";
    if (!px) return -1;
    int ink = 0;
    for (int y = y0; y < y1 && y < h; ++y)
        for (int x = x0; x < x1 && x < w; ++x) {
            const unsigned char* p = px.get() + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3;
            if (p[0] < 90 && p[1] < 90 && p[2] < 90) ++ink;
        }
    return ink;
}
}  // namespace

TEST(TicTacToeNames, AWideNameStaysInsideItsTagAndAnEmptyNameFallsBackToTheDefault) {
    AppHarness app;
    OpenGame(app);
    app.Ok("tap", {{"target", "Menu.OnPassAndPlay"}});
    TypeName(app, "nameField1", "WWWWWWWWWW");
    TypeName(app, "nameField2", "   ");
    app.Ok("tap", {{"target", "PassNPlay.OnContinue"}});
    WaitForScreen(app, "Gameplay", 2);
    app.Ok("step", {{"frames", 2}});
    app.Ok("tap", {{"target", "Gameplay.CloseBoardInfo"}});
    EXPECT_EQ(TextOf(app, "xIndicator/name"), "WWWWWWWWWW");
    // X's tag spans x 40..520 and y 195..325; its dark name must not run on past the right edge.
    EXPECT_GT(InkIn(app, 150, 200, 520, 320), 500) << "the name is drawn in its tag";
    EXPECT_EQ(InkIn(app, 525, 200, 760, 320), 0) << "the name runs past its tag";

    // O's field was left blank: the tag and the win text name the default player, never " Wins".
    EXPECT_EQ(TextOf(app, "oIndicator/name"), "Player - 2");
    for (auto [r, c] : std::vector<std::pair<int, int>>{{1, 1}, {0, 0}, {2, 2}, {0, 1}, {1, 0}, {0, 2}})
        ASSERT_TRUE(TapCell(app, r, c)["ok"].get<bool>());
    app.Ok("advance", {{"seconds", 2.5}});
    WaitForScreen(app, "WinScreen", 1);
    EXPECT_EQ(TextOf(app, "winText"), "Player - 2 Wins");
}

TEST(TicTacToeBackKey, ClosesTheOpenPanelBeforeItLeavesAScreen) {
    AppHarness app;
    OpenGame(app);
    // On the menu, an open panel is closed first; the game is left only from the bare menu.
    for (const char* panel : {"Menu.OnPassAndPlay", "Menu.OnVsComputer"}) {
        app.Ok("tap", {{"target", panel}});
        app.Ok("back");
        app.Ok("step", {{"frames", 3}});
        EXPECT_EQ(app.Ok("scene")["scene"], "TicTacToe") << panel;
        json menu = State(app, "Menu");
        EXPECT_FALSE(menu["passAndPlay"].get<bool>()) << panel;
        EXPECT_FALSE(menu["vsComputer"].get<bool>()) << panel;
    }
    // The open board-size list is the topmost window: the press closes it and only it.
    app.Ok("tap", {{"target", "dropDownHandler"}});
    ASSERT_TRUE(State(app, "Dropdown")["expanded"].get<bool>());
    app.Ok("back");
    app.Ok("step", {{"frames", 3}});
    EXPECT_FALSE(State(app, "Dropdown")["expanded"].get<bool>());
    EXPECT_EQ(app.Ok("scene")["scene"], "TicTacToe");
    EXPECT_EQ(GameScreen(app), "Menu");
    EXPECT_TRUE(State(app, "Menu")["modeButtons"].get<bool>()) << "the menu comes back as after a choice";

    // During play the back key opens the pause panel and a second press resumes.
    StartPassAndPlay(app);
    ASSERT_TRUE(TapCell(app, 1, 1)["ok"].get<bool>());
    app.Ok("back");
    EXPECT_TRUE(Shown(app, "pausePanel"));
    app.Ok("back");
    EXPECT_FALSE(Shown(app, "pausePanel"));
    EXPECT_EQ(GameScreen(app), "Gameplay");
    EXPECT_TRUE(TapCell(app, 0, 0)["ok"].get<bool>()) << "the board takes taps again";

    // Back from the game: the pause panel, then the menu by its home button, then the shell.
    app.Ok("back");
    app.Ok("tap", {{"target", "Pause.OnHome"}});
    WaitForScreen(app, "Menu", 2);
    app.Ok("back");
    app.Ok("wait", {{"for", {{"screen", "Base:BaseMenu"}}}, {"timeout", 10}});
}
