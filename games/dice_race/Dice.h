#pragma once
#include <functional>

namespace DiceRace {

inline constexpr int kFaceCount = 6;

// An integer draw in [min, maxExclusive), the shape of the shared generator's
// Range, so tests can queue the faces they need.
using IntRange = std::function<int(int min, int maxExclusive)>;

// A uniform die face from 1 to 6.
int DrawFace(const IntRange& range);

// Index of a face in a design's face list (face 1 first).
constexpr int FaceIndex(int number) { return number - 1; }

}  // namespace DiceRace
