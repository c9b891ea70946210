#pragma once
#include <cstdint>
#include <string>

#include "engine/time/TimeSpan.h"

namespace Project::Scripts::Economy::SpinRules {

inline constexpr int kSectorCount = 8;
inline constexpr float kSectorsAngles[kSectorCount] = {0, 45, 90, 135, 180, 225, 270, 315};
inline constexpr float kSpinSeconds = 4;
// After a spin that grants no extra spin the wheel is locked this long.
inline const engine::TimeSpan kLock = engine::TimeSpan::FromHours(3);

enum class Kind { Coins, Nothing, ExtraSpin };
struct Result {
    Kind kind = Kind::Nothing;
    int32_t coins = 0;
    bool operator==(const Result&) const = default;
};

// What the wheel grants when it stops at a rotation, taken as whole degrees (0, -45 ... -315).
Result ResultAt(int stopDegrees);
// The text a sector of the wheel's picture shows for its result.
std::string Label(const Result& r);

// The rotation at which a spin for sector k ends: five full turns, then the sector, turning negative.
float FinalAngle(int sector);
// Where the next spin starts from: the final angle modulo 360, keeping its sign (-45 k).
float StopAngle(float finalAngle);
// The smoother step x^3 (x (6x - 15) + 10), clamped to 0..1: starts and ends at rest.
float Ease(float x);
// The wheel's rotation `elapsed` seconds into a spin from `start` to `final`.
float RotationAt(float start, float final, float elapsed);

// The lock countdown as hours, minutes and seconds, two digits each.
std::string FormatRemaining(engine::TimeSpan remaining);

}  // namespace Project::Scripts::Economy::SpinRules
