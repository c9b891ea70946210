#include "framework/core/Dialogbox.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "framework/core/VQXManager.h"

namespace VQX::Core {

namespace {
engine::GameObject* MakeButton(const std::string& name, engine::GameObject* parent, float x, const char* handler) {
    auto* obj = engine::GameObject::Create(name, parent);
    obj->rect.sizeDelta = {300, 120};
    obj->rect.anchoredPosition = {x, -150};
    auto* bg = obj->AddComponent<engine::Image>();
    bg->color = engine::Color::Rgb(0x2E7D32);
    bg->cornerRadius = 20;
    auto* button = obj->AddComponent<engine::Button>();
    button->targetGraphic = bg;
    // The real action is bound when the dialog wires itself; the name lets automation find the button.
    button->Bind(handler, [] {});
    // Fill finds this text by its type through CaptionOf, not by the child's name, and writes the
    // caption later.
    auto* caption = engine::GameObject::Create("Text", obj);
    caption->rect.Stretch();
    auto* text = caption->AddComponent<engine::Text>();
    text->fontSize = 48;
    text->color = engine::Color::White();
    return obj;
}

// Null for a missing button or one without a text; Fill then skips that caption.
engine::Text* CaptionOf(engine::Button* b) { return b ? b->gameObject().GetComponentInChildren<engine::Text>(true) : nullptr; }
}  // namespace

engine::GameObject* Dialogbox::BuildDefault(engine::GameObject* parent) {
    auto* root = engine::GameObject::Create("Dialogbox", parent);
    root->rect.Stretch();
    root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    auto* shade = root->AddComponent<engine::Image>();
    shade->color = {0, 0, 0, 0.6f};

    auto* panel = engine::GameObject::Create("panel", root);
    panel->rect.sizeDelta = {860, 560};
    auto* bg = panel->AddComponent<engine::Image>();
    bg->color = engine::Color::Rgb(0x263238);
    bg->cornerRadius = 32;

    auto* head = engine::GameObject::Create("title", panel);
    head->rect.sizeDelta = {780, 90};
    head->rect.anchoredPosition = {0, 210};
    auto* headText = head->AddComponent<engine::Text>();
    headText->fontSize = 56;
    headText->color = engine::Color::White();

    auto* msg = engine::GameObject::Create("message", panel);
    msg->rect.sizeDelta = {780, 240};
    msg->rect.anchoredPosition = {0, 50};
    auto* text = msg->AddComponent<engine::Text>();
    text->fontSize = 52;
    text->color = engine::Color::White();

    MakeButton("ok", panel, 200, "Dialogbox.Ok");
    MakeButton("cancel", panel, -200, "Dialogbox.Cancel");
    root->AddComponent<Dialogbox>();
    return root;
}

void Dialogbox::Awake() { wired_ = Wire(); }

bool Dialogbox::Wire() {
    auto* msgObj = gameObject().Find("message");
    auto* okObj = gameObject().Find("ok");
    auto* cancelObj = gameObject().Find("cancel");
    auto* msg = msgObj ? msgObj->GetComponent<engine::Text>() : nullptr;
    auto* okButton = okObj ? okObj->GetComponent<engine::Button>() : nullptr;
    auto* cancelButton = cancelObj ? cancelObj->GetComponent<engine::Button>() : nullptr;
    if (!msg || !okButton || !cancelButton) return false;
    messageText_ = msg;
    if (auto* t = gameObject().Find("title")) titleText_ = t->GetComponent<engine::Text>();
    btnOk = okButton;
    btnCancel = cancelButton;

    engine::Ref<Dialogbox> self(this);
    auto choose = [self](Option o) {
        if (self && self->optionSelected == Option::NONE) self->optionSelected = o;
    };
    std::string okName = okButton->HandlerName().empty() ? "Dialogbox.Ok" : okButton->HandlerName();
    std::string cancelName = cancelButton->HandlerName().empty() ? "Dialogbox.Cancel" : cancelButton->HandlerName();
    okButton->onClick.RemoveAllListeners();
    okButton->Bind(okName, [choose] { choose(Option::OK); });
    cancelButton->onClick.RemoveAllListeners();
    cancelButton->Bind(cancelName, [choose] { choose(Option::CANCEL); });
    return true;
}

void Dialogbox::Fill() {
    if (auto* t = titleText_.get()) t->text = title;
    if (auto* t = messageText_.get()) t->text = message;
    // A notice has one button: an empty cancel caption takes the cancel button away.
    if (auto* b = btnCancel.get()) b->gameObject().SetActive(!cancel.empty());
    if (auto* t = CaptionOf(btnOk.get())) t->text = ok;
    if (auto* t = CaptionOf(btnCancel.get())) t->text = cancel;
}

void Dialogbox::Show(const std::string& message, const std::string& ok, const std::string& cancel,
                     OnOptionSelected onOptionSelected, const engine::Prefab& templ) {
    // The manager runs the coroutine, so the caller needs no component of its own to keep it
    // going.
    VQXManager::Instance()->StartCoroutine(ShowAsync(message, ok, cancel, std::move(onOptionSelected), templ));
}

engine::Routine Dialogbox::ShowNoticeAsync(std::string title, std::string message, std::string ok,
                                           std::function<void()> onClosed) {
    auto shown = ShowAsync(std::move(message), std::move(ok), "", nullptr, {}, std::move(title));
    co_await shown;
    if (onClosed) onClosed();
}

engine::Routine Dialogbox::ShowAsync(std::string message, std::string ok, std::string cancel,
                                     OnOptionSelected onOptionSelected, engine::Prefab templ, std::string title) {
    engine::Prefab prefab = templ ? templ : engine::Prefab(&Dialogbox::BuildDefault);
    engine::GameObject* root = engine::Instantiate(prefab, &VQXManager::Instance()->gameObject());
    Dialogbox* created = root ? root->GetComponent<Dialogbox>() : nullptr;
    if (root && !created) created = root->AddComponent<Dialogbox>();
    if (!created || !created->wired_) {
        engine::Log::Error("Dialogbox : the template needs children \"message\", \"ok\" and \"cancel\"");
        if (root) engine::Destroy(root);
        if (onOptionSelected) onOptionSelected(Option::CANCEL);
        co_return;
    }
    engine::Ref<Dialogbox> dialog(created);
    dialog->title = std::move(title);
    dialog->message = std::move(message);
    dialog->ok = std::move(ok);
    dialog->cancel = std::move(cancel);
    dialog->Fill();

    while (dialog && dialog->optionSelected == Option::NONE) {
        co_await engine::Wait::Frame();
        if (!dialog) break;
        if (engine::Input::BackKeyDown()) {
            dialog->optionSelected = Option::CANCEL;
            break;
        }
        // A remote control or keyboard always has a button focused.
        engine::GameObject* selected = engine::EventSystem::selected.get();
        engine::GameObject* okObj = dialog->btnOk ? &dialog->btnOk->gameObject() : nullptr;
        engine::GameObject* cancelObj = dialog->btnCancel ? &dialog->btnCancel->gameObject() : nullptr;
        if (selected != okObj && selected != cancelObj) engine::EventSystem::selected = okObj;
    }
    // A dialog taken away without a choice counts as cancelled.
    Option chosen = dialog ? dialog->optionSelected : Option::CANCEL;
    if (onOptionSelected) onOptionSelected(chosen);
    co_await engine::Wait::Frame();
    if (dialog) engine::Destroy(&dialog->gameObject());
}

nlohmann::json Dialogbox::Describe() const {
    return {{"title", title}, {"message", message}, {"ok", ok}, {"cancel", cancel}, {"optionSelected", static_cast<int>(optionSelected)}};
}

}  // namespace VQX::Core
