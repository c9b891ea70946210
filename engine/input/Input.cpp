#include "engine/input/Input.h"

#include <array>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/InputField.h"

namespace engine {

namespace {
constexpr std::array<std::string_view, 10> kNamedKeys = {"Up", "Down", "Left", "Right", "Enter", "Space", "Backspace", "Delete", "Escape", "F11"};

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}
}  // namespace

std::string Input::KeyName(std::string_view name) {
    for (auto k : kNamedKeys)
        if (SameLetters(k, name)) return std::string(k);
    if (name.size() == 1) {
        unsigned char c = static_cast<unsigned char>(name[0]);
        if (std::isdigit(c)) return std::string(1, static_cast<char>(c));
        if (std::isalpha(c)) return std::string(1, static_cast<char>(std::toupper(c)));
    }
    return {};
}

bool Input::TextFieldFocused() {
    if (GameObject* s = EventSystem::selected.get())
        if (auto* f = s->GetComponent<InputField>(); f && f->isFocused() && f->isActiveAndEnabled()) return true;
    return false;
}

bool Input::PressKey(std::string_view name, bool ctrl) {
    std::string key = KeyName(name);
    if (key.empty()) return false;
    if (key == "Escape") {
        QueueBack();
        return true;
    }
    if (TextFieldFocused() && key != "F11") {  // F11 is the window's, even while typing
        if (key == "Backspace") QueueChar(U'\b');
        else if (key == "Enter") QueueChar(U'\n');  // the field ends its edit in frame order
        return true;
    }
    queuedKeys_.push_back({std::move(key), ctrl});
    return true;
}

bool Input::KeyDown(std::string_view name, bool ctrl) {
    for (auto& k : frameKeys_)
        if (k.name == name && k.ctrl == ctrl) return true;
    return false;
}

void Input::QueuePointer(PointerEvent e) { queued_.push_back(e); }
void Input::QueueBack() { ++queuedBack_; }
void Input::QueueChar(char32_t c) { queuedChars_.push_back(c); }

void Input::BeginFrame() {
    framePointers_.swap(queued_);
    queued_.clear();
    frameChars_.swap(queuedChars_);
    queuedChars_.clear();
    frameKeys_.swap(queuedKeys_);
    queuedKeys_.clear();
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
    queuedKeys_.clear();
    frameKeys_.clear();
    queuedBack_ = 0;
    backThisFrame_ = false;
}

}  // namespace engine
