#include <string>

#include "economy/redemption/RedemptionBuild.h"
#include "engine/ui/Build.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "games/ludo/LudoHostScene.h"
#include "games/ludo/screens/BuildKit.h"
#include "games/ludo/screens/RulesCards.h"
#include "games/ludo/screens/ScreenManager.h"
#include "games/ludo/rooms/GameManager.h"
#include "games/ludo/LudoScene.h"
#include "games/ludo/LudoWindowsBuild.h"
#include "games/ludo/match/LudoMatchBuild.h"
#include "games/ludo/menu/ControlAvatars.h"
#include "games/ludo/menu/EnterPrivateCodeDialogController.h"
#include "games/ludo/menu/GameConfigrationController.h"
#include "games/ludo/menu/InitMenuScript.h"
#include "games/ludo/menu/RandomName.h"
#include "games/ludo/rooms/LudoGameHost.h"
#include "games/ludo/rooms/OnlineRoomManager.h"
#include "online/room/RoomNetwork.h"

using namespace engine;

namespace {

using namespace Ludo::Kit;

ui::Node Btn(GameObject* parent, const std::string& name, const std::string& handler, std::function<void()> fn, const std::string& caption,
             float x, float y, float w = 520, float h = 140, unsigned color = kBlue) {
    return Ludo::Kit::Button(parent, name, handler, std::move(fn), caption, x, y, w, h, color);
}

ui::Node Box(GameObject* parent, const std::string& name, float w, float h, bool dim = true) { return Window(parent, name, w, h, dim); }

void BuildConfiguration(GameObject* menu, InitMenuScript* init, GameConfigrationController*& outCfg) {
    auto box = Box(menu, "GameConfiguration", 960, 1400);
    auto* cfg = box.go->parent()->AddComponent<GameConfigrationController>();
    outCfg = cfg;
    cfg->titleText = Ref<Text>(Label(box, "titleText", "Two Players", 600, 68).text());
    auto* group = box.go->AddComponent<ToggleGroup>();
    const char* modes[] = {"Classic", "Master", "Quick"};
    for (int i = 0; i < 3; ++i) {
        auto t = ui::Panel(box, "mode" + std::string(modes[i]), Color::Rgb(kLavender));
        t.go->rect = {};
        t.Size(280, 120).Pos(-300.f + 300.f * static_cast<float>(i), 420).Round(40);
        auto* toggle = t.go->AddComponent<Toggle>();
        toggle->targetGraphic = Ref<Graphic>(t.image());
        auto check = ui::Panel(t, "check", Color::Rgb(kGreen));
        check.go->rect = {};
        check.Size(280, 16).Pos(0, -52).NoRaycast();
        toggle->graphic = Ref<Graphic>(check.image());
        toggle->group = Ref<ToggleGroup>(group);
        group->toggles.emplace_back(toggle);
        ui::Label(t, "label", modes[i], 44, Color::Rgb(kInk)).Fill().NoRaycast();
        toggle->onValueChanged.AddListener([ref = Ref<GameConfigrationController>(cfg), i](bool on) {
            if (auto* c = ref.get()) c->ChangeGameMode(on, i);
        }, "GameConfigrationController.ChangeGameMode:" + std::to_string(i));
        cfg->modeToggles[static_cast<std::size_t>(i)] = Ref<Toggle>(toggle);
    }
    Label(box, "stakeTitle", "Entry", 270, 48);
    cfg->bidText = Ref<Text>(Label(box, "bidText", "100", 150, 72).text());
    cfg->decreaseBidButton = Ref<engine::Button>(Btn(box, "decreaseBid", "GameConfigrationController.DecreaseBid",
                                             Call(cfg, [](GameConfigrationController& c) { c.DecreaseBid(); }), "-", -330, 150, 150, 130, kRed).button());
    cfg->increaseBidButton = Ref<engine::Button>(Btn(box, "increaseBid", "GameConfigrationController.IncreaseBid",
                                             Call(cfg, [](GameConfigrationController& c) { c.IncreaseBid(); }), "+", 330, 150, 150, 130, kGreen).button());
    cfg->rewardText = Ref<Text>(Label(box, "rewardText", "Reward : 200", 20, 48).text());
    auto play = Btn(box, "playButton", "GameConfigrationController.startGame", Call(cfg, [](GameConfigrationController& c) { c.startGame(); }), "Play", 0,
                    -180, 560, 150, kGreen);
    cfg->playButtonText = Ref<Text>(play.caption());
    init->playButtonText = cfg->playButtonText;
    auto join = ui::Group(box, "joinByCodeSection");
    Btn(join, "enterCodeButton", "GameConfigrationController.ShowEnterCode", Call(cfg, [](GameConfigrationController& c) { c.ShowEnterCode(); }),
        "Join by Code", 0, -380, 560, 140, kBlue);
    cfg->joinByCodeSection = Ref<GameObject>(join.go);
    Btn(box, "closeConfiguration", "GameConfigrationController.Close", Call(cfg, [](GameConfigrationController& c) { c.Close(); }), "X", 400, 620, 110,
        110, kRed);
}

ControlAvatars* BuildMatchmaking(GameObject* menu) {
    auto box = Box(menu, "matchmakingPanel", 1000, 1600, false);
    auto* view = box.go->parent()->AddComponent<ControlAvatars>();
    // The view reports; the room manager, which outlives it, acts.
    view->OnCancel.AddListener([] {
        if (auto* m = OnlineRoomManager::Instance.get()) m->CancelMatching();
    });
    view->OnLeave.AddListener([] {
        if (auto* m = OnlineRoomManager::Instance.get()) m->LeaveRoom();
    });
    view->OnStart.AddListener([] {
        if (auto* m = OnlineRoomManager::Instance.get()) m->StartGame();
    });
    view->statusText = Ref<Text>(Label(box, "statusText", "Finding players", 700, 60).text());
    auto me = ui::Picture(box, "myAvatar", "Avatar_1", 200, 200).Pos(0, 470);
    view->myAvatar = Ref<Image>(me.image());
    view->myName = Ref<Text>(Label(box, "myName", "", 330, 48).text());
    for (int i = 0; i < 3; ++i) {
        auto seat = ui::Group(box, "seat" + std::to_string(i));
        seat.go->rect = {};
        seat.Size(300, 320).Pos(-320.f + 320.f * static_cast<float>(i), 80);
        // An empty seat shows a frame with a question mark; the player's avatar covers it once someone sits there.
        auto frame = ui::Picture(seat, "seatFrame" + std::to_string(i), "frame/avatar", 190, 190).Pos(0, 50);
        ui::Label(frame, "waiting", "?", 96, Color::Rgb(kGold)).Fill().NoRaycast().text()->bold = true;
        auto pic = ui::Picture(seat, "seatAvatar" + std::to_string(i), "", 180, 180).Pos(0, 50);
        pic.go->SetActive(false);
        auto name = ui::Label(seat, "opponentName" + std::to_string(i), "Searching...", 40, Color::Rgb(kInk));
        name.Pos(0, -100).Size(300, 80);
        view->seats[static_cast<std::size_t>(i)] = Ref<GameObject>(seat.go);
        view->seatAvatars[static_cast<std::size_t>(i)] = Ref<Image>(pic.image());
        view->seatNames[static_cast<std::size_t>(i)] = Ref<Text>(name.text());
    }
    auto priv = ui::Group(box, "privateRoomPanel");
    Label(priv, "codeTitle", "Room Code", -150, 44);
    view->roomIDText = Ref<Text>(Label(priv, "roomIDText", ControlAvatars::kFetching, -240, 72).text());
    Btn(priv, "shareButton", "ControlAvatars.ShareCode", Call(view, [](ControlAvatars& v) { v.ShareCode(); }), "Share", -250, -400, 420, 130, kBlue);
    auto start = Btn(priv, "startButton", "ControlAvatars.StartPrivateGame", Call(view, [](ControlAvatars& v) { v.StartPrivateGame(); }), "Start", 250,
                     -400, 420, 130, kGreen);
    view->startButton = Ref<engine::Button>(start.button());
    view->shareText = Ref<Text>(Label(priv, "shareText", "", -560, 30).text());
    view->privateRoomPanel = Ref<GameObject>(priv.go);
    view->cancelButton = Ref<GameObject>(
        Btn(box, "cancelButton", "ControlAvatars.cancelMatching", Call(view, [](ControlAvatars& v) { v.cancelMatching(); }), "Cancel", 0, -700, 420, 130, kRed).go);
    view->backButton = Ref<GameObject>(
        Btn(box, "backButton", "ControlAvatars.OnBackButton", Call(view, [](ControlAvatars& v) { v.OnBackButton(); }), "Back", 0, -700, 420, 130, kRed).go);
    auto failed = Box(box, "joinFailedWindow", 800, 600);
    Label(failed, "joinFailedText", "Could not join the room", 120, 52);
    Btn(failed, "joinFailedOkay", "ControlAvatars.CloseJoinFailed", Call(view, [](ControlAvatars& v) { v.CloseJoinFailed(); }), "Okay", 0, -150, 360, 130,
        kGreen);
    view->joinFailedWindow = Ref<GameObject>(failed.go->parent());
    return view;
}

GameObject* BuildCodeDialog(GameObject* menu, GameConfigrationController* cfg) {
    auto box = Box(menu, "codeDialog", 900, 800);
    auto* dlg = box.go->parent()->AddComponent<EnterPrivateCodeDialogController>();
    dlg->configuration = Ref<GameConfigrationController>(cfg);
    Label(box, "codeTitle", "Enter Room Code", 280, 60);
    auto field = ui::Panel(box, "codeInput", Color::Rgb(0xFFFFFF));
    field.go->rect = {};
    field.Size(700, 130).Pos(0, 100).Round(30);
    auto* input = field.go->AddComponent<InputField>();
    input->characterLimit = 8;
    auto text = ui::Label(field, "text", "", 60, Color::Rgb(kInk));
    text.Fill(20);
    input->textComponent = Ref<Text>(text.text());
    input->targetGraphic = Ref<Graphic>(field.image());
    dlg->codeInput = Ref<InputField>(input);
    Btn(box, "joinButton", "EnterPrivateCodeDialogController.JoinByRoomID",
        Call(dlg, [](EnterPrivateCodeDialogController& d) { d.JoinByRoomID(); }), "Join", 0, -120, 460, 140, kGreen);
    Btn(box, "closeCodeDialog", "EnterPrivateCodeDialogController.Close", Call(dlg, [](EnterPrivateCodeDialogController& d) { d.Close(); }), "X", 360,
        320, 110, 110, kRed);
    auto fail = Box(box, "failurePanel", 760, 500);
    Label(fail, "failureText", "Room not found", 100, 56);
    Btn(fail, "failureOkay", "EnterPrivateCodeDialogController.CloseFailure",
        Call(dlg, [](EnterPrivateCodeDialogController& d) { d.CloseFailure(); }), "Okay", 0, -120, 360, 130, kGreen);
    dlg->failurePanel = Ref<GameObject>(fail.go->parent());
    return box.go->parent();
}

GameObject* BuildMasterInfo(GameObject* menu) {
    namespace Cards = Project::Games::Ludo::Core_Game::Scripts;
    auto box = Box(menu, "masterInfo", 920, 1200);
    auto pic = ui::Picture(box, "masterInfoPanel", "ludo/rules/master1", 800, 800).Pos(0, 80);
    auto* panel = box.go->parent()->AddComponent<Cards::MasterInfoPanel>();
    panel->masterInfoPanel = Ref<Image>(pic.image());
    panel->master1Sprite = "ludo/rules/master1";
    panel->master2Sprite = "ludo/rules/master2";
    panel->arrow = Ref<GameObject>(
        Btn(box, "arrow", "MasterInfoPanel.OnArrowClicked", Call(panel, [](Cards::MasterInfoPanel& p) { p.OnArrowClicked(); }), ">", 0, -480, 200, 120).go);
    panel->close = Ref<GameObject>(
        Btn(box, "close", "MasterInfoPanel.OnClose", Call(panel, [](Cards::MasterInfoPanel& p) { p.OnClose(); }), "Okay", 0, -480, 360, 120, kGreen).go);
    return box.go->parent();
}

GameObject* MenuContent(GameObject* parent) {
    auto root = ui::Panel(parent, "LudoMenu", Color::Rgb(kBackground), "bg/ludo");
    auto* init = root.go->AddComponent<InitMenuScript>();
    // The top bar the other games' menus have: back, the player, the coin balance.
    auto top = ui::Panel(root, "topBar", Color::Rgb(0x1A0A33, 0.85f)).NoRaycast();
    top.Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, 200).Pos(0, 0);
    IconButton(top, "backButton", "InitMenuScript.OnBack", Call(init, [](InitMenuScript& m) { m.OnBack(); }), "icon/back", 0, 0).Anchor(0, 0.5f).Pos(90, 0);
    auto avatar = ui::Picture(top, "playerAvatar", "Avatar_1", 140, 140).Anchor(0, 0.5f).Pos(250, 0);
    init->playerAvatar = Ref<Image>(avatar.image());
    auto name = ui::Label(top, "playerName", "", 46, Color::White(), Text::Align::MiddleLeft);
    name.Anchor(0, 0.5f).Pos(520, 0).Size(320, 80);
    name.text()->bestFit = true;
    name.text()->wrap = false;
    name.text()->maxSize = 46;
    init->playerName = Ref<Text>(name.text());
    init->coinsText = CoinBalance(top);
    Title(root, "title", "Ludo", 620, 130, kGold);
    Btn(root, "twoPlayerButton", "InitMenuScript.ShowGameConfiguration:0", Call(init, [](InitMenuScript& m) { m.ShowGameConfiguration(0); }),
        "Two Players", 0, 300, 640, 170, kBlue);
    init->fourPlayerButton = Ref<GameObject>(Btn(root, "fourPlayerButton", "InitMenuScript.ShowGameConfiguration:1",
                                                 Call(init, [](InitMenuScript& m) { m.ShowGameConfiguration(1); }), "Four Players", 0, 90, 640, 170, kBlue)
                                                 .go);
    Btn(root, "privateRoomButton", "InitMenuScript.ShowGameConfiguration:2", Call(init, [](InitMenuScript& m) { m.ShowGameConfiguration(2); }),
        "Private Room", 0, -120, 640, 170, kGreen);
    Btn(root, "masterInfoButton", "InitMenuScript.ShowMasterInfo", Call(init, [](InitMenuScript& m) { m.ShowMasterInfo(); }), "Master Rules", 0, -330,
        520, 140, kOrange);

