#pragma once
#include "engine/core/Routine.h"
#include "shell/base/BaseManager.h"

namespace Project::Scripts::Base {

// Caps the frame rate, fetches the game content groups in the background and enters the base on the first frame.
class GameManager : public BaseManager {
    PARLOR_COMPONENT(GameManager)
public:
    static inline engine::Ref<GameManager> Instance;
    // The groups fetched at start, one after another; Ludo always loads from the app.
    static constexpr const char* kContentKeys[] = {"Snakes_Ladder", "Wickora", "TicTacToe", "Sudoku"};
    void Awake() override;
    void Start() override;
    void Update() override;
    // Frames are needed to enter the base on the first one and to retry a failing save.
    bool WantsUpdate() const override;

    // Seconds between tries of a save that failed (a full disk), while it keeps failing.
    static constexpr float kSaveRetrySeconds = 2;

private:
    engine::Routine DownloadGameContent();
    void WatchSaves();
    bool entered_ = false;
    bool saveWarned_ = false;
    float saveRetryIn_ = 0;
};

// Keeps the interface's selected element.
class InputManager : public BaseManager {
    PARLOR_COMPONENT(InputManager)
public:
    static inline engine::Ref<InputManager> Instance;
    void Awake() override;
    void SetSelectedObject(engine::GameObject* object);
};

}  // namespace Project::Scripts::Base
