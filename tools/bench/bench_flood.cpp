// parlor-roomd under four flooding processes (roomd-flood: three sending malformed packets, one
// growing its player properties), then under 4,000 idle connections from 250 addresses, while
// two room clients on 127.0.0.1 trade events in a room: the events' delivery p99 quietly and
// under each attack, with the server's CPU and resident memory beside it.
//   bench_flood [seconds per phase, default 5]
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "online/room/RoomClient.h"
#include "tests/support/ChildProcess.h"

using nlohmann::json;
using parlor::testing::BinPath;
using parlor::testing::ChildProcess;
using Clock = std::chrono::steady_clock;

namespace {

double P(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

// utime + stime of a process, in seconds.
double CpuSeconds(int pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string s((std::istreambuf_iterator<char>(f)), {});
    auto close = s.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream rest(s.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stoull(field);
        if (i == 15) stime = std::stoull(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long RssKiB(int pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

struct Timing : Online::RoomCallbacks {
    int joined = 0, failed = 0;
    std::vector<double> delays;
    Clock::time_point base = Clock::now();
    void OnJoinedRoom() override { ++joined; }
    void OnJoinRandomFailed(int, const std::string&) override { ++failed; }
    void OnJoinRoomFailed(int, const std::string&) override { ++failed; }
    void OnEvent(int, const json& data, int) override {
        if (!data.is_number_float()) return;
        double sent = data.get<double>();
        delays.push_back(std::chrono::duration<double, std::milli>(Clock::now() - base).count() - sent);
    }
};

bool Pump(std::vector<Online::RoomClient*> cs, const std::function<bool()>& done, double seconds = 10) {
    auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
        for (auto* c : cs) c->Service();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

struct Result {
    double p50 = 0, p99 = 0, cpu = 0;
    long rssMax = 0;
    std::size_t events = 0;
};

// Two members trade an event every 5 ms each for `seconds`; the delays are measured on one clock.
Result Play(Online::RoomClient& a, Online::RoomClient& b, Timing& ta, Timing& tb, int pid, double seconds) {
    ta.delays.clear();
    tb.delays.clear();
    double cpu0 = CpuSeconds(pid);
    long rss = RssKiB(pid);
    auto start = Clock::now(), next = start;
    while (Clock::now() - start < std::chrono::duration<double>(seconds)) {
        if (Clock::now() >= next) {
            double now = std::chrono::duration<double, std::milli>(Clock::now() - ta.base).count();
            a.RaiseEvent(172, now);
            b.RaiseEvent(172, now);
            next += std::chrono::milliseconds(5);
            rss = std::max(rss, RssKiB(pid));
        }
        a.Service();
        b.Service();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    Pump({&a, &b}, [] { return false; }, 0.1);
    Result r;
    std::vector<double> all = ta.delays;
    all.insert(all.end(), tb.delays.begin(), tb.delays.end());
    r.events = all.size();
    r.p50 = P(all, 0.5);
    r.p99 = P(all, 0.99);
    r.cpu = (CpuSeconds(pid) - cpu0) / seconds;
    r.rssMax = std::max(rss, RssKiB(pid));
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = argc > 1 ? std::max(1.0, std::atof(argv[1])) : 5;
    signal(SIGPIPE, SIG_IGN);
    ChildProcess server({BinPath("parlor-roomd"), "--host", "127.0.0.1", "--port", "0", "--stats-every", "3600", "--config", "/nonexistent"});
    std::string line;
    std::smatch m;
    if (!server.ReadLine(line, 10) || !std::regex_search(line, m, std::regex("listening on 127\\.0\\.0\\.1:([0-9]+)"))) {
        std::fprintf(stderr, "bench_flood: parlor-roomd did not start\n");
        return 1;
    }
    std::string port = m[1];
    int pid = server.pid();
    Online::RoomClient a, b;
    Timing ta, tb;
    tb.base = ta.base;
    a.AddCallbackTarget(&ta);
    b.AddCallbackTarget(&tb);
    auto p16 = static_cast<std::uint16_t>(std::stoi(port));
    a.Connect("127.0.0.1", p16, "1.4", "A");
    b.Connect("127.0.0.1", p16, "1.4", "B");
    Pump({&a, &b}, [&] { return a.IsConnectedAndReady() && b.IsConnectedAndReady(); });
    a.JoinLobby();
    b.JoinLobby();
    Pump({&a, &b}, [&] { return a.InLobby() && b.InLobby(); });
    Online::RoomOptions o;
    o.maxPlayers = 2;
    o.props = {{"m", "flood"}};
    o.lobbyKeys = {"m"};
    a.CreateRoom("", o);
    Pump({&a}, [&] { return ta.joined == 1; });
    b.JoinRandomRoom({{"m", "flood"}});
    if (!Pump({&a, &b}, [&] { return tb.joined == 1; })) {
        std::fprintf(stderr, "bench_flood: the room clients did not meet\n");
        return 1;
    }

    Result quiet = Play(a, b, ta, tb, pid, seconds);
    std::vector<std::unique_ptr<ChildProcess>> floods;
    auto flood = [&](const char* mode, const char* from, int addresses, int peers) {
        floods.push_back(std::make_unique<ChildProcess>(std::vector<std::string>{
            BinPath("roomd-flood"), "--port", port, "--mode", mode, "--from", from, "--addresses", std::to_string(addresses), "--peers",
            std::to_string(peers), "--seconds", "3600"}));
    };
    std::string summary;
    auto stop = [&] {
        for (auto& f : floods) {
            f->Signal(SIGTERM);
            if (f->ReadLine(line, 10)) summary += "\n  " + line;
            f->Wait(5);
        }
        floods.clear();
    };
    flood("malformed", "127.0.0.2", 1, 8);
    flood("malformed", "127.0.0.3", 1, 8);
    flood("malformed", "127.0.0.4", 1, 8);
    flood("setplayer", "127.0.0.5", 1, 16);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Result loud = Play(a, b, ta, tb, pid, seconds);
    stop();
    // 4,000 peers from 250 addresses that never say hello, dropped after 5 s and back at once:
    // long enough to see one such round.
    flood("idle", "127.0.0.10", 250, 4000);
    Result idle = Play(a, b, ta, tb, pid, std::max(seconds, 7.0));
    stop();
    server.Signal(SIGUSR1);
    std::string stats;
    while (server.ReadLine(line, 5))
        if (line.rfind("parlor-roomd stats:", 0) == 0) {
            stats = line;
            break;
        }

    std::printf("room delivery, quiet: p50/p99 %.2f/%.2f ms over %zu events, server CPU %.0f%%, RSS %ld KiB\n", quiet.p50, quiet.p99, quiet.events,
                quiet.cpu * 100, quiet.rssMax);
    std::printf("room delivery, four flooding processes (3 malformed, 1 properties): p50/p99 %.2f/%.2f ms over %zu events (<= 20 ms: %s), server CPU %.0f%%, RSS max %ld KiB "
                "(<= 64 MB: %s)\n",
                loud.p50, loud.p99, loud.events, loud.p99 <= 20 ? "met" : "not met", loud.cpu * 100, loud.rssMax,
                loud.rssMax <= 64 * 1024 ? "met" : "not met");
    std::printf("room delivery, 4,000 idle peers from 250 addresses: p50/p99 %.2f/%.2f ms over %zu events, server CPU %.0f%%, RSS max %ld KiB\n",
                idle.p50, idle.p99, idle.events, idle.cpu * 100, idle.rssMax);
    std::printf("floods:%s\n%s\n", summary.c_str(), stats.c_str());
    bool met = loud.p99 <= 20 && loud.rssMax <= 64 * 1024 && loud.events > 0;
    a.RemoveCallbackTarget(&ta);
    b.RemoveCallbackTarget(&tb);
    return met ? 0 : 1;
}
