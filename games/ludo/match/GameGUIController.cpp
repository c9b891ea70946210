#include "games/ludo/match/GameGUIController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "games/ludo/screens/ScreenManager.h"
#include "games/ludo/rooms/GameManager.h"
#include "games/ludo/match/GameDiceController.h"
#include "games/ludo/match/LudoGameController.h"
#include "games/ludo/match/LudoPawnController.h"
#include "games/ludo/match/LudoSound.h"
#include "games/ludo/match/PlayerAvatarController.h"
#include "games/ludo/match/UpdatePlayerTimer.h"
#include "online/room/RoomNetwork.h"
#include "shell/entity/PlayerData.h"

using Project::Scripts::Entity::PlayerData;

namespace {
GameManager& GM() { return GameManager::Instance(); }
Online::RoomClient& Net() { return Online::RoomNetwork::Client(); }
// The seat colours by the corner a seat is drawn in: the local player is always yellow.
const engine::Color kSeatColours[4] = {engine::Color::Rgb(0xFFC928), engine::Color::Rgb(0x34B55A), engine::Color::Rgb(0xE53935),
                                       engine::Color::Rgb(0x1E7BE0)};
}  // namespace

void GameGUIController::Awake() {
    Instance = engine::Ref<GameGUIController>(this);
    Net().AddCallbackTarget(this);
}

void GameGUIController::OnDestroy() { Net().RemoveCallbackTarget(this); }

void GameGUIController::OnEnable() {
    engine::Ref<GameGUIController> self(this);
    backHandler_ = Ludo::Scripts::Screens::ScreenManager::OnBackAction.AddListener(
        [self] {
            if (auto* s = self.get()) s->OnBack();
        },
        "GameGUIController.OnBack");
}

void GameGUIController::OnDisable() { Ludo::Scripts::Screens::ScreenManager::OnBackAction.RemoveListener(backHandler_); }

void GameGUIController::Start() {
    auto& gm = GM();
    requiredToStart = gm.type == MyGameType::Private ? 2 : gm.requiredPlayers;
    Net().RaiseEvent(static_cast<int>(RoomEventCode::ReadyToPlay), 0, true);
    PlayerData::SetCoins(PlayerData::Coins() - gm.payoutCoins);
    currentPlayerIndex = 0;
    myId = PlayerData::PlayerID();
    SetupSeats();
    auto n = static_cast<int>(playerObjects.size());
    LudoRules::Prizes prizes = LudoRules::PrizesFor(n, gm.payoutCoins);
    firstPlacePrize = prizes.firstPlacePrize;
    secondPlacePrize = prizes.secondPlacePrize;
    if (auto* t = firstPrizeText.get()) t->text = std::to_string(firstPlacePrize);
    if (auto* t = secondPrizeText.get()) t->text = std::to_string(secondPlacePrize);
    if (auto* o = SecondPrizeObject.get()) o->SetActive(secondPlacePrize > 0);
    if (secondPlacePrize == 0)
        if (auto* first = firstPrizeObject.get())
            if (auto* second = SecondPrizeObject.get()) first->rect.anchoredPosition = second->rect.anchoredPosition;
    bool lock = gm.mode != MyGameMode::Classic;
    for (auto& h : HomeLockObjects)
        if (auto* o = h.get()) o->SetActive(false);
    for (const PlayerObject& p : playerObjects)
        if (auto* o = HomeLockObjects[static_cast<std::size_t>(p.visual)].get()) o->SetActive(lock);
    // The referee says whose turn it is; asking for its match also covers outcomes sent before this screen existed.
    RequestState();
}

