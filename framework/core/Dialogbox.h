#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace VQX::Core {

// The framework's own two-button dialog, shown on the framework manager so it works in every scene.
class Dialogbox : public engine::Component {
    PARLOR_COMPONENT(Dialogbox)
public:
    enum class Option { NONE = 0, OK = 1, CANCEL = 2 };
    using OnOptionSelected = std::function<void(Option)>;

    static constexpr int kSortingOrder = 29000;  // above the app's screens, below the progress overlay

    std::string title;  // shown by a template with a "title" text; empty in the two-button question
    std::string message;
    std::string ok;
    std::string cancel;
    engine::Ref<engine::Button> btnOk;
    engine::Ref<engine::Button> btnCancel;
    Option optionSelected = Option::NONE;

    // The template needs children "message" (a text), "ok" and "cancel" (buttons with caption texts).
    // Without a template the built-in "Dialogbox" layout is used.
    static void Show(const std::string& message, const std::string& ok, const std::string& cancel,
                     OnOptionSelected onOptionSelected, const engine::Prefab& templ = {});
    static engine::Routine ShowAsync(std::string message, std::string ok, std::string cancel,
                                     OnOptionSelected onOptionSelected, engine::Prefab templ = {},
                                     std::string title = {});
    // The built-in layout.
    static engine::GameObject* BuildDefault(engine::GameObject* parent);
    // A titled notice with one button (`ok`); `onClosed` runs once it is answered or taken away.
    static engine::Routine ShowNoticeAsync(std::string title, std::string message, std::string ok,
                                           std::function<void()> onClosed);

    void Awake() override;
    nlohmann::json Describe() const override;

private:
    bool Wire();
    void Fill();

    engine::Ref<engine::Text> messageText_;
    engine::Ref<engine::Text> titleText_;
    bool wired_ = false;
};

}  // namespace VQX::Core
