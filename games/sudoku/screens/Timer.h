#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace Project::Games::Sudoku::Scripts::Screens {

// The game clock: scaled time, so it stands still while the game is paused.
class Timer : public engine::Component {
    PARLOR_COMPONENT(Timer)
public:
    engine::Ref<engine::Text> timerTxt;
    float time = 0;

    void Update() override;
    // The clock's text changes once a second: Update asks for a call at the next whole second
    // instead of every frame (the step after a sleep carries the whole elapsed time).
    bool WantsUpdate() const override { return false; }
    nlohmann::json Describe() const override { return {{"time", time}}; }
};

// The loading overlay shown while a board is built or restored.
class Loading : public engine::Component {
    PARLOR_COMPONENT(Loading)
public:
    bool isLoadingShown = false;
    void ToggleLoading(bool flag);
    nlohmann::json Describe() const override { return {{"isLoadingShown", isLoadingShown}}; }
};

}  // namespace Project::Games::Sudoku::Scripts::Screens
