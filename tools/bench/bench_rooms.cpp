// Rooms of four with broadcast on loopback: parlor-roomd, run as its own process, against a
// bare ENet relay that forwards each packet to the other three peers of its group, side by side.
// Goals: at least 80% of the relay's throughput and p99 <= 2 ms at 2,000 clients sending
// 5 messages a second; join p99 <= 10 ms. BENCH_ROOMS_CLIENTS and BENCH_ROOMS_SECONDS scale it.
// BM_RefereedLudoMatches: rooms of one person and three bots that the server's referee plays at
// full speed, the person's client answering every turn at once; server CPU per 1,000 matches and
// the outcome delivery p99 (BENCH_LUDO_ROOMS, BENCH_LUDO_SECONDS).
#include <benchmark/benchmark.h>
#include <enet/enet.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "server/EnetServer.h"
#include "server/protocol/Protocol.h"

namespace {

using namespace parlor::rooms;
using Clock = std::chrono::steady_clock;

// Puts the same load on two servers, one after the other so that they do not compete for the
// processor. Each server runs on its own thread while Drive plays all the clients on the calling
// thread. Every measured message carries the time it was sent; sender and receiver share one
// process and one steady clock, so a subtraction gives the delay through the server. Settings from
// the environment are raised to at least 4, enough for one full group.
int EnvInt(const char* name, int def) {
    const char* v = std::getenv(name);
    return v ? std::max(4, std::atoi(v)) : def;
}
double NowUs() { return std::chrono::duration<double, std::micro>(Clock::now().time_since_epoch()).count(); }

// Sorts its own copy and rounds the index down: 1,000 samples give 0.99 * 999 = 989.01, so element
// 989. No samples give 0.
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
        // Waits at most 1 ms, so a change of stop is noticed soon even without traffic.
        int r = enet_host_service(host, &ev, 1);
        while (r > 0) {
            if (ev.type == ENET_EVENT_TYPE_CONNECT) {
                // The place in the list is kept in the peer itself, and since the list only grows
                // it stays valid.
                ev.peer->data = reinterpret_cast<void*>(peers.size());
                peers.push_back(ev.peer);
            } else if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
                auto i = reinterpret_cast<std::size_t>(ev.peer->data);
                // Rounds down to the first of the group: peer 6 gives 4, so its packet goes to 4,
                // 5 and 7. The size test in the loop covers a group that is not yet full.
                std::size_t g = i / 4 * 4;
                for (std::size_t k = g; k < g + 4 && k < peers.size(); ++k)
                    if (k != i) enet_peer_send(peers[k], 1, enet_packet_create(ev.packet->data, ev.packet->dataLength, 0));
                // A received packet belongs to the receiver and has to be freed here; the copies
                // sent on are packets of their own.
                enet_packet_destroy(ev.packet);
            }
            r = enet_host_check_events(host, &ev);
        }
        enet_host_flush(host);
    }
}

