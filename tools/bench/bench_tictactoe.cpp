// The computer's move time in Tic-Tac-Toe, per board size and level, over positions met in
// play (the computer to move after 1 .. n*n-1 marks of random games). Reports p50 and p99 of
// single moves. Goal: Hard on 11 x 11 at p99 <= 20 ms, so the window never stalls on a reply.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "games/tic_tac_toe/rules/Computer.h"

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

void Cases(benchmark::internal::Benchmark* b) {
    for (int t = 0; t < kBoardTypes; ++t)
        for (int l = 0; l < 3; ++l) b->Args({t, l});
}

}  // namespace

BENCHMARK(BM_ComputerMove)->Apply(Cases)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
