#pragma once
#include <string>

#include "engine/ui/Selectable.h"

namespace engine {

// Single-line text entry; focused by a tap, typed into one character at a time.
class InputField : public Selectable, public IPointerClickHandler {
    PARLOR_COMPONENT(InputField)
public:
    int characterLimit = 0;  // 0 = no limit
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Ref<Text> textComponent;
    Ref<Text> placeholder;

    const std::string& text() const { return text_; }
    void SetText(const std::string& t, bool notify = true);
    void SetTextWithoutNotify(const std::string& t) { SetText(t, false); }
    // Appends one typed character (backspace '\b' removes the last one); honours the limit.
    void TypeChar(char32_t c);
    void EndEdit();
    bool isFocused() const { return focused_; }
    void ActivateInputField() { SetFocused(true); }
    void OnPointerClick() override;
    // A field with a limit shows how many characters it holds of how many it takes (the limit
    // is often set after the field is built, so the counter comes on the first frame it applies).
    void Update() override;
    void OnDisable() override { SetFocused(false); }
    std::string HandlerName() const override;
    nlohmann::json Describe() const override { return {{"text", text_}, {"characterLimit", characterLimit}, {"focused", focused_}}; }

private:
    void Refresh();
    void SetFocused(bool on);
    std::string text_;
    Ref<Text> counter_;
    bool focused_ = false;
};

class ScrollRect : public Component {
    PARLOR_COMPONENT(ScrollRect)
public:
    Ref<GameObject> content;
    Ref<GameObject> viewport;
    bool horizontal = false;
    bool vertical = true;
    // 0 = bottom/left, 1 = top/right, as in the engine we imitate.
    Vector2 normalizedPosition() const { return normalized_; }
    void SetNormalizedPosition(Vector2 p);
    float verticalNormalizedPosition() const { return normalized_.y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalized_.x, y}); }
    float horizontalNormalizedPosition() const { return normalized_.x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalized_.y}); }
    Event<Vector2> onValueChanged;
    nlohmann::json Describe() const override { return {{"x", normalized_.x}, {"y", normalized_.y}}; }

private:
    Vector2 normalized_{0, 1};
};

}  // namespace engine
