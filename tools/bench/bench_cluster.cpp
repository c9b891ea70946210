// Room servers sharing a lobby in Redis against one server alone, side by side in one run:
// join-random p99 (the cluster's joiner always lands on another server than its room's),
// event throughput in rooms of 4 with one server and with three, and a join storm of 600
// clients over three servers into rooms of 4. Starts its own redis-server on a free port; the
// servers share a cluster key, so the room's server takes the hand-over's claim without Redis.
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "online/room/RoomClient.h"
#include "server/EnetServer.h"
#include "server/cluster/RedisClient.h"
#include "server/cluster/RedisLobby.h"

using nlohmann::json;
using Clock = std::chrono::steady_clock;

namespace {

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// Takes the vector by value because it sorts its own copy. The index is rounded down: 300 samples
// give 0.99 * 299 = 296.01, so element 296, the fourth largest. No samples give 0.
double P99(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(0.99 * static_cast<double>(v.size() - 1))];
}

// Binds to port 0 so that the kernel picks a port, reads the number and closes the socket again
// for redis-server to bind. Returns 0 when the bind fails.
std::uint16_t FreePort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    std::uint16_t port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    close(fd);
    return port;
}

struct Redis {
    pid_t pid = -1;
    std::uint16_t port = FreePort();
    // Returns true only once the server answers a PING, since a successful fork says nothing about
    // whether redis-server is installed or listening yet.
    bool Start() {
        pid = fork();
        if (pid == 0) {
            int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, 1);
            dup2(devnull, 2);
            std::string p = std::to_string(port);
            execlp("redis-server", "redis-server", "--port", p.c_str(), "--bind", "127.0.0.1", "--save", "", "--appendonly", "no",
                   static_cast<char*>(nullptr));
            // Reached only when execlp fails. _exit leaves out the exit handlers and stdio buffers
            // inherited from the parent.
            _exit(127);
        }
        parlor::cluster::RedisClient::Options o;
        o.port = port;
        o.retryMs = 0;
        parlor::cluster::RedisClient probe(o);
        // 200 tries with 25 ms between them give the server at least 5 seconds to come up.
        for (int i = 0; i < 200; ++i) {
            if (probe.Ensure(0) && probe.Command({"PING"}).str == "PONG") return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return false;
    }
    ~Redis() {
        // The check matters after a failed fork: kill with -1 would signal every process this user
        // may signal.
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
};

// The key the bench's nodes share, as an operator's would be: random, never written anywhere.
const std::string& ClusterKey() {
    static const std::string key = parlor::cluster::RandomHex(32);
    return key;
}

// A room server on its own thread, alone (memory lobby) or in the cluster (Redis lobby).
struct Node {
    std::unique_ptr<parlor::rooms::EnetServer> server;
    std::thread thread;
    std::atomic<bool> stop{false};
    std::uint16_t port = 0;
    explicit Node(const Redis* redis) {
        std::unique_ptr<parlor::rooms::ILobby> lobby;
        parlor::cluster::RedisLobby* rl = nullptr;
        if (redis) {
            parlor::cluster::RedisLobby::Options o;
            o.redis.port = redis->port;
            o.claimKey = ClusterKey();
            auto l = std::make_unique<parlor::cluster::RedisLobby>(o);
            rl = l.get();
            lobby = std::move(l);
        }
        parlor::rooms::EnetServer::Options options;
        options.maxPerAddress = options.maxClients;  // every bench client comes from 127.0.0.1
        server = std::make_unique<parlor::rooms::EnetServer>(options, std::move(lobby));
        std::string error;
        if (!server->Start(error)) std::fprintf(stderr, "node: %s\n", error.c_str());
        port = server->port();
        if (rl) {
            rl->SetAddress("127.0.0.1:" + std::to_string(port));
            rl->Connect(error);
        }
        thread = std::thread([this] {
            while (!stop) server->Service(1);
        });
    }
    ~Node() {
        stop = true;
        thread.join();
        server->Stop();
    }
};

// The counts only go up. Code that waits on a reused client notes a count first and waits for it
// to rise; a fresh client can simply be compared with 0.
struct Counter : Online::RoomCallbacks {
    int connected = 0, lobby = 0, joined = 0, randomFailed = 0, createFailed = 0, joinFailed = 0, left = 0, dropped = 0;
    long long events = 0;
    int lastCode = 0;
    void OnConnectedToMaster() override { ++connected; }
    void OnJoinedLobby() override { ++lobby; }
    void OnJoinedRoom() override { ++joined; }
    void OnJoinRandomFailed(int c, const std::string&) override { ++randomFailed, lastCode = c; }
    void OnCreateRoomFailed(int c, const std::string&) override { ++createFailed, lastCode = c; }
    void OnJoinRoomFailed(int c, const std::string&) override { ++joinFailed, lastCode = c; }
    void OnLeftRoom() override { ++left; }
    void OnDisconnected(const std::string&) override { ++dropped; }
    void OnEvent(int, const json&, int) override { ++events; }
};

// The client is given the address of c, so a Player must stay where it was built; the lists below
// hold unique_ptrs for that reason. Members are destroyed in reverse order, c before client, so
// the destructor takes the callback away first.
struct Player {
    Online::RoomClient client;
    Counter c;
    Player() { client.AddCallbackTarget(&c); }
    ~Player() { client.RemoveCallbackTarget(&c); }
};

// Services all given clients in turn until the condition holds, and returns false when time runs
// out. Pass every client that has to stay responsive meanwhile, not only the one being waited for.
bool Pump(std::vector<Player*> ps, const std::function<bool()>& done, double seconds = 10) {
    auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
        for (auto* p : ps) p->client.Service();
        if (done()) return true;
        std::this_thread::yield();
    }
    return false;
}

