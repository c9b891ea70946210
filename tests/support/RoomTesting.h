/*
 * Gives room tests a live server, a client that is already in the lobby and a record of what that
 * client was told. A test creates the server, passes its port to one or more clients, makes a
 * request and then pumps until the recorder shows the expected callback. Callbacks are handled
 * while a client is being pumped, so the recorder needs no locking.
 */
#pragma once
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "online/room/RoomClient.h"
#include "server/EnetServer.h"

namespace parlor::testing {

// A real room server on 127.0.0.1 (a free port), serviced on its own thread.
class TestRoomServer {
public:
    explicit TestRoomServer(rooms::ServiceConfig config = {});
    ~TestRoomServer();
    std::uint16_t port() const { return port_; }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    std::unique_ptr<rooms::EnetServer> server_;
    std::thread thread_;
    // Set by the test's thread and read by the server's thread, hence atomic. The port needs no
    // such care, as it is written before the thread starts.
    std::atomic<bool> stop_{false};
    std::uint16_t port_ = 0;
};

// Services the clients (and runs `step`, if any) until `done` holds; false after `seconds` of real time.
bool PumpUntil(const std::function<bool()>& done, std::initializer_list<Online::RoomClient*> clients, double seconds = 5,
               const std::function<void()>& step = nullptr);

// Records every callback of a client, for tests.
struct RecordingCallbacks : Online::RoomCallbacks {
    // Counters instead of flags, so a test can also notice a callback that came twice or wait for
    // a second one.
    int connected = 0, lobby = 0, created = 0, joined = 0, randomFailed = 0, createFailed = 0, joinFailed = 0, left = 0, disconnected = 0;
    std::vector<Online::RoomPlayer> entered, gone, masters;
    // Holds only the latest list, as each update replaces it; the counter next to it tells a new
    // list from an unchanged one.
    std::vector<Online::RoomListEntry> list;
    int lists = 0;
    // Events are kept in order of arrival with their own copy of the data, so they can be examined
    // after the callback has returned.
    struct Ev {
        int code;
        nlohmann::json data;
        int sender;
    };
    std::vector<Ev> events;
    void OnConnectedToMaster() override { ++connected; }
    void OnJoinedLobby() override { ++lobby; }
    void OnRoomListUpdate(const std::vector<Online::RoomListEntry>& l) override {
        list = l;
        ++lists;
    }
    void OnCreatedRoom() override { ++created; }
    void OnJoinedRoom() override { ++joined; }
    void OnJoinRandomFailed(int, const std::string&) override { ++randomFailed; }
    void OnCreateRoomFailed(int, const std::string&) override { ++createFailed; }
    void OnJoinRoomFailed(int, const std::string&) override { ++joinFailed; }
    void OnPlayerEnteredRoom(const Online::RoomPlayer& p) override { entered.push_back(p); }
    void OnPlayerLeftRoom(const Online::RoomPlayer& p) override { gone.push_back(p); }
    void OnMasterClientSwitched(const Online::RoomPlayer& p) override { masters.push_back(p); }
    void OnLeftRoom() override { ++left; }
    void OnDisconnected(const std::string&) override { ++disconnected; }
    void OnEvent(int code, const nlohmann::json& data, int sender) override { events.push_back({code, data, sender}); }
};

// A room client in the lobby of a server, its callbacks recorded.
struct TestRoomClient {
    Online::RoomClient client;
    RecordingCallbacks rec;
    TestRoomClient(std::uint16_t port, const std::string& nick, const std::string& version = "1.4");
    // Members are destroyed in reverse order, so rec goes before client; taking it off first keeps
    // the client from holding a pointer to a destroyed recorder.
    ~TestRoomClient() { client.RemoveCallbackTarget(&rec); }
    // Services this client alone. When the condition depends on a second client, call PumpUntil
    // with both, or the other one makes no progress.
    bool Pump(const std::function<bool()>& done, double seconds = 5) { return PumpUntil(done, {&client}, seconds); }
};

}  // namespace parlor::testing
