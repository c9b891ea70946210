#include "games/ludo/match/LudoMatchBuild.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Build.h"
#include "games/ludo/match/GameDiceController.h"
#include "games/ludo/match/GameFinishWindowController.h"
#include "games/ludo/match/GameGUIController.h"
#include "games/ludo/match/LudoGameController.h"
#include "games/ludo/match/LudoPawnController.h"
#include "games/ludo/LudoWindowsBuild.h"
#include "games/ludo/match/PlayerAvatarController.h"
#include "games/ludo/match/PlayerInfoController.h"
#include "games/ludo/match/UpdatePlayerTimer.h"
#include "games/ludo/rooms/LudoGameHost.h"
#include "games/ludo/screens/BuildKit.h"
#include "shell/ui/KeyTap.h"

using namespace engine;

namespace {

using namespace Ludo::Kit;
const char* const kColours[4] = {"yellow", "green", "red", "blue"};
// Seat panels by the corner they belong to: 0 bottom right, 1 top right, 2 top left, 3 bottom left.
// The top panels stay below the bar of the pause and chat buttons (y 840 and up).
const Vector2 kPanelAt[4] = {{370, -660}, {370, 730}, {-370, 730}, {-370, -660}};
constexpr float kBarY = 890;

// A panel of its own size (a plain panel fills its parent).
ui::Node Sized(GameObject* parent, const std::string& name, Color colour, float w, float h) {
    auto n = ui::Panel(parent, name, colour);
    n.go->rect = {};
    n.Size(w, h);
    return n;
}

ui::Node Box(GameObject* parent, const std::string& name, float w, float h) { return Window(parent, name, w, h); }

ui::Node Btn(GameObject* parent, const std::string& name, const std::string& handler, std::function<void()> fn, const std::string& caption, float x,
             float y, float w, float h, unsigned colour) {
    return Ludo::Kit::Button(parent, name, handler, std::move(fn), caption, x, y, w, h, colour, 44);
}

void BuildPawns(GameObject* board, LudoGameController* game, int v) {
    for (int i = 0; i < 4; ++i) {
        std::string name = v == 0 ? "myPawn" + std::to_string(i) : "pawn" + std::to_string(v) + "_" + std::to_string(i);
        auto node = ui::Group(board, name);
        node.go->rect = {};
        node.Size(70, 86);
        auto* pawn = node.go->AddComponent<LudoPawnController>();
        auto glow = ui::Picture(node, "highlight", "ludo/highlight", 96, 96).NoRaycast();
        glow.go->SetActive(false);
        pawn->highlight = Ref<GameObject>(glow.go);
        auto single = ui::Picture(node, "pawnTop", std::string("ludo/pawn/") + kColours[v], 64, 80);
        auto joint = ui::Picture(node, "pawnTopMultiple", std::string("ludo/joint/") + kColours[v], 88, 80);
        joint.go->SetActive(false);
        pawn->pawnTop = Ref<GameObject>(single.go);
        pawn->pawnTopMultiple = Ref<GameObject>(joint.go);
        pawn->index = i;
        {
            Ref<LudoGameController> board(game);
            pawn->OnTapped.AddListener([board](int seat, int index) {
                if (auto* g = board.get()) g->OnPawnTapped(seat, index);
            });
        }
        if (v == 0) {
            // Only the local player's pawns take taps.
            auto hit = ui::Panel(node, "tap", Color::Rgb(0xFFFFFF, 0.0f)).Fill();
            auto* b = hit.go->AddComponent<engine::Button>();
            b->Bind("LudoPawnController.MakeMove", Call(pawn, [](LudoPawnController& p) { p.MakeMove(); }));
            b->interactable = false;
            b->targetGraphic = Ref<Graphic>(hit.image());
            pawn->button = Ref<engine::Button>(b);
        }
        game->Pawns[static_cast<std::size_t>(v)][static_cast<std::size_t>(i)] = Ref<LudoPawnController>(pawn);
    }
}

void BuildSeat(GameObject* root, GameGUIController* gui, LudoGameController* game, int v) {
    auto seat = ui::Group(root, "seat" + std::to_string(v));
    gui->seatRoots[static_cast<std::size_t>(v)] = Ref<GameObject>(seat.go);
    auto panelNode = Sized(seat, "playerPanel" + std::to_string(v), Color::Rgb(kPanel, 0.92f), 330, 180).Pos(kPanelAt[v].x, kPanelAt[v].y).Round(36);
    auto* panel = panelNode.go->AddComponent<PlayerAvatarController>();
    gui->Players[static_cast<std::size_t>(v)] = Ref<PlayerAvatarController>(panel);
    auto ring = Sized(panelNode, "timer", Color::Rgb(kGold), 168, 168).Pos(-75, 0).Round(84);
    ring.image()->fillMethod = Image::FillMethod::Radial360;
    ring.image()->raycastTarget = false;  // a tap goes through to the avatar
    auto* timer = ring.go->AddComponent<UpdatePlayerTimer>();
    timer->timerObject = Ref<GameObject>(ring.go);
    timer->timer = Ref<Image>(ring.image());
    timer->OnRingEmptied.AddListener(Call(gui, [](GameGUIController& g) { g.RequestPass(); }));
    gui->PlayersTimers[static_cast<std::size_t>(v)] = Ref<UpdatePlayerTimer>(timer);
    auto avatar = ui::Picture(panelNode, "avatar", "Avatar_1", 140, 140).Pos(-75, 0);
    panel->Avatar = Ref<Image>(avatar.image());
    auto* avatarButton = avatar.go->AddComponent<engine::Button>();
    avatarButton->Bind("PlayerInfoController.ShowPlayerInfo:" + std::to_string(v), Call(gui, [v](GameGUIController& g) {
                           if (auto* info = g.playerInfo.get()) info->ShowPlayerInfo(v);
                       }));
    avatarButton->targetGraphic = Ref<Graphic>(avatar.image());
    avatar.image()->raycastTarget = true;
    // Right of the avatar: a name of ten characters shrinks to fit the card.
    auto name = ui::Label(panelNode, "name", "", 38, Color::Rgb(kInk));
    name.Pos(82, 40).Size(160, 60);
    name.text()->bestFit = true;
    name.text()->wrap = false;
    name.text()->maxSize = 38;
    name.text()->minSize = 16;
    panel->Name = Ref<Text>(name.text());
    auto place = ui::Label(panelNode, "place", "", 44, Color::Rgb(kRed));
    place.Pos(30, 60).Size(70, 60);
    place.go->SetActive(false);
    panel->Position = Ref<Text>(place.text());
    auto crown = ui::Picture(panelNode, "crown", "icon/crown", 70, 70).Pos(-75, 90);
    crown.go->SetActive(false);
    panel->Crown = Ref<GameObject>(crown.go);
    auto left = ui::Label(panelNode, "leftRoom", "Left", 40, Color::Rgb(kRed));
    left.Pos(85, -40).Size(150, 60);
    left.go->SetActive(false);
    panel->leftRoomObject = Ref<GameObject>(left.go);
    auto lock = ui::Picture(panelNode, "homeLock", "icon/lock", 56, 56).Pos(130, -60);
    gui->HomeLockObjects[static_cast<std::size_t>(v)] = Ref<GameObject>(lock.go);
    auto bubble = Sized(panelNode, "chatBubble", Color::Rgb(0xFFFFFF), 300, 110).Pos(0, kPanelAt[v].y > 0 ? -150.f : 150.f).Round(30);
    auto* bubbleAnim = bubble.go->AddComponent<Animator>();
    Animator::State st;
    st.length = 2.5f;
    Ref<GameObject> bubbleRef(bubble.go);
    st.events.push_back({2.5f, "hide", [bubbleRef] {
                             if (auto* b = bubbleRef.get()) b->SetActive(false);
                         }});
    bubbleAnim->AddState("MessageBubbleAnimation", st);
    auto bubbleText = ui::Label(bubble, "bubbleText", "", 34, Color::Rgb(kInk));
    bubbleText.Fill(10);
    auto bubbleImage = ui::Picture(bubble, "bubbleImage", "", 90, 90);
    bubbleImage.go->SetActive(false);
    bubble.go->SetActive(false);
    panel->ChatBubble = Ref<GameObject>(bubble.go);
    panel->ChatBubbleText = Ref<Text>(bubbleText.text());
    panel->ChatbubbleImage = Ref<Image>(bubbleImage.image());

    // The dice sits beside the panel; only the local player's takes taps.
    auto back = Sized(seat, "dice" + std::to_string(v), Color::Rgb(0xFFC928), 150, 150).Pos(kPanelAt[v].x > 0 ? 130.f : -130.f, kPanelAt[v].y).Round(30);
    gui->diceBackgrounds[static_cast<std::size_t>(v)] = Ref<Image>(back.image());
    auto face = ui::Picture(back, "diceValue", "Dice Default/1", 120, 120);
    auto anim = ui::Picture(back, "diceAnim", "Dice Default/1", 120, 120);
    auto shadow = ui::Panel(back, "shadow", Color::Rgb(0x000000, 0.45f)).Fill().Round(30).NoRaycast();
    auto arrow = ui::Picture(back, "arrow", "ludo/arrow", 64, 80).Pos(0, 130);
    arrow.go->SetActive(false);
    auto* dice = back.go->AddComponent<GameDiceController>();
    for (int f = 1; f <= 6; ++f) dice->diceValueSprites.push_back("Dice Default/" + std::to_string(f));
    dice->diceValueObject = Ref<Image>(face.image());
    dice->diceAnim = Ref<GameObject>(anim.go);
    dice->shadow = Ref<GameObject>(shadow.go);
    dice->arrowObject = Ref<GameObject>(arrow.go);
    dice->OnRollTapped.AddListener(Call(gui, [](GameGUIController& g) { g.RequestRoll(); }));
    dice->OnFaceShown.AddListener(Call(gui, [](GameGUIController& g) { g.restartTimer(); }));
    dice->isMyDice = v == 0;
    if (v == 0) {
        auto* b = back.go->AddComponent<engine::Button>();
        b->Bind("GameDiceController.RollDice", Call(dice, [](GameDiceController& d) { d.RollDice(); }));
        b->targetGraphic = Ref<Graphic>(back.image());
        b->disabledLook = false;  // the arrow says whose roll it is
        dice->button = Ref<engine::Button>(b);
        Project::Scripts::Ui::AddKeyTap(*back.go, "GameDiceController.RollDice");  // Space or Enter rolls too
    }
    game->dice[static_cast<std::size_t>(v)] = Ref<GameDiceController>(dice);
}

void BuildWindows(GameObject* root, GameGUIController* gui) {
    auto chat = Box(root, "ChatWindow", 980, 1200);
    for (std::size_t i = 0; i < LudoRules::kChatMessages.size(); ++i) {
        std::string text = LudoRules::kChatMessages[i];
        float x = i % 2 ? 230.f : -230.f, y = 500.f - 115.f * static_cast<float>(i / 2);
        Btn(chat, "chat" + std::to_string(i), "ChatWindowController.SendMessageEvent:" + text,
               Call(gui, [text](GameGUIController& g) {
                   g.SendChatMessage(text);
                   g.ShowHideChatWindow();
               }),
               text, x, y, 440, 95, kBlue)
            .go->Find("label")
            ->rect.sizeDelta = {-48, -16};  // the phrase keeps clear of the button's rounded ends
    }
    gui->ChatWindow = Ref<GameObject>(chat.go->parent());
    chat.go->parent()->SetActive(false);

    // The chat button is drawn over the chat window's dimmer: while the window is open it is the window's close button.
    auto chatButton = Btn(root, "ChatButton", "GameGUIController.ShowHideChatWindow", Call(gui, [](GameGUIController& g) { g.ShowHideChatWindow(); }),
                          "CHAT", 430, kBarY, 190, 100, kGreen);
    gui->ChatButtonText = Ref<Text>(chatButton.caption());

    auto pause = Box(root, "pauseMenuWindow", 760, 580);
    ui::Label(pause, "pauseTitle", "Paused", 64, Color::Rgb(kInk)).Pos(0, 170).Size(700, 100).text()->bold = true;
    Btn(pause, "resumeButton", "GameGUIController.ResumeGame", Call(gui, [](GameGUIController& g) { g.ResumeGame(); }), "Resume", 0, 0, 460, 130, kGreen);
    Btn(pause, "leaveButton", "GameGUIController.LeaveGame:pause", Call(gui, [](GameGUIController& g) { g.ConfirmLeave(); }), "Leave", 0, -170, 460,
           130, kRed);
    gui->pauseMenuWindow = Ref<GameObject>(pause.go->parent());
    pause.go->parent()->SetActive(false);

    auto tip = Box(root, "TIPObject", 760, 420);
    ui::Label(tip, "tipText", "You have finished.\nThe others play on.", 44, Color::Rgb(kInk)).Fill(30);
    gui->TIPObject = Ref<GameObject>(tip.go->parent());
    tip.go->parent()->SetActive(false);

    auto win = Box(root, "GameFinishWindow", 940, 1300);
    auto* results = win.go->parent()->AddComponent<GameFinishWindowController>();
    results->Window = Ref<GameObject>(win.go->parent());
    auto title = ui::Label(win, "title", "Results", 72, Color::Rgb(kInk));
    title.Pos(0, 540).Size(800, 110);
    results->title = Ref<Text>(title.text());
    auto crown = ui::Picture(win, "crown", "icon/crown", 110, 110).Pos(0, 420);
    results->crown = Ref<GameObject>(crown.go);
    for (int i = 0; i < 4; ++i) {
        auto row = Sized(win, "row" + std::to_string(i), Color::Rgb(0xEDE7F6), 840, 170).Pos(0, 250.f - 190.f * static_cast<float>(i)).Round(30);
        auto mine = ui::Panel(row, "mine", Color::Rgb(kGold, 0.6f)).Fill().Round(30).NoRaycast();
        // Darker red and green than the buttons', so they read on the row and on its gold highlight.
        auto placeMark = ui::Label(row, "place", std::to_string(i + 1), 56, Color::Rgb(0xB71C1C));
        placeMark.Pos(-360, 0).Size(80, 90);
        auto pic = ui::Picture(row, "avatar", "Avatar_1", 130, 130).Pos(-240, 0);
        auto name = ui::Label(row, "name", "", 44, Color::Rgb(kInk));
        name.Pos(40, 0).Size(360, 80);
        auto prize = ui::Label(row, "prize", "", 44, Color::Rgb(0x1B5E20));
        prize.Pos(320, 0).Size(180, 80);
        results->AvatarsMain[static_cast<std::size_t>(i)] = Ref<GameObject>(row.go);
        results->AvatarsImage[static_cast<std::size_t>(i)] = Ref<Image>(pic.image());
        results->Names[static_cast<std::size_t>(i)] = Ref<Text>(name.text());
        results->Backgrounds[static_cast<std::size_t>(i)] = Ref<GameObject>(mine.go);
        results->prizeText[static_cast<std::size_t>(i)] = Ref<Text>(prize.text());
        results->placeIndicators[static_cast<std::size_t>(i)] = Ref<GameObject>(placeMark.go);
        if (i < 2) results->PrizeMainObjects[static_cast<std::size_t>(i)] = Ref<GameObject>(prize.go);
    }
    Btn(win, "leaveFinish", "GameGUIController.LeaveGame:finish", Call(gui, [](GameGUIController& g) { g.LeaveGame(true); }), "Leave", 0, -560, 460,
           130, kRed);
    gui->GameFinishWindow = Ref<GameFinishWindowController>(results);
    win.go->parent()->SetActive(false);
}

}  // namespace

