/*
 * Implements the helpers that let room tests talk to a real server over the loopback address. The
 * server is serviced on its own thread, while clients move only when a test pumps them. Failures
 * during set-up are thrown as exceptions, so a test never goes on with a half-connected client.
 */
#include "tests/support/RoomTesting.h"

#include <stdexcept>

namespace parlor::testing {

TestRoomServer::TestRoomServer(rooms::ServiceConfig config) {
    rooms::EnetServer::Options options;
    options.service = std::move(config);
    server_ = std::make_unique<rooms::EnetServer>(options);
    std::string error;
    if (!server_->Start(error)) throw std::runtime_error("test room server: " + error);
    port_ = server_->port();
    thread_ = std::thread([this] {
        while (!stop_) server_->Service(1);
    });
}

TestRoomServer::~TestRoomServer() {
    // The thread has to be joined before Stop, so that the server is never used from two threads
    // at once.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    server_->Stop();
}

bool PumpUntil(const std::function<bool()>& done, std::initializer_list<Online::RoomClient*> clients, double seconds,
               const std::function<void()>& step) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        for (auto* c : clients) c->Service();
        if (step) step();
        // Checked after servicing, so messages that have just arrived count in the same round.
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

TestRoomClient::TestRoomClient(std::uint16_t port, const std::string& nick, const std::string& version) {
    client.AddCallbackTarget(&rec);
    if (!client.Connect("127.0.0.1", port, version, nick)) throw std::runtime_error("cannot start a test room client");
    // Connect only starts the attempt; the recorder, added beforehand, shows when it is complete.
    // The lobby is asked for only after that.
    if (!Pump([&] { return rec.connected > 0; })) throw std::runtime_error("test room client did not connect");
    client.JoinLobby();
    if (!Pump([&] { return rec.lobby > 0; })) throw std::runtime_error("test room client did not join the lobby");
}

}  // namespace parlor::testing
