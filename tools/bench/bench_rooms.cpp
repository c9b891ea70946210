// Rooms of four with broadcast on loopback: parlor-roomd's service against a bare ENet
// relay that forwards each packet to the other three peers of its group, side by side.
// Goals: at least 80% of the relay's throughput and p99 <= 2 ms at 2,000 clients sending
// 5 messages a second; join p99 <= 10 ms. BENCH_ROOMS_CLIENTS and BENCH_ROOMS_SECONDS scale it.
#include <benchmark/benchmark.h>
#include <enet/enet.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "server/EnetServer.h"
#include "server/protocol/Protocol.h"

namespace {

using namespace parlor::rooms;
using Clock = std::chrono::steady_clock;

int EnvInt(const char* name, int def) {
    const char* v = std::getenv(name);
    return v ? std::max(4, std::atoi(v)) : def;
}
double NowUs() { return std::chrono::duration<double, std::micro>(Clock::now().time_since_epoch()).count(); }

double P99(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(0.99 * static_cast<double>(v.size() - 1))];
}

// The bare relay: group g is peers 4g..4g+3 in connection order.
void RunRelay(ENetHost* host, std::atomic<bool>& stop) {
    std::vector<ENetPeer*> peers;
    while (!stop) {
        ENetEvent ev;
        int r = enet_host_service(host, &ev, 1);
        while (r > 0) {
            if (ev.type == ENET_EVENT_TYPE_CONNECT) {
                ev.peer->data = reinterpret_cast<void*>(peers.size());
                peers.push_back(ev.peer);
            } else if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
                auto i = reinterpret_cast<std::size_t>(ev.peer->data);
                std::size_t g = i / 4 * 4;
                for (std::size_t k = g; k < g + 4 && k < peers.size(); ++k)
                    if (k != i) enet_peer_send(peers[k], 1, enet_packet_create(ev.packet->data, ev.packet->dataLength, 0));
                enet_packet_destroy(ev.packet);
            }
            r = enet_host_check_events(host, &ev);
        }
        enet_host_flush(host);
    }
}

struct Result {
    double delivered = 0, seconds = 0, p99Us = 0, joinP99Us = 0;
};

