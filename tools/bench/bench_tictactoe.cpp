// Tic-Tac-Toe's computer.
// First, matches: on 5 x 5 to 11 x 11, today's Hard plays the first release's Hard
// (tictactoe_reference.h), 200 games with each side; the first release's Hard puts its first
// mark on a seeded random cell near the middle, so the games differ. One line per size; goal: no loss, and at least 80 % won as X.
// Then the move time per board size and level over positions met in play (the computer to move
// after 1 .. n*n-1 marks of random games), p50 and p99 of single moves. Goal: Hard on 11 x 11 at
// p99 <= 20 ms, so the window never stalls on a reply.
// --matches=only runs the matches alone, --matches=skip the timings alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "games/tic_tac_toe/rules/Computer.h"
#include "tictactoe_reference.h"

namespace {

using namespace Tic_Tac_Toe::Scripts::Rules;

constexpr double kGoalP99Ms = 20;

// Positions with O to move, from random games stopped at every depth before the end.
std::vector<Match> Positions(BoardType type, int games) {
    std::mt19937 rng(1234);
    std::vector<Match> out;
    for (int g = 0; g < games; ++g) {
        Match m(type);
        while (!m.over()) {
            auto free = m.FreeCells();
            if (free.empty()) break;
            std::uniform_int_distribution<size_t> pick(0, free.size() - 1);
            m.Place(free[pick(rng)]);
            if (!m.over() && m.toMove() == 'O') out.push_back(m);
        }
    }
    return out;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

void BM_ComputerMove(benchmark::State& state) {
    const auto type = static_cast<BoardType>(state.range(0));
    const auto level = static_cast<Level>(state.range(1));
    const std::vector<Match> positions = Positions(type, 40);
    std::mt19937 rng(99);
    Draw draw = [&rng](int min, int maxExclusive) { return std::uniform_int_distribution<int>(min, maxExclusive - 1)(rng); };
    std::vector<double> ms;
    size_t next = 0;
    for (auto _ : state) {
        const Match& m = positions[next++ % positions.size()];
        auto t0 = std::chrono::steady_clock::now();
        auto move = ChooseMove(m, level, draw);
        auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(move);
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    const double p99 = Percentile(ms, 0.99);
    state.counters["p50_ms"] = Percentile(ms, 0.5);
    state.counters["p99_ms"] = p99;
    if (type == BoardType::Eleven && level == Level::Hard) {
        state.counters["goal_p99_ms"] = kGoalP99Ms;
        state.counters["meets_goal"] = p99 <= kGoalP99Ms ? 1 : 0;
    }
    state.SetLabel(std::string(ShapeOf(type).option) + " " + LevelName(level));
}

// Positions of Hard against itself from random two-mark openings: the long, close games where its
// threat search has the most to look at.
std::vector<Match> HardPositions(BoardType type, int games) {
    std::mt19937 rng(4321);
    std::vector<Match> out;
    const int mid = ShapeOf(type).size / 2;
    for (int g = 0; g < games; ++g) {
        Match m(type);
        std::uniform_int_distribution<int> d(-1, 1);
        while (m.totalMoves() < 2) m.Place({mid + d(rng), mid + d(rng)});
        while (!m.over()) {
            out.push_back(m);
            auto move = HardMove(m);
            if (!move) break;
            m.Place(*move);
        }
    }
    return out;
}

void BM_HardMoveInPlay(benchmark::State& state) {
    const auto type = static_cast<BoardType>(state.range(0));
    const std::vector<Match> positions = HardPositions(type, 20);
    std::vector<double> ms;
    size_t next = 0;
    for (auto _ : state) {
        const Match& m = positions[next++ % positions.size()];
        auto t0 = std::chrono::steady_clock::now();
        auto move = HardMove(m);
        auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(move);
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    const double p99 = Percentile(ms, 0.99);
    state.counters["p50_ms"] = Percentile(ms, 0.5);
    state.counters["p99_ms"] = p99;
    state.counters["max_ms"] = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
    if (type == BoardType::Eleven) state.counters["meets_goal"] = p99 <= kGoalP99Ms ? 1 : 0;
    state.SetLabel(std::string(ShapeOf(type).option) + " Hard vs Hard");
}
BENCHMARK(BM_HardMoveInPlay)->DenseRange(1, kBoardTypes - 1)->Unit(benchmark::kMicrosecond);

void Cases(benchmark::internal::Benchmark* b) {
    for (int t = 0; t < kBoardTypes; ++t)
        for (int l = 0; l < 3; ++l) b->Args({t, l});
}

}  // namespace

BENCHMARK(BM_ComputerMove)->Apply(Cases)->Unit(benchmark::kMicrosecond);

namespace {

constexpr int kGamesPerSide = 200;
constexpr unsigned kMatchSeed = 20270102;
constexpr double kGoalWinsAsX = 0.8;

struct Tally {
    int games = 0, wins = 0, draws = 0, losses = 0;
};

// Today's Hard holds `side`; the first release's Hard the other. From today's Hard's view.
void PlayGame(BoardType type, char side, std::mt19937& rng, Tally& t) {
    Match m(type);
    const int n = ShapeOf(type).size, mid = n / 2, reach = n <= 5 ? 1 : 2;
    bool opened = false;
    while (!m.over()) {
        std::optional<Cell> move;
        if (m.toMove() == side) {
            move = HardMove(m);
        } else if (!opened) {
            // The opening: the yardstick's first mark on a random free cell within `reach` of the middle.
            std::uniform_int_distribution<int> d(-reach, reach);
            Cell c;
            do c = {mid + d(rng), mid + d(rng)};
            while (m.grid().At(c) != kEmpty);
            move = c;
            opened = true;
        } else {
            move = reference_hard::HardMove(m);
        }
        if (!move) break;
        m.Place(*move);
    }
    ++t.games;
    if (!m.over() || *m.status() == kDrawStatus) ++t.draws;
    else if (*m.status() == WinStatus(side)) ++t.wins;
    else ++t.losses;
}

bool RunMatches() {
    bool met = true;
    for (BoardType type : {BoardType::Five, BoardType::Seven, BoardType::Nine, BoardType::Eleven}) {
        Tally asX, asO;
        std::mt19937 rngX(kMatchSeed), rngO(kMatchSeed);  // both sides meet the same openings
        for (int g = 0; g < kGamesPerSide; ++g) PlayGame(type, 'X', rngX, asX);
        for (int g = 0; g < kGamesPerSide; ++g) PlayGame(type, 'O', rngO, asO);
        const bool ok = asX.losses == 0 && asO.losses == 0 && asX.wins >= kGoalWinsAsX * asX.games;
        met = met && ok;
        std::printf("%-5s Hard vs first-release Hard: as X %d games, %d wins, %d draws, %d losses; "
                    "as O %d games, %d wins, %d draws, %d losses; %s\n",
                    ShapeOf(type).option, asX.games, asX.wins, asX.draws, asX.losses, asO.games, asO.wins, asO.draws, asO.losses,
                    ok ? "meets goal" : "MISSES GOAL");
    }
    std::fflush(stdout);
    return met;
}

}  // namespace

int main(int argc, char** argv) {
    std::string matches = "run";
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--matches=", 10) == 0) matches = argv[i] + 10;
        else rest.push_back(argv[i]);
    }
    bool met = true;
    if (matches != "skip") met = RunMatches();
    if (matches == "only") return met ? 0 : 1;
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return met ? 0 : 1;
}
