#include "games/snakes_ladder/screens/ModeSelection.h"

#include "games/snakes_ladder/screens/MainMenu.h"
#include "games/snakes_ladder/screens/ScreenHelpers.h"

namespace Snakes_Ladder::Scripts::Screens {

engine::Routine ModeSelection::EnterAsync(VQScreen*) {
    ResetChoice();
    co_return;
}

void ModeSelection::OnAIMode() {
    // The stake shown here is charged like the mode panel's: a match paid out twice a stake
    // that was never taken would hand out coins, or pay a stake left over from an earlier match.
    engine::Ref<ModeSelection> self(this);
    ChooseComputerMatch(*this, [self] {
        if (auto* s = self.get()) s->StartCoroutine(s->OfflineNotice());
    });
}

engine::Routine ModeSelection::OfflineNotice() {
    SetActive(internetText, true);
    co_await engine::Wait::Seconds(1);
    SetActive(internetText, false);
}

void ModeSelection::OnBack() {
    if (auto* sm = ScreenManager::Instance.get()) sm->Show<MainMenu>();
}

nlohmann::json ModeSelection::Describe() const { return {{"entryFeeNumber", entryFeeNumber}}; }

}  // namespace Snakes_Ladder::Scripts::Screens
