/*
 * Removes one randomly indexed digit per draw, so nine draws from a fresh bag give 1..9 in some
 * order and a tenth gives nothing.
 */
#include "games/sudoku/sandbox/DigitBag.h"

namespace Project::Games::Sudoku::Scripts::Sandbox {

std::optional<int> DigitBag::Draw(const Rules::RandomInt& random) {
    if (digits.empty()) return std::nullopt;
    const int i = random(0, static_cast<int>(digits.size()));
    if (i < 0 || i >= static_cast<int>(digits.size())) return std::nullopt;
    const int d = digits[static_cast<size_t>(i)];
    digits.erase(digits.begin() + i);
    return d;
}

}  // namespace Project::Games::Sudoku::Scripts::Sandbox
