// parlor-roomd: the realtime room server of online Ludo.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include <nlohmann/json.hpp>

#include "engine/core/ShippedFiles.h"
#include "server/EnetServer.h"
#include "server/cluster/ClusterConfig.h"
#include "server/cluster/RedisLobby.h"

namespace {
std::atomic<bool> g_stop{false};
std::atomic<bool> g_stats{false};
void OnSignal(int) { g_stop = true; }
void OnStatsSignal(int) { g_stats = true; }
}  // namespace

int main(int argc, char** argv) {
    using namespace parlor::rooms;
    namespace cluster = parlor::cluster;
    CLI::App app{"parlor-roomd: the realtime room server (ENet over UDP)"};
    EnetServer::Options options;
    double grace = 60;
    std::string clusterUrl, advertise, config;
    double clusterTtl = 10;
    app.add_option("--host", options.host, "address to bind")->capture_default_str();
    app.add_option("--port", options.port, "UDP port to bind; 0 picks a free one")->capture_default_str();
    app.add_option("--grace", grace, "seconds a dropped member keeps its seat")->capture_default_str()->check(CLI::Range(0.0, 86400.0));
    app.add_option("--max-clients", options.maxClients, "most connections at once")->capture_default_str()->check(CLI::Range(1, 4095));
    app.add_option("--max-per-address", options.maxPerAddress, "most connections from one source address (players may share a home address)")
        ->capture_default_str()
        ->check(CLI::Range(1, 4095));
    app.add_option("--malformed-burst", options.service.malformed.burst, "malformed packets a connection may send in 10 s before it is dropped")
        ->capture_default_str()
        ->check(CLI::Range(1, 1000000));
    double statsEvery = 60;
    app.add_option("--stats-every", statsEvery, "seconds between the stats lines (SIGUSR1 prints one at once)")
        ->capture_default_str()
        ->check(CLI::Range(0.1, 86400.0));
    app.add_option("--chat-burst", options.service.chat.burst, "chat events a client may send at once")->capture_default_str();
    app.add_option("--code-join-burst", options.service.codeJoin.burst, "room-name lookups and joins a client may make per minute")
        ->capture_default_str();
    app.add_option("--cluster", clusterUrl, "redis://HOST:PORT: share one lobby in Redis with other room servers (setting \"cluster\")");
    app.add_option("--advertise", advertise, "HOST:PORT other servers send clients to (default: --host and the bound port)");
    app.add_option("--cluster-ttl", clusterTtl, "seconds this server's rooms stay listed without renewal")
        ->capture_default_str()
        ->check(CLI::Range(0.5, 3600.0));
    double botDelayScale = 1.0, animationScale = 1.0, turnSeconds = 15.0;
    app.add_option("--ludo-seed", options.service.referee.seed, "seed of the Ludo referee's dice and bot delays (0: from the system)")
        ->capture_default_str();
    app.add_option("--ludo-bot-delay-scale", botDelayScale, "scale of the bots' thinking time; 0 plays them at full speed")
        ->capture_default_str()
        ->check(CLI::Range(0.0, 10.0));
    app.add_option("--ludo-animation-scale", animationScale, "scale of the time the referee waits for the clients' animations")
        ->capture_default_str()
        ->check(CLI::Range(0.0, 10.0));
    app.add_option("--ludo-turn-seconds", turnSeconds, "a person's turn ring; the server passes 3 s after it empties")
        ->capture_default_str()
        ->check(CLI::Range(1.0, 600.0));
    app.add_option("--config", config, "settings file (default $XDG_CONFIG_HOME/parlor/settings.json)");
    CLI11_PARSE(app, argc, argv);
    options.service.graceMs = static_cast<Millis>(grace * 1000);
    options.service.referee.botDelayScale = botDelayScale;
    options.service.referee.animationScale = animationScale;
    options.service.referee.turnMs = static_cast<Millis>(turnSeconds * 1000);

    // The Ludo board it referees ships with it: installed beside it, or in the source tree.
    const auto board = engine::FindShippedFile("ludo/board.json");
    if (!board) {
        std::cerr << "parlor-roomd: the Ludo board (ludo/board.json) is in none of:";
        for (const auto& dir : engine::ShippedAssetsCandidates()) std::cerr << " " << dir.string();
        std::cerr << "\n";
        return 1;
    }
    if (std::ifstream in(*board); nlohmann::json::parse(in, nullptr, false).is_discarded()) {
        std::cerr << "parlor-roomd: the Ludo board " << board->string() << " is not valid JSON\n";
        return 1;
    }

    cluster::ClusterSettings settings;
    std::string error;
    if (!cluster::LoadClusterSettings(config.empty() ? cluster::DefaultSettingsFile() : std::filesystem::path(config), settings, error)) {
        std::cerr << "parlor-roomd: " << error << "\n";
        return 1;
    }
    if (clusterUrl.empty()) clusterUrl = settings.cluster;

    std::unique_ptr<cluster::RedisLobby> lobby;
    cluster::RedisLobby* redisLobby = nullptr;
    if (!clusterUrl.empty()) {
        auto redis = cluster::ParseRedisUrl(clusterUrl, error);
        if (!redis) {
            std::cerr << "parlor-roomd: --cluster: " << error << "\n";
            return 2;
        }
        if (!advertise.empty() && !cluster::ParseHostPort(advertise)) {
            std::cerr << "parlor-roomd: --advertise expects HOST:PORT, got " << advertise << "\n";
            return 2;
        }
        if (advertise.empty() && (options.host == "0.0.0.0" || options.host == "::")) {
            std::cerr << "parlor-roomd: a server bound to every address needs --advertise HOST:PORT for its clients\n";
            return 2;
        }
        cluster::RedisLobby::Options lo;
        lo.redis.host = redis->host;
        lo.redis.port = redis->port;
        const char* pass = std::getenv("PARLOR_REDIS_PASSWORD");
        lo.redis.password = pass && *pass ? pass : settings.password;
        // Like the password, the key comes from the environment or the settings file only, and is never printed.
        const char* key = std::getenv("PARLOR_CLUSTER_KEY");
        lo.claimKey = key && *key ? key : settings.key;
        if (!lo.claimKey.empty() && lo.claimKey.size() < cluster::ClaimSigner::kMinKeyBytes) {
            std::cerr << "parlor-roomd: the cluster key (PARLOR_CLUSTER_KEY or cluster_key) must be at least "
                      << cluster::ClaimSigner::kMinKeyBytes << " characters\n";
            return 2;
        }
        lo.ttlMs = static_cast<std::int64_t>(clusterTtl * 1000);
        lo.claimTtlMs = std::max<std::int64_t>(lo.ttlMs, 2000);
        lobby = std::make_unique<cluster::RedisLobby>(lo);
        redisLobby = lobby.get();
    }

    EnetServer server(options, std::move(lobby));
    if (!server.Start(error)) {
        std::cerr << "parlor-roomd: " << error << "\n";
        return 1;
    }
    if (redisLobby) {
        redisLobby->SetAddress(advertise.empty() ? server.hostName() + ":" + std::to_string(server.port()) : advertise);
        // Redis may come later: until it does, searches are told the lobby is unavailable.
        if (!redisLobby->Connect(error)) std::cerr << "parlor-roomd: Redis not reachable yet (" << error << "); trying again\n";
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGUSR1, OnStatsSignal);
    // Tests and supervisors wait for this line: the port is bound once it is printed.
    std::printf("parlor-roomd listening on %s:%u\n", server.hostName().c_str(), static_cast<unsigned>(server.port()));
    std::printf("parlor-roomd Ludo board %s\n", board->string().c_str());
    if (redisLobby)
        std::printf("parlor-roomd cluster node %s at %s, seat claims %s\n", redisLobby->nodeId().c_str(), redisLobby->address().c_str(),
                    redisLobby->SignsClaims() ? "signed with the cluster key" : "checked in Redis (no cluster key)");
    std::fflush(stdout);
    auto statsMs = static_cast<std::int64_t>(statsEvery * 1000);
    std::int64_t nextStats = SteadyMillis() + statsMs;
    while (!g_stop) {
        server.Service(5);
        if (g_stats.exchange(false) || SteadyMillis() >= nextStats) {
            std::printf("%s\n", server.StatsLine().c_str());
            std::fflush(stdout);
            nextStats = SteadyMillis() + statsMs;
        }
    }
    server.Stop();
    return 0;
}