    GameConfigrationController* cfg = nullptr;
    BuildConfiguration(root, init, cfg);
    init->configuration = Ref<GameConfigrationController>(cfg);
    ControlAvatars* view = BuildMatchmaking(root);
    init->matchmaking = Ref<ControlAvatars>(view);
    cfg->matchmakingPanel = Ref<GameObject>(&view->gameObject());
    GameObject* dialog = BuildCodeDialog(root, cfg);
    init->codeDialog = Ref<GameObject>(dialog);
    cfg->codeDialog = init->codeDialog;
    init->masterInfoPanel = Ref<GameObject>(BuildMasterInfo(root));
    // Redemption is for players of the online game, so its screen lives in this menu, above everything else.
    GameObject* redeem = Project::Scripts::Redeem::BuildRedeemScreen(root);
    GameObject* redeemButton = Project::Scripts::Redeem::BuildRedeemButton(root, redeem);
    redeemButton->rect.anchoredPosition = {0, -530};
    redeemButton->SetSiblingIndex(cfg->gameObject().GetSiblingIndex());  // among the menu's buttons, under every window
    redeem->SetAsLastSibling();
    BuildRateWindow(root, init);
    // Windows open on request only.
    cfg->gameObject().SetActive(false);
    view->gameObject().SetActive(false);
    dialog->SetActive(false);
    init->masterInfoPanel->SetActive(false);
    return root.go;
}

