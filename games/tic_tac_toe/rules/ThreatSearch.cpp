#include "games/tic_tac_toe/rules/ThreatSearch.h"

#include <algorithm>
#include <vector>

namespace Tic_Tac_Toe::Scripts::Rules {

namespace {

char Other(char mark) { return mark == 'X' ? 'O' : 'X'; }

// Long enough for any chain on 11 x 11; the node budget is what really bounds the search.
constexpr int kChainDepth = 12;
// The defence tries this many of the best-worth moves before it settles for the best one, and
// looks at this many of the other side's best replies for one that makes a forced win.
constexpr int kDefenceTries = 24;
constexpr int kReplyTries = 12;
// Node budgets of one move: its own forced win, and every look at the other side's.
constexpr int kAttackNodes = 2000;
constexpr int kDefenceNodes = 6000;

bool Wins(ThreatBoard& b, char att, int depth, SearchBudget& budget, int* first) {
    const char def = Other(att);
    if (auto w = b.WinCells(att); !w.empty()) {
        if (first) *first = w.front();
        return true;
    }
    const auto defWins = b.WinCells(def);
    if (defWins.size() >= 2 || depth == 0 || --budget.nodes < 0) return false;
    auto moves = b.ThreatCells(att);
    // A threat of the other side must be blocked, so only a block that also threatens keeps the chain.
    if (defWins.size() == 1) {
        if (std::find(moves.begin(), moves.end(), defWins.front()) == moves.end()) return false;
        moves = {defWins.front()};
    }
    // Moves that make the most of the attacker's windows come first: the chain is found sooner.
    std::sort(moves.begin(), moves.end(), [&](int a, int c) { return b.Worth(a, att) > b.Worth(c, att); });
    for (int m : moves) {
        b.Set(m, att);
        const auto threats = b.WinCells(att);
        bool won = threats.size() >= 2;
        if (threats.size() == 1) {
            b.Set(threats.front(), def);
            won = Wins(b, att, depth - 1, budget, nullptr);
            b.Set(threats.front(), kEmpty);
        }
        b.Set(m, kEmpty);
        if (won) {
            if (first) *first = m;
            return true;
        }
        if (budget.nodes < 0) return false;
    }
    return false;
}

// The free cells worth considering, best worth for `me` first; ties keep the lower index.
std::vector<int> Ranked(const ThreatBoard& b, char me) {
    auto cells = b.NearCells();
    std::vector<std::pair<std::int64_t, int>> scored;
    scored.reserve(cells.size());
    for (int c : cells) scored.push_back({b.Worth(c, me), c});
    std::stable_sort(scored.begin(), scored.end(), [](auto& a, auto& c) { return a.first > c.first; });
    std::vector<int> out;
    out.reserve(scored.size());
    for (auto& s : scored) out.push_back(s.second);
    return out;
}

bool HasForcedWin(ThreatBoard& b, char att, SearchBudget& budget) {
    int first = -1;
    return Wins(b, att, kChainDepth, budget, &first);
}

enum class Safety { VcfLoses, ForkLoses, Safe };

// With the other side of `me` to move: can it force a win at once, or with a move after which it
// threatens one that no answer of `me` removes (two runs one short of a threat at once)?
Safety SafetyAfter(ThreatBoard& b, char me, SearchBudget& budget) {
    const char opp = Other(me);
    if (HasForcedWin(b, opp, budget)) return Safety::VcfLoses;
    const auto replies = Ranked(b, opp);
    const int tries = std::min<int>(kReplyTries, static_cast<int>(replies.size()));
    for (int i = 0; i < tries && budget.nodes > 0; ++i) {
        const int m = replies[static_cast<size_t>(i)];
        b.Set(m, opp);
        bool unanswered = false;
        if (HasForcedWin(b, opp, budget) && !HasForcedWin(b, me, budget)) {
            // An answer sits in the windows that threaten: where the other side builds or wins next.
            auto answers = b.ThreatCells(opp);
            const auto wins = b.WinCells(opp);
            answers.insert(answers.end(), wins.begin(), wins.end());
            unanswered = true;
            for (int a : answers) {
                b.Set(a, me);
                const bool still = HasForcedWin(b, opp, budget);
                b.Set(a, kEmpty);
                if (!still) {
                    unanswered = false;
                    break;
                }
            }
        }
        b.Set(m, kEmpty);
        if (unanswered) return Safety::ForkLoses;
    }
    return Safety::Safe;
}

}  // namespace

std::optional<int> ForcedWin(ThreatBoard& board, char attacker, int depth, SearchBudget& budget) {
    int first = -1;
    if (Wins(board, attacker, depth, budget, &first)) return first;
    return std::nullopt;
}

std::optional<int> ThreatSearchMove(ThreatBoard& b, char me) {
    const char opp = Other(me);
    if (auto w = b.WinCells(me); !w.empty()) return w.front();
    if (auto block = b.WinCells(opp); !block.empty()) {
        // Two threats cannot both be blocked; take the block worth most anyway.
        return *std::max_element(block.begin(), block.end(), [&](int a, int c) { return b.Worth(a, me) < b.Worth(c, me); });
    }
    SearchBudget attack{kAttackNodes};
    if (auto chain = ForcedWin(b, me, kChainDepth, attack)) return chain;

    const auto ranked = Ranked(b, me);
    if (ranked.empty()) return std::nullopt;
    // The best-worth move that leaves the other side neither a forced win nor a move that makes
    // one we cannot answer; failing that, the best that at least leaves no forced win.
    SearchBudget look{kDefenceNodes};
    std::optional<int> fallback;
    const int tries = std::min<int>(kDefenceTries, static_cast<int>(ranked.size()));
    for (int i = 0; i < tries && look.nodes > 0; ++i) {
        const int c = ranked[static_cast<size_t>(i)];
        b.Set(c, me);
        const Safety safety = SafetyAfter(b, me, look);
        b.Set(c, kEmpty);
        if (safety == Safety::Safe) return c;
        if (safety == Safety::ForkLoses && !fallback) fallback = c;
    }
    return fallback ? *fallback : ranked.front();
}

}  // namespace Tic_Tac_Toe::Scripts::Rules
