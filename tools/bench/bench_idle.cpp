// What a window costs while nobody touches it: the CPU time of the whole `parlor`
// process (every thread, read from /proc) while the real window under Xvfb shows a
// screen that waits for a tap. Goals: the main menu at most 1 % of a core, each
// game's waiting screen at most 2 %.
//
// build/bin/bench_idle [--baseline=path/to/older/parlor] [path/to/parlor]
// With a baseline the same screens are measured with it too, side by side in one run
// (the baseline needs the PARLOR_PROBE_TAPS probe to reach the game screens).
// PARLOR_IDLE_SECONDS sets the measured span per screen (default 10).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;

std::string gDisplay;
double gSeconds = 10;

struct IdleScreen {
    const char* name;
    const char* taps;  // button handlers tapped in turn to get there
    double goalPercent;
};

const IdleScreen kScreens[] = {
    {"MainMenu", "", 1},
    {"SnakesLadderMenu", "BaseMenuController.OnSnakeLadderClicked", 2},
    {"WickoraMenu", "BaseMenuController.OnWickoraClicked", 2},
    {"TicTacToeMenu", "BaseMenuController.OnTicTacToeClicked", 2},
    {"TicTacToeBoard", "BaseMenuController.OnTicTacToeClicked,Menu.OnPassAndPlay,PassNPlay.OnContinue", 2},  // the keys' cursor on it
    {"SudokuGame", "BaseMenuController.OnSudokuClicked", 2},  // the grid, its clock ticking
};

std::filesystem::path DataDir() { return std::filesystem::temp_directory_path() / ("parlor-idle-" + std::to_string(getpid())); }

// CPU seconds of a process so far, all threads, user and system.
double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto close = stat.rfind(')');  // the command name may hold spaces
    if (close == std::string::npos) return -1;
    std::istringstream rest(stat.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    // Fields after the name start at 3 (state); utime and stime are 14 and 15.
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stoull(field);
        if (i == 15) stime = std::stoull(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

pid_t Spawn(const std::string& parlor, const std::vector<std::string>& extraArgs, const std::string& taps, int stderrFd) {
    std::vector<std::string> args{parlor, "--data-dir", DataDir().string(), "--set", "quiet=true"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<std::string> env{"DISPLAY=" + gDisplay, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "PARLOR_PROBE_TAPS=" + taps};
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    if (stderrFd >= 0)
        posix_spawn_file_actions_adddup2(&fa, stderrFd, 2);
    else
        posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, parlor.c_str(), &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    return rc == 0 ? pid : -1;
}

// Reads the child's error output until `line` shows or `seconds` pass.
bool AwaitLine(int fd, const std::string& line, double seconds) {
    std::string seen;
    auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < until) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buf[4096];
        ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) return false;
        seen.append(buf, static_cast<size_t>(n));
        if (seen.find(line) != std::string::npos) return true;
    }
    return false;
}

void MeasureIdle(benchmark::State& state, const std::string& parlor, const IdleScreen& screen) {
    // A profile of a returning player: the first launch's welcome panel is behind it.
    std::filesystem::remove_all(DataDir());
    if (pid_t first = Spawn(parlor, {"--frames", "5"}, "", -1); first > 0) waitpid(first, nullptr, 0);  // its output is dropped
    for (auto _ : state) {
        int fds[2];
        if (pipe(fds) != 0) return state.SkipWithError("no pipe");
        pid_t pid = Spawn(parlor, {}, screen.taps, fds[1]);
        close(fds[1]);
        if (pid <= 0) {
            close(fds[0]);
            return state.SkipWithError("cannot start parlor");
        }
        bool reached = AwaitLine(fds[0], "parlor: taps done", 30);
        // The scene loads and its entrance animations end before the screen waits.
        std::this_thread::sleep_for(std::chrono::seconds(3));
        double cpu0 = CpuSeconds(pid);
        auto t0 = Clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(gSeconds));
        double cpu1 = CpuSeconds(pid);
        double wall = std::chrono::duration<double>(Clock::now() - t0).count();
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        close(fds[0]);
        if (!reached) return state.SkipWithError("the screen was never reached (no PARLOR_PROBE_TAPS in this build?)");
        double percent = 100 * (cpu1 - cpu0) / wall;
        state.SetIterationTime(cpu1 - cpu0);
        state.counters["cpu_pct"] = percent;
        state.counters["goal_pct"] = screen.goalPercent;
        state.SetLabel(percent <= screen.goalPercent ? "goal met" : "GOAL MISSED");
    }
    std::filesystem::remove_all(DataDir());
}
}  // namespace

int main(int argc, char** argv) {
    std::string parlor = (std::filesystem::path(argv[0]).parent_path() / "parlor").string();
    std::string baseline;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--baseline=", 11) == 0)
            baseline = argv[i] + 11;
        else if (argv[i][0] != '-')
            parlor = argv[i];
        else
            rest.push_back(argv[i]);
    }
    if (const char* s = std::getenv("PARLOR_IDLE_SECONDS")) gSeconds = std::max(1.0, std::atof(s));
    int n = static_cast<int>(rest.size());
    benchmark::Initialize(&n, rest.data());

    // An X server of our own; it picks a free display and says which.
    int fds[2];
    if (pipe(fds) != 0) return 1;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    std::string fd = "1";
    std::vector<std::string> xargs{"Xvfb", "-displayfd", fd, "-screen", "0", "720x1280x24", "-nolisten", "tcp"};
    std::vector<char*> xv;
    for (auto& a : xargs) xv.push_back(a.data());
    xv.push_back(nullptr);
    pid_t xvfb = 0;
    if (posix_spawnp(&xvfb, "Xvfb", &fa, nullptr, xv.data(), environ) != 0) {
        std::fprintf(stderr, "bench_idle: Xvfb is not installed\n");
        return 1;
    }
    close(fds[1]);
    char num[32] = {};
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, 10000) <= 0 || read(fds[0], num, sizeof num - 1) <= 0) {
        std::fprintf(stderr, "bench_idle: Xvfb did not start\n");
        kill(xvfb, SIGTERM);
        return 1;
    }
    gDisplay = ":" + std::string(num, std::strcspn(num, "\n"));

    std::vector<std::pair<std::string, std::string>> builds{{"now", parlor}};
    if (!baseline.empty()) builds.insert(builds.begin(), {"before", baseline});
    for (auto& screen : kScreens)
        for (auto& [label, path] : builds)
            benchmark::RegisterBenchmark(("BM_Idle/" + std::string(screen.name) + "/" + label).c_str(),
                                         [path = path, &screen](benchmark::State& s) { MeasureIdle(s, path, screen); })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    close(fds[0]);
}
