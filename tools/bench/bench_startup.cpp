// Start-up time: from spawning `parlor` to the first frame in which the main menu
// takes a tap (goal: at most 150 ms), headless and in a window under Xvfb; and a
// whole windowed run that ends, `parlor --frames 1`, spawn to exit (goal: under 80 ms).
// Run from the build tree: build/bin/bench_startup [--baseline=path/to/older/parlor] [path/to/parlor]
// With a baseline every launch is timed with it too, side by side in one run.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {
std::string gParlor;
std::string gDisplay;

std::filesystem::path DataDir() { return std::filesystem::temp_directory_path() / ("parlor-startup-" + std::to_string(getpid())); }

// Spawns parlor with the probe on and returns seconds until it reports the menu ready.
// The data directory is kept, so launches after the first are returning players
// (the first one shows the welcome panel over the menu).
double TimeLaunch(const std::vector<std::string>& extraArgs, const std::vector<std::string>& extraEnv, bool toExit = false) {
    auto dataDir = DataDir();
    std::vector<std::string> args{gParlor, "--data-dir", dataDir.string()};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    // The first of duplicate names wins, so ours go before the inherited ones.
    // A run to its end is timed as a person starts it, without the probe.
    std::vector<std::string> env{"SDL_AUDIODRIVER=dummy"};
    if (!toExit) env.push_back("PARLOR_STARTUP_PROBE=1");
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    int fds[2];
    if (pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 2);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, gParlor.c_str(), &fa, nullptr, argv.data(), envp.data()) != 0) return -1;
    close(fds[1]);
    std::string seen;
    char buf[4096];
    double elapsed = -1;
    while (!toExit) {
        ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        seen.append(buf, static_cast<size_t>(n));
        if (seen.find("parlor: menu ready") != std::string::npos) {
            elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            break;
        }
    }
    if (toExit)
        while (read(fds[0], buf, sizeof buf) > 0) {
        }
    close(fds[0]);
    int status = 0;
    if (elapsed < 0 && !toExit) kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    if (toExit && WIFEXITED(status) && WEXITSTATUS(status) == 0)
        elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&fa);
    return elapsed;
}

void Report(benchmark::State& state, const std::vector<std::string>& args, const std::vector<std::string>& env, bool toExit = false) {
    // First launch: dismiss nothing, just create the profile; it never reports ready (welcome panel).
    std::filesystem::remove_all(DataDir());
    std::vector<std::string> first = args;
    first.insert(first.end(), {"--frames", "5"});
    TimeLaunch(first, env);
    std::vector<std::string> timed = args;
    if (toExit) timed.insert(timed.end(), {"--frames", "1"});
    for (auto _ : state) {
        double s = TimeLaunch(timed, env, toExit);
        if (s < 0) {
            state.SkipWithError(toExit ? "parlor --frames 1 did not end well" : "parlor did not report the menu ready");
            return;
        }
        state.SetIterationTime(s);
    }
}

void BM_StartupHeadless(benchmark::State& state) { Report(state, {"--headless", "--set", "quiet=true"}, {}); }

std::vector<std::string> XvfbEnv() { return {"DISPLAY=" + gDisplay, "SDL_VIDEODRIVER=x11"}; }

void BM_StartupWindowXvfb(benchmark::State& state) {
    if (gDisplay.empty()) return state.SkipWithError("Xvfb is not installed");
    Report(state, {"--set", "quiet=true"}, XvfbEnv());
}

// A windowed run that ends: start-up, one frame, and everything the process does on its way out.
void BM_FramesOneWindowXvfb(benchmark::State& state) {
    if (gDisplay.empty()) return state.SkipWithError("Xvfb is not installed");
    Report(state, {"--set", "quiet=true"}, XvfbEnv(), true);
}

// An Xvfb server of our own on a free display number, for the window launches.
pid_t StartXvfb() {
    std::string display = ":" + std::to_string(90 + getpid() % 500);
    pid_t xvfb = 0;
    std::string prog = "Xvfb";
    std::string screen = "-screen";
    std::string zero = "0";
    std::string geometry = "720x1280x24";
    char* argv[] = {prog.data(), display.data(), screen.data(), zero.data(), geometry.data(), nullptr};
    if (posix_spawnp(&xvfb, "Xvfb", nullptr, nullptr, argv, environ) != 0) return 0;
    usleep(500000);
    gDisplay = display;
    return xvfb;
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
    int n = static_cast<int>(rest.size());
    benchmark::Initialize(&n, rest.data());
    pid_t xvfb = StartXvfb();
    std::vector<std::pair<std::string, std::string>> builds{{"", parlor}};
    if (!baseline.empty()) builds = {{"/before", baseline}, {"/now", parlor}};
    using Fn = void (*)(benchmark::State&);
    const std::pair<const char*, Fn> cases[] = {
        {"BM_StartupHeadless", &BM_StartupHeadless},
        {"BM_StartupWindowXvfb", &BM_StartupWindowXvfb},
        {"BM_FramesOneWindowXvfb", &BM_FramesOneWindowXvfb},
    };
    for (auto& [name, fn] : cases)
        for (auto& [label, path] : builds)
            benchmark::RegisterBenchmark((name + label).c_str(),
                                         [fn = fn, path = path](benchmark::State& s) {
                                             gParlor = path;
                                             fn(s);
                                         })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(10);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    std::filesystem::remove_all(DataDir());
}
