#include "tests/support/LossyUdpProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <queue>
#include <random>
#include <vector>

namespace parlor::testing {

namespace {
using Clock = std::chrono::steady_clock;

sockaddr_in Loopback(std::uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

int BoundSocket(std::uint16_t port) {
    int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) return -1;
    sockaddr_in a = Loopback(port);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

struct Pending {
    Clock::time_point due;
    int fd;
    sockaddr_in to;
    std::vector<char> bytes;
    bool operator>(const Pending& o) const { return due > o.due; }
};
}  // namespace

LossyUdpProxy::LossyUdpProxy(std::uint16_t serverPort, Options options) : serverPort_(serverPort), options_(options) {
    listen_ = BoundSocket(0);
    if (listen_ < 0) return;
    sockaddr_in a{};
    socklen_t len = sizeof a;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { Run(); });
}

LossyUdpProxy::~LossyUdpProxy() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listen_ >= 0) ::close(listen_);
}

void LossyUdpProxy::Run() {
    std::mt19937 rng(options_.seed);
    std::uniform_real_distribution<double> unit(0, 100);
    std::uniform_int_distribution<int> delay(options_.delayMs - options_.jitterMs, options_.delayMs + options_.jitterMs);
    // One upstream socket per client address, so the server sees each client as its own peer.
    std::map<std::pair<std::uint32_t, std::uint16_t>, int> upstream;
    std::map<int, sockaddr_in> clientOf;
    std::priority_queue<Pending, std::vector<Pending>, std::greater<>> queue;
    const sockaddr_in server = Loopback(serverPort_);
    char buf[65536];
    auto schedule = [&](int fd, const sockaddr_in& to, const char* data, ssize_t n) {
        if (unit(rng) < options_.lossPercent) {
            ++dropped_;
            return;
        }
        queue.push({Clock::now() + std::chrono::milliseconds(std::max(0, delay(rng))), fd, to, std::vector<char>(data, data + n)});
    };
    while (!stop_) {
        std::vector<pollfd> fds{{listen_, POLLIN, 0}};
        for (auto& [fd, client] : clientOf) fds.push_back({fd, POLLIN, 0});
        ::poll(fds.data(), fds.size(), 1);
        for (const pollfd& p : fds) {
            if (!(p.revents & POLLIN)) continue;
            sockaddr_in from{};
            socklen_t len = sizeof from;
            ssize_t n = ::recvfrom(p.fd, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len);
            if (n <= 0) continue;
            if (p.fd == listen_) {
                auto key = std::make_pair(from.sin_addr.s_addr, from.sin_port);
                auto it = upstream.find(key);
                if (it == upstream.end()) {
                    int fd = BoundSocket(0);
                    if (fd < 0) continue;
                    it = upstream.emplace(key, fd).first;
                    clientOf[fd] = from;
                }
                schedule(it->second, server, buf, n);
            } else {
                schedule(listen_, clientOf[p.fd], buf, n);
            }
        }
        auto now = Clock::now();
        while (!queue.empty() && queue.top().due <= now) {
            const Pending& d = queue.top();
            ::sendto(d.fd, d.bytes.data(), d.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&d.to), sizeof d.to);
            ++forwarded_;
            queue.pop();
        }
    }
    for (auto& [fd, client] : clientOf) ::close(fd);
}

}  // namespace parlor::testing
