#pragma once

namespace parlor {

// Every scene of the app, registered with the engine in one table.
void RegisterScenes();

}  // namespace parlor
