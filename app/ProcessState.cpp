#include "app/ProcessState.h"

#include "engine/process/ProcessReset.h"

namespace parlor {

void ResetProcessState() { engine::ProcessReset::ResetAll(); }

}  // namespace parlor
