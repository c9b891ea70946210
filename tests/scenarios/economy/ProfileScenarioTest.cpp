/*
 * Drives the profile screen and checks that name, avatar and country reach the stored preferences,
 * the widgets that show them and the next launch. It also opens the profile from inside a game,
 * where closing it must lead back to that game and not to the main menu.
 */
#include <gtest/gtest.h>

#include "tests/scenarios/economy/EconomyDriver.h"

using namespace economy_testing;

namespace {
// The frame sprite is what marks an avatar as chosen, so tests read the selection from it.
std::string Frame(AppHarness& app, int n) {
    return app.Ok("find", {{"target", "contentView/Avatar_" + std::to_string(n)}})["sprite"].get<std::string>();
}
}  // namespace

TEST(ProfileScenario, NameAvatarAndCountryAreStored) {
    AppHarness app;
    PastFirstStart(app);
    Open(app, "BaseMenuController.OnProfileClick", "ProfileMenu");
    EXPECT_EQ(app.Ok("find", {{"target", "playerNameInput"}})["text"], "Guest_721");
    EXPECT_EQ(app.Ok("find", {{"target", "countrySelect/caption"}})["text"], "India");

    // Spaces go as they are typed; an eleventh character is refused.
    app.Ok("type", {{"target", "playerNameInput"}, {"text", std::string(9, '\b') + "Ravi Kumar Singh"}});
    EXPECT_EQ(app.Ok("find", {{"target", "playerNameInput"}})["text"], "RaviKumarS");
    EXPECT_EQ(Pref(app, "PlayerName"), "RaviKumarS");
    // Ten backspaces empty the field completely; the stored name then returns to it.
    app.Ok("type", {{"target", "playerNameInput"}, {"text", std::string(10, '\b')}});
    EXPECT_EQ(Pref(app, "PlayerName"), "RaviKumarS") << "an emptied field keeps the name";
    EXPECT_EQ(app.Ok("find", {{"target", "playerNameInput"}})["text"], "RaviKumarS");

    EXPECT_EQ(Frame(app, 1), "frame/avatar_selected");
    EXPECT_EQ(Frame(app, 3), "frame/avatar");
    // Clears earlier events, so that the last one read below can only come from choosing the
    // avatar.
    app.Ok("events.take");
    app.Ok("tap", {{"target", "contentView/Avatar_3"}});
    // The old choice must lose its frame as the new one gains it, or two avatars would look
    // selected.
    EXPECT_EQ(Frame(app, 1), "frame/avatar");
    EXPECT_EQ(Frame(app, 3), "frame/avatar_selected");
    EXPECT_EQ(Pref(app, "CurrentAvatar"), "Avatar_3");
    EXPECT_EQ(app.Ok("find", {{"target", "profileImage"}})["sprite"], "Avatar_3");
    EXPECT_EQ(app.Ok("events.take")["events"].back()["name"], "OnProfileImageChange");

    app.Ok("select", {{"target", "countrySelect"}, {"option", "Canada"}});
    EXPECT_EQ(Pref(app, "CurrentCountry"), "Canada");

    app.Ok("tap", {{"target", "ProfileMenu.OnBack"}});
    app.Ok("wait", {{"for", {{"screen", "Base:BaseMenu"}}}, {"timeout", 2}});
    // The menu's profile button shows the avatar too and must have picked up the change.
    EXPECT_EQ(app.Ok("find", {{"target", "BaseMenuController.OnProfileClick"}})["sprite"], "Avatar_3");

    // After a new start the screen can only show what was stored, which proves more than the
    // widgets did before.
    app.Relaunch(1);
    app.Ok("step", {{"frames", 2}});
    Open(app, "BaseMenuController.OnProfileClick", "ProfileMenu");
    EXPECT_EQ(app.Ok("find", {{"target", "playerNameInput"}})["text"], "RaviKumarS");
    EXPECT_EQ(app.Ok("find", {{"target", "countrySelect/caption"}})["text"], "Canada");
    EXPECT_EQ(Frame(app, 3), "frame/avatar_selected");
}

TEST(ProfileScenario, OpenedFromAGamesMenuItReturnsToTheGameWhichShowsTheNewAvatar) {
    AppHarness app;
    PastFirstStart(app);
    app.Ok("tap", {{"target", "BaseMenuController.OnSnakeLadderClicked"}});
    app.Ok("wait", {{"for", {{"scene", "Snakes_Ladder"}}}, {"timeout", 10}});
    app.Ok("wait", {{"for", {{"screen", "Snakes_Ladder:MainMenu"}}}, {"timeout", 5}});
    app.Ok("tap", {{"target", "MainMenu.OnProfileClicked"}});
    app.Ok("wait", {{"for", {{"screen", "Base:ProfileMenu"}}}, {"timeout", 2}});
    app.Ok("step", {{"frames", 2}});
    // While a game runs, the Base side rests on its "Gameplay" screen. The profile remembers that
    // as the place to return to, where from the main menu it goes back to BaseMenu.
    EXPECT_EQ(State(app, "ProfileMenu")["previous"], "Gameplay");
    app.Ok("tap", {{"target", "contentView/Avatar_5"}});
    app.Ok("tap", {{"target", "ProfileMenu.OnBack"}});
    app.Ok("wait", {{"for", {{"screen", "Base:Gameplay"}}}, {"timeout", 2}});
    json screens = app.Ok("screens")["screens"];
    // The game's own menu stayed where it was under the profile, and no scene was changed.
    EXPECT_EQ(screens["Snakes_Ladder"], "MainMenu");
    EXPECT_EQ(app.Ok("scene")["scene"], "Snakes_Ladder");
    // The avatar was changed while this menu was already built, so its button has to refresh
    // without the scene being loaded again.
    EXPECT_EQ(app.Ok("find", {{"target", "MainMenu.OnProfileClicked"}})["sprite"], "Avatar_5");
}

