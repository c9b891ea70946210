/*
 * Holds the arithmetic of the spin wheel as free functions without state. A sector index becomes a
 * final angle, which the easing approaches over the spin; the angle left after whole turns then
 * selects the result.
 */
#include "economy/spin_wheel/SpinRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Project::Scripts::Economy::SpinRules {

Result ResultAt(int stopDegrees) {
    switch (stopDegrees) {
        case 0: return {Kind::Coins, 100};
        case -45: return {Kind::Coins, 500};
        case -90: return {Kind::Coins, 100};
        case -135: return {Kind::Coins, 50};
        case -180: return {Kind::Coins, 300};
        case -225: return {Kind::Nothing, 0};
        case -270: return {Kind::Coins, 200};
        case -315: return {Kind::ExtraSpin, 0};
        default: return {Kind::Nothing, 0};
    }
}

std::string Label(const Result& r) {
    switch (r.kind) {
        case Kind::Coins: return std::to_string(r.coins);
        case Kind::ExtraSpin: return "Extra Spin";
        case Kind::Nothing: break;
    }
    return "Nothing";
}

// Sector 2 gives -(90 + 1800) = -1890. StopAngle keeps the sign and returns -90, the form that
// ResultAt's cases expect. An index outside 0..7 is clamped first, so the table read stays in
// range.
float FinalAngle(int sector) { return -(kSectorsAngles[std::clamp(sector, 0, kSectorCount - 1)] + 1800.f); }

float StopAngle(float finalAngle) { return std::fmod(finalAngle, 360.f); }

float Ease(float x) {
    float e = x * x * x * (x * (6 * x - 15) + 10);
    return std::clamp(e, 0.f, 1.f);
}

float RotationAt(float start, float final, float elapsed) { return start + (final - start) * Ease(elapsed / kSpinSeconds); }

std::string FormatRemaining(engine::TimeSpan remaining) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", remaining.Hours(), remaining.Minutes(), remaining.Seconds());
    return buf;
}

}  // namespace Project::Scripts::Economy::SpinRules
