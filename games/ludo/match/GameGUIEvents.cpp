// The match events of other clients: each is checked against the server-stamped
// sender and the rules before it applies; anything else is logged and ignored.
#include <algorithm>

#include "engine/log/Log.h"
#include "games/ludo/match/GameGUIController.h"
#include "games/ludo/match/LudoGameController.h"
#include "games/ludo/match/PlayerAvatarController.h"
#include "games/ludo/match/PlayerInfoController.h"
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

bool GameGUIController::HoldsEvents() const {
    // Before the start and while this client still plays a bot's turn, others' events wait their turn.
    if (!miniGame || !miniGame->Started()) return true;
    if (FinishWindowActive) return false;
    return !AllPlayersReady || CurrentSeatIsBot();
}

void GameGUIController::Reject(const Incoming& e, const std::string& why) {
    ++ignoredEvents_;
    lastIgnored_ = std::to_string(e.code) + ": " + why;
    engine::Log::Warning("Ignored match event " + std::to_string(e.code) + " from " + (e.nick.empty() ? "an unknown member" : e.nick) + ": " + why);
}

bool GameGUIController::MayActForTurn(const Incoming& e, std::string& why) const {
    if (CurrentSeatIsBot()) {
        why = "a bot's turn is played from the room's script on every client";
        return false;
    }
    const std::string& id = playerObjects[static_cast<std::size_t>(currentPlayerIndex)].id;
    if (e.nick != id) {
        why = "it is not the sender's turn";
        return false;
    }
    return true;
}

void GameGUIController::Handle(const Incoming& e) {
    auto* game = miniGame.get();
    if (!game) return;
    if (e.code == -1) {
        int seat = SeatOfId(e.nick);
        if (seat >= 0) setPlayerDisconnected(seat);
        if (auto* info = playerInfo.get()) info->PlayerLeft(e.nick);
        return;
    }
    if (FinishWindowActive && e.code != static_cast<int>(RoomEventCode::SendChatMessage)) return;
    std::string why;
    switch (e.code) {
        case static_cast<int>(EnumGame::DiceRoll): {
            auto v = LudoRules::ParseNumbers(Text(e.data), 2);
            if (!v) return Reject(e, "the payload is not steps;seat");
            if (!MayActForTurn(e, why)) return Reject(e, why);
            why = game->guard().CheckRoll((*v)[1], (*v)[0]);
            if (!why.empty()) return Reject(e, why);
            game->RemoteRoll((*v)[1], (*v)[0]);
            return;
        }
        case static_cast<int>(EnumGame::PawnMove): {
            auto v = LudoRules::ParseNumbers(Text(e.data), 3);
            if (!v) return Reject(e, "the payload is not pawn;seat;steps");
            if (!MayActForTurn(e, why)) return Reject(e, why);
            why = game->guard().CheckMove(game->board(), (*v)[1], (*v)[0], (*v)[2]);
            if (!why.empty()) return Reject(e, why);
            game->RemoteMove((*v)[1], (*v)[0], (*v)[2]);
            return;
        }
        case static_cast<int>(EnumGame::PawnRemove):
        case static_cast<int>(EnumGame::DiceSave): return Reject(e, "no client sends it");
        case static_cast<int>(RoomEventCode::NextPlayerTurn): {
            if (!e.data.is_number_integer()) return Reject(e, "the payload is not a seat");
            int i = e.data.get<int>();
            if (i < -1 || i >= static_cast<int>(playerObjects.size())) return Reject(e, "no such seat");
            if (!e.fromMaster && !MayActForTurn(e, why)) return Reject(e, why);
            SetNextTurn(i);
            return;
        }
        case static_cast<int>(RoomEventCode::FinishedGame): {
            std::string id = Text(e.data);
            if (id.empty() || id != e.nick) return Reject(e, "a player only says that it finished itself");
            int seat = SeatOfId(id);
            if (seat < 0) return Reject(e, "not a player of this match");
            if (std::find(playersFinished.begin(), playersFinished.end(), seat) != playersFinished.end()) return Reject(e, "already finished");
            SetFinishGame(id, false);
            return;
        }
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
