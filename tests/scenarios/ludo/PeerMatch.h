#pragma once
#include "tests/scenarios/ludo/LudoDriver.h"
#include "tests/support/RoomTesting.h"

namespace ludo_testing {

// From the Ludo menu of an app on the peer's server: the app searches a classic two-player
// match and `peer` (a room client the test drives) joins its room.
void MeetPeer(AppHarness& app, parlor::testing::TestRoomClient& peer);
// Then the match begins and passes its start handshake.
void BeginMatchWithPeer(AppHarness& app, parlor::testing::TestRoomClient& peer);
json Gui(AppHarness& app);

}  // namespace ludo_testing
