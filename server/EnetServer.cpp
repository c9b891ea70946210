#include "server/EnetServer.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <mutex>

#include <enet/enet.h>

namespace parlor::rooms {

namespace {
thread_local EnetServer* t_servicing = nullptr;  // the server whose host is being serviced on this thread
std::uint64_t SenderKey(const ENetAddress& a) { return (static_cast<std::uint64_t>(a.host) << 16) | a.port; }
std::mutex g_enetMutex;
int g_enetUsers = 0;
bool g_enetOk = false;
}  // namespace

EnetLibrary::EnetLibrary() {
    std::lock_guard lock(g_enetMutex);
    // Only the first user initialises ENet; later users copy the stored result, including a
    // failure.
    if (g_enetUsers++ == 0) g_enetOk = enet_initialize() == 0;
    ok_ = g_enetOk;
}

EnetLibrary::~EnetLibrary() {
    std::lock_guard lock(g_enetMutex);
    if (--g_enetUsers == 0 && g_enetOk) {
        enet_deinitialize();
        g_enetOk = false;
    }
}

void SetSocketBuffers(ENetHost* host) {
    if (!host) return;
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
    enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, kSocketBufferBytes);
}

std::int64_t SteadyMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::size_t ResidentKiB() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    unsigned long size = 0, resident = 0;
    int n = std::fscanf(f, "%lu %lu", &size, &resident);
    std::fclose(f);
    return n == 2 ? resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) / 1024 : 0;
}

EnetServer::EnetServer(Options options, std::unique_ptr<ILobby> lobby)
    : options_(std::move(options)), lobby_(lobby ? std::move(lobby) : std::make_unique<MemoryLobby>()) {
    // The service keeps references to the lobby and this transport. lobby_ is declared before
    // service_, so it is destroyed after it.
    service_ = std::make_unique<RoomService>(options_.service, *lobby_, *this);
}

// Stop runs before the members are destroyed, so the host is gone before enet_ can deinitialise
// the library.
EnetServer::~EnetServer() { Stop(); }

bool EnetServer::Start(std::string& error) {
    if (!enet_.ok()) {
        error = "ENet could not be initialised";
        return false;
    }
    ENetAddress address{};
    if (enet_address_set_host(&address, options_.host.c_str()) != 0) {
        error = "cannot resolve host " + options_.host;
        return false;
    }
    address.port = options_.port;
    host_ = enet_host_create(&address, options_.maxClients, kChannels, 0, 0);
    if (!host_) {
        error = "cannot bind " + options_.host + ":" + std::to_string(options_.port);
        return false;
    }
    SetSocketBuffers(host_);
    // ENet turns away connections past the per-address limit in its handshake, before they take a slot.
    host_->duplicatePeers = std::max<std::size_t>(1, options_.maxPerAddress);
    // Nothing larger than one message is reassembled, and a peer's undelivered data stays small.
    host_->maximumPacketSize = kMaxMessageBytes;
    host_->maximumWaitingData = 64 * 1024;
    host_->intercept = &EnetServer::Intercept;
    ENetAddress bound{};
    enet_socket_get_address(host_->socket, &bound);
    port_ = bound.port;
    lastTick_ = SteadyMillis();
    return true;
}

int EnetServer::Intercept(ENetHost* host, ENetEvent*) {
    EnetServer* self = t_servicing;
    if (!self || self->banned_.empty()) return 0;
    auto it = self->banned_.find(SenderKey(host->receivedAddress));
    if (it == self->banned_.end()) return 0;
    if (SteadyMillis() >= it->second) {
        self->banned_.erase(it);
        return 0;
    }
    ++self->bannedDatagrams_;
    return 1;  // dropped unread
}

