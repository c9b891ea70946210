#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Event.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A control that reacts to the pointer unless it is not interactable.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    // Whether the control shows the disabled look while it is not interactable; a taken
    // board cell or a chosen tab turns this off and keeps its own look.
    bool disabledLook = true;
    Ref<Graphic> targetGraphic;
    bool DrawnDisabled() const { return !interactable && disabledLook; }
    // Whether `o` is drawn with the disabled look: it or a control above it shows it.
    static bool DrawsDisabled(const GameObject* o);
    bool pressed() const { return pressed_; }
    void OnPointerDown() override { pressed_ = true; }
    void OnPointerUp() override { pressed_ = false; }
    // Interactable and not inside a non-interactable canvas group.
    bool IsInteractable() const;
    // The name automation uses to find the control (its bound handler).
    virtual std::string HandlerName() const { return {}; }
    // A control may look different while pressed or not interactable.
    void AddDrawnState(DrawnState& d) const override;

private:
    bool pressed_ = false;
};

class Button : public Selectable, public IPointerClickHandler {
    PARLOR_COMPONENT(Button)
public:
    Event<> onClick;
    // Binds the handler and remembers its qualified name ("Class.Method" or "Class.Method:arg").
    void Bind(std::string handlerName, std::function<void()> fn) { onClick.AddListener(std::move(fn), std::move(handlerName)); }
    void OnPointerClick() override {
        if (IsInteractable()) onClick.Invoke();
    }
    std::string HandlerName() const override { return onClick.HandlerName(); }
    nlohmann::json Describe() const override { return {{"handler", HandlerName()}, {"interactable", interactable}}; }
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
    PARLOR_COMPONENT(Toggle)
public:
    Event<bool> onValueChanged;
    Ref<Graphic> graphic;  // the check mark, shown while on
    Ref<ToggleGroup> group;
    bool isOn() const { return isOn_; }
    void SetIsOn(bool on, bool notify = true);
    void SetIsOnWithoutNotify(bool on) { SetIsOn(on, false); }
    void OnPointerClick() override;
    std::string HandlerName() const override { return onValueChanged.HandlerName(); }
    void OnEnable() override;
    nlohmann::json Describe() const override { return {{"isOn", isOn_}, {"handler", HandlerName()}}; }

private:
    bool isOn_ = false;
};

class ToggleGroup : public Component {
    PARLOR_COMPONENT(ToggleGroup)
public:
    bool allowSwitchOff = false;
    std::vector<Ref<Toggle>> toggles;
};

class Slider : public Selectable {
    PARLOR_COMPONENT(Slider)
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;
    Ref<GameObject> fillRect;  // stretched to the value
    float value() const { return value_; }
    void SetValue(float v, bool notify = true);
    float normalizedValue() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0; }
    std::string HandlerName() const override { return onValueChanged.HandlerName(); }
    nlohmann::json Describe() const override { return {{"value", value_}, {"min", minValue}, {"max", maxValue}}; }

private:
    float value_ = 0;
};

}  // namespace engine
