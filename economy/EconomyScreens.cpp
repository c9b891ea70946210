/*
 * Registers three screen builders with the shell as function pointers under fixed names, so
 * nothing is built here; a lookup has to use the same strings.
 */
#include "economy/EconomyScreens.h"

#include "economy/bank/Bank.h"
#include "economy/daily_rewards/DailyRewardsController.h"
#include "economy/spin_wheel/SpinWheel.h"
#include "shell/ShellScreens.h"

namespace Project::Scripts::Economy {

void RegisterEconomyScreens() {
    Base::ShellScreens::Register("Bank", &BuildBankScreen);
    Base::ShellScreens::Register("DailyRewards", &BuildDailyRewardsScreen);
    Base::ShellScreens::Register("SpinWheel", &BuildSpinWheelScreen);
}

}  // namespace Project::Scripts::Economy
