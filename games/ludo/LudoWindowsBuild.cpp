#include "games/ludo/LudoWindowsBuild.h"

#include <string>

#include "engine/ui/Build.h"
#include "games/ludo/match/GameGUIController.h"
#include "games/ludo/match/PlayerInfoController.h"
#include "games/ludo/menu/InitMenuScript.h"
#include "games/ludo/rooms/ConnectionLostWindow.h"
#include "games/ludo/rooms/OnlineRoomManager.h"

using namespace engine;

namespace {

constexpr unsigned kPanel = 0xFFF8E7, kInk = 0x2B2B2B, kGreen = 0x43A047, kRed = 0xE5484D;

template <class T, class F>
std::function<void()> Call(T* target, F fn) {
    Ref<T> ref(target);
    return [ref, fn] {
        if (T* t = ref.get()) fn(*t);
    };
}

// A dimmed full-screen window (it takes every tap) with its box.
ui::Node Box(GameObject* parent, const std::string& name, float w, float h) {
    auto root = ui::Panel(parent, name, Color::Rgb(0x000000, 0.6f));
    auto box = ui::Panel(root, "box", Color::Rgb(kPanel)).Round(44);
    box.go->rect = {};
    box.Size(w, h);
    return box;
}

ui::Node Label(GameObject* parent, const std::string& name, const std::string& text, float y, int size) {
    auto l = ui::Label(parent, name, text, size, Color::Rgb(kInk));
    l.Pos(0, y).Size(760, static_cast<float>(size) * 2.2f);
    return l;
}

ui::Node Btn(GameObject* parent, const std::string& name, const std::string& handler, std::function<void()> fn, const std::string& caption, float x,
             float y, unsigned colour) {
    return ui::Btn(parent, name, handler, std::move(fn), Color::Rgb(colour)).Size(360, 130).Pos(x, y).Round(52).Caption(caption, 52);
}

}  // namespace

void BuildConnectionLostWindow() {
    // Above the menu and the game content, which the screens add to their own canvas as they open.
    auto canvas = ui::CanvasRoot("ConnectionCanvas", 5);
    auto* lost = canvas.go->AddComponent<ConnectionLostWindow>();
    lost->OnGiveUp.AddListener([] {
        if (auto* m = OnlineRoomManager::Instance.get()) m->GiveUpConnection();
    });
    lost->OnReturn.AddListener([] {
        if (auto* m = OnlineRoomManager::Instance.get()) m->ReturnToMenu();
    });
    auto box = Box(canvas, "connectionLostWindow", 860, 620);
    lost->window = Ref<GameObject>(box.go->parent());
    lost->titleText = Ref<Text>(Label(box, "titleText", ConnectionLostWindow::kTitle, 190, 64).text());
    lost->messageText = Ref<Text>(Label(box, "messageText", ConnectionLostWindow::kReconnecting, 20, 48).text());
    lost->okayButton = Ref<GameObject>(
        Btn(box, "okayButton", "ConnectionLostWindow.OnOkay", Call(lost, [](ConnectionLostWindow& w) { w.OnOkay(); }), "Okay", 0, -190, kGreen).go);
    box.go->parent()->SetActive(false);
}

void BuildRateWindow(GameObject* menu, InitMenuScript* init) {
    auto box = Box(menu, "rateWindow", 880, 700);
    Label(box, "rateTitle", "Enjoying Ludo?", 220, 64);
    Label(box, "rateText", "Rate us and tell us what you think!", 50, 46);
    Btn(box, "rateButton", "InitMenuScript.RateGame", Call(init, [](InitMenuScript& m) { m.RateGame(); }), "Rate Now", -200, -200, kGreen);
    Btn(box, "laterButton", "InitMenuScript.CloseRateWindow", Call(init, [](InitMenuScript& m) { m.CloseRateWindow(); }), "Later", 200, -200, kRed);
    init->rateWindow = Ref<GameObject>(box.go->parent());
    box.go->parent()->SetActive(false);
}

void BuildPlayerInfoWindows(GameObject* match, GameGUIController* gui) {
    auto* info = match->AddComponent<PlayerInfoController>();
    gui->playerInfo = Ref<PlayerInfoController>(info);

    auto card = Box(match, "PlayerInfoWindow", 800, 760);
    info->infoAvatar = Ref<Image>(ui::Picture(card, "infoAvatar", "Avatar_1", 260, 260).Pos(0, 160).image());
    info->infoName = Ref<Text>(Label(card, "infoName", "", -60, 56).text());
    Btn(card, "closePlayerInfo", "PlayerInfoController.ClosePlayerInfo", Call(info, [](PlayerInfoController& p) { p.ClosePlayerInfo(); }), "Close", 0,
        -250, kRed);
    info->PlayerInfoWindow = Ref<GameObject>(card.go->parent());
    card.go->parent()->SetActive(false);

    auto invite = Box(match, "invitiationDialog", 860, 620);
    Label(invite, "invitationTitle", "Friend Request", 190, 60);
    info->invitationText = Ref<Text>(Label(invite, "invitationText", "", 30, 46).text());
    Btn(invite, "acceptInvitation", "PlayerInfoController.AcceptInvitation", Call(info, [](PlayerInfoController& p) { p.AcceptInvitation(); }), "Accept",
        -200, -190, kGreen);
    Btn(invite, "declineInvitation", "PlayerInfoController.DeclineInvitation", Call(info, [](PlayerInfoController& p) { p.DeclineInvitation(); }),
        "Decline", 200, -190, kRed);
    info->invitiationDialog = Ref<GameObject>(invite.go->parent());
    invite.go->parent()->SetActive(false);

    auto added = Box(match, "addedFriendWindow", 800, 520);
    info->addedFriendText = Ref<Text>(Label(added, "addedFriendText", "", 80, 48).text());
    Btn(added, "closeAddedFriend", "PlayerInfoController.CloseAddedFriend", Call(info, [](PlayerInfoController& p) { p.CloseAddedFriend(); }), "Okay", 0,
        -150, kGreen);
    info->addedFriendWindow = Ref<GameObject>(added.go->parent());
    added.go->parent()->SetActive(false);
}
