#pragma once
#include <array>
#include <string>
#include <vector>

// The frame of an online Ludo match as plain values: seating, prizes, whose turn
// comes next and when the match is over.
namespace LudoRules {

// Ids in ascending text order: every client holds the same ids, so the same order.
std::vector<std::string> SortedIds(std::vector<std::string> ids);
// The corner of the board a seat plays from; two players sit diagonally.
int QuarterOf(int seatIndex, int playerCount);
// Where a corner is drawn on this client: its own corner at the bottom (0), the others following.
int VisualSeat(int quarter, int myQuarter);

struct Prizes {
    int firstPlacePrize = 0;
    int secondPlacePrize = 0;
};
Prizes PrizesFor(int playerCount, int stake);
int PrizeForPlace(int place, const Prizes& prizes);

// The next seat after `from` that is still playing; `from` itself when none other is.
int NextActive(int from, const std::vector<bool>& active);


// The fixed phrases of the match chat.
inline constexpr std::array<const char*, 18> kChatMessages{
    "Please don't kill", "Play Fast", "I will eat you", "You are good", "Well played", "Today is your day", "Hehehe", "Unlucky", "Thanks",
    "Yeah", "Remove Blockade", "Good Game", "Oops", "Today is my day", "All the best", "Hi", "Hello", "Nice move"};

}  // namespace LudoRules