// Meant for a fresh Player, because it waits for counts above 0. Each of the two waits may take up
// to 10 seconds before it fails.
bool Ready(Player& p, std::uint16_t port, const std::string& nick) {
    if (!p.client.Connect("127.0.0.1", port, "1.4", nick)) return false;
    if (!Pump({&p}, [&] { return p.c.connected > 0; })) return false;
    p.client.JoinLobby();
    return Pump({&p}, [&] { return p.c.lobby > 0; });
}

// The key is stored as property m, which is also listed for the lobby; the random joins below
// search with the same m.
Online::RoomOptions Options(const std::string& key, int max) {
    Online::RoomOptions o;
    o.maxPlayers = max;
    o.props = {{"m", key}};
    o.lobbyKeys = {"m"};
    return o;
}

// Both lists grow together by one entry for each round that succeeds, so they can be shorter than
// the number of rounds.
struct JoinTimes {
    std::vector<double> join;    // from the random join request to the room
    std::vector<double> search;  // from a fresh connection, through the lobby, to the room
};

// With an even number of samples this is the upper of the two middle ones: four samples give the
// third.
double P50(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A searcher connects, joins the lobby and joins a random room that another client made;
// in the cluster the room is always on another server than the one the searcher came to.
JoinTimes JoinRandom(const std::vector<std::uint16_t>& ports, int rounds) {
    std::size_t n = ports.size();
    std::vector<std::unique_ptr<Player>> creators(n);
    for (std::size_t i = 0; i < n; ++i) {
        creators[i] = std::make_unique<Player>();
        Ready(*creators[i], ports[i], "creator" + std::to_string(i));
    }
    JoinTimes t;
    for (int r = 0; r < rounds; ++r) {
        // The room is made on server i and the searcher goes to the next one. With three servers,
        // round 2 creates on server 2 and searches from server 0; with one server both are the
        // same.
        std::size_t i = static_cast<std::size_t>(r) % n;
        Player& a = *creators[i];
        // A new key for each round keeps the search from matching a room left from an earlier one.
        std::string key = "bench" + std::to_string(r);
        int aj = a.c.joined;
        a.client.CreateRoom("", Options(key, 2));
        // The room exists before the clock starts, so its creation is in neither measurement.
        Pump({&a}, [&] { return a.c.joined > aj; });
        Player b;
        auto t0 = Clock::now();
        if (!Ready(b, ports[(i + 1) % n], "joiner" + std::to_string(r))) continue;
        auto t1 = Clock::now();
        b.client.JoinRandomRoom({{"m", key}});
        // The creator is serviced too, since it is a member of the room being joined.
        if (Pump({&a, &b}, [&] { return b.c.joined > 0; })) {
            auto t2 = Clock::now();
            t.join.push_back(Ms(t1, t2));
            t.search.push_back(Ms(t0, t2));
        }
        int al = a.c.left;
        a.client.LeaveRoom();
        b.client.Disconnect();
        // The creator is used again in a later round and must be out of this room before it makes
        // the next.
        Pump({&a}, [&] { return a.c.left > al; });
    }
    return t;
}

// One joiner goes round the servers: each room it joins is on another server than the one it is
// on, so every join is a hand-over; after the first round every server is one it knows (warm).
std::vector<double> WarmJoins(const std::vector<std::uint16_t>& ports, int rounds) {
    std::size_t n = ports.size();
    std::vector<std::unique_ptr<Player>> creators(n);
    for (std::size_t i = 0; i < n; ++i) {
        creators[i] = std::make_unique<Player>();
        Ready(*creators[i], ports[i], "warmcreator" + std::to_string(i));
    }
    Player b;
    Ready(b, ports[0], "warmjoiner");
    std::vector<double> warm;
    std::size_t current = 0;
    for (int r = 0; r < rounds + static_cast<int>(n); ++r) {
        std::size_t host = (current + 1) % n;
        Player& a = *creators[host];
        std::string key = "warm" + std::to_string(r);
        int aj = a.c.joined;
        a.client.CreateRoom("", Options(key, 2));
        Pump({&a}, [&] { return a.c.joined > aj; });
        int bj = b.c.joined;
        auto t0 = Clock::now();
        b.client.JoinRandomRoom({{"m", key}});
        bool joined = Pump({&a, &b}, [&] { return b.c.joined > bj; });
        auto t1 = Clock::now();
        if (joined && r >= static_cast<int>(n)) warm.push_back(Ms(t0, t1));
        int al = a.c.left, bl = b.c.left;
        a.client.LeaveRoom();
        b.client.LeaveRoom();
        Pump({&a, &b}, [&] { return a.c.left > al && b.c.left > bl && b.client.PendingRequests() == 0; });
        current = host;
    }
    if (b.c.dropped) std::fprintf(stderr, "warm joins: the joiner was disconnected %d times\n", b.c.dropped);
    return warm;
}

// Rooms of 4 spread over the servers, every member sending unreliable events as fast as its
// thread goes round; delivered events per second over `seconds`.
double Throughput(const std::vector<std::uint16_t>& ports, int rooms, double seconds, int threads) {
    std::vector<std::unique_ptr<Player>> players;
    for (int r = 0; r < rooms; ++r) {
        // Rooms are dealt out in turn: 60 rooms over three servers are 20 rooms, or 80 clients, on
        // each.
        std::uint16_t port = ports[static_cast<std::size_t>(r) % ports.size()];
        std::string name = "tp" + std::to_string(r);
        for (int k = 0; k < 4; ++k) {
            auto p = std::make_unique<Player>();
            Ready(*p, port, name + "-" + std::to_string(k));
            if (k == 0)
                p->client.CreateRoom(name, Options(name, 4));
            else
                p->client.JoinRoom(name);
            Player* raw = p.get();
            // Each client is seated before the next one starts, so the room exists when members
            // two to four join it by name.
            Pump({raw}, [&] { return raw->c.joined > 0; });
            players.push_back(std::move(p));
        }
    }
    std::atomic<bool> go{true};
    std::vector<std::thread> ts;
    std::vector<long long> got(static_cast<std::size_t>(threads));
    for (int t = 0; t < threads; ++t)
        ts.emplace_back([&, t] {
            std::vector<Player*> mine;
            // Each client belongs to exactly one thread, so clients need no locks. With 240
            // clients and 6 threads, thread 0 has 0, 6, 12 and so on, 40 in all, and the four
            // members of a room are on four different threads.
            for (std::size_t i = static_cast<std::size_t>(t); i < players.size(); i += static_cast<std::size_t>(threads)) mine.push_back(players[i].get());
            long long start = 0;
            // Events counted during the setup are subtracted later, so they don't add to the rate.
            for (auto* p : mine) start += p->c.events;
            while (go) {
                for (auto* p : mine) {
                    p->client.RaiseEvent(172, 1, false);
                    p->client.Service();
                }
            }
            long long end = 0;
            for (auto* p : mine) end += p->c.events;
            // Each thread writes only its own slot, and the slots are read after the joins, so no
            // lock is needed.
            got[static_cast<std::size_t>(t)] = end - start;
        });
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    go = false;
    for (auto& t : ts) t.join();
    long long total = 0;
    for (auto g : got) total += g;
    return static_cast<double>(total) / seconds;
}

// Each client falls into exactly one of seated, told and unanswered. overfilled adds up clients
// that see more than four players and rooms with more than four seated clients: five clients that
// all see each other in one room give 5 + 1 = 6. Only zero or not zero matters to main.
struct Storm {
    int seated = 0, told = 0, unanswered = 0, rooms = 0, overfilled = 0;
};

// Every client joins a random room of 4 or creates one, as the app does, all at once.
Storm JoinStorm(const std::vector<std::uint16_t>& ports, int clients, int threads) {
    // Sized before the threads start, so each thread can fill its own entries without moving those
    // of the others.
    std::vector<std::unique_ptr<Player>> players(static_cast<std::size_t>(clients));
    std::vector<std::thread> ts;
    std::vector<int> outcome(static_cast<std::size_t>(clients), 0);  // 1 seated, 2 told why
    for (int t = 0; t < threads; ++t)
        ts.emplace_back([&, t] {
            std::vector<Player*> mine;
            for (int i = t; i < clients; i += threads) {
                auto& p = players[static_cast<std::size_t>(i)];
                p = std::make_unique<Player>();
                // With 600 clients, 6 threads and three servers, a thread has 100 clients, all on
                // one server, because i % 3 is the same throughout its steps of 6. Two threads
                // share each server.
                Ready(*p, ports[static_cast<std::size_t>(i) % ports.size()], "storm" + std::to_string(i));
                mine.push_back(p.get());
            }
            // Searches start a few milliseconds apart, as people do, not in one instant.
            std::vector<int> tries(mine.size(), -1);
            auto start = Clock::now();
            auto end = Clock::now() + std::chrono::seconds(60);
            bool settled = false;
            while (!settled && Clock::now() < end) {
                // Each sweep assumes everyone is done; a client that is still searching clears it
                // again. Clients in a room or out of tries leave it alone.
                settled = true;
                for (std::size_t k = 0; k < mine.size(); ++k) {
                    Player* p = mine[k];
                    p->client.Service();
                    if (p->client.InRoom()) continue;
                    // -1 means the first search has not been sent. Client k of a thread starts 4 *
                    // k ms after that thread finished connecting, so k = 50 starts at 200 ms.
                    if (tries[k] < 0) {
                        settled = false;
                        if (Clock::now() < start + std::chrono::milliseconds(4 * static_cast<int>(k))) continue;
                        tries[k] = 0;
                        p->client.JoinRandomRoom({{"m", "storm"}});
                        continue;
                    }
                    // tries[k] holds the number of failures already acted on, so each new failure
                    // leads to at most one new request, and only when no earlier one is pending.
                    int fails = p->c.randomFailed + p->c.createFailed + p->c.joinFailed;
                    // A failed random join creates; a failed create searches again, three times at most.
                    if (fails > tries[k] && p->client.PendingRequests() == 0) {
                        tries[k] = fails;
                        if (fails >= 6) continue;
                        // The failures alternate. Random/create counts of 1/0 lead to a create,
                        // 1/1 to a search, 2/1 to a create, and so on until 3/3 makes six and the
                        // client gives up.
                        if (p->c.randomFailed > p->c.createFailed)
                            p->client.CreateRoom("", Options("storm", 4));
                        else
                            p->client.JoinRandomRoom({{"m", "storm"}});
                    }
                    if (fails < 6) settled = false;
                }
                std::this_thread::yield();
            }
            // Give the last joins a moment to be seen by every member.
            auto quiet = Clock::now() + std::chrono::milliseconds(300);
            while (Clock::now() < quiet)
                for (auto* p : mine) p->client.Service();
        });
    // From here no other thread touches the clients, so their state can be read directly.
    for (auto& t : ts) t.join();
    Storm s;
    std::map<std::string, int> members;
    for (auto& p : players) {
        if (p->client.InRoom()) {
            ++s.seated;
            // Counts members by room name over all clients, which catches an overfilled room even
            // if no single client sees more than four players.
            members[p->client.CurrentRoom()->name] += 1;
            if (p->client.CurrentRoom()->PlayerCount() > 4) ++s.overfilled;
        } else if (p->c.randomFailed + p->c.createFailed + p->c.joinFailed > 0) {
            ++s.told;
        } else {
            ++s.unanswered;
        }
    }
    s.rooms = static_cast<int>(members.size());
    for (auto& [name, count] : members)
        if (count > 4) ++s.overfilled;
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    signal(SIGPIPE, SIG_IGN);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Redis redis;
    if (!redis.Start()) {
        std::fprintf(stderr, "bench_cluster: redis-server did not start (scripts/install-deps.sh installs it)\n");
        return 1;
    }
    JoinTimes one1, three1;
    std::vector<double> warm;
    double single, three;
    {
        Node one(nullptr);
        one1 = JoinRandom({one.port}, rounds);
        single = Throughput({one.port}, 60, 3, 6);
    }
    {
        Node a(&redis), b(&redis), c(&redis);
        three1 = JoinRandom({a.port, b.port, c.port}, rounds);
        warm = WarmJoins({a.port, b.port, c.port}, rounds);
        three = Throughput({a.port, b.port, c.port}, 60, 3, 6);
    }
    auto goal = [](double single99, double cluster99) { return cluster99 <= 2 * single99 && cluster99 <= 20 ? "met" : "not met"; };
    std::printf("join-random request, p50/p99: one server %.2f/%.2f ms, across servers (with the hand-over) %.2f/%.2f ms (<= 2x, <= 20 ms: %s)\n",
                P50(one1.join), P99(one1.join), P50(three1.join), P99(three1.join), goal(P99(one1.join), P99(three1.join)));
    std::printf("join-random across servers, p50/p99: first hand-over to a server %.2f/%.2f ms (<= 0.5 ms: %s), to a server already "
                "connected %.2f/%.2f ms (<= 2x one server: %s)\n",
                P50(three1.join), P99(three1.join), P99(three1.join) <= 0.5 ? "met" : "not met", P50(warm), P99(warm),
                P99(warm) <= 2 * P99(one1.join) ? "met" : "not met");
    std::printf("search from a fresh connection, p50/p99: one server %.2f/%.2f ms, across servers %.2f/%.2f ms (<= 2x, <= 20 ms: %s)\n",
                P50(one1.search), P99(one1.search), P50(three1.search), P99(three1.search), goal(P99(one1.search), P99(three1.search)));
    std::printf("events delivered per second in rooms of 4: one server %.0f, three servers %.0f, ratio %.2f (goal >= 2.5)\n", single, three,
                single > 0 ? three / single : 0);
    Storm s;
    {
        Node a(&redis), b(&redis), c(&redis);
        s = JoinStorm({a.port, b.port, c.port}, 600, 6);
    }
    std::printf("join storm, 600 clients over three servers into rooms of 4: %d seated in %d rooms, %d told why, %d unanswered, %d over-filled\n",
                s.seated, s.rooms, s.told, s.unanswered, s.overfilled);
    return s.overfilled == 0 && s.unanswered == 0 ? 0 : 1;
}
