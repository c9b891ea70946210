#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace Project::Scripts::Base {

// The full-screen bar shown while a scene loads; the value shown is smoothed by the loader.
class LoadingScreen : public engine::Component {
    PARLOR_COMPONENT(LoadingScreen)
public:
    float progress = 0;
    engine::Ref<engine::Slider> progressBar;

    void Show();
    void Hide();
    bool shown() const { return gameObject().activeSelf(); }
    void Start() override { Hide(); }
    void Update() override;
    nlohmann::json Describe() const override { return {{"progress", progress}, {"shown", shown()}}; }
};

// The loading screen of the shell canvas, built where the base scene is built.
engine::GameObject* BuildLoadingScreen(engine::GameObject* canvas);

}  // namespace Project::Scripts::Base
