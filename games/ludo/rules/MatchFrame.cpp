#include "games/ludo/rules/MatchFrame.h"

#include <algorithm>

namespace LudoRules {

std::vector<std::string> SortedIds(std::vector<std::string> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

int QuarterOf(int seatIndex, int playerCount) { return playerCount == 2 ? seatIndex * 2 : seatIndex; }

int VisualSeat(int quarter, int myQuarter) { return ((quarter - myQuarter) % 4 + 4) % 4; }

Prizes PrizesFor(int playerCount, int stake) {
    if (playerCount >= 4) return {3 * stake, stake};
    if (playerCount == 3) return {2 * stake, stake};
    return {2 * stake, 0};
}

int PrizeForPlace(int place, const Prizes& prizes) {
    if (place == 1) return prizes.firstPlacePrize;
    if (place == 2) return prizes.secondPlacePrize;
    return 0;
}

int NextActive(int from, const std::vector<bool>& active) {
    auto n = static_cast<int>(active.size());
    if (n == 0) return from;
    int i = from;
    for (int k = 0; k < n; ++k) {
        i = (i + 1) % n;
        if (active[static_cast<std::size_t>(i)]) return i;
    }
    return from;
}

}  // namespace LudoRules
