#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace Project::Scripts::Base {

class DialogBox;

// Base of the shell's dialogs.
class Dialog : public engine::Component {
public:
    virtual void Show() { gameObject().SetActive(true); }
    virtual void Close() { gameObject().SetActive(false); }
    static inline engine::Ref<DialogBox> DialogBox_;  // the class-wide DialogBox slot
};

// The one- or two-button message box; its answer is the caption of the pressed button.
class DialogBox : public Dialog {
    PARLOR_COMPONENT(DialogBox)
public:
    engine::Ref<engine::Text> title, text, button1, button2;
    engine::Ref<engine::GameObject> button2Object;  // hidden in the one-button form
    engine::Ref<engine::GameObject> button1Object;  // centred in the one-button form
    engine::Ref<engine::Image> button1Image, button2Image;
    engine::Ref<engine::GameObject> dialogLayer;    // the parent of all dialogs
    std::function<void(const std::string&)> callback;

    void ShowDialogBox(const std::string& title, const std::string& text, const std::string& btn1, const std::string& btn2,
                       std::function<void(const std::string&)> callback);
    void ShowDialogBox(const std::string& title, const std::string& text, const std::string& btn1,
                       std::function<void(const std::string&)> callback);
    void ButtonClicked(int btn);
    // What a button does, read from its caption, so every dialog colours it the same way: it goes
    // ahead (spends, quits, leaves) or it keeps the player where they are.
    enum class Role { GoAhead, Keep };
    static Role RoleOf(const std::string& caption);
    static constexpr float kPairOffset = 200;  // each button's distance from the middle in the two-button form
    void Close() override;
    bool shown() const { return gameObject().activeInHierarchy(); }

    void Awake() override { Dialog::DialogBox_ = engine::Ref<DialogBox>(this); }
    nlohmann::json Describe() const override;
};

// The dialog layer of the shell canvas with its dialog box, built where the base scene is built.
engine::GameObject* BuildDialogLayer(engine::GameObject* canvas);

}  // namespace Project::Scripts::Base
