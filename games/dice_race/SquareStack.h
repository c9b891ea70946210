#pragma once
#include <optional>
#include <span>
#include <vector>

namespace DiceRace {

// A change to one token's look: an absolute scale when set, and offsets added
// to its position on the square.
struct Placement {
    std::optional<float> scale;
    float raise = 0;   // board units, upwards
    float shiftX = 0;  // interface units, positive to the right

    bool operator==(const Placement&) const = default;
};

// When a square's stacking counter reaches `count`, the arriving token gets
// `arriving`, and the other token that made it reach that count gets `otherScale`.
struct StackRule {
    int count = 0;
    Placement arriving;
    std::optional<float> otherScale;
};

struct OtherScale {
    int other = 0;  // index into the other tokens on the square, in the order they were counted
    float scale = 1;
    bool operator==(const OtherScale&) const = default;
};

struct StackOutcome {
    int playerCount = 0;  // the square's counter after the arrival
    Placement arriving;
    std::vector<OtherScale> others;
};

// A token arrives on a square where othersOnSquare other playing tokens stand:
// the counter goes up by one per other token, and each count reached may fire a rule.
StackOutcome StackOnArrival(int playerCount, int othersOnSquare, std::span<const StackRule> rules);

// A token leaves a square: the counter goes down by one, never below 0.
constexpr int StackOnLeave(int playerCount) { return playerCount > 0 ? playerCount - 1 : 0; }

}  // namespace DiceRace
