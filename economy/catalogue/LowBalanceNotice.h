#pragma once

namespace Project::Scripts::Economy {

// The shell's one-button notice "Not Enough Coins", for a price above the balance.
void ShowLowBalanceNotice();

}  // namespace Project::Scripts::Economy
