#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "games/wickora/core/LevelManager.h"
#include "games/wickora/rules/Selection.h"
#include "games/wickora/screens/BuildKit.h"
#include "games/wickora/screens/DropDownHandler.h"
#include "games/wickora/screens/MainMenu.h"
#include "games/wickora/screens/MultiplayerScreen.h"
#include "games/wickora/screens/ScreensBuild.h"
#include "games/wickora/screens/Selection.h"
#include "shell/entity/PlayerData.h"

namespace Wickora::Scripts::Screens {

using namespace engine;
using namespace Kit;

// Returns the label's text component so that the calling screen can keep the balance current; the
// number given here is just the starting text.
Ref<Text> Kit::CoinBalance(GameObject* screen) {
    auto coins = ui::Panel(screen, "coinsPanel", Color::Rgb(0x0B140E, 0.85f)).Round(40).NoRaycast();
    // Puts the rect back to its defaults, so the anchor, size and position set next do not build
    // on the layout the panel was created with.
    coins.go->rect = {};
    // Anchored to the top right corner, so the negative offsets lead inwards.
    coins.Anchor(1, 1).Size(320, 96).Pos(-190, -80);
    ui::Picture(coins, "coinIcon", "icon/coin", 76, 76).Anchor(0, 0.5f).Pos(48, 0);
    auto label = ui::Label(coins, "coinsText", "2500", 50, Color::Rgb(kGold));
    label.Size(220, 90).Pos(30, 0).text()->bold = true;
    return Ref<Text>(label.text());
}

namespace {

// The component is added before the buttons because their click handlers capture it. Each button
// is also given its handler's name as a string, which has to be kept in step when a handler is
// renamed.
void BuildMainMenu(GameObject* screens) {
    auto menu = Backdrop(screens, "MainMenu");
    auto* mm = menu.go->AddComponent<MainMenu>();
    Button(menu, "backButton", "MainMenu.OnBack", Call(mm, [](MainMenu& m) { m.OnBack(); }), "", 0, 0, 120, 120, 0x2E4A38)
        .Anchor(0, 1)
        .Pos(90, -80);
    ui::Picture(menu.go->Find("backButton"), "backIcon", "icon/back", 80, 80);
    auto avatar = ui::Btn(menu, "playerAvatar", "MainMenu.OnProfileClicked", Call(mm, [](MainMenu& m) { m.OnProfileClicked(); }),
                          Color::White(), "Avatar_1")
                      .Anchor(0, 1)
                      .Size(140, 140)
                      .Pos(250, -80);
    // The avatar button's own image doubles as the profile picture: MainMenu::EnterAsync replaces
    // its sprite with the current avatar.
    mm->playerAvatar = Ref<Image>(avatar.image());
    mm->coinsText = CoinBalance(menu);

    Title(menu, "title", "Wickora", 560, 120, kGold);
    ui::Label(menu, "subtitle", "Cricket Dice Race", 52).Pos(0, 430).Size(900, 80);
    // Measured from the centre, the button covers x from -360 to 240 and its info button 265 to
    // 395, so widening either one uses up the gap of 25.
    Button(menu, "crick100", "MainMenu.OnCrick100", Call(mm, [](MainMenu& m) { m.OnCrick100(); }), "100 Runs", -60, 160, 600, 170, kGreen, 64);
    auto i100 = Button(menu, "crick100Info", "MainMenu.OnCrick100Instruction", Call(mm, [](MainMenu& m) { m.OnCrick100Instruction(); }), "", 330,
                       160, 130, 130, 0xFFFFFF);
    ui::Picture(i100, "infoIcon", "icon/info", 90, 90);
    Button(menu, "crick200", "MainMenu.OnCrick200", Call(mm, [](MainMenu& m) { m.OnCrick200(); }), "200 Runs", -60, -70, 600, 170, kBlue, 64);
    auto i200 = Button(menu, "crick200Info", "MainMenu.OnCrick200Instruction", Call(mm, [](MainMenu& m) { m.OnCrick200Instruction(); }), "", 330,
                       -70, 130, 130, 0xFFFFFF);
    ui::Picture(i200, "infoIcon", "icon/info", 90, 90);
    Button(menu, "shopButton", "MainMenu.OnShopClicked", Call(mm, [](MainMenu& m) { m.OnShopClicked(); }), "Shop", 0, -330, 420, 140, kOrange);
}

InputField* NameField(GameObject* parent, const std::string& name, float y) {
    // A row is 980 wide: 30 of margin, the 560 name, 20 of gap, the 340 team picker, 30 of margin.
    auto field = Box(parent, name, 0xFFFFFF, 560, 100, -180, y);
    field.Round(30);
    auto* input = field.go->AddComponent<InputField>();
    auto label = ui::Label(field, "text", "", 46, Color::Rgb(kInk), Text::Align::MiddleLeft);
    label.Fill(20);
    input->textComponent = Ref<Text>(label.text());
    input->targetGraphic = Ref<Graphic>(field.image());
    return input;
}

DropDownHandler* TeamPicker(GameObject* parent, const std::string& name, int selectionIndex, float y) {
    auto box = Box(parent, name, 0xFFFFFF, 340, 100, 290, y);
    box.Round(30);
    auto* dd = box.go->AddComponent<Dropdown>();
    for (int i = 0; i < Rules::kFlagCount; ++i) dd->options.emplace_back(Rules::FlagTeam(i));
    auto caption = ui::Label(box, "caption", Rules::FlagTeam(0), 38, Color::Rgb(kInk));
    caption.Fill(10);
    dd->captionText = Ref<Text>(caption.text());
    dd->targetGraphic = Ref<Graphic>(box.image());
    auto* handler = box.go->AddComponent<DropDownHandler>();
    handler->dropdown = Ref<Dropdown>(dd);
    handler->selectionIndex = selectionIndex;
    dd->onValueChanged.AddListener(
        [h = Ref<DropDownHandler>(handler)](int v) {
            if (auto* d = h.get()) d->OnValueChanged(v);
        },
        "DropDownHandler.OnValueChanged:" + std::to_string(selectionIndex));
    return handler;
}

void BuildSelection(GameObject* screens, const SceneParts& parts) {
    auto screen = Backdrop(screens, "Selection");
    auto* sel = screen.go->AddComponent<Selection>();
    Title(screen, "title", "Choose How To Play", 760);
    sel->onlineSprite = sel->passNplaySprite = "";
    sel->onlineSel = sel->passNplaySel = "";
    auto online = Button(screen, "onlineButton", "Selection.OnOnline", Call(sel, [](Selection& s) { s.OnOnline(); }), "", -250, 560, 440,
                         150, 0xFFFFFF);
    online.Caption("Online", 52, Color::Rgb(kBlue));
    auto pnp = Button(screen, "passNPlayButton", "Selection.OnPassNPlay", Call(sel, [](Selection& s) { s.OnPassNPlay(); }), "", 250,
                      560, 440, 150, 0xFFFFFF);
    pnp.Caption("Pass & Play", 52, Color::Rgb(kGreen));
    sel->online = Ref<Image>(online.image());
    sel->passNplay = Ref<Image>(pnp.image());
    sel->onlineCaption = Ref<Text>(online.caption());
    sel->passNplayCaption = Ref<Text>(pnp.caption());
    sel->onlineAccent = Color::Rgb(kBlue);
    sel->passNplayAccent = Color::Rgb(kGreen);
    // The chosen tab is not pressed again; it shows itself chosen, not disabled.
    online.button()->disabledLook = false;
    pnp.button()->disabledLook = false;
    sel->onlineButton = Ref<engine::Button>(online.button());
    sel->passNPlayButton = Ref<engine::Button>(pnp.button());

    auto fee = Box(screen, "entryFeePanel", kPanel, 900, 330, 0, 300, 0.95f);
    fee.Round(40);
    sel->entryFeePanel = Ref<GameObject>(fee.go);
    ui::Label(fee, "entryFeeTitle", "Entry Fee", 44, Color::Rgb(kInk)).Pos(0, 110).Size(600, 70);
    auto dec = Button(fee, "decrementButton", "Selection.DecrementEntryFee", Call(sel, [](Selection& s) { s.DecrementEntryFee(); }), "", -300,
                      10, 130, 120, 0xFFFFFF);
    dec.Caption("-", 70, Color::Rgb(kOrange));
    auto inc = Button(fee, "incrementButton", "Selection.IncrementEntryFee", Call(sel, [](Selection& s) { s.IncrementEntryFee(); }), "", 300,
                      10, 130, 120, 0xFFFFFF);
    inc.Caption("+", 70, Color::Rgb(kOrange));
    sel->decrementButton = Ref<engine::Button>(dec.button());
    sel->incrementButton = Ref<engine::Button>(inc.button());
    sel->decrementImage = Ref<Image>(dec.image());
    sel->incrementImage = Ref<Image>(inc.image());
    auto feeText = ui::Label(fee, "entryFeeTxt", "100", 64, Color::Rgb(kInk));
    feeText.Pos(0, 10).Size(330, 110).text()->bold = true;
    sel->entryFeeTxt = Ref<Text>(feeText.text());
    auto reward = ui::Label(fee, "rewardText", "Reward : 200", 46, Color::Rgb(0x2E7D32));  // a darker green reads on the panel
    reward.Pos(0, -110).Size(700, 80);
    sel->rewardText = Ref<Text>(reward.text());

    // Player one: the profile name online, a name field in pass-and-play; a team either way.
    auto p1 = Box(screen, "entryPanel1", kPanel, 980, 160, 0, 20, 0.9f);
    p1.Round(36);
    sel->entryPanel1 = Ref<GameObject>(p1.go);
    auto namePanel = Box(p1, "playerNamePanel", 0xFFFFFF, 560, 100, -180, 0);
    namePanel.Round(30);
    sel->playerNamePanel = Ref<GameObject>(namePanel.go);
    auto base = ui::Label(namePanel, "playerNameBase", "", 46, Color::Rgb(kInk), Text::Align::MiddleLeft);
    base.Fill(20);
    sel->playerNameBase = Ref<Text>(base.text());
    InputField* field1 = NameField(p1, "playerNameInputField", 0);
    sel->playerNameInputField = Ref<GameObject>(&field1->gameObject());
    sel->dropDownHandler1 = Ref<DropDownHandler>(TeamPicker(p1, "dropDownHandler1", 1, 0));

    auto p2 = Box(screen, "entryPanel2", kPanel, 980, 160, 0, -170, 0.9f);
    p2.Round(36);
    sel->entryPanel2 = Ref<GameObject>(p2.go);
    InputField* field2 = NameField(p2, "inputField2", 0);
    sel->dropDownHandler2 = Ref<DropDownHandler>(TeamPicker(p2, "dropDownHandler2", 2, 0));
    if (parts.level) {
        parts.level->inputFields[0] = Ref<InputField>(field1);
        parts.level->inputFields[1] = Ref<InputField>(field2);
    }

    auto start = Button(screen, "startButton", "Selection.OnStart", Call(sel, [](Selection& s) { s.OnStart(); }), "", 0, -500, 560, 160,
                        0xFFFFFF);
    start.Caption("Start", 64, Color::Rgb(kGreen));
    sel->continueButton = Ref<engine::Button>(start.button());
    sel->continueBtn = Ref<Image>(start.image());
    Button(screen, "backButton", "Selection.OnBack", Call(sel, [](Selection& s) { s.OnBack(); }), "Back", 0, -700, 400, 130, kRed);
}

void BuildMultiplayer(GameObject* screens) {
    using Project::Games::Wickora::Scripts::MultiplayerScreen;
    auto screen = Backdrop(screens, "MultiplayerScreen");
    auto* mp = screen.go->AddComponent<MultiplayerScreen>();
    if (auto* pd = Project::Scripts::Entity::PlayerData::Instance.get()) mp->avatars = pd->profileAvatars;
    if (mp->avatars.empty())
        for (int i = 1; i <= 12; ++i) mp->avatars.push_back("Avatar_" + std::to_string(i));
    Title(screen, "title", "Online Match", 700);
    auto searching = Title(screen, "searchingOpponent", "Searching for an opponent...", 480, 54, kGold);
    mp->searchingOpponent = Ref<GameObject>(searching.go);
    auto me = ui::Picture(screen, "playerAvatar", "Avatar_1", 280, 280).Pos(-250, 150);
    mp->playerAvatar = Ref<Image>(me.image());
    mp->playerText = Ref<Text>(ui::Label(screen, "playerText", "", 52).Pos(-250, -40).Size(420, 90).text());
    Title(screen, "vs", "VS", 150, 90, kGold);
    auto them = ui::Picture(screen, "opponentAvatar", "Avatar_2", 280, 280).Pos(250, 150);
    mp->opponentAvatar = Ref<Image>(them.image());
    mp->opponentText = Ref<Text>(ui::Label(screen, "opponentText", "???", 52).Pos(250, -40).Size(420, 90).text());
}

}  // namespace

// Entry point for the menu part of the scene. Only Selection needs the scene parts, for the
// LevelManager's input fields.
void BuildMenuScreens(GameObject* screens, const SceneParts& parts) {
    BuildMainMenu(screens);
    BuildSelection(screens, parts);
    BuildMultiplayer(screens);
}

}  // namespace Wickora::Scripts::Screens
