#include "shell/base/DialogBox.h"

#include "engine/core/GameObject.h"
#include "shell/Palette.h"
#include "shell/base/AudioManager.h"

namespace Project::Scripts::Base {

namespace {
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& s) {
    if (auto* t = label.get()) t->text = s;
}
}  // namespace

void DialogBox::ShowDialogBox(const std::string& t, const std::string& msg, const std::string& btn1, const std::string& btn2,
                              std::function<void(const std::string&)> cb) {
    if (auto* layer = dialogLayer.get()) layer->SetActive(true);
    Show();
    SetLabel(title, t);
    SetLabel(text, msg);
    SetLabel(button1, btn1);
    SetLabel(button2, btn2);
    if (auto* b2 = button2Object.get()) b2->SetActive(!btn2.empty());
    if (auto* b1 = button1Object.get()) b1->rect.anchoredPosition.x = btn2.empty() ? 0 : -kPairOffset;
    auto paint = [](const engine::Ref<engine::Image>& img, const std::string& caption) {
        if (auto* i = img.get()) i->color = engine::Color::Rgb(RoleOf(caption) == Role::GoAhead ? Palette::kDanger : Palette::kPrimary);
    };
    paint(button1Image, btn1);
    paint(button2Image, btn2);
    callback = std::move(cb);
}

void DialogBox::ShowDialogBox(const std::string& t, const std::string& msg, const std::string& btn1,
                              std::function<void(const std::string&)> cb) {
    ShowDialogBox(t, msg, btn1, "", std::move(cb));
}

DialogBox::Role DialogBox::RoleOf(const std::string& caption) {
    static const char* const kGoAhead[] = {"Yes", "Leave", "Quit", "Exit", "Buy", "Invest", "Withdraw", "Spin", "Watch"};
    for (const char* c : kGoAhead)
        if (caption == c) return Role::GoAhead;
    return Role::Keep;
}

void DialogBox::ButtonClicked(int btn) {
    if (auto* audio = AudioManager::Instance.get()) audio->PlaySfx();
    // Called through a copy, because the handler may clear or replace the member while it runs,
    // for instance by calling Close.
    auto cb = callback;
    if (cb) {
        // Any number other than 1 means the second button.
        auto* label = (btn == 1 ? button1 : button2).get();
        cb(label ? label->text : std::string());
    }
    Close();
}

void DialogBox::Close() {
    // Frees whatever the callback captured and keeps an old answer from being sent again.
    callback = nullptr;
    gameObject().SetActive(false);
    if (auto* layer = dialogLayer.get()) layer->SetActive(false);
}

nlohmann::json DialogBox::Describe() const {
    nlohmann::json buttons = nlohmann::json::array();
    if (button1) buttons.push_back(button1->text);
    // Tests the button's own flag, not its parents', so a one-button box lists one caption even
    // while hidden.
    if (button2 && button2Object && button2Object->activeSelf()) buttons.push_back(button2->text);
    return {{"shown", shown()}, {"title", title ? title->text : ""}, {"text", text ? text->text : ""}, {"buttons", buttons}};
}

}  // namespace Project::Scripts::Base
