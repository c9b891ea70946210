// Finishing, the results and draw windows, players who leave, and leaving the match.
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/prefs/Pref.h"
#include "games/ludo/rooms/GameManager.h"
#include "games/ludo/LudoPrefs.h"
#include "games/ludo/match/GameDiceController.h"
#include "games/ludo/match/GameFinishWindowController.h"
#include "games/ludo/match/GameGUIController.h"
#include "games/ludo/match/LudoGameController.h"
#include "games/ludo/match/LudoSound.h"
#include "games/ludo/match/PlayerAvatarController.h"
#include "online/room/RoomNetwork.h"
#include "games/ludo/rooms/LudoGameHost.h"
#include "shell/entity/PlayerData.h"

using Project::Scripts::Entity::PlayerData;

namespace {
GameManager& GM() { return GameManager::Instance(); }
Online::RoomClient& Net() { return Online::RoomNetwork::Client(); }
}  // namespace

void GameGUIController::SetFinishGame(const std::string& id, bool me) {
    if (me && iFinished) return;
    int seat = SeatOfId(id);
    if (seat < 0) return;
    if (std::find(playersFinished.begin(), playersFinished.end(), seat) != playersFinished.end()) return;
    ActivePlayersInRoom -= 1;
    playersFinished.push_back(seat);
    auto* panel = PanelOf(seat);
    if (panel) {
        panel->Active = false;
        panel->finished = true;
        if (playersFinished.size() == 1)
            if (auto* c = panel->Crown.get()) c->SetActive(true);
    }
    if (auto* game = miniGame.get())
        if (auto* d = game->DiceOf(seat)) d->gameObject().SetActive(false);
    auto place = static_cast<int>(playersFinished.size());
    if (me) {
        Online::RoomNetwork::KeepAliveInBackground = StaticStrings::LongDisconnectTimeout;
        iFinished = true;
        isMyTurn = false;
        if (place == 1) LudoSound::Play(gameObject(), WinSound);
        int prize = LudoRules::PrizeForPlace(place, {firstPlacePrize, secondPlacePrize});
        if (prize > 0) PlayerData::SetCoins(PlayerData::Coins() + prize);
        engine::Log::Info("Finished in place " + std::to_string(place) + " with " + std::to_string(prize) + " coins");
        // The match goes on without this player: the tip says what comes next.
        if (auto* t = TIPButtonObject.get()) t->SetActive(true);
    }
    if (panel) panel->ShowPlace(place);
}

void GameGUIController::StopAndFinishGame(bool isDraw) {
    if (FinishWindowActive) return;
    StopTimers();
    if (isDraw) {
        // Nobody can move again: nobody takes a place, so nobody is paid a prize.
        drawn = true;
        ShowGameDrawWindow();
        return;
    }
    // The referee has named every place before the end: the window shows them.
    ShowGameFinishWindow();
}

namespace {
GameFinishWindowController::Row RowOf(const PlayerObject& p, const std::string& myId) { return {p.name, p.avatar, p.id == myId}; }
}  // namespace

void GameGUIController::ShowGameFinishWindow() {
    if (FinishWindowActive) return;
    FinishWindowActive = true;
    StopTimers();
    std::vector<GameFinishWindowController::Row> finished, others;
    for (int s : playersFinished) finished.push_back(RowOf(playerObjects[static_cast<std::size_t>(s)], myId));
    for (int s = 0; s < static_cast<int>(playerObjects.size()); ++s)
        if (auto* p = PanelOf(s); p && p->Active) others.push_back(RowOf(playerObjects[static_cast<std::size_t>(s)], myId));
    if (auto* w = GameFinishWindow.get()) w->showWindow(finished, others, firstPlacePrize, secondPlacePrize);
}

void GameGUIController::ShowGameDrawWindow() {
    if (FinishWindowActive) return;
    FinishWindowActive = true;
    StopTimers();
    std::vector<GameFinishWindowController::Row> rows;
    for (const PlayerObject& p : playerObjects) rows.push_back(RowOf(p, myId));
    if (auto* w = GameFinishWindow.get()) w->ShowDrawWindow(rows, GM().payoutCoins);
}

void GameGUIController::setPlayerDisconnected(int seat) {
    requiredToStart -= 1;
    if (FinishWindowActive) return;
    auto* panel = PanelOf(seat);
    bool wasFinished = panel && panel->finished;
    if (!wasFinished && panel && panel->Active) {
        ActivePlayersInRoom -= 1;
        panel->Active = false;
    }
    if (panel) panel->ShowLeft();
    if (auto* game = miniGame.get()) {
        if (auto* d = game->DiceOf(seat)) d->gameObject().SetActive(false);
        if (!wasFinished) game->ShowSeatLeft(seat);
    }
    engine::Log::Info("Player " + playerObjects[static_cast<std::size_t>(seat)].id + " left the match");
}

void GameGUIController::LeaveGame(bool finishWindow) {
    if (iFinished && !finishWindow) {
        if (auto* p = pauseMenuWindow.get()) p->SetActive(false);
        ShowGameFinishWindow();
        if (auto* w = GameFinishWindow.get())
            if (auto* win = w->Window.get()) win->SetActive(true);
        return;
    }
    LudoPrefs::kGamesPlayed.Set(LudoPrefs::kGamesPlayed.Get() + 1);
    if (auto* w = GameFinishWindow.get())
        if (auto* win = w->Window.get()) win->SetActive(false);
    if (auto* p = pauseMenuWindow.get()) p->SetActive(false);
    engine::Time::timeScale = 1;
    // The way back is the host's: the Ludo menu, the long keep-alive, the room left and the match state reset.
    if (auto* h = host.get()) h->LeaveGame();
}

void GameGUIController::OnBack() {
    if (auto* p = pauseMenuWindow.get(); p && p->activeSelf()) ResumeGame();
    if (auto* c = ChatWindow.get(); c && c->activeSelf()) ShowHideChatWindow();
}

void GameGUIController::PauseGame() {
    if (auto* p = pauseMenuWindow.get()) p->SetActive(true);
}

void GameGUIController::ResumeGame() {
    if (auto* p = pauseMenuWindow.get()) p->SetActive(false);
}

void GameGUIController::TIPButton() {
    if (auto* t = TIPObject.get()) t->SetActive(!t->activeSelf());
}

void GameGUIController::ShowHideChatWindow() {
    auto* c = ChatWindow.get();
    if (!c) return;
    c->SetActive(!c->activeSelf());
    if (auto* t = ChatButtonText.get()) t->text = c->activeSelf() ? "X" : "CHAT";
}

void GameGUIController::SendChatMessage(const std::string& text) {
    if (!GM().offlineMode) Net().RaiseEvent(static_cast<int>(RoomEventCode::SendChatMessage), text + ";" + myId, true);
    if (auto* p = PanelOf(myIndex)) p->ShowText(text);
}

void GameGUIController::SendPlayerStatus(bool status) {
    Net().RaiseEvent(static_cast<int>(RoomEventCode::PlayerStatus), std::string(status ? "True" : "False") + ";" + std::to_string(myIndex), true);
}

void GameGUIController::ShowEmojiBubble(int seat, const std::string& sprite) {
    if (auto* p = PanelOf(seat)) p->ShowEmoji(sprite);
}

