#include "games/ludo/match/GameGUIController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/prefs/Pref.h"
#include "games/ludo/LudoPrefs.h"
#include "games/ludo/match/GameDiceController.h"
#include "games/ludo/match/GameFinishWindowController.h"
#include "games/ludo/match/LudoGameController.h"
#include "games/ludo/match/LudoPawnController.h"
#include "games/ludo/match/LudoSound.h"
#include "games/ludo/match/PlayerAvatarController.h"
#include "games/ludo/match/PlayerInfoController.h"
#include "games/ludo/match/UpdatePlayerTimer.h"
#include "games/ludo/rooms/GameManager.h"
#include "games/ludo/rooms/LudoGameHost.h"
#include "games/ludo/rooms/RejoinRecord.h"
#include "games/ludo/rules/OutcomeSequence.h"
#include "games/ludo/rules/Referee.h"
#include "games/ludo/screens/ScreenManager.h"
#include "online/room/RoomNetwork.h"
#include "shell/base/DialogBox.h"
#include "shell/entity/PlayerData.h"
#include "shell/stats/Statistics.h"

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
    // A match taken back after the app went away paid its stake the first time.
    if (!gm.rejoined) PlayerData::SetCoins(PlayerData::Coins() - gm.payoutCoins);
    KeepSeat();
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

