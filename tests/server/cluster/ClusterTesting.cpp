#include "tests/server/cluster/ClusterTesting.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <stdexcept>

#include "server/cluster/RedisClient.h"

namespace cluster_testing {


// Binds to port 0, which makes the kernel pick a free port, and reads the choice back. The socket
// is closed again so that the caller's server can bind it. Returns 0 if a step fails.
std::uint16_t FreeTcpPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    std::uint16_t port = 0;
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    if (fd >= 0) close(fd);
    return port;
}

namespace {
// Tries each directory between colons. For "/a:/b" the pieces start at 0 and 3, and the next
// start, 6, is past the size of 5 and ends the loop. The error_code overload reports an unreadable
// directory as not found instead of throwing.
bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string p = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= p.size()) {
        auto end = p.find(':', start);
        if (end == std::string::npos) end = p.size();
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::path(p.substr(start, end - start)) / program, ec)) return true;
        start = end + 1;
    }
    return std::filesystem::exists("/usr/sbin/" + program) || std::filesystem::exists("/usr/bin/" + program);
}
}  // namespace

RedisServer::RedisServer() : RedisServer(FreeTcpPort()) {}

// The result of Start is not returned here; callers learn of a failure from error().
RedisServer::RedisServer(std::uint16_t port) : port_(port) { Start(); }

bool RedisServer::Start() {
    error_.clear();
    if (!OnPath("redis-server")) {
        error_ = "redis-server is not installed (scripts/install-deps.sh installs it)";
        return false;
    }
    // Snapshots and the append-only file are both off, so a restarted server comes up empty.
    proc_ = std::make_unique<Process>(std::vector<std::string>{"redis-server", "--port", std::to_string(port_), "--bind", "127.0.0.1",
                                                               "--save", "", "--appendonly", "no", "--protected-mode", "no"});
    parlor::cluster::RedisClient::Options o;
    o.port = port_;
    // No pause between connection attempts, so each pass of the loop below can try again at once.
    o.retryMs = 0;
    parlor::cluster::RedisClient probe(o);
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        // An open port is not enough: the server counts as started only when it answers a command.
        if (probe.Ensure(0) && probe.Command({"PING"}).str == "PONG") return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    error_ = "redis-server did not answer on port " + std::to_string(port_);
    return false;
}

void RedisServer::Kill() {
    if (proc_) proc_->Signal(SIGKILL);
    // Waiting for the exit lets the port be free before Restart binds it again. A second Kill
    // finds no process and does nothing.
    if (proc_) proc_->Wait(5);
    proc_.reset();
}

bool RedisServer::Restart() {
    Kill();
    return Start();
}

parlor::cluster::RedisLobby::Options LobbyOptions(const RedisServer& redis, const std::string& address, std::int64_t ttlMs) {
    parlor::cluster::RedisLobby::Options o;
    o.redis.port = redis.port();
    o.redis.retryMs = 50;
    o.address = address;
    o.ttlMs = ttlMs;
    o.claimTtlMs = 3000;
    o.claimKey = kClusterKey;
    return o;
}

ClusterNode::ClusterNode(const RedisServer& redis, std::int64_t ttlMs, parlor::rooms::ServiceConfig config) {
    parlor::rooms::EnetServer::Options options;
    options.service = std::move(config);
    auto lobby = std::make_unique<parlor::cluster::RedisLobby>(LobbyOptions(redis, "", ttlMs));
    // The server takes ownership of the lobby in the next line, so this pointer is kept to finish
    // setting it up. It stays valid as long as the server does.
    auto* raw = lobby.get();
    server_ = std::make_unique<parlor::rooms::EnetServer>(options, std::move(lobby));
    std::string error;
    if (!server_->Start(error)) throw std::runtime_error("cluster node: " + error);
    port_ = server_->port();
    // The port is known only after Start, and the address must be set before rooms are listed
    // under it. The thread starts last, so nothing else uses the server during setup and an
    // exception leaves no thread running.
    raw->SetAddress(address());
    if (!raw->Connect(error)) throw std::runtime_error("cluster node: Redis: " + error);
    thread_ = std::thread([this] {
        while (!stop_) server_->Service(1);
    });
}

ClusterNode::~ClusterNode() {
    // The service loop must have ended before Stop, because both work on the same server.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    server_->Stop();
}

RoomdProcess::RoomdProcess(const RedisServer& redis, double ttlSeconds, double graceSeconds) {
    auto settings = dir.path() / "settings.json";
    std::ofstream(settings) << nlohmann::json{{"cluster_key", kClusterKey}}.dump();
    std::filesystem::permissions(settings, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    proc = std::make_unique<Process>(std::vector<std::string>{BinPath("parlor-roomd"), "--host", "127.0.0.1", "--port", "0", "--cluster",
                                                              redis.url(), "--cluster-ttl", std::to_string(ttlSeconds), "--grace",
                                                              std::to_string(graceSeconds), "--config", settings.string()});
    std::string line;
    // Ready once the port is bound, which it says in one line.
    if (proc->ReadLine(line, 10)) {
        std::smatch m;
        if (std::regex_search(line, m, std::regex("listening on (127\\.0\\.0\\.1:[0-9]+)"))) address = m[1];
    }
}

}  // namespace cluster_testing
