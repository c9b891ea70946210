#pragma once

namespace parlor {

// When PARLOR_STARTUP_PROBE is set, the app prints "parlor: menu ready" on stderr in
// the first frame where the main menu takes a tap, then quits. The start-up
// benchmark times a launch by it.
bool StartupProbeEnabled();
void StartupProbeFrame();
// With the probe on, prints how long after main() a start-up step was reached.
void StartupMark(const char* step);
// When PARLOR_PROBE_TAPS lists button handler names (comma-separated), the app taps
// each in turn, through the input queue as a person would, once it is on screen and
// takes the tap, then prints "parlor: taps done" on stderr. The idle benchmark
// reaches each game's screen in the real window by it. Called after each frame.
void TapProbeFrame();
// True while a probe above still has work and so needs every frame (the window loop would sleep).
bool ProbeWantsFrames();

}  // namespace parlor
