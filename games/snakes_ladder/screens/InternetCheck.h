#pragma once
#include <functional>

#include "engine/core/Routine.h"

namespace Snakes_Ladder::Scripts::Screens {

// Asks the web whether the device is online: one request to the address in the
// "connectivity_check_url" setting, logged "Error" or "Success". In automation
// runs without that setting the device's reachability answers instead.
engine::Routine CheckInternetConnection(std::function<void(bool connected)> done);

}  // namespace Snakes_Ladder::Scripts::Screens
