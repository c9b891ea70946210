#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/EnetServer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestFiles.h"
#include "server/cluster/RedisLobby.h"

namespace cluster_testing {

// A child process that is SIGKILLed at once when destroyed: a killed server is what these tests are about.
struct Process : parlor::testing::ChildProcess {
    explicit Process(const std::vector<std::string>& argv, bool keepStderr = false)
        : ChildProcess(argv, Options{keepStderr, 0}) {}
};

using parlor::testing::BinPath;

std::uint16_t FreeTcpPort();

// A real redis-server on 127.0.0.1 and a free port, with nothing saved to disk.
class RedisServer {
public:
    RedisServer();
    explicit RedisServer(std::uint16_t port);
    // Empty when it runs; otherwise why not (redis-server missing, or it never answered).
    const std::string& error() const { return error_; }
    std::uint16_t port() const { return port_; }
    std::string url() const { return "redis://127.0.0.1:" + std::to_string(port_); }
    void Kill();
    // Starts again on the same port, empty.
    bool Restart();

private:
    bool Start();
    std::uint16_t port_ = 0;
    std::unique_ptr<Process> proc_;
    std::string error_;
};

// The key the nodes of a test cluster share for their seat claims.
inline constexpr const char* kClusterKey = "test-cluster-key-0123456789";

// A lobby of one node of a test cluster, signing its claims with kClusterKey.
parlor::cluster::RedisLobby::Options LobbyOptions(const RedisServer& redis, const std::string& address, std::int64_t ttlMs = 10000);

// A room server with a Redis lobby, in this process, serviced on its own thread.
class ClusterNode {
public:
    ClusterNode(const RedisServer& redis, std::int64_t ttlMs = 10000, parlor::rooms::ServiceConfig config = {});
    ~ClusterNode();
    std::uint16_t port() const { return port_; }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    std::unique_ptr<parlor::rooms::EnetServer> server_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::uint16_t port_ = 0;
};

// parlor-roomd --cluster, as its own process, with kClusterKey in its settings file.
struct RoomdProcess {
    parlor::testing::TempDir dir;
    std::unique_ptr<Process> proc;
    std::string address;
    RoomdProcess(const RedisServer& redis, double ttlSeconds, double graceSeconds = 60);
};

}  // namespace cluster_testing
