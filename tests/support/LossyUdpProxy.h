#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace parlor::testing {

// A UDP relay between clients and one server on 127.0.0.1 that delays every datagram by
// `delayMs` ± `jitterMs` (uniformly, so datagrams overtake each other) and drops `lossPercent`
// of them, both ways: a bad mobile link for the room client and server to live with.
class LossyUdpProxy {
public:
    struct Options {
        int delayMs = 300, jitterMs = 200;
        double lossPercent = 5;
        std::uint32_t seed = 1;
    };
    LossyUdpProxy(std::uint16_t serverPort, Options options);
    ~LossyUdpProxy();
    LossyUdpProxy(const LossyUdpProxy&) = delete;
    LossyUdpProxy& operator=(const LossyUdpProxy&) = delete;

    std::uint16_t port() const { return port_; }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    std::uint64_t forwarded() const { return forwarded_; }
    std::uint64_t dropped() const { return dropped_; }

private:
    void Run();

    std::uint16_t serverPort_;
    Options options_;
    int listen_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<std::uint64_t> forwarded_{0}, dropped_{0};
    std::thread thread_;
};

}  // namespace parlor::testing
