#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "server/Lobby.h"
#include "server/RoomService.h"

struct _ENetHost;
struct _ENetPeer;
struct _ENetEvent;

namespace parlor::rooms {

// Calls enet_initialize once per process and enet_deinitialize with the last user.
class EnetLibrary {
public:
    EnetLibrary();
    ~EnetLibrary();
    EnetLibrary(const EnetLibrary&) = delete;
    EnetLibrary& operator=(const EnetLibrary&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

// Sets the 4 MB send and receive buffers on a host's socket.
void SetSocketBuffers(_ENetHost* host);
std::int64_t SteadyMillis();
// This process's resident memory in KiB (0 where /proc cannot say).
std::size_t ResidentKiB();

// The room service over an ENet host: UDP, one peer per client, reliable and unreliable channels.
class EnetServer : public Transport {
public:
    struct Options {
        std::string host = "127.0.0.1";
        std::uint16_t port = 0;  // 0: any free port (see port())
        std::size_t maxClients = 4095;
        // Several players may share a home address, but one address never takes every slot (ENet refuses the rest).
        std::size_t maxPerAddress = 16;
        std::uint32_t silenceTimeoutMs = 10000;
        // A sender (address and port) dropped for a malformed burst is ignored this long, so its
        // reconnects cost the server nothing; others behind the same address are not affected.
        std::int64_t abuseBanMs = 10000;  // a peer that sends nothing (not even ENet's pings) for this long is dropped
        ServiceConfig service;
    };
    explicit EnetServer(Options options, std::unique_ptr<ILobby> lobby = nullptr);
    ~EnetServer() override;
    EnetServer(const EnetServer&) = delete;
    EnetServer& operator=(const EnetServer&) = delete;

    // Binds the port; false with `error` set when it cannot.
    bool Start(std::string& error);
    bool running() const { return host_ != nullptr; }
    std::uint16_t port() const { return port_; }
    const std::string& hostName() const { return options_.host; }
    // Handles what has arrived (waiting up to timeoutMs for the first event), then flushes.
    void Service(int timeoutMs);
    void Stop();

    RoomService& service() { return *service_; }
    std::size_t PeerCount() const { return peers_.size(); }
    // Source addresses holding as many connections as one address may.
    std::size_t AddressesAtLimit() const;
    // What an operator reads: peers, rooms, members, refusals by kind, dropped peers and the resident memory.
    std::string StatsLine() const;

    void Send(PeerId peer, const std::string& bytes, bool reliable) override;
    void Drop(PeerId peer) override;
    void DropAbusive(PeerId peer) override;
    void Flush() override;

private:

    Options options_;
    EnetLibrary enet_;
    std::unique_ptr<ILobby> lobby_;
    std::unique_ptr<RoomService> service_;
    _ENetHost* host_ = nullptr;
    std::uint16_t port_ = 0;
    struct Peer {
        _ENetPeer* peer = nullptr;
        std::uint32_t address = 0;
    };
    void Forget(PeerId id);
    std::unordered_map<PeerId, Peer> peers_;
    std::unordered_map<std::uint32_t, std::size_t> perAddress_;
    std::unordered_map<std::uint64_t, std::int64_t> banned_;  // address << 16 | port -> until
    std::uint64_t bannedDatagrams_ = 0;
    static int Intercept(_ENetHost* host, _ENetEvent* event);

    PeerId nextPeer_ = 1;
    std::int64_t lastTick_ = 0;
};

}  // namespace parlor::rooms
