#pragma once

namespace Project::Scripts::Economy {

// Hands the shell the builders of the bank, daily-rewards and spin-wheel screens;
// called once at start-up, before the base scene is built.
void RegisterEconomyScreens();

}  // namespace Project::Scripts::Economy
