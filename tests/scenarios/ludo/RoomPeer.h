#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "online/room/RoomClient.h"

namespace ludo_match_testing {

// A second player in the room, driven by the test through a room client of its own:
// it sends exactly the events a test asks for, forged ones included.
class RoomPeer : public Online::RoomCallbacks {
public:
    struct Received {
        int code;
        nlohmann::json data;
        int sender;
    };
    // `tick` moves the app (and the room server inside it) on while the peer waits.
    RoomPeer(std::uint16_t port, const std::string& nick, std::function<void()> tick);
    ~RoomPeer() override;
    void Pump();
    // Joins the random room of a match key ("ClassicTwoPlayer100") with its profile properties.
    bool JoinRandom(const std::string& matchKey);
    void Raise(int code, const nlohmann::json& data);
    void Leave();
    Online::RoomClient& client() { return client_; }
    std::vector<Received> received;
    bool Got(int code) const;

    void OnEvent(int code, const nlohmann::json& data, int sender) override { received.push_back({code, data, sender}); }
    void OnJoinedLobby() override { lobby_ = true; }

private:
    Online::RoomClient client_;
    bool lobby_ = false;
    std::function<void()> tick_;
};

}  // namespace ludo_match_testing
