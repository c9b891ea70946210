#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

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
    // The frame drawn again with `hidden` left out, only inside `region` (canvas units):
    // its pixels as 0xAARRGGBB rows of `w` x `h`, at `scale` pixels per canvas unit. Null
    // `hidden` draws everything. False when this backend cannot read pixels back.
    struct Pixels {
        std::vector<uint32_t> argb;
        int x = 0, y = 0, w = 0, h = 0;  // output pixels, y down
        float scale = 1;
    };
    virtual bool DrawRegion(const Rect& /*region*/, const GameObject* /*hidden*/, Pixels& /*out*/) { return false; }
    // The size in canvas units a text is drawn at (its fitted size when it fits its box); 0 if unknown.
    virtual float DrawnTextSize(const GameObject& /*o*/) { return 0; }
    static inline RenderBackend* current = nullptr;
};

}  // namespace engine