void GameGUIController::SetupSeats() {
    auto& gm = GM();
    PlayersIDs = {myId};
    std::vector<PlayerObject> seats{{myId, PlayerData::PlayerName(), PlayerData::CurrentAvatar(), false}};
    for (std::size_t i = 0; i < gm.opponentsIDs.size(); ++i) {
        if (gm.opponentsIDs[i].empty()) continue;
        PlayersIDs.push_back(gm.opponentsIDs[i]);
        seats.push_back({gm.opponentsIDs[i], gm.opponentsNames[i], gm.opponentsAvatars[i], MatchRules::IsBotId(gm.opponentsIDs[i])});
    }
    std::vector<std::string> order = LudoRules::SortedIds(PlayersIDs);
    playerObjects.clear();
    for (const std::string& id : order)
        for (const PlayerObject& p : seats)
            if (p.id == id) {
                playerObjects.push_back(p);
                break;
            }
    auto n = static_cast<int>(playerObjects.size());
    ActivePlayersInRoom = n;
    myIndex = std::max(0, SeatOfId(myId));
    std::vector<int> quarters, visual;
    int myQuarter = LudoRules::QuarterOf(myIndex, n);
    for (int s = 0; s < n; ++s) {
        PlayerObject& p = playerObjects[static_cast<std::size_t>(s)];
        p.quarter = LudoRules::QuarterOf(s, n);
        p.visual = LudoRules::VisualSeat(p.quarter, myQuarter);
        quarters.push_back(p.quarter);
        visual.push_back(p.visual);
    }
    for (std::size_t v = 0; v < seatRoots.size(); ++v) {
        bool used = std::find(visual.begin(), visual.end(), static_cast<int>(v)) != visual.end();
        if (auto* r = seatRoots[v].get()) r->SetActive(used);
        if (auto* b = diceBackgrounds[v].get()) b->color = kSeatColours[v];
    }
    for (int s = 0; s < n; ++s) {
        const PlayerObject& p = playerObjects[static_cast<std::size_t>(s)];
        if (auto* panel = PanelOf(s)) {
            if (auto* t = panel->Name.get()) t->text = p.name;
            if (auto* a = panel->Avatar.get()) a->sprite = p.avatar;
        }
        if (auto* t = TimerOf(s)) {
            t->myTimer = s == myIndex;
            t->playerTime = GM().playerTime;
        }
    }
    if (auto* game = miniGame.get()) {
        game->BeginMatch(gm.mode, quarters, visual, myIndex);
        for (int s = 0; s < n; ++s)
            if (auto* d = game->DiceOf(s)) d->isMyDice = s == myIndex;
    }
}

bool GameGUIController::SeatIsBot(int seat) const {
    return seat >= 0 && seat < static_cast<int>(playerObjects.size()) && playerObjects[static_cast<std::size_t>(seat)].isBot;
}

int GameGUIController::SeatOfId(const std::string& id) const {
    for (std::size_t i = 0; i < playerObjects.size(); ++i)
        if (playerObjects[i].id == id) return static_cast<int>(i);
    return -1;
}

PlayerAvatarController* GameGUIController::PanelOf(int seat) const {
    if (seat < 0 || seat >= static_cast<int>(playerObjects.size())) return nullptr;
    return Players[static_cast<std::size_t>(playerObjects[static_cast<std::size_t>(seat)].visual)].get();
}

UpdatePlayerTimer* GameGUIController::TimerOf(int seat) const {
    if (seat < 0 || seat >= static_cast<int>(playerObjects.size())) return nullptr;
    return PlayersTimers[static_cast<std::size_t>(playerObjects[static_cast<std::size_t>(seat)].visual)].get();
}

void GameGUIController::PlayMyTurnSound() { LudoSound::Play(gameObject(), myTurnSource); }

void GameGUIController::SetTurn() {
    auto* game = miniGame.get();
    if (!game || FinishWindowActive) return;
    ++turnSerial;
    turnHistory_.push_back(std::to_string(turnSerial) + ":" + std::to_string(currentPlayerIndex) + ":" + BoardDigest());
    if (turnHistory_.size() > 1000) turnHistory_.pop_front();
    for (int s = 0; s < static_cast<int>(playerObjects.size()); ++s)
        if (auto* d = game->DiceOf(s)) s == currentPlayerIndex ? d->DisableDiceShadow() : d->EnableDiceShadow();
    game->Unhighlight();
    if (auto* mine = game->DiceOf(myIndex)) mine->DisableShot();
    isMyTurn = currentPlayerIndex == myIndex;
    if (!isMyTurn) LudoSound::Play(gameObject(), oppoTurnSource);
    StartTimer();
}

void GameGUIController::RequestRoll() {
    if (!isMyTurn || FinishWindowActive) return;
    Net().SendMatchIntent("roll");
}

void GameGUIController::RequestMove(int pawn) {
    if (!isMyTurn || FinishWindowActive) return;
    PauseTimers();
    Net().SendMatchIntent("move", {{"pawn", pawn}});
}

void GameGUIController::RequestPass() {
    if (!isMyTurn || FinishWindowActive || iFinished) return;
    if (auto* game = miniGame.get()) {
        game->Unhighlight();
        if (auto* mine = game->DiceOf(myIndex)) mine->DisableShot();
    }
    Net().SendMatchIntent("pass");
}

void GameGUIController::RequestState() {
    awaitingState_ = true;
    Net().SendMatchIntent("state");
}

void GameGUIController::StartTimer() {
    for (int s = 0; s < static_cast<int>(playerObjects.size()); ++s)
        if (auto* t = TimerOf(s)) t->Show(s == currentPlayerIndex);
}

