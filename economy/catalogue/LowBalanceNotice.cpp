/*
 * Shows the low-balance dialog, or logs a warning when there is no dialog box, so callers need not
 * check for one.
 */
#include "economy/catalogue/LowBalanceNotice.h"

#include "engine/log/Log.h"
#include "shell/base/DialogBox.h"

namespace Project::Scripts::Economy {

void ShowLowBalanceNotice() {
    auto* box = Base::Dialog::DialogBox_.get();
    if (!box) {
        engine::Log::Warning("Not Enough Coins (no dialog box to show it)");
        return;
    }
    // No callback, since nothing depends on the answer.
    box->ShowDialogBox("Not Enough Coins", "You do not have enough coins for this. Win matches or collect rewards to get more.", "Okay", nullptr);
}

}  // namespace Project::Scripts::Economy
