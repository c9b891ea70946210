#pragma once
#include <optional>

#include "games/tic_tac_toe/rules/ThreatBoard.h"

namespace Tic_Tac_Toe::Scripts::Rules {

// How much searching one move may do: bounded so an 11 x 11 reply stays within a frame or two.
struct SearchBudget {
    int nodes = 4000;
};

// A forced win for `attacker`, to move on `board`: a chain of moves that each threaten a line,
// so every reply of the other side is forced, ending in two threats at once (or a line).
// Returns the chain's first move; none when there is no such chain within `depth` moves or the
// budget runs out. `board` is left as it was.
std::optional<int> ForcedWin(ThreatBoard& board, char attacker, int depth, SearchBudget& budget);

// Hard's move on a board larger than 3 x 3 for `me`, to move: a line when there is one; else the
// block of the other side's threat; else its own forced win; else the best-worth move that leaves
// the other side no forced win (so a run one short of a threat is answered before it becomes two).
std::optional<int> ThreatSearchMove(ThreatBoard& board, char me);

}  // namespace Tic_Tac_Toe::Scripts::Rules