void EnetServer::Service(int timeoutMs) {
    if (!host_) return;
    t_servicing = this;
    ENetEvent ev;
    int r = enet_host_service(host_, &ev, static_cast<enet_uint32>(timeoutMs));
    while (r > 0) {
        std::int64_t now = SteadyMillis();
        switch (ev.type) {
            case ENET_EVENT_TYPE_CONNECT: {
                std::uint32_t address = ev.peer->address.host;
                ++perAddress_[address];
                PeerId id = nextPeer_++;
                ev.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
                // A client that stalls a moment (a busy frame) keeps its connection; one silent for the whole time does not.
                enet_peer_timeout(ev.peer, 0, options_.silenceTimeoutMs, options_.silenceTimeoutMs);
                peers_[id] = {ev.peer, address};
                service_->OnConnect(id, now);
                break;
            }
            case ENET_EVENT_TYPE_RECEIVE: {
                auto id = static_cast<PeerId>(reinterpret_cast<std::uintptr_t>(ev.peer->data));
                if (id) service_->OnReceive(id, ev.packet->data, ev.packet->dataLength, now);
                enet_packet_destroy(ev.packet);
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT: {
                auto id = static_cast<PeerId>(reinterpret_cast<std::uintptr_t>(ev.peer->data));
                ev.peer->data = nullptr;
                if (id) {
                    Forget(id);
                    service_->OnDisconnect(id, now);
                }
                break;
            }
            default: break;
        }
        r = enet_host_check_events(host_, &ev);
    }
    std::int64_t now = SteadyMillis();
    if (now - lastTick_ >= 50) {
        service_->Tick(now);
        lastTick_ = now;
        if (banned_.size() > 4096)
            for (auto it = banned_.begin(); it != banned_.end();) it = it->second <= now ? banned_.erase(it) : std::next(it);
    }
    service_->TickMatches(now);
    enet_host_flush(host_);
    t_servicing = nullptr;
}

void EnetServer::Forget(PeerId id) {
    auto it = peers_.find(id);
    if (it == peers_.end()) return;
    if (auto a = perAddress_.find(it->second.address); a != perAddress_.end() && --a->second == 0) perAddress_.erase(a);
    peers_.erase(it);
}

void EnetServer::Send(PeerId peer, const std::string& bytes, bool reliable) {
    auto it = peers_.find(peer);
    if (it == peers_.end()) return;
    ENetPacket* p = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (enet_peer_send(it->second.peer, reliable ? 0 : 1, p) != 0) enet_packet_destroy(p);
}

void EnetServer::Flush() {
    if (host_) enet_host_flush(host_);
}

void EnetServer::DropAbusive(PeerId peer) {
    auto it = peers_.find(peer);
    if (it != peers_.end() && options_.abuseBanMs > 0) banned_[SenderKey(it->second.peer->address)] = SteadyMillis() + options_.abuseBanMs;
    Drop(peer);
}

void EnetServer::Drop(PeerId peer) {
    auto it = peers_.find(peer);
    if (it == peers_.end()) return;
    ENetPeer* p = it->second.peer;
    p->data = nullptr;
    // Its slot is free at once: a dropped flooder is owed no orderly goodbye.
    enet_peer_disconnect_now(p, 0);
    Forget(peer);
    service_->OnDisconnect(peer, SteadyMillis());
}

std::size_t EnetServer::AddressesAtLimit() const {
    std::size_t n = 0;
    for (auto& [address, count] : perAddress_) n += count >= options_.maxPerAddress;
    return n;
}

std::string EnetServer::StatsLine() const {
    const ServiceStats& st = service_->stats();
    std::string line = "parlor-roomd stats: peers " + std::to_string(peers_.size()) + ", rooms " + std::to_string(service_->RoomCount()) +
                       ", members " + std::to_string(service_->MemberCount()) + ", malformed " + std::to_string(st.malformed) + ", refused " +
                       std::to_string(st.refused) + " (";
    bool first = true;
    for (int code = 1; code <= static_cast<int>(ErrorCode::Unavailable); ++code) {
        if (!st.refusedByCode[code]) continue;
        line += (first ? "" : ", ") + std::string(ErrorText(static_cast<ErrorCode>(code))) + ": " + std::to_string(st.refusedByCode[code]);
        first = false;
    }
    line += "), unanswered refusals " + std::to_string(st.refusalsUnsent) + ", dropped peers: no hello " + std::to_string(st.droppedNoHello) +
            ", malformed burst " + std::to_string(st.droppedMalformed) + ", addresses at the per-address limit " + std::to_string(AddressesAtLimit()) +
            ", datagrams ignored from dropped flooders " + std::to_string(bannedDatagrams_) + ", rss " +
            std::to_string(ResidentKiB()) + " KiB";
    return line;
}

void EnetServer::Stop() {
    if (!host_) return;
    for (auto& [id, p] : peers_) {
        p.peer->data = nullptr;
        enet_peer_disconnect_now(p.peer, 0);
    }
    peers_.clear();
    perAddress_.clear();
    enet_host_destroy(host_);
    host_ = nullptr;
}

}  // namespace parlor::rooms
