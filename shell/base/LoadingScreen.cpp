/*
 * Shows the loading bar and copies progress, which ContentManager writes during a load, into it
 * every frame.
 */
#include "shell/base/LoadingScreen.h"

#include "engine/core/GameObject.h"

namespace Project::Scripts::Base {

void LoadingScreen::Show() {
    progress = 0;
    // Resets the bar at once, so the last load's value isn't seen before the first Update.
    if (auto* bar = progressBar.get()) bar->SetValue(0);
    gameObject().SetActive(true);
}

void LoadingScreen::Hide() { gameObject().SetActive(false); }

void LoadingScreen::Update() {
    if (auto* bar = progressBar.get()) bar->SetValue(progress);
}

}  // namespace Project::Scripts::Base