void GameGUIController::KeepSeat() {
    // Only a remote server outlives the app; its seat is kept for a relaunch within the grace window.
    if (Online::RoomNetwork::UsingEmbeddedServer()) return;
    auto ticket = Net().Ticket();
    if (!ticket) return;
    auto& gm = GM();
    RejoinRecord r;
    r.server = Online::RoomNetwork::ServerSetting();
    r.room = ticket->room;
    r.token = ticket->token;
    r.actor = ticket->actor;
    r.aliveAt = RejoinRecord::NowSeconds();
    r.type = static_cast<int>(gm.type);
    r.mode = static_cast<int>(gm.mode);
    r.stake = gm.payoutCoins;
    r.ids = gm.opponentsIDs;
    r.names = gm.opponentsNames;
    r.avatars = gm.opponentsAvatars;
    r.Save();
    InvokeRepeating("StillInTheMatch", 5, 5, [] { RejoinRecord::Touch(); });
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
    if (auto* info = playerInfo.get()) {
        info->seats.clear();
        for (const PlayerObject& p : playerObjects) info->seats.push_back({p.id, p.name, p.avatar, p.visual});
    }
    std::vector<bool> bots;
    for (const PlayerObject& p : playerObjects) bots.push_back(p.isBot);
    if (auto* game = miniGame.get()) {
        game->BeginMatch(gm.mode, quarters, visual, myIndex, bots);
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
    PauseTimers();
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
    match_.AwaitState();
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
    while (!game->Busy())
        if (auto o = match_.Next())
            Apply(*o);
        else
            break;
    if (turnDirty_ && !match_.awaitingState() && match_.waiting() == 0 && !game->Busy()) {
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
            {"botCounter", botCounter},
            {"steps", game ? game->steps : 0},
            {"turn", {{"seat", match_.turn().seat}, {"phase", LudoRules::PhaseName(match_.turn().phase)}, {"movable", match_.turn().movable}}},
            {"matchSeq", match_.last()},
            {"outcomesWaiting", match_.waiting()},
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

// ---- The events of a match: the referee's outcomes, applied in their sequence, and the other
// members' own events (chat, status, invitations), checked against the server-stamped sender.

namespace {
bool IsMatchEvent(int code) {
    switch (code) {
        case static_cast<int>(EnumGame::DiceRoll):
        case static_cast<int>(EnumGame::PawnMove):
        case static_cast<int>(EnumGame::PawnRemove):
        case static_cast<int>(EnumGame::DiceSave):
        case static_cast<int>(RoomEventCode::NextPlayerTurn):
        case static_cast<int>(RoomEventCode::SendChatMessage):
        case static_cast<int>(RoomEventCode::SendChatEmojiMessage):
        case static_cast<int>(RoomEventCode::FinishedGame):
        case static_cast<int>(RoomEventCode::PlayerStatus):
        case static_cast<int>(RoomEventCode::AddFriend): return true;
        default: return false;
    }
}
std::string Text(const nlohmann::json& data) { return data.is_string() ? data.get<std::string>() : std::string(); }
}  // namespace

void GameGUIController::OnEvent(int code, const nlohmann::json& data, int sender) {
    if (!IsMatchEvent(code)) return;
    const Online::RoomState* room = Net().CurrentRoom();
    const Online::RoomPlayer* who = room ? room->Player(sender) : nullptr;
    if (inbox_.size() >= kInboxLimit) {
        engine::Log::Warning("Ignored match event " + std::to_string(code) + ": too many events waiting");
        return;
    }
    inbox_.push_back({code, data, who ? who->nick : std::string(), room && sender == room->masterActor});
}

void GameGUIController::OnPlayerLeftRoom(const Online::RoomPlayer& player) {
    // Queued behind that player's last events, so every client handles them in the same order.
    inbox_.push_back({-1, nullptr, player.nick, false});
}

bool GameGUIController::HoldsEvents() const { return !miniGame || !miniGame->Started(); }

void GameGUIController::Reject(const Incoming& e, const std::string& why) {
    ++ignoredEvents_;
    lastIgnored_ = std::to_string(e.code) + ": " + why;
    engine::Log::Warning("Ignored match event " + std::to_string(e.code) + " from " + (e.nick.empty() ? "an unknown member" : e.nick) + ": " + why);
}

void GameGUIController::OnMatchEvent(int code, const nlohmann::json& data, std::uint64_t seq, const nlohmann::json& turn) {
    std::uint64_t last = match_.last();
    if (match_.Offer({code, data, seq, LudoRules::TurnNow::From(turn)}) != LudoRules::OutcomeSequence::Offered::Gap) return;
    engine::Log::Warning("Match outcome " + std::to_string(seq) + " after " + std::to_string(last) + ": asking the referee for the match");
    RequestState();
}

void GameGUIController::OnIntentRefused(const std::string& kind, const std::string& reason) {
    ++refusedIntents_;
    lastRefused_ = kind + ": " + reason;
    engine::Log::Warning("The referee refused " + kind + ": " + reason);
    if (kind == "state") {
        // No match yet in the room (its start is on its way): ask again shortly.
        match_.StateArrived(match_.last(), match_.turn());
        engine::Ref<GameGUIController> self(this);
        Invoke("AskState", 0.5, [self] {
            if (auto* g = self.get(); g && !g->AllPlayersReady && !g->FinishWindowActive) g->RequestState();
        });
        return;
    }
    turnDirty_ = true;  // offer again what the referee's turn allows
}

void GameGUIController::OnMatchState(std::uint64_t seq, const nlohmann::json& state) {
    auto* game = miniGame.get();
    if (!game || !game->Started()) return;
    const auto& seats = state.value("seats", nlohmann::json::array());
    bool same = seats.is_array() && seats.size() == playerObjects.size();
    for (std::size_t s = 0; same && s < seats.size(); ++s) same = seats[s].value("id", "") == playerObjects[s].id;
    if (!same) {
        engine::Log::Error("The referee's seats differ from this client's: the match cannot be shown");
        return;
    }
    if (!game->Redraw(state)) {
        engine::Log::Error("The referee's match state could not be read");
        return;
    }
    match_.StateArrived(seq, LudoRules::TurnNow::From(state.value("turn", nlohmann::json::object())));
    const LudoRules::TurnNow& turn = match_.turn();
    for (std::size_t s = 0; s < seats.size(); ++s)
        if (seats[s].value("left", false) && PanelOf(static_cast<int>(s)) && PanelOf(static_cast<int>(s))->Active && !PanelOf(static_cast<int>(s))->finished)
            setPlayerDisconnected(static_cast<int>(s));
    for (const auto& id : state.value("places", nlohmann::json::array()))
        if (id.is_string()) SetFinishGame(id.get<std::string>(), id.get<std::string>() == myId);
    if (turn.phase == LudoRules::TurnPhase::NotStarted) return;
    if (turn.phase == LudoRules::TurnPhase::Over) {
        StopAndFinishGame(state.value("drawn", false));
        return;
    }
    if (!AllPlayersReady) {
        AllPlayersReady = true;
        engine::Log::Info("All players ready: seat " + std::to_string(turn.seat) + " starts");
    }
    currentPlayerIndex = std::clamp(turn.seat, 0, static_cast<int>(playerObjects.size()) - 1);
    SetTurn();
    turnDirty_ = true;
}

void GameGUIController::OutOfStep(const std::string& why) {
    engine::Log::Warning("Out of step with the referee (" + why + "): asking for the match");
    match_.Clear();
    RequestState();
}

void GameGUIController::Apply(const LudoRules::MatchOutcome& o) {
    auto* game = miniGame.get();
    match_.Applied(o);
    turnDirty_ = true;
    auto text = [&]() { return o.data.is_string() ? o.data.get<std::string>() : std::string(); };
    switch (o.code) {
        case LudoRules::kEventTurn: {
            if (!o.data.is_number_integer()) return OutOfStep("a turn names no seat");
            int seat = o.data.get<int>();
            if (seat < 0 || seat >= static_cast<int>(playerObjects.size())) return OutOfStep("no such seat");
            if (!AllPlayersReady) {
                AllPlayersReady = true;
                engine::Log::Info("All players ready: seat " + std::to_string(seat) + " starts");
            }
            currentPlayerIndex = seat;
            SetTurn();
            return;
        }
        case LudoRules::kEventRolled: {
            auto v = LudoRules::ParseNumbers(text(), 2);
            if (!v || (*v)[1] != currentPlayerIndex) return OutOfStep("a roll of another seat");
            PauseTimers();
            if (SeatIsBot((*v)[1])) botCounter += 1;
            game->ShowRoll((*v)[1], (*v)[0]);
            return;
        }
        case LudoRules::kEventMoved: {
            auto v = LudoRules::ParseNumbers(text(), 3);
            if (!v || !game->ShowMove((*v)[1], (*v)[0], (*v)[2])) return OutOfStep("a move this board does not allow");
            return;
        }
        case LudoRules::kEventFinished: SetFinishGame(text(), text() == myId); return;
        case LudoRules::kEventOver: StopAndFinishGame(o.data.is_object() && o.data.value("draw", false)); return;
        case LudoRules::kEventSeatLeft:
            if (o.data.is_number_integer() && o.data.get<int>() >= 0 && o.data.get<int>() < static_cast<int>(playerObjects.size()))
                setPlayerDisconnected(o.data.get<int>());
            return;
        default: return;
    }
}

void GameGUIController::ApplyTurn() {
    auto* game = miniGame.get();
    if (!game || FinishWindowActive) return;
    using LudoRules::TurnPhase;
    const LudoRules::TurnNow& turn = match_.turn();
    isMyTurn = turn.seat == myIndex && turn.seat == currentPlayerIndex && !iFinished && (turn.phase == TurnPhase::Roll || turn.phase == TurnPhase::Move);
    auto* mine = game->DiceOf(myIndex);
    game->Unhighlight();
    if (isMyTurn && turn.phase == TurnPhase::Roll) {
        if (mine && mine->notInteractable) PlayMyTurnSound();
        if (mine) mine->EnableShot();
    } else if (mine) {
        mine->DisableShot();
    }
    if (isMyTurn && turn.phase == TurnPhase::Move) game->OfferMove(myIndex, turn.movable);
}

void GameGUIController::Handle(const Incoming& e) {
    auto* game = miniGame.get();
    if (!game) return;
    if (e.code == -1) {
        // The referee says when a seat's player is out of the match; here only its windows go.
        if (auto* info = playerInfo.get()) info->PlayerLeft(e.nick);
        return;
    }
    if (FinishWindowActive && e.code != static_cast<int>(RoomEventCode::SendChatMessage)) return;
    switch (e.code) {
        case static_cast<int>(EnumGame::DiceRoll):
        case static_cast<int>(EnumGame::PawnMove):
        case static_cast<int>(EnumGame::PawnRemove):
        case static_cast<int>(EnumGame::DiceSave):
        case static_cast<int>(RoomEventCode::NextPlayerTurn):
        case static_cast<int>(RoomEventCode::FinishedGame): return Reject(e, "match outcomes come from the referee only");
        case static_cast<int>(RoomEventCode::SendChatMessage):
        case static_cast<int>(RoomEventCode::SendChatEmojiMessage): {
            std::string text = Text(e.data);
            auto semi = text.rfind(';');
            if (semi == std::string::npos || text.substr(semi + 1) != e.nick) return Reject(e, "a chat line names its sender");
            int seat = SeatOfId(e.nick);
            if (seat < 0) return Reject(e, "not a player of this match");
            auto* panel = PanelOf(seat);
            if (!panel) return;
            if (e.code == static_cast<int>(RoomEventCode::SendChatMessage)) {
                panel->ShowText(text.substr(0, semi));
            } else {
                auto index = LudoRules::ParseNumbers(text.substr(0, semi), 1);
                auto& sprites = game->emojiSprites;
                if (!index || (*index)[0] < 0 || (*index)[0] >= static_cast<int>(sprites.size())) return Reject(e, "no such emoji");
                panel->ShowEmoji(sprites[static_cast<std::size_t>((*index)[0])]);
            }
            return;
        }
        case static_cast<int>(RoomEventCode::AddFriend): {
            // Whatever the payload says, the invitation is from the stamped sender, a player of this match.
            if (SeatOfId(e.nick) < 0 || e.nick == myId) return Reject(e, "not another player of this match");
            if (auto* info = playerInfo.get()) info->ShowInvitation(e.nick);
            return;
        }
        case static_cast<int>(RoomEventCode::PlayerStatus): {
            std::string text = Text(e.data);
            auto semi = text.find(';');
            std::string status = text.substr(0, semi);
            auto seat = semi == std::string::npos ? std::nullopt : LudoRules::ParseNumbers(text.substr(semi + 1), 1);
            if ((status != "True" && status != "False") || !seat) return Reject(e, "the payload is not status;seat");
            if ((*seat)[0] != SeatOfId(e.nick)) return Reject(e, "a player only tells its own status");
            engine::Log::Info("Player status from " + e.nick + ": " + text);
            return;
        }
        default: return;
    }
}

// ---- Places, the results and draw windows, players who leave, and leaving the match.

using Project::Scripts::Entity::PlayerData;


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
        using Project::Scripts::Stats::Result;
        Project::Scripts::Stats::Record({"Ludo", place == 1 ? Result::Won : Result::Lost, GM().payoutCoins}, prize);
        engine::Log::Info("Finished in place " + std::to_string(place) + " with " + std::to_string(prize) + " coins");
        // The match goes on without this player: the tip says what comes next.
        if (auto* t = TIPButtonObject.get()) t->SetActive(true);
    }
    if (panel) panel->ShowPlace(place);
}

void GameGUIController::StopAndFinishGame(bool isDraw) {
    if (FinishWindowActive) return;
    // Over: nothing to come back to.
    CancelInvoke("StillInTheMatch");
    RejoinRecord::Clear();
    StopTimers();
    if (isDraw) {
        // Nobody can move again: nobody takes a place, so nobody is paid a prize and the entry is gone.
        if (!drawn && !iFinished)
            Project::Scripts::Stats::Record({"Ludo", Project::Scripts::Stats::Result::Drawn, GM().payoutCoins});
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
    CancelInvoke("StillInTheMatch");
    RejoinRecord::Clear();
    // Left before finishing (from pause, or the match over without this player home): lost. A draw
    // was counted when it was shown.
    if (!iFinished && !drawn) Project::Scripts::Stats::Record({"Ludo", Project::Scripts::Stats::Result::Lost, GM().payoutCoins});
    LudoPrefs::kGamesPlayed.Set(LudoPrefs::kGamesPlayed.Get() + 1);
    if (auto* w = GameFinishWindow.get())
        if (auto* win = w->Window.get()) win->SetActive(false);
    if (auto* p = pauseMenuWindow.get()) p->SetActive(false);
    engine::Time::timeScale = 1;
    // The way back is the host's: the Ludo menu, the long keep-alive, the room left and the match state reset.
    if (auto* h = host.get()) h->LeaveGame();
}

std::string GameGUIController::LeaveMessage(int entry) { return "You will lose your entry of " + std::to_string(entry) + " coins."; }

void GameGUIController::ConfirmLeave() {
    auto* box = Project::Scripts::Base::Dialog::DialogBox_.get();
    // A player who has finished, or a match already decided, loses nothing more by leaving.
    if (!box || iFinished || FinishWindowActive) {
        LeaveGame(false);
        return;
    }
    engine::Ref<GameGUIController> self(this);
    box->ShowDialogBox(kLeaveTitle, LeaveMessage(GM().payoutCoins), "Stay", "Leave", [self](const std::string& answer) {
        if (answer != "Leave") return;
        if (auto* s = self.get()) s->LeaveGame(false);
    });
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
