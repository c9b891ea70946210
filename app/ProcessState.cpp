#include "app/ProcessState.h"

#include "engine/core/ProcessReset.h"

namespace parlor {

void ResetProcessState() { engine::ProcessReset::ResetAll(); }

}  // namespace parlor
