#pragma once

namespace parlor {

// When PARLOR_STARTUP_PROBE is set, the app prints "parlor: menu ready" on stderr in
// the first frame where the main menu takes a tap, then quits. The start-up
// benchmark times a launch by it.
bool StartupProbeEnabled();
void StartupProbeFrame();
// With the probe on, prints how long after main() a start-up step was reached.
void StartupMark(const char* step);

}  // namespace parlor
