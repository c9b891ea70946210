#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "online/room/RoomClient.h"

namespace Online {

// The app's one connection to the room service. With no `room_server` setting
// (HOST:PORT) it starts the room server inside the app on 127.0.0.1, so online
// Ludo works without any outside server. Pumped once per frame on the main thread.
class RoomNetwork {
public:
    static RoomClient& Client();
    // Connects to the configured server, or to the embedded one; false with a logged reason when it cannot start.
    static bool ConnectUsingSettings(const std::string& gameVersion, const std::string& nickname);
    static bool UsingEmbeddedServer();
    // The room_server setting ("" for the embedded server), and a fresh connection to it that asks
    // for a kept seat; false when there is no remote server or it cannot be used.
    static std::string ServerSetting();
    static bool RejoinUsingSettings(const std::string& gameVersion, const std::string& nickname, const RoomClient::SeatTicket& ticket);
    // Once per frame: the embedded server (if any) and the client send and receive.
    static void Pump();
    // How long the connection is kept while the app is in the background, in seconds.
    static constexpr double kDefaultKeepAliveInBackground = 300.0;
    static inline double KeepAliveInBackground = kDefaultKeepAliveInBackground;
    // Stops the embedded server and drops the connection (tests, shut-down).
    static void Shutdown();
    // Called when a new app session finds the connection of an earlier one: the game that uses
    // the connection forgets its session state (set once by the game's scene builder).
    static inline std::function<void()> OnSessionReset;

    // Parses "HOST:PORT"; false for anything else.
    static bool ParseAddress(const std::string& text, std::string& host, std::uint16_t& port);
};

}  // namespace Online
