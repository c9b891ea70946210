// The events of a match: the referee's outcomes, applied in their sequence, and the other
// members' own events (chat, status, invitations), checked against the server-stamped sender.
#include <algorithm>

#include "engine/log/Log.h"
#include "games/ludo/match/GameDiceController.h"
#include "games/ludo/match/GameGUIController.h"
#include "games/ludo/match/LudoGameController.h"
#include "games/ludo/match/PlayerAvatarController.h"
#include "games/ludo/match/PlayerInfoController.h"
#include "games/ludo/rules/Referee.h"
#include "online/room/RoomNetwork.h"

namespace {
Online::RoomClient& Net() { return Online::RoomNetwork::Client(); }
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
    if (seq == 0) return;
    std::uint64_t last = outcomes_.empty() ? lastSeq_ : outcomes_.back().seq;
    if (awaitingState_) {
        // Kept: those after the state's sequence number apply once it has come.
        if (outcomes_.size() < kInboxLimit && seq > last) outcomes_.push_back({code, data, seq, turn});
        return;
    }
    if (seq <= last) return;  // already here
    if (seq != last + 1 || outcomes_.size() >= kInboxLimit) {
        engine::Log::Warning("Match outcome " + std::to_string(seq) + " after " + std::to_string(last) + ": asking the referee for the match");
        outcomes_.clear();
        outcomes_.push_back({code, data, seq, turn});
        RequestState();
        return;
    }
    outcomes_.push_back({code, data, seq, turn});
}

void GameGUIController::OnIntentRefused(const std::string& kind, const std::string& reason) {
    ++refusedIntents_;
    lastRefused_ = kind + ": " + reason;
    engine::Log::Warning("The referee refused " + kind + ": " + reason);
    if (kind == "state") {
        // No match yet in the room (its start is on its way): ask again shortly.
        awaitingState_ = false;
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
    awaitingState_ = false;
    while (!outcomes_.empty() && outcomes_.front().seq <= seq) outcomes_.pop_front();
    // Outcomes after a gap in what remains wait for another state.
    for (std::size_t i = 0; i < outcomes_.size(); ++i)
        if (outcomes_[i].seq != seq + 1 + i) {
            outcomes_.erase(outcomes_.begin() + static_cast<std::ptrdiff_t>(i), outcomes_.end());
            break;
        }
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
    lastSeq_ = seq;
    turn_ = state.value("turn", nlohmann::json::object());
    for (std::size_t s = 0; s < seats.size(); ++s)
        if (seats[s].value("left", false) && PanelOf(static_cast<int>(s)) && PanelOf(static_cast<int>(s))->Active && !PanelOf(static_cast<int>(s))->finished)
            setPlayerDisconnected(static_cast<int>(s));
    for (const auto& id : state.value("places", nlohmann::json::array()))
        if (id.is_string()) SetFinishGame(id.get<std::string>(), id.get<std::string>() == myId);
    std::string phase = turn_.value("phase", "waiting");
    if (phase == "waiting") return;
    if (phase == "over") {
        StopAndFinishGame(state.value("drawn", false));
        return;
    }
    if (!AllPlayersReady) {
        AllPlayersReady = true;
        engine::Log::Info("All players ready: seat " + std::to_string(turn_.value("seat", 0)) + " starts");
    }
    currentPlayerIndex = turn_.value("seat", 0);
    SetTurn();
    turnDirty_ = true;
}

void GameGUIController::OutOfStep(const std::string& why) {
    engine::Log::Warning("Out of step with the referee (" + why + "): asking for the match");
    outcomes_.clear();
    RequestState();
}

void GameGUIController::Apply(const Outcome& o) {
    auto* game = miniGame.get();
    lastSeq_ = o.seq;
    turn_ = o.turn;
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
    int seat = turn_.value("seat", -1);
    std::string phase = turn_.value("phase", "waiting");
    isMyTurn = seat == myIndex && seat == currentPlayerIndex && !iFinished && (phase == "roll" || phase == "move");
    auto* mine = game->DiceOf(myIndex);
    game->Unhighlight();
    if (isMyTurn && phase == "roll") {
        if (mine) mine->EnableShot();
    } else if (mine) {
        mine->DisableShot();
    }
    if (isMyTurn && phase == "move") {
        std::vector<int> movable;
        for (const auto& i : turn_.value("movable", nlohmann::json::array()))
            if (i.is_number_integer()) movable.push_back(i.get<int>());
        game->OfferMove(myIndex, movable);
    }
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
