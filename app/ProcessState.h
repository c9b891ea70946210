#pragma once

namespace parlor {

// Puts every process-wide value of every linked layer back as a new process has it; each
// layer registers its own resets next to its statics (`engine/process/ProcessReset.h`). A
// relaunch inside one process (scenario tests) goes through this one function.
void ResetProcessState();

}  // namespace parlor
