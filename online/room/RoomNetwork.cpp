#include "online/room/RoomNetwork.h"

#include <charconv>

#include "engine/core/AsyncWork.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/process/ProcessReset.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "server/EnetServer.h"

namespace Online {

namespace {

struct NetState {
    std::unique_ptr<RoomClient> client;
    std::unique_ptr<parlor::rooms::EnetServer> embedded;
    bool remote = false;
    bool counted = false;  // holds one AsyncWork count while answers are awaited
    engine::Ref<engine::GameObject> pump;
};

NetState& State() {
    static NetState s;
    return s;
}

// Keeps the connection serviced across scene changes.
class RoomNetworkPump : public engine::Component {
    PARLOR_COMPONENT(RoomNetworkPump)
public:
    void Update() override { RoomNetwork::Pump(); }
    // The connection lives as long as the app's world: a new session starts afresh.
    void OnDestroy() override {
        RoomNetwork::Shutdown();
        if (RoomNetwork::OnSessionReset) RoomNetwork::OnSessionReset();
    }
};

void EnsurePump() {
    auto& s = State();
    if (s.pump) return;
    auto* go = engine::GameObject::Create("RoomNetwork");
    engine::DontDestroyOnLoad(go);
    go->AddComponent<RoomNetworkPump>();
    s.pump = engine::Ref<engine::GameObject>(go);
}

}  // namespace

RoomClient& RoomNetwork::Client() {
    auto& s = State();
    if (!s.client) s.client = std::make_unique<RoomClient>();
    // No live pump means a new world (a new app session): a connection from before is stale.
    if (!s.pump && (s.client->status() != RoomClient::Status::Disconnected || s.embedded)) {
        Shutdown();
        if (RoomNetwork::OnSessionReset) RoomNetwork::OnSessionReset();
    }
    return *s.client;
}

bool RoomNetwork::ParseAddress(const std::string& text, std::string& host, std::uint16_t& port) {
    auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return false;
    unsigned value = 0;
    const char* first = text.data() + colon + 1;
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || value == 0 || value > 65535) return false;
    host = text.substr(0, colon);
    port = static_cast<std::uint16_t>(value);
    return true;
}

bool RoomNetwork::ConnectUsingSettings(const std::string& gameVersion, const std::string& nickname) {
    auto& s = State();
    std::string setting = engine::Settings::GetString("room_server");
    std::string host;
    std::uint16_t port = 0;
    if (!setting.empty()) {
        if (!ParseAddress(setting, host, port)) {
            engine::Log::Error("Invalid room_server setting (expected HOST:PORT): " + setting);
            return false;
        }
        s.remote = true;
    } else {
        if (!s.embedded) {
            parlor::rooms::EnetServer::Options options;
            options.host = "127.0.0.1";
            // The embedded referee draws from the app's shared generator and keeps the app's time,
            // so a run under automation (simulated frames, queued draws) plays as a real one would.
            options.service.referee.draw = [](int min, int maxExclusive) { return engine::Random::Range(min, maxExclusive); };
            options.service.referee.clock = [] { return static_cast<std::int64_t>(engine::Time::unscaledTime * 1000.0); };
            auto server = std::make_unique<parlor::rooms::EnetServer>(options);
            std::string error;
            if (!server->Start(error)) {
                engine::Log::Error("Embedded room server failed: " + error);
                return false;
            }
            engine::Log::Info("Embedded room server on 127.0.0.1:" + std::to_string(server->port()));
            s.embedded = std::move(server);
        }
        host = "127.0.0.1";
        port = s.embedded->port();
        s.remote = false;
    }
    EnsurePump();
    if (!Client().Connect(host, port, gameVersion, nickname)) {
        engine::Log::Error("Cannot connect to the room server " + host + ":" + std::to_string(port));
        return false;
    }
    return true;
}

std::string RoomNetwork::ServerSetting() { return engine::Settings::GetString("room_server"); }

bool RoomNetwork::RejoinUsingSettings(const std::string& gameVersion, const std::string& nickname, const RoomClient::SeatTicket& ticket) {
    std::string host;
    std::uint16_t port = 0;
    if (!ParseAddress(ServerSetting(), host, port)) return false;
    State().remote = true;
    EnsurePump();
    return Client().ConnectAndRejoin(host, port, gameVersion, nickname, ticket);
}

bool RoomNetwork::UsingEmbeddedServer() { return State().embedded != nullptr && !State().remote; }

void RoomNetwork::Pump() {
    auto& s = State();
    // Two rounds, so that a request sent last frame is answered within this one on the embedded server.
    for (int round = 0; round < 2; ++round) {
        if (s.embedded) s.embedded->Service(0);
        if (s.client) s.client->Service();
    }
    // Automation runs frames far faster than real time: while answers are awaited, or
    // while a remote room may send at any moment, it must let real time pass.
    bool waiting = s.client && (s.client->PendingRequests() > 0 || (s.remote && s.client->InRoom()));
    if (waiting != s.counted) {
        if (waiting)
            engine::AsyncWork::Begin();
        else
            engine::AsyncWork::End();
        s.counted = waiting;
    }
}

void RoomNetwork::Shutdown() {
    auto& s = State();
    if (s.client) s.client->Disconnect();
    if (s.embedded) s.embedded->Stop();
    s.embedded.reset();
    if (s.counted) engine::AsyncWork::End();
    s.counted = false;
}

}  // namespace Online

// A new process has no connection, no embedded server, the default keep-alive and no game's
// session hook (the Ludo scene sets it again when it is built).
PARLOR_PROCESS_RESET("room network", Online, {
    Online::RoomNetwork::Shutdown();
    Online::State() = {};
    Online::RoomNetwork::KeepAliveInBackground = Online::RoomNetwork::kDefaultKeepAliveInBackground;
    Online::RoomNetwork::OnSessionReset = nullptr;
})
