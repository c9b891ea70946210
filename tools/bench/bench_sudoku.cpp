// Grid fill and whole-puzzle build times of Sudoku per difficulty: p50, p99 and worst over
// 10,000 builds each. Ends with the one line the goal is read from.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "games/sudoku/rules/PuzzleBuilder.h"
#include "games/sudoku/rules/ZSudokuGenerate.h"

namespace R = Project::Games::Sudoku::Scripts::Rules;

namespace {
using Clock = std::chrono::steady_clock;

struct Stats {
    double p50, p99, max;
};

// Takes its own copy, so sorting leaves the caller's samples in run order. The list must not be
// empty, because size() - 1 would wrap round. The index is cut down to a whole number: with 10,000
// samples p50 reads index 4999 and p99 reads 9899.
Stats Of(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms[static_cast<size_t>(q * static_cast<double>(ms.size() - 1))]; };
    return {at(0.5), at(0.99), ms.back()};
}

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }
}  // namespace

int main(int argc, char** argv) {
    int runs = 10000;
    // Text that is not a number reads as 0 and is raised to 1, which keeps the sample lists from
    // being empty when Of sorts them.
    if (argc > 1) runs = std::max(1, std::atoi(argv[1]));
    std::mt19937_64 gen(20261224);
    // Draws from lo up to but not including hi, so (1, 10) gives 1 to 9. An empty range returns lo
    // without using up a draw. The fills and all three levels share one generator, so changing the
    // run count changes the puzzles that later levels get.
    R::RandomInt random = [&gen](int lo, int hi) {
        return hi <= lo ? lo : lo + static_cast<int>(gen() % static_cast<std::uint64_t>(hi - lo));
    };

    std::vector<double> fill;
    fill.reserve(static_cast<size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        auto t0 = Clock::now();
        R::ZSudokuGenerate g;
        g.fillValues(random);
        fill.push_back(Ms(t0, Clock::now()));
    }
    Stats f = Of(fill);
    std::printf("sudoku fill            p50 %.3f ms  p99 %.3f ms  max %.3f ms\n", f.p50, f.p99, f.max);

    struct Level {
        const char* name;
        int base;
    } levels[] = {{"Easy", 40}, {"Medium", 32}, {"Hard", 27}};
    double worstP99 = 0;
    for (const auto& l : levels) {
        std::vector<double> ms;
        ms.reserve(static_cast<size_t>(runs));
        int refills = 0, unreached = 0;
        for (int i = 0; i < runs; ++i) {
            auto t0 = Clock::now();
            R::Puzzle p = R::BuildPuzzle(l.base, random);
            ms.push_back(Ms(t0, Clock::now()));
            // The first fill is not a refill: a puzzle with fills at 3 adds 2.
            refills += p.fills - 1;
            unreached += !p.reached;
        }
        Stats s = Of(ms);
        worstP99 = std::max(worstP99, s.p99);
        std::printf("sudoku puzzle %-8s p50 %.3f ms  p99 %.3f ms  max %.3f ms  (refills %d, unreached %d)\n", l.name, s.p50, s.p99,
                    s.max, refills, unreached);
    }
    std::printf("sudoku puzzle p99 %.3f ms (goal <= 2 ms)\n", worstP99);
    return 0;
}
