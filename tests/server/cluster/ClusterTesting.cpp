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
#include <regex>
#include <stdexcept>

#include "server/cluster/RedisClient.h"

namespace cluster_testing {

Process::Process(const std::vector<std::string>& argv, bool keepStderr) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0) return;
    if (pipe(fromChild) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        dup2(toChild[0], 0);
        dup2(fromChild[1], 1);
        if (!keepStderr) {
            int devnull = open("/dev/null", O_WRONLY);
            if (devnull >= 0) dup2(devnull, 2);
        }
        close(toChild[1]);
        close(fromChild[0]);
        std::vector<char*> args;
        for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    in_ = toChild[1];
    out_ = fromChild[0];
    signal(SIGPIPE, SIG_IGN);
}

Process::~Process() {
    if (in_ >= 0) close(in_);
    if (out_ >= 0) close(out_);
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool Process::ReadLine(std::string& line, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        auto nl = buffer_.find('\n');
        if (nl != std::string::npos) {
            line = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            return true;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        if (left <= 0 || out_ < 0) return false;
        pollfd p{out_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) return false;
        char buf[4096];
        auto n = read(out_, buf, sizeof buf);
        if (n <= 0) return false;
        buffer_.append(buf, static_cast<std::size_t>(n));
    }
}

bool Process::WriteLine(const std::string& line) {
    std::string s = line + "\n";
    return in_ >= 0 && write(in_, s.data(), s.size()) == static_cast<ssize_t>(s.size());
}

nlohmann::json Process::Do(const std::string& cmd, nlohmann::json args, double seconds) {
    args["cmd"] = cmd;
    if (!WriteLine(args.dump())) return {{"ok", false}, {"error", "cannot write"}};
    std::string line;
    if (!ReadLine(line, seconds)) return {{"ok", false}, {"error", "timeout"}};
    auto j = nlohmann::json::parse(line, nullptr, false);
    return j.is_discarded() ? nlohmann::json{{"ok", false}, {"error", "bad answer: " + line}} : j;
}

void Process::Signal(int sig) {
    if (pid_ > 0) kill(pid_, sig);
}

int Process::Wait(double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (pid_ > 0 && std::chrono::steady_clock::now() < end) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        usleep(5000);
    }
    return -1;
}

std::string BinPath(const std::string& name) {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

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

RedisServer::RedisServer(std::uint16_t port) : port_(port) { Start(); }

bool RedisServer::Start() {
    error_.clear();
    if (!OnPath("redis-server")) {
        error_ = "redis-server is not installed (scripts/install-deps.sh installs it)";
        return false;
    }
    proc_ = std::make_unique<Process>(std::vector<std::string>{"redis-server", "--port", std::to_string(port_), "--bind", "127.0.0.1",
                                                               "--save", "", "--appendonly", "no", "--protected-mode", "no"});
    parlor::cluster::RedisClient::Options o;
    o.port = port_;
    o.retryMs = 0;
    parlor::cluster::RedisClient probe(o);
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        if (probe.Ensure(0) && probe.Command({"PING"}).str == "PONG") return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    error_ = "redis-server did not answer on port " + std::to_string(port_);
    return false;
}

void RedisServer::Kill() {
    if (proc_) proc_->Signal(SIGKILL);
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
    return o;
}

ClusterNode::ClusterNode(const RedisServer& redis, std::int64_t ttlMs, parlor::rooms::ServiceConfig config) {
    parlor::rooms::EnetServer::Options options;
    options.service = std::move(config);
    auto lobby = std::make_unique<parlor::cluster::RedisLobby>(LobbyOptions(redis, "", ttlMs));
    auto* raw = lobby.get();
    server_ = std::make_unique<parlor::rooms::EnetServer>(options, std::move(lobby));
    std::string error;
    if (!server_->Start(error)) throw std::runtime_error("cluster node: " + error);
    port_ = server_->port();
    raw->SetAddress(address());
    if (!raw->Connect(error)) throw std::runtime_error("cluster node: Redis: " + error);
    thread_ = std::thread([this] {
        while (!stop_) server_->Service(1);
    });
}

ClusterNode::~ClusterNode() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    server_->Stop();
}

RoomdProcess::RoomdProcess(const RedisServer& redis, double ttlSeconds, double graceSeconds) {
    proc = std::make_unique<Process>(std::vector<std::string>{BinPath("parlor-roomd"), "--host", "127.0.0.1", "--port", "0", "--cluster",
                                                              redis.url(), "--cluster-ttl", std::to_string(ttlSeconds), "--grace",
                                                              std::to_string(graceSeconds), "--config", "/nonexistent/settings.json"});
    std::string line;
    // Ready once the port is bound, which it says in one line.
    if (proc->ReadLine(line, 10)) {
        std::smatch m;
        if (std::regex_search(line, m, std::regex("listening on (127\\.0\\.0\\.1:[0-9]+)"))) address = m[1];
    }
}

}  // namespace cluster_testing
