#pragma once
#include "engine/random/Random.h"
#include "games/ludo/rules/MatchRules.h"

namespace MatchRules {

// The match rules' draws taken from the app's shared random source.
inline Draws EngineDraws() {
    return {[](int min, int maxExclusive) { return engine::Random::Range(min, maxExclusive); },
            [](float lo, float hi) { return engine::Random::Range(lo, hi); }};
}

}  // namespace MatchRules
