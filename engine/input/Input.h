#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
    enum class Kind { Down, Up, Move } kind = Kind::Down;
    Vector2 position;  // canvas units, y up
    int pointerId = 0;
};

// Input of the current frame: queued by the platform or the automation driver,
// consumed by the event system at the start of the next frame.
class Input {
public:
    static void QueuePointer(PointerEvent e);
    static void QueueBack();
    static void QueueChar(char32_t c);

    static bool BackKeyDown() { return backThisFrame_; }
    static Vector2 mousePosition() { return mouse_; }
    static inline bool multiTouchEnabled = true;

    // Moves queued input into this frame (called by the frame loop).
    static void BeginFrame();
    // Input is queued for a frame to come (a second back press waits a frame).
    static bool Pending() { return !queued_.empty() || !queuedChars_.empty() || queuedBack_ > 0; }
    static std::vector<PointerEvent>& FramePointers() { return framePointers_; }
    static std::vector<char32_t>& FrameChars() { return frameChars_; }
    static void Reset();

private:
    static inline std::vector<PointerEvent> queued_;
    static inline std::vector<PointerEvent> framePointers_;
    static inline std::vector<char32_t> queuedChars_;
    static inline std::vector<char32_t> frameChars_;
    static inline int queuedBack_ = 0;
    static inline bool backThisFrame_ = false;
    static inline Vector2 mouse_;
};

}  // namespace engine
