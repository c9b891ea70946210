#pragma once
#include <functional>
#include <string>

namespace engine {

// Runs one frame in the engine's order: input, event system, scene loads, Start,
// Update, routines and scheduled calls, LateUpdate, main-thread queue, deferred
// destroys, render.
class Engine {
public:
    static void Step(double unscaledDelta);
    static constexpr double kFixedStep = 1.0 / 60.0;
    static inline std::function<void()> render;
    // Real seconds a frame loop may wait before the next Step is needed: 0 while
    // something runs frame by frame (a component's Update, a routine waiting a frame
    // or on a condition, a scene load, queued input or main-thread work, network work
    // in flight), the time to the next due routine or scheduled call otherwise, and
    // infinity when only input can change anything.
    static double SecondsUntilNextStep();
    // Everything back to a fresh process state (tests).
    static void Reset();
};

// A frame drawer: the SDL window or the offscreen surface of headless runs.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Render() = 0;
    virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
    static inline RenderBackend* current = nullptr;
};

}  // namespace engine
