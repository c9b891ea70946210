// Start-up time: from spawning `parlor` to the first frame in which the main menu
// takes a tap (goal: at most 150 ms), headless and in a window under Xvfb.
// Run from the build tree: build/bin/bench_startup [path/to/parlor]
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {
std::string gParlor;

std::filesystem::path DataDir() { return std::filesystem::temp_directory_path() / ("parlor-startup-" + std::to_string(getpid())); }

// Spawns parlor with the probe on and returns seconds until it reports the menu ready.
// The data directory is kept, so launches after the first are returning players
// (the first one shows the welcome panel over the menu).
double TimeLaunch(const std::vector<std::string>& extraArgs, const std::vector<std::string>& extraEnv) {
    auto dataDir = DataDir();
    std::vector<std::string> args{gParlor, "--data-dir", dataDir.string()};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    // The first of duplicate names wins, so ours go before the inherited ones.
    std::vector<std::string> env{"PARLOR_STARTUP_PROBE=1", "SDL_AUDIODRIVER=dummy"};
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
    for (;;) {
        ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        seen.append(buf, static_cast<size_t>(n));
        if (seen.find("parlor: menu ready") != std::string::npos) {
            elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            break;
        }
    }
    close(fds[0]);
    int status = 0;
    if (elapsed < 0) kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&fa);
    return elapsed;
}

void Report(benchmark::State& state, const std::vector<std::string>& args, const std::vector<std::string>& env) {
    // First launch: dismiss nothing, just create the profile; it never reports ready (welcome panel).
    std::filesystem::remove_all(DataDir());
    std::vector<std::string> first = args;
    first.insert(first.end(), {"--frames", "5"});
    TimeLaunch(first, env);
    for (auto _ : state) {
        double s = TimeLaunch(args, env);
        if (s < 0) {
            state.SkipWithError("parlor did not report the menu ready");
            return;
        }
        state.SetIterationTime(s);
    }
}

void BM_StartupHeadless(benchmark::State& state) { Report(state, {"--headless", "--set", "quiet=true"}, {}); }
BENCHMARK(BM_StartupHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_StartupWindowXvfb(benchmark::State& state) {
    // An Xvfb server of our own on a free display number.
    std::string display = ":" + std::to_string(90 + getpid() % 500);
    pid_t xvfb = 0;
    std::string prog = "Xvfb";
    std::string screen = "-screen";
    std::string zero = "0";
    std::string geometry = "720x1280x24";
    char* argv[] = {prog.data(), display.data(), screen.data(), zero.data(), geometry.data(), nullptr};
    if (posix_spawnp(&xvfb, "Xvfb", nullptr, nullptr, argv, environ) != 0) {
        state.SkipWithError("Xvfb is not installed");
        return;
    }
    usleep(500000);
    Report(state, {"--set", "quiet=true"}, {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11"});
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
}
BENCHMARK(BM_StartupWindowXvfb)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
}  // namespace

int main(int argc, char** argv) {
    gParlor = (std::filesystem::path(argv[0]).parent_path() / "parlor").string();
    if (argc > 1 && argv[argc - 1][0] != '-') gParlor = argv[--argc];
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(DataDir());
}
