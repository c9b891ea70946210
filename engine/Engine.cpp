#include "engine/Engine.h"

#include "engine/core/Application.h"
#include "engine/core/AsyncWork.h"
#include "engine/process/ProcessReset.h"
#include "engine/core/Redraw.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/world/WorldObjects.h"

namespace engine {

void Engine::Step(double dt) {
    ++Time::frameCount;
    Time::unscaledDeltaTime = static_cast<float>(dt);
    // Scaled time follows timeScale, so a scale of 0 freezes it while the unscaled clocks go on.
    Time::deltaTime = static_cast<float>(dt * Time::timeScale);
    Time::time += dt * Time::timeScale;
    Time::unscaledTime += dt;
    Time::realtimeSinceStartup += dt;

    auto& world = World::Get();
    Input::BeginFrame();
    EventSystem::Process();
    SceneManager::Update();
    world.RunStarts();
    world.RunUpdates();
    Scheduler::Get().Run();
    world.RunLateUpdates();
    MainThreadQueue::Drain();
    world.FlushDestroys();
    if (render) render();
}

double Engine::SecondsUntilNextStep() {
    if (Input::Pending() || MainThreadQueue::Pending() > 0 || AsyncWork::Pending() > 0 || SceneManager::Loading() ||
        World::Get().WantsEveryFrame())
        return 0;
    return Scheduler::Get().SecondsUntilDue();
}

void Engine::Reset() {
    World::Get().Clear();
    SceneManager::Reset();
    Input::Reset();
    EventSystem::Reset();
    Camera::main = nullptr;
    MainThreadQueue::Drain();
    Time::Reset();
    Application::ResetPause();
    Redraw::Reset();
}

}  // namespace engine

PARLOR_PROCESS_RESET("objects, scenes, input, time", World, engine::Engine::Reset())
PARLOR_PROCESS_RESET("application", Engine, {
    using engine::Application;
    Application::quitRequested = false;
    Application::quitting.clear();
    Application::isEditor = false;
    Application::openedUrls.clear();
    Application::internetReachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    Application::targetFrameRate = 60;
    engine::Screen::sleepTimeout = engine::SleepTimeout::SystemSetting;
    engine::Input::multiTouchEnabled = true;
})
