// Peak resident memory of a scripted Snakes & Ladders match (goal: at most 80 MB): `parlor --automation`
// plays a two-seat local match to its win screen, with a screenshot in the middle of the play screen
// (the heaviest scene) and one of the win screen, and the peak (VmHWM) is read before it quits.
// Run from the build tree: build/bin/bench_memory [path/to/parlor]
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Starts the app as a child process, drives it with JSON lines over two pipes and reads its memory
// peak from /proc while it is still alive. Each iteration uses an empty data folder and a new
// process, so no peak carries over, and the largest one is reported. Requests and answers strictly
// alternate: a command is written and flushed, then its answer is read before the next. A step
// that the match cannot do without ends the benchmark with an error text.
extern char** environ;

namespace {

using nlohmann::json;

std::string gParlor;

// One `parlor --automation` process, spoken to one JSON line at a time.
class Automation {
public:
    // A failed pipe or spawn leaves the object unusable instead of throwing, so ok() must be
    // tested before the first Do().
    explicit Automation(const std::filesystem::path& dataDir) {
        std::vector<std::string> args{gParlor, "--automation", "--data-dir", dataDir.string(), "--seed", "7",
                                      "--clock", "2026-12-22T10:00:00", "--offline", "--set", "quiet=true"};
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, in[0], 0);
        posix_spawn_file_actions_adddup2(&fa, out[1], 1);
        // The child drops the parent's ends too. If it kept a copy of in[1], it would never see
        // end of file on its standard input.
        posix_spawn_file_actions_addclose(&fa, in[1]);
        posix_spawn_file_actions_addclose(&fa, out[0]);
        std::vector<char*> argv;
        // These pointers lead into the strings of args, which must stay unchanged until the spawn;
        // the list has to end with a null.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, gParlor.c_str(), &fa, nullptr, argv.data(), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&fa);
        // With out[1] closed here, the reads in Do() reach end of file once the child is gone,
        // instead of waiting for ever.
        close(in[0]);
        close(out[1]);
        to_ = fdopen(in[1], "w");
        from_ = fdopen(out[0], "r");
    }
    ~Automation() {
        if (to_) fclose(to_);
        if (from_) fclose(from_);
        // Quit() sets pid_ to 0, so this stops only a child left over from an early return. The
        // test matters because kill(0, ...) would signal the whole process group; waitpid then
        // clears the zombie.
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool ok() const { return pid_ > 0 && to_ && from_; }
    pid_t pid() const { return pid_; }

    // The answer, or nullopt when the app answered ok:false or went away.
    std::optional<json> Do(const std::string& cmd, json args = json::object()) {
        args["cmd"] = cmd;
        std::fprintf(to_, "%s\n", args.dump().c_str());
        std::fflush(to_);
        std::string line;
        // c is an int so that EOF differs from a 0xFF byte. If the child exits, the line holds
        // what came before, perhaps nothing.
        for (int c; (c = std::fgetc(from_)) != EOF && c != '\n';) line += static_cast<char>(c);
        // The false makes a parse error return a discarded value instead of throwing, so an empty
        // or broken line fails in the same way as ok:false.
        json answer = json::parse(line, nullptr, false);
        if (answer.is_discarded() || !answer.value("ok", false)) {
            std::fprintf(stderr, "bench_memory: %s -> %s\n", args.dump().c_str(), line.c_str());
            return std::nullopt;
        }
        return answer;
    }
    void Quit() {
        Do("quit");
        // Waits for the exit without a time limit, then clears pid_ so that the destructor cannot
        // signal a process number that is no longer ours.
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
};

// Peak resident set size of a process in bytes, from /proc.
double PeakRss(pid_t pid) {
    // The number follows the six characters of the label, and stod skips the blanks and stops at
    // the unit: "VmHWM: 71680 kB" gives 71680 * 1024 = 73400320 bytes. Without such a line the
    // result is -1.
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) * 1024;
    return -1;
}

// Plays a local two-seat match from launch to the win screen; the error text when a step failed.
std::string PlayMatch(Automation& app, const std::filesystem::path& shots) {
    auto wait = [&](json what, double timeout) { return app.Do("wait", {{"for", what}, {"timeout", timeout}}).has_value(); };
    if (!app.Do("step", {{"frames", 2}}) || !app.Do("tap", {{"target", "BaseScreenManager.OnWelcomeOfferClose"}}))
        return "no welcome panel";
    // This screen may or may not appear, so a timeout here is not an error.
    if (wait({{"screen", "Base:DailyRewards"}}, 3)) app.Do("back");
    if (!wait({{"screen", "Base:BaseMenu"}}, 3)) return "no main menu";
    if (!app.Do("tap", {{"target", "BaseMenuController.OnSnakeLadderClicked"}}) || !wait({{"scene", "Snakes_Ladder"}}, 10) ||
        !wait({{"screen", "Snakes_Ladder:MainMenu"}}, 5))
        return "the game did not open";
    app.Do("step", {{"frames", 2}});
    if (!app.Do("tap", {{"target", "MainMenu.ClassicModeClicked"}}) || !app.Do("tap", {{"target", "ModeSelScreen.OnNormalMode"}}) ||
        !wait({{"screen", "Snakes_Ladder:Selection"}}, 2) || !app.Do("tap", {{"target", "Selection.DefaultStart"}}) ||
        !wait({{"screen", "Snakes_Ladder:GamePlay"}}, 2))
        return "the match did not start";

    bool shotInPlay = false;
    // A cap on a match that never ends: 4000 passes of 10 frames are 40,000 frames. Running out is
    // not reported here; the wait for the win screen below decides.
    for (int turn = 0; turn < 4000; ++turn) {
        auto screens = app.Do("screens");
        if (!screens) return "no screens";
        if ((*screens)["screens"].value("Snakes_Ladder", "") == "WinScreen") break;
        auto die = app.Do("state", {{"target", "Dice"}});
        auto seats = app.Do("state", {{"target", "PlayerManager"}});
        if (die && seats && (*die)["state"].value("isDiceTurn", false)) {
            // Sixes, then the exact count home, so the match is short and always ends.
            const json& pm = (*seats)["state"];
            const int seat = pm["activePlayers"].at(pm["playerTurnCount"].get<size_t>()).get<int>();
            const int at = pm["seats"].at(static_cast<size_t>(seat))["progressWayCount"].get<int>();
            // From 93 a six leads to 99, from 97 the roll is 3, and at 100 the difference of 0 is
            // raised to 1, the lowest face.
            const int roll = at >= 94 ? std::max(1, 100 - at) : 6;
            app.Do("random.queue", {{"ints", {roll}}});
            app.Do("tap", {{"target", "Dice.OnDiceClicked"}});
            // Counts passes of the loop, not moves: the picture is taken once, at the first dice
            // turn after pass 20.
            if (!shotInPlay && turn > 20) {
                shotInPlay = app.Do("screenshot", {{"path", (shots / "play.png").string()}}).has_value();
                if (!shotInPlay) return "the play-screen screenshot failed";
            }
        }
        app.Do("step", {{"frames", 10}});
    }
    if (!wait({{"screen", "Snakes_Ladder:WinScreen"}}, 30)) return "no win screen";
    if (!app.Do("screenshot", {{"path", (shots / "win.png").string()}})) return "the win-screen screenshot failed";
    return shotInPlay ? "" : "no play-screen screenshot";
}

void BM_SnakesLadderMatchPeakRss(benchmark::State& state) {
    // The process number in the name keeps two runs at the same time apart.
    const auto dir = std::filesystem::temp_directory_path() / ("parlor-memory-" + std::to_string(getpid()));
    double peak = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "shots");
        Automation app(dir / "data");
        if (!app.ok()) return state.SkipWithError("cannot start parlor");
        if (std::string error = PlayMatch(app, dir / "shots"); !error.empty()) return state.SkipWithError(error.c_str());
        // Must come before Quit(), since the /proc entry disappears with the process.
        peak = std::max(peak, PeakRss(app.pid()));
        app.Quit();
    }
    std::filesystem::remove_all(dir);
    // Decimal megabytes, so 73400320 bytes show as 73.4.
    state.counters["peak_rss_MB"] = peak / 1e6;
    state.counters["goal_MB"] = 80;
}
BENCHMARK(BM_SnakesLadderMatchPeakRss)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    gParlor = (std::filesystem::path(argv[0]).parent_path() / "parlor").string();
    // A last argument without a leading dash replaces the default beside this binary, and is cut
    // from argc so that the benchmark library does not see it.
    if (argc > 1 && argv[argc - 1][0] != '-') gParlor = argv[--argc];
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