// N clients on one host; `rooms` speaks the room protocol, otherwise raw timestamps.
Result Drive(std::uint16_t port, int n, double seconds, bool rooms) {
    ENetHost* host = enet_host_create(nullptr, static_cast<std::size_t>(n), kChannels, 0, 0);
    SetSocketBuffers(host);
    ENetAddress addr{};
    enet_address_set_host(&addr, "127.0.0.1");
    addr.port = port;
    std::vector<ENetPeer*> peers;
    std::vector<int> state(static_cast<std::size_t>(n), 0);  // 0 connecting, 1 hello'd, 2 in room
    std::vector<double> joinSent(static_cast<std::size_t>(n), 0), joins, latencies;
    double delivered = 0;
    auto send = [&](int i, Op op, const nlohmann::json& body, bool reliable = true) {
        std::string b = Encode(op, body);
        enet_peer_send(peers[static_cast<std::size_t>(i)], reliable ? 0 : 1,
                       enet_packet_create(b.data(), b.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0));
    };
    auto handle = [&](const ENetEvent& ev, bool measuring) {
        auto i = static_cast<int>(reinterpret_cast<std::intptr_t>(ev.peer->data));
        if (!rooms) {
            double sent = 0;
            if (ev.packet->dataLength >= sizeof sent) std::memcpy(&sent, ev.packet->data, sizeof sent);
            if (measuring) {
                delivered += 1;
                latencies.push_back(NowUs() - sent);
            }
            return;
        }
        Decoded d = Decode(ev.packet->data, ev.packet->dataLength);
        if (!d.ok()) return;
        if (d.message.op == Op::ConnectedToMaster) {
            state[static_cast<std::size_t>(i)] = 1;
            joinSent[static_cast<std::size_t>(i)] = NowUs();
            std::string room = "bench-" + std::to_string(i / 4);
            if (i % 4 == 0)
                send(i, Op::CreateRoom, {{"name", room}, {"max", 4}});
            else
                send(i, Op::JoinRoom, {{"name", room}});
        } else if (d.message.op == Op::JoinedRoom) {
            state[static_cast<std::size_t>(i)] = 2;
            joins.push_back(NowUs() - joinSent[static_cast<std::size_t>(i)]);
        } else if (d.message.op == Op::JoinFailed) {
            send(i, Op::JoinRoom, {{"name", "bench-" + std::to_string(i / 4)}});  // its creator is not in yet
        } else if (d.message.op == Op::Event && measuring) {
            delivered += 1;
            latencies.push_back(NowUs() - d.message.body["data"].get<double>());
        }
    };
    auto pump = [&](bool measuring) {
        ENetEvent ev;
        while (enet_host_service(host, &ev, 0) > 0)
            if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
                handle(ev, measuring);
                enet_packet_destroy(ev.packet);
            }
        enet_host_flush(host);
    };
    // Connect in order so the relay's groups are the same four as the rooms.
    for (int i = 0; i < n; ++i) {
        ENetPeer* p = enet_host_connect(host, &addr, kChannels, 0);
        p->data = reinterpret_cast<void*>(static_cast<std::intptr_t>(i));
        peers.push_back(p);
        ENetEvent ev;
        auto until = Clock::now() + std::chrono::seconds(5);
        bool up = false;
        while (!up && Clock::now() < until)
            if (enet_host_service(host, &ev, 1) > 0) {
                if (ev.type == ENET_EVENT_TYPE_CONNECT) up = ev.peer == p;
                if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
                    handle(ev, false);
                    enet_packet_destroy(ev.packet);
                }
            }
        state[static_cast<std::size_t>(i)] = rooms ? 0 : 2;
        if (rooms) send(i, Op::Hello, {{"v", "bench"}, {"user", "c" + std::to_string(i)}});
    }
    auto until = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < until && std::count(state.begin(), state.end(), 2) < n) {
        pump(false);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Each client sends 5 messages a second, spread evenly.
    double start = NowUs(), periodUs = 200000.0 / n, next = start;
    int who = 0;
    while (NowUs() - start < seconds * 1e6) {
        while (NowUs() >= next) {
            double t = NowUs();
            if (rooms)
                send(who, Op::RaiseEvent, {{"code", 172}, {"data", t}, {"reliable", false}}, false);
            else
                enet_peer_send(peers[static_cast<std::size_t>(who)], 1, enet_packet_create(&t, sizeof t, 0));
            who = (who + 1) % n;
            next += periodUs;
        }
        pump(true);
    }
    auto drain = Clock::now() + std::chrono::milliseconds(200);
    while (Clock::now() < drain) pump(true);
    for (auto* p : peers) enet_peer_disconnect_now(p, 0);
    enet_host_destroy(host);
    return {delivered, seconds, P99(latencies), P99(joins)};
}

void BM_RoomsVersusRelay(benchmark::State& st) {
    int n = EnvInt("BENCH_ROOMS_CLIENTS", 2000) / 4 * 4;
    double seconds = EnvInt("BENCH_ROOMS_SECONDS", 5);
    EnetLibrary enet;
    Result ours, relay;
    for (auto _ : st) {
        {
            EnetServer::Options o;
            o.maxClients = static_cast<std::size_t>(n) + 8;
            o.maxPerAddress = o.maxClients;  // every bench client comes from 127.0.0.1
            EnetServer server(o);
            std::string err;
            if (!server.Start(err)) {
                st.SkipWithError(err.c_str());
                return;
            }
            std::atomic<bool> stop{false};
            std::thread t([&] {
                while (!stop) server.Service(1);
            });
            ours = Drive(server.port(), n, seconds, true);
            stop = true;
            t.join();
        }
        {
            ENetAddress a{};
            enet_address_set_host(&a, "127.0.0.1");
            ENetHost* h = enet_host_create(&a, static_cast<std::size_t>(n) + 8, kChannels, 0, 0);
            SetSocketBuffers(h);
            ENetAddress bound{};
            enet_socket_get_address(h->socket, &bound);
            std::atomic<bool> stop{false};
            std::thread t([&] { RunRelay(h, stop); });
            relay = Drive(bound.port, n, seconds, false);
            stop = true;
            t.join();
            enet_host_destroy(h);
        }
    }
    st.counters["clients"] = n;
    st.counters["rooms_msgs_per_s"] = ours.delivered / ours.seconds;
    st.counters["relay_msgs_per_s"] = relay.delivered / relay.seconds;
    st.counters["throughput_vs_relay"] = relay.delivered > 0 ? ours.delivered / relay.delivered : 0;
    st.counters["rooms_p99_ms"] = ours.p99Us / 1000;
    st.counters["relay_p99_ms"] = relay.p99Us / 1000;
    st.counters["join_p99_ms"] = ours.joinP99Us / 1000;
}
BENCHMARK(BM_RoomsVersusRelay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