// parlor-roomd beside this benchmark, started as its own process; stopped with SIGTERM.
struct Roomd {
    pid_t pid = -1;
    std::uint16_t port = 0;
    FILE* out = nullptr;
    explicit Roomd(std::vector<std::string> args) {
        auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "parlor-roomd";
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::dup2(fds[1], 1);
            ::close(fds[0]);
            std::vector<std::string> all{exe.string(), "--host", "127.0.0.1", "--port", "0"};
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (auto& a : all) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        out = ::fdopen(fds[0], "r");
        char line[256];
        std::cmatch m;
        if (out && std::fgets(line, sizeof line, out) && std::regex_search(line, m, std::regex("listening on 127\\.0\\.0\\.1:([0-9]+)")))
            port = static_cast<std::uint16_t>(std::stoi(m[1]));
    }
    ~Roomd() {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
        if (out) std::fclose(out);
    }
    // User and system CPU seconds the server has used so far.
    double CpuSeconds() const {
        std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto close = text.rfind(')');
        if (close == std::string::npos) return 0;
        std::istringstream rest(text.substr(close + 2));
        std::string field;
        double utime = 0, stime = 0;
        for (int i = 3; i <= 15 && rest >> field; ++i) {
            if (i == 14) utime = std::stod(field);
            if (i == 15) stime = std::stod(field);
        }
        return (utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
    }
};

// delivered counts the copies that arrived, up to three for each message sent.
struct Result {
    double delivered = 0, seconds = 0, p99Us = 0, joinP99Us = 0;
};

// N clients on one host; `rooms` speaks the room protocol, otherwise raw timestamps.
Result Drive(std::uint16_t port, int n, double seconds, bool rooms) {
    // Without an address the host only makes outgoing connections, and all n clients share its
    // single socket.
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
        // enet_packet_create copies the bytes, so this string may go at the end of the call.
        // Reliable messages use channel 0 and the others channel 1, so neither kind waits for the
        // order of the other.
        std::string b = Encode(op, body);
        enet_peer_send(peers[static_cast<std::size_t>(i)], reliable ? 0 : 1,
                       enet_packet_create(b.data(), b.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0));
    };
    auto handle = [&](const ENetEvent& ev, bool measuring) {
        auto i = static_cast<int>(reinterpret_cast<std::intptr_t>(ev.peer->data));
        if (!rooms) {
            double sent = 0;
            // Copied rather than cast, because packet data need not be aligned for a double.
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
            // Set once per client and not renewed when a join fails, so the join time includes the
            // retries.
            joinSent[static_cast<std::size_t>(i)] = NowUs();
            // Clients 4 to 7 share "bench-1": 4 creates it and the other three join.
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
        // A timeout of 0 never blocks, which keeps the sending schedule in Drive on time.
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
        // The client's number travels with the peer, and handle reads it back to find that
        // client's state.
        p->data = reinterpret_cast<void*>(static_cast<std::intptr_t>(i));
        peers.push_back(p);
        ENetEvent ev;
        auto until = Clock::now() + std::chrono::seconds(5);
        bool up = false;
        while (!up && Clock::now() < until)
            if (enet_host_service(host, &ev, 1) > 0) {
                if (ev.type == ENET_EVENT_TYPE_CONNECT) up = ev.peer == p;
                if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
                    // Earlier clients are already talking while this one connects, so their
                    // answers are handled here too, without being measured.
                    handle(ev, false);
                    enet_packet_destroy(ev.packet);
                }
            }
        // The relay has no join step, so its clients count as ready at once and the wait below
        // ends immediately.
        state[static_cast<std::size_t>(i)] = rooms ? 0 : 2;
        if (rooms) send(i, Op::Hello, {{"v", "bench"}, {"user", "c" + std::to_string(i)}});
    }
    auto until = Clock::now() + std::chrono::seconds(20);
    // Goes on when every client is in a room or after 20 seconds, whichever comes first.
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
            // Moves on by a fixed step, not from the current time, so a late pass catches up and
            // the overall rate holds.
            next += periodUs;
        }
        pump(true);
    }
    // Messages still on their way when sending stops get 200 ms to arrive and are counted.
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
            // Its own process, as it runs in service: the load generator's work is not its own.
            // Every bench client comes from 127.0.0.1, so the per-address limit is lifted.
            Roomd server({"--max-clients", std::to_string(std::min(4095, n + 8)), "--max-per-address", "4095"});
            if (server.port == 0) {
                st.SkipWithError("parlor-roomd did not start");
                return;
            }
            ours = Drive(server.port, n, seconds, true);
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

struct LudoResult {
    double matches = 0, seconds = 0, p99Us = 0, outcomes = 0;
};