void GameGUIController::PauseTimers() {
    if (auto* t = TimerOf(currentPlayerIndex)) t->Pause();
}

void GameGUIController::StopTimers() {
    for (auto& t : PlayersTimers)
        if (auto* r = t.get()) r->Show(false);
}

void GameGUIController::restartTimer() {
    if (auto* t = TimerOf(currentPlayerIndex)) t->Restart();
}

void GameGUIController::Update() {
    while (!inbox_.empty() && !HoldsEvents()) {
        Incoming e = std::move(inbox_.front());
        inbox_.pop_front();
        Handle(e);
    }
    auto* game = miniGame.get();
    if (!game || !game->Started()) return;
    // The referee's outcomes one after another, each once the last has been shown.
    while (!awaitingState_ && !outcomes_.empty() && !game->Busy()) {
        Outcome o = std::move(outcomes_.front());
        outcomes_.pop_front();
        Apply(o);
    }
    if (turnDirty_ && !awaitingState_ && outcomes_.empty() && !game->Busy()) {
        turnDirty_ = false;
        ApplyTurn();
    }
}

std::string GameGUIController::BoardDigest() const {
    // Positions and joints only: the finished counts and sixes are kept only where a move is played.
    std::string out;
    auto* game = miniGame.get();
    if (!game || !game->Started()) return out;
    for (const auto& seat : game->board().seats) {
        for (const auto& p : seat.pawns) out += std::to_string(p.currentPosition) + (p.InJoint() ? (p.mainInJoint ? "M" : "J") : "") + ",";
        out += "|";
    }
    return out;
}

nlohmann::json GameGUIController::MatchState(bool history) const {
    nlohmann::json seats = nlohmann::json::array();
    auto* game = miniGame.get();
    for (std::size_t s = 0; s < playerObjects.size(); ++s) {
        const PlayerObject& p = playerObjects[s];
        nlohmann::json seat = {{"id", p.id}, {"name", p.name}, {"isBot", p.isBot}, {"visual", p.visual}};
        nlohmann::json pawns = nlohmann::json::array();
        if (game && game->Started()) {
            const auto& st = game->board().seats[s];
            seat["finishedPawns"] = st.finishedPawns;
            seat["canEnterHome"] = st.canEnterHome;
            for (int i = 0; i < LudoRules::kPawnsPerSeat; ++i) {
                const auto& pw = st.pawns[static_cast<std::size_t>(i)];
                pawns.push_back({{"index", i},
                                 {"currentPosition", pw.currentPosition},
                                 {"isOnBoard", pw.isOnBoard},
                                 {"pawnInJoint", pw.InJoint() ? nlohmann::json(pw.pawnInJoint) : nlohmann::json(nullptr)},
                                 {"mainInJoint", pw.mainInJoint}});
            }
        }
        seat["pawns"] = pawns;
        auto* panel = PanelOf(static_cast<int>(s));
        seat["Active"] = panel && panel->Active;
        seat["finished"] = panel && panel->finished;
        seats.push_back(seat);
    }
    nlohmann::json finished = nlohmann::json::array();
    for (int s : playersFinished) finished.push_back(playerObjects[static_cast<std::size_t>(s)].id);
    nlohmann::json out = {{"seats", seats},
            {"currentPlayerIndex", currentPlayerIndex},
            {"myIndex", myIndex},
            {"botCounter", game ? game->botCounter : 0},
            {"steps", game ? game->steps : 0},
            {"turn", turn_},
            {"matchSeq", lastSeq_},
            {"outcomesWaiting", outcomes_.size()},
            {"playersFinished", finished},
            {"firstPlacePrize", firstPlacePrize},
            {"secondPlacePrize", secondPlacePrize},
            {"AllPlayersReady", AllPlayersReady},
            {"ActivePlayersInRoom", ActivePlayersInRoom},
            {"isMyTurn", isMyTurn},
            {"iFinished", iFinished},
            {"FinishWindowActive", FinishWindowActive},
            {"drawn", drawn},
            {"requiredToStart", requiredToStart},
            {"turnSerial", turnSerial},
            {"inbox", inbox_.size()},
            {"ignoredEvents", ignoredEvents_},
            {"lastIgnored", lastIgnored_},
            {"refusedIntents", refusedIntents_},
            {"lastRefused", lastRefused_},
            {"myDice", game && game->Started() && game->DiceOf(myIndex) ? game->DiceOf(myIndex)->Describe() : nlohmann::json(nullptr)}};
    if (history) out["turnHistory"] = turnHistory_;
    return out;
}
