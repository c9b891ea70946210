#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
    enum class Kind { Down, Up, Move } kind = Kind::Down;
    Vector2 position;  // canvas units, y up
    int pointerId = 0;
};

// A key pressed while no text field has focus, by name: "Up", "Down", "Left", "Right",
// "Enter", "Space", "Backspace", "Delete", "F11", "0".."9", "A".."Z".
struct KeyPress {
    std::string name;
    bool ctrl = false;
};

// Input of the current frame: queued by the platform or the automation driver,
// consumed by the event system at the start of the next frame.
class Input {
public:
    static void QueuePointer(PointerEvent e);
    static void QueueBack();
    static void QueueChar(char32_t c);
    // The one way a key reaches the app, from the window and from automation alike:
    // Escape is the back key; while a text field has focus Backspace and Enter edit it and
    // other keys are left to typed text; otherwise the key is this frame's for the games.
    // False for a name that is no key.
    static bool PressKey(std::string_view name, bool ctrl = false);
    // The key's canonical name ("up" -> "Up", "z" -> "Z"), empty when it is none.
    static std::string KeyName(std::string_view name);
    static bool KeyDown(std::string_view name, bool ctrl = false);
    static bool TextFieldFocused();

    static bool BackKeyDown() { return backThisFrame_; }
    static Vector2 mousePosition() { return mouse_; }
    static inline bool multiTouchEnabled = true;

    // Moves queued input into this frame (called by the frame loop).
    static void BeginFrame();
    // Input is queued for a frame to come (a second back press waits a frame).
    static bool Pending() { return !queued_.empty() || !queuedChars_.empty() || queuedBack_ > 0; }
    static std::vector<PointerEvent>& FramePointers() { return framePointers_; }
    static std::vector<char32_t>& FrameChars() { return frameChars_; }
    static const std::vector<KeyPress>& FrameKeys() { return frameKeys_; }
    static void Reset();

private:
    static inline std::vector<PointerEvent> queued_;
    static inline std::vector<PointerEvent> framePointers_;
    static inline std::vector<char32_t> queuedChars_;
    static inline std::vector<char32_t> frameChars_;
    static inline std::vector<KeyPress> queuedKeys_;
    static inline std::vector<KeyPress> frameKeys_;
    static inline int queuedBack_ = 0;
    static inline bool backThisFrame_ = false;
    static inline Vector2 mouse_;
};

}  // namespace engine