// `rooms` clients, each the one person of a room of four with three bots, playing match after match.
LudoResult DriveLudo(std::uint16_t port, int rooms, double seconds) {
    ENetHost* host = enet_host_create(nullptr, static_cast<std::size_t>(rooms), kChannels, 0, 0);
    SetSocketBuffers(host);
    ENetAddress addr{};
    enet_address_set_host(&addr, "127.0.0.1");
    addr.port = port;
    std::vector<ENetPeer*> peers;
    std::vector<int> games(static_cast<std::size_t>(rooms), 0);
    std::vector<double> sentAt(static_cast<std::size_t>(rooms), 0), latencies;
    LudoResult r;
    bool measuring = false;
    auto send = [&](int i, Op op, const nlohmann::json& body) {
        std::string b = Encode(op, body);
        enet_peer_send(peers[static_cast<std::size_t>(i)], 0, enet_packet_create(b.data(), b.size(), ENET_PACKET_FLAG_RELIABLE));
    };
    auto newMatch = [&](int i) {
        std::string room = "ludo-" + std::to_string(i) + "-" + std::to_string(games[static_cast<std::size_t>(i)]++);
        send(i, Op::CreateRoom, {{"name", room}, {"max", 4}, {"props", {{"m", "ClassicFourPlayer100"}}}});
    };
    auto handle = [&](int i, const Message& m) {
        switch (m.op) {
            case Op::ConnectedToMaster: newMatch(i); break;
            case Op::JoinedRoom:
                // The room's master asks for bots, starts, and is ready.
                for (int code : {173, 174, 179}) send(i, Op::RaiseEvent, {{"code", code}, {"data", nullptr}, {"reliable", true}});
                break;
            case Op::MatchEvent: {
                if (measuring && sentAt[static_cast<std::size_t>(i)] > 0) {
                    latencies.push_back(NowUs() - sentAt[static_cast<std::size_t>(i)]);
                    sentAt[static_cast<std::size_t>(i)] = 0;
                }
                if (measuring) r.outcomes += 1;
                int code = static_cast<int>(Int(m.body, "code"));
                if (code == 181) {
                    if (measuring) r.matches += 1;
                    send(i, Op::LeaveRoom, nlohmann::json::object());
                    newMatch(i);
                    break;
                }
                const auto& turn = Obj(m.body, "turn");
                // The person sorts after the bots' "_BOT" ids: seat 3.
                if (Int(turn, "seat", -1) != 3) break;
                std::string phase = Str(turn, "phase");
                if (phase == "roll") {
                    sentAt[static_cast<std::size_t>(i)] = NowUs();
                    send(i, Op::MatchIntent, {{"kind", "roll"}});
                } else if (phase == "move" && turn.contains("movable") && !turn["movable"].empty()) {
                    sentAt[static_cast<std::size_t>(i)] = NowUs();
                    send(i, Op::MatchIntent, {{"kind", "move"}, {"pawn", turn["movable"][0]}});
                }
                break;
            }
            default: break;
        }
    };
    auto pump = [&] {
        ENetEvent ev;
        while (enet_host_service(host, &ev, 0) > 0)
            if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
                Decoded d = Decode(ev.packet->data, ev.packet->dataLength);
                if (d.ok()) handle(static_cast<int>(reinterpret_cast<std::intptr_t>(ev.peer->data)), d.message);
                enet_packet_destroy(ev.packet);
            }
        enet_host_flush(host);
    };
    for (int i = 0; i < rooms; ++i) {
        ENetPeer* p = enet_host_connect(host, &addr, kChannels, 0);
        p->data = reinterpret_cast<void*>(static_cast<std::intptr_t>(i));
        peers.push_back(p);
    }
    std::vector<bool> hello(static_cast<std::size_t>(rooms), false);
    auto until = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < until && std::count(hello.begin(), hello.end(), true) < rooms) {
        ENetEvent ev;
        while (enet_host_service(host, &ev, 1) > 0) {
            auto i = static_cast<int>(reinterpret_cast<std::intptr_t>(ev.peer->data));
            if (ev.type == ENET_EVENT_TYPE_CONNECT && !hello[static_cast<std::size_t>(i)]) {
                hello[static_cast<std::size_t>(i)] = true;
                send(i, Op::Hello, {{"v", "bench"}, {"user", "p" + std::to_string(i)}});
            } else if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
                Decoded d = Decode(ev.packet->data, ev.packet->dataLength);
                if (d.ok()) handle(i, d.message);
                enet_packet_destroy(ev.packet);
            }
        }
    }
    auto warm = Clock::now() + std::chrono::milliseconds(500);
    while (Clock::now() < warm) pump();
    measuring = true;
    double start = NowUs();
    while (NowUs() - start < seconds * 1e6) pump();
    r.seconds = (NowUs() - start) / 1e6;
    for (auto* p : peers) enet_peer_disconnect_now(p, 0);
    enet_host_destroy(host);
    r.p99Us = P99(latencies);
    return r;
}

void BM_RefereedLudoMatches(benchmark::State& st) {
    int rooms = EnvInt("BENCH_LUDO_ROOMS", 500);
    double seconds = EnvInt("BENCH_LUDO_SECONDS", 5);
    EnetLibrary enet;
    LudoResult res;
    double cpu = 0;
    for (auto _ : st) {
        Roomd server({"--max-clients", std::to_string(std::min(4095, rooms + 8)), "--max-per-address", "4095", "--ludo-bot-delay-scale", "0", "--ludo-animation-scale", "0"});
        if (server.port == 0) {
            st.SkipWithError("parlor-roomd did not start");
            return;
        }
        double before = server.CpuSeconds();
        res = DriveLudo(server.port, rooms, seconds);
        cpu = server.CpuSeconds() - before;
    }
    st.counters["rooms"] = rooms;
    st.counters["matches_per_s"] = res.matches / res.seconds;
    st.counters["outcomes_per_s"] = res.outcomes / res.seconds;
    st.counters["server_cpu_s_per_1000_matches"] = res.matches > 0 ? cpu / res.matches * 1000 : 0;
    st.counters["intent_to_outcome_p99_ms"] = res.p99Us / 1000;
}
BENCHMARK(BM_RefereedLudoMatches)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
