#include "engine/ui/Build.h"
#include "engine/ui/InputField.h"
#include "games/snakes_ladder/core/LevelManager.h"
#include "games/snakes_ladder/screens/BuildKit.h"
#include "games/snakes_ladder/screens/MultiplayerScreen.h"
#include "games/snakes_ladder/screens/ScreensBuild.h"
#include "games/snakes_ladder/screens/Selection.h"
#include "shell/entity/PlayerData.h"

namespace Snakes_Ladder::Scripts::Screens {

using namespace engine;
using namespace Kit;

namespace {
// The seat counts from 0 but the object name from 1, so seat 0 becomes "nameField1". The seat must
// lie between 0 and 3, as it indexes the four token pictures without a check.
InputField* NameField(GameObject* parent, int seat, float y) {
    auto field = ui::Panel(parent, "nameField" + std::to_string(seat + 1), Color::Rgb(0xFFFFFF)).Round(30);
    // Resets the rect to its defaults before the size and position are set.
    field.go->rect = {};
    field.Size(700, 110).Pos(60, y);
    auto* input = field.go->AddComponent<InputField>();
    auto label = ui::Label(field, "text", "", 50, Color::Rgb(kInk), Text::Align::MiddleLeft);
    label.Fill(20);
    input->textComponent = Ref<Text>(label.text());
    input->targetGraphic = Ref<Graphic>(field.image());
    const std::string tokens[] = {"token/0", "token/1", "token/2", "token/3"};
    // The seat's token beside its field, hidden with it.
    ui::Picture(field, "seatToken", tokens[seat], 90, 90).Anchor(0, 0.5f).Pos(-90, 0);
    return input;
}

void BuildSelection(GameObject* screens, const SceneParts& parts) {
    auto screen = Backdrop(screens, "Selection", "bg/snakes_ladder/2");
    auto* sel = screen.go->AddComponent<Selection>();
    Title(screen, "title", "Pass & Play", 760);
    auto coins = ui::Label(screen, "coinsText", "2500", 48, Color::Rgb(kGold));
    coins.Anchor(1, 1).Pos(-140, -70).Size(240, 80);
    sel->coinsText = Ref<Text>(coins.text());
    ui::Picture(screen, "coinIcon", "icon/coin", 70, 70).Anchor(1, 1).Pos(-290, -70);
    ui::Label(screen, "seatsTitle", "Players", 52).Pos(0, 560).Size(600, 90);

    const char* handlers[] = {"Selection.On2PClicked", "Selection.On3PClicked", "Selection.On4PClicked"};
    void (Selection::*fns[])() = {&Selection::On2PClicked, &Selection::On3PClicked, &Selection::On4PClicked};
    engine::Ref<engine::Button>* slots[] = {&sel->twoP, &sel->threeP, &sel->fourP};
    for (int i = 0; i < 3; ++i) {
        auto fn = fns[i];
        auto b = Button(screen, std::to_string(i + 2) + "PButton", handlers[i], Call(sel, [fn](Selection& s) { (s.*fn)(); }), std::to_string(i + 2),
                        -280.f + 280.f * static_cast<float>(i), 420, 200, 160, kOrange, 72);
        b.button()->disabledLook = false;  // the chosen count shows its check mark, not a disabled look
        *slots[i] = Ref<engine::Button>(b.button());
        auto mark = ui::Picture(b, "highlightCircle", "icon/check", 64, 64).Anchor(1, 1).Pos(-10, -10);
        sel->highlightCircle[static_cast<size_t>(i)] = Ref<GameObject>(mark.go);
    }
    for (int seat = 0; seat < 4; ++seat) {
        InputField* f = NameField(screen, seat, 200.f - 150.f * static_cast<float>(seat));
        if (parts.level) parts.level->playerInputFields[static_cast<size_t>(seat)] = Ref<InputField>(f);
    }
    Button(screen, "startButton", "Selection.DefaultStart", Call(sel, [](Selection& s) { s.DefaultStart(); }), "Start", 0, -520, 560, 160, kGreen,
           64);
    Button(screen, "backButton", "Selection.OnBack", Call(sel, [](Selection& s) { s.OnBack(); }), "Back", 0, -720, 400, 130, kRed);
}

void BuildMultiplayer(GameObject* screens) {
    auto screen = Backdrop(screens, "MultiplayerScreen", "bg/snakes_ladder/1");
    auto* mp = screen.go->AddComponent<MultiplayerScreen>();
    mp->opponentName = MultiplayerScreen::DefaultOpponentNames();
    if (auto* pd = Project::Scripts::Entity::PlayerData::Instance.get()) mp->avatars = pd->profileAvatars;
    // With no profile avatars to use, the list falls back to "avatar/1" to "avatar/8", so it is
    // not left empty.
    if (mp->avatars.empty())
        for (int i = 1; i <= 8; ++i) mp->avatars.push_back("avatar/" + std::to_string(i));
    Title(screen, "title", "Online Match", 700);
    auto searching = Title(screen, "searchingOpponent", "Searching for an opponent...", 480, 54, kGold);
    mp->searchingOpponent = Ref<GameObject>(searching.go);

    auto me = ui::Picture(screen, "playerAvatar", "avatar/1", 280, 280).Pos(-250, 150);
    mp->playerAvatar = Ref<Image>(me.image());
    auto myName = ui::Label(screen, "playerText", "", 52).Pos(-250, -40).Size(420, 90);
    mp->playerText = Ref<Text>(myName.text());
    Title(screen, "vs", "VS", 150, 90, kRed);
    auto them = ui::Picture(screen, "opponentAvatar", "avatar/2", 280, 280).Pos(250, 150);
    mp->opponentAvatar = Ref<Image>(them.image());
    auto theirName = ui::Label(screen, "opponentText", "???", 52).Pos(250, -40).Size(420, 90);
    mp->opponentText = Ref<Text>(theirName.text());
}
}  // namespace

void BuildSearchScreens(GameObject* screens, const SceneParts& parts) {
    BuildSelection(screens, parts);
    BuildMultiplayer(screens);
}

}  // namespace Snakes_Ladder::Scripts::Screens
