#pragma once

namespace parlor {

// Puts every process-wide value of every layer back as a new process has it: the engine's
// objects, scenes, input and time, the framework's and the shell's class-wide state, the
// application flags, settings, clock offset and the open preference store. A relaunch inside
// one process (scenario tests) and every test fixture go through this one function.
void ResetProcessState();

}  // namespace parlor
