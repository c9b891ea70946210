#pragma once
#include "shell/base/BaseManager.h"

namespace Project::Scripts::Base {

// Caps the frame rate and enters the base on the first frame.
class GameManager : public BaseManager {
    PARLOR_COMPONENT(GameManager)
public:
    static inline engine::Ref<GameManager> Instance;
    void Awake() override;
    void Update() override;

private:
    bool entered_ = false;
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
