#include "engine/input/Input.h"

namespace engine {

void Input::QueuePointer(PointerEvent e) { queued_.push_back(e); }
void Input::QueueBack() { ++queuedBack_; }
void Input::QueueChar(char32_t c) { queuedChars_.push_back(c); }

void Input::BeginFrame() {
    framePointers_.swap(queued_);
    queued_.clear();
    frameChars_.swap(queuedChars_);
    queuedChars_.clear();
    for (auto& p : framePointers_) mouse_ = p.position;
    // One back press per frame, so two quick presses reach two frames.
    backThisFrame_ = queuedBack_ > 0;
    if (queuedBack_ > 0) --queuedBack_;
}

void Input::Reset() {
    queued_.clear();
    framePointers_.clear();
    queuedChars_.clear();
    frameChars_.clear();
    queuedBack_ = 0;
    backThisFrame_ = false;
}

}  // namespace engine
