#include "server/EnetServer.h"

#include <chrono>
#include <mutex>

#include <enet/enet.h>

namespace parlor::rooms {

namespace {
std::mutex g_enetMutex;
int g_enetUsers = 0;
bool g_enetOk = false;
}  // namespace

EnetLibrary::EnetLibrary() {
    std::lock_guard lock(g_enetMutex);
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

EnetServer::EnetServer(Options options, std::unique_ptr<ILobby> lobby)
    : options_(std::move(options)), lobby_(lobby ? std::move(lobby) : std::make_unique<MemoryLobby>()) {
    service_ = std::make_unique<RoomService>(options_.service, *lobby_, *this);
}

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
    ENetAddress bound{};
    enet_socket_get_address(host_->socket, &bound);
    port_ = bound.port;
    lastTick_ = SteadyMillis();
    return true;
}

void EnetServer::Service(int timeoutMs) {
    if (!host_) return;
    ENetEvent ev;
    int r = enet_host_service(host_, &ev, static_cast<enet_uint32>(timeoutMs));
    while (r > 0) {
        std::int64_t now = SteadyMillis();
        switch (ev.type) {
            case ENET_EVENT_TYPE_CONNECT: {
                PeerId id = nextPeer_++;
                ev.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
                // A client that stalls for a while (a paused test driver, a busy frame) is not dropped at once.
                enet_peer_timeout(ev.peer, 0, 10000, 30000);
                peers_[id] = ev.peer;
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
                    peers_.erase(id);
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
    }
    service_->TickMatches(now);
    enet_host_flush(host_);
}

void EnetServer::Send(PeerId peer, const std::string& bytes, bool reliable) {
    auto it = peers_.find(peer);
    if (it == peers_.end()) return;
    ENetPacket* p = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (enet_peer_send(it->second, reliable ? 0 : 1, p) != 0) enet_packet_destroy(p);
}

void EnetServer::Drop(PeerId peer) {
    auto it = peers_.find(peer);
    if (it == peers_.end()) return;
    it->second->data = nullptr;
    enet_peer_disconnect_later(it->second, 0);
    peers_.erase(it);
    service_->OnDisconnect(peer, SteadyMillis());
}

void EnetServer::Stop() {
    if (!host_) return;
    for (auto& [id, peer] : peers_) {
        peer->data = nullptr;
        enet_peer_disconnect_now(peer, 0);
    }
    peers_.clear();
    enet_host_destroy(host_);
    host_ = nullptr;
}

}  // namespace parlor::rooms
