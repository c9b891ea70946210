#pragma once
#include <optional>
#include <vector>

#include "games/sudoku/rules/Grid.h"

namespace Project::Games::Sudoku::Scripts::Sandbox {

// The digits still to be placed in a jigsaw box, drawn without repeats.
class DigitBag {
public:
    static constexpr int kDigits = 9;
    std::vector<int> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};

    // Any digit left, uniformly, removed from the bag; none once the bag is empty.
    std::optional<int> Draw(const Rules::RandomInt& random);
};

}  // namespace Project::Games::Sudoku::Scripts::Sandbox
