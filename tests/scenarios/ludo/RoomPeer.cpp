/*
 * Runs a second room client by polling: nothing here waits on a thread, so each wait alternates
 * the caller's tick, which moves the app and its room server, with Pump, which services this
 * client. Incoming events collect in `received`, where Got looks them up.
 */
#include "tests/scenarios/ludo/RoomPeer.h"

namespace ludo_match_testing {

RoomPeer::RoomPeer(std::uint16_t port, const std::string& nick, std::function<void()> tick) : tick_(std::move(tick)) {
    client_.AddCallbackTarget(this);
    client_.Connect("127.0.0.1", port, "1.4", nick);
}

RoomPeer::~RoomPeer() {
    // Unregistered first, so that disconnecting cannot call back into an object being destroyed.
    client_.RemoveCallbackTarget(this);
    client_.Disconnect();
}

void RoomPeer::Pump() { client_.Service(); }

bool RoomPeer::JoinRandom(const std::string& matchKey) {
    // Each wait gives up after 400 rounds without reporting it; a failure shows in the final
    // InRoom result.
    for (int i = 0; i < 400 && !client_.IsConnectedAndReady(); ++i) {
        tick_();
        Pump();
    }
    client_.JoinLobby();
    for (int i = 0; i < 400 && !lobby_; ++i) {
        tick_();
        Pump();
    }
    client_.SetLocalPlayerProperties({{"avatar", "Avatar_3"}, {"name", "Zoe"}, {"player_id", client_.NickName()}});
    client_.JoinRandomRoom({{"m", matchKey}});
    for (int i = 0; i < 400 && !client_.InRoom(); ++i) {
        tick_();
        Pump();
    }
    return client_.InRoom();
}

void RoomPeer::Raise(int code, const nlohmann::json& data) {
    client_.RaiseEvent(code, data, true);
    Pump();
}

void RoomPeer::Leave() {
    client_.LeaveRoom();
    Pump();
}

bool RoomPeer::Got(int code) const {
    // Searches the whole history, so an event from before the latest Raise counts too.
    for (const auto& r : received)
        if (r.code == code) return true;
    return false;
}

}  // namespace ludo_match_testing
