#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

// A closed caption that opens a list of options; choosing one closes it.
class Dropdown : public Selectable, public IPointerClickHandler {
    PARLOR_COMPONENT(Dropdown)
public:
    std::vector<std::string> options;
    Event<int> onValueChanged;
    Ref<Text> captionText;
    bool showArrow = true;  // off for a drop-down that draws an arrow of its own

    int value() const { return value_; }
    void SetValue(int v, bool notify = true);
    void SetValueWithoutNotify(int v) { SetValue(v, false); }
    bool expanded() const { return list_ != nullptr; }
    void Show();
    void Hide();
    void RefreshShownValue();
    void OnPointerClick() override;
    // Adds the arrow that tells a drop-down from a text box, at the caption's right.
    void Awake() override;
    void OnDisable() override { Hide(); }
    std::string HandlerName() const override { return onValueChanged.HandlerName(); }
    // Told of every list that opens (the app lets it take the back key while open).
    static inline std::function<void(Dropdown&, GameObject& list)> listShown;
    nlohmann::json Describe() const override;

private:
    int value_ = 0;
    Ref<GameObject> list_;
};

}  // namespace engine
