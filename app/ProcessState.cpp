#include "app/ProcessState.h"

#include "engine/core/ProcessReset.h"
#include "games/ludo/rooms/GameManager.h"

// The online match state is a plain object, not part of the world: a new process has none.
// (Registered here while `online/` is reworked elsewhere; it belongs beside `GameManager`.)
PARLOR_PROCESS_RESET("online match", Online, GameManager::ResetForNewSession())

namespace parlor {

void ResetProcessState() { engine::ProcessReset::ResetAll(); }

}  // namespace parlor
