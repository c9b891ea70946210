#pragma once
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace engine {

// The one seam for "now": the machine's local time plus an offset that tests,
// automation and --clock move. Safe to read from any thread.
class Clock {
public:
    static DateTime Now();
    static DateTime UtcNow();
    // The machine's own local time, ignoring the offset (log stamps, file names).
    static DateTime MachineNow();

    static void SetNow(DateTime localNow);  // sets the offset so Now() reads localNow
    static void Advance(TimeSpan by);       // adds to the offset
    static void SetOffset(TimeSpan offset);
    static TimeSpan Offset();
    static void Reset();                    // offset back to zero
};

}  // namespace engine