void BuildLudoMatch(GameObject* root, LudoGameHost* host) {
    auto match = ui::Group(root, "LudoMatch");
    auto* game = match.go->AddComponent<LudoGameController>();
    auto* gui = match.go->AddComponent<GameGUIController>();
    // The match's owner hears what the board and its views report; they hold no reference to it.
    gui->miniGame = Ref<LudoGameController>(game);
    {
        Ref<GameGUIController> owner(gui);
        game->OnMoveChosen.AddListener([owner](int pawn) {
            if (auto* g = owner.get()) g->RequestMove(pawn);
        });
        game->OnReaction.AddListener([owner](int seat, std::string sprite) {
            if (auto* g = owner.get()) g->ShowEmojiBubble(seat, sprite);
        });
        game->describe = [owner] { return owner ? owner->MatchState(true) : nlohmann::json::object(); };
    }
    game->OnMoveStarted.AddListener(Call(gui, [](GameGUIController& g) { g.PauseTimers(); }));
    game->OnMoveShown.AddListener(Call(gui, [](GameGUIController& g) { g.restartTimer(); }));
    gui->host = Ref<LudoGameHost>(host);
    for (int i = 0; i < 24; ++i) game->emojiSprites.push_back("emoji/" + std::to_string(i));

    auto board = ui::Picture(match, "ludoBoard", "ludo/board", 1000, 1000).Pos(0, 50);
    game->gameBoard = Ref<GameObject>(board.go);
    game->boardPixels = 1000;
    // The local seat's dice is made first, so the match's forced six is its first draw.
    for (int v = 0; v < 4; ++v) BuildSeat(match, gui, game, v);
    for (int v = 3; v >= 0; --v) BuildPawns(board, game, v);  // the local pawns drawn on top

    auto first = Sized(match, "firstPrizeObject", Color::Rgb(kGold), 190, 80).Pos(-105, 600).Round(30);
    gui->firstPrizeText = Ref<Text>(ui::Label(first, "firstPrizeText", "0", 40, Color::Rgb(kInk)).Fill().text());
    gui->firstPrizeObject = Ref<GameObject>(first.go);
    auto second = Sized(match, "SecondPrizeObject", Color::Rgb(0xCFD8DC), 190, 80).Pos(105, 600).Round(30);
    gui->secondPrizeText = Ref<Text>(ui::Label(second, "secondPrizeText", "0", 40, Color::Rgb(kInk)).Fill().text());
    gui->SecondPrizeObject = Ref<GameObject>(second.go);

    IconButton(match, "pauseButton", "GameGUIController.PauseGame", Call(gui, [](GameGUIController& g) { g.PauseGame(); }), "icon/pause", -470, kBarY,
               100, 0x0E3A14);
    auto tipButton = Btn(match, "TIPButtonObject", "GameGUIController.TIPButton", Call(gui, [](GameGUIController& g) { g.TIPButton(); }), "TIP", 0, kBarY,
                         180, 100, kOrange);
    tipButton.go->SetActive(false);
    gui->TIPButtonObject = Ref<GameObject>(tipButton.go);
    BuildWindows(match, gui);
    BuildPlayerInfoWindows(match, gui);
}