GameObject* GameContent(GameObject* parent) {
    auto root = ui::Panel(parent, "LudoGame", Color::Rgb(0x1B5E20));
    auto* host = root.go->AddComponent<LudoGameHost>();
    BuildLudoMatch(root, host);
    Ludo::Scripts::Screens::BuildRulesCards(root);
    return root.go;
}

}  // namespace

void BuildLudoScene() {
    auto* managers = GameObject::Create("Managers");
    auto* holder = GameObject::Create("StaticGameVariablesContainer", managers)->AddComponent<StaticGameVariablesContainer>();
    for (int i = 1; i <= 12; ++i) holder->avatars.push_back("Avatar_" + std::to_string(i));
    auto* names = GameObject::Create("RandomName", managers)->AddComponent<RandomName>();
    names->nameListFile = RandomName::LoadNameListAsset();
    auto* rooms = GameObject::Create("OnlineRoomManager", managers)->AddComponent<OnlineRoomManager>();
    rooms->staticVariables = Ref<StaticGameVariablesContainer>(holder);

    Online::RoomNetwork::OnSessionReset = [] { GameManager::ResetForNewSession(); };
    Ludo::Scripts::Screens::BuildLudoHost(&MenuContent, &GameContent);
    BuildConnectionLostWindow();
}
