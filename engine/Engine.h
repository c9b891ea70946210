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
