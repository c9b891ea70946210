#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"

namespace engine {

namespace {
// Counts code points so the limit is in characters, not bytes.
size_t Utf8Length(const std::string& s) {
    // UTF-8 continuation bytes look like 10xxxxxx, so counting the other bytes counts characters.
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
// U+00E9 takes the two-byte branch and becomes 0xC3 0xA9.
void AppendUtf8(std::string& s, char32_t c) {
    if (c < 0x80) s += static_cast<char>(c);
    else if (c < 0x800) { s += static_cast<char>(0xC0 | (c >> 6)); s += static_cast<char>(0x80 | (c & 0x3F)); }
    else if (c < 0x10000) { s += static_cast<char>(0xE0 | (c >> 12)); s += static_cast<char>(0x80 | ((c >> 6) & 0x3F)); s += static_cast<char>(0x80 | (c & 0x3F)); }
    else { s += static_cast<char>(0xF0 | (c >> 18)); s += static_cast<char>(0x80 | ((c >> 12) & 0x3F)); s += static_cast<char>(0x80 | ((c >> 6) & 0x3F)); s += static_cast<char>(0x80 | (c & 0x3F)); }
}
}  // namespace

void InputField::SetText(const std::string& t, bool notify) {
    std::string v = t;
    if (characterLimit > 0) {
        // Trim whole characters past the limit.
        size_t chars = 0, i = 0;
        // With a limit of 2, "aéb" stops at byte 3, where the third character starts, so both
        // bytes of é are kept. Shorter text runs to the end and is unchanged.
        for (; i < v.size(); ++i) {
            if ((static_cast<unsigned char>(v[i]) & 0xC0) != 0x80) {
                if (chars == static_cast<size_t>(characterLimit)) break;
                ++chars;
            }
        }
        v.resize(i);
    }
    // Compared after trimming, so a text that differs only past the limit raises no event.
    if (v == text_) return;
    text_ = v;
    Refresh();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::TypeChar(char32_t c) {
    if (!IsInteractable()) return;
    if (c == '\b') {
        if (text_.empty()) return;
        // Edited as a copy, because SetText compares against text_ and would see no change if
        // text_ itself were shortened.
        std::string v = text_;
        while (!v.empty() && (static_cast<unsigned char>(v.back()) & 0xC0) == 0x80) v.pop_back();
        if (!v.empty()) v.pop_back();
        SetText(v);
        return;
    }
    if (c == '\n' || c == '\r') {
        EndEdit();
        return;
    }
    if (characterLimit > 0 && Utf8Length(text_) >= static_cast<size_t>(characterLimit)) return;
    std::string v = text_;
    AppendUtf8(v, c);
    SetText(v);
}

void InputField::EndEdit() {
    SetFocused(false);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick() {
    if (IsInteractable()) SetFocused(true);
}

void InputField::SetFocused(bool on) {
    focused_ = on;
    if (textComponent) textComponent->caret = on;
}

void InputField::Update() {
    if (characterLimit <= 0 || counter_) return;
    GameObject* o = GameObject::Create("limit", &gameObject());
    o->rect.anchorMin = {1, 0};
    o->rect.anchorMax = {1, 1};
    o->rect.pivot = {1, 0.5f};
    o->rect.sizeDelta = {130, 0};
    o->rect.anchoredPosition = {-14, 0};
    auto* t = o->AddComponent<Text>();
    t->fontSize = textComponent ? std::clamp(textComponent->fontSize * 2 / 3, 24, 34) : 30;
    Color c = textComponent ? textComponent->color : Color::Rgb(0x222222);
    c.a *= 0.75f;
    t->color = c;
    t->alignment = Text::Align::MiddleRight;
    t->wrap = false;
    counter_ = Ref<Text>(t);
    Refresh();
}

std::string InputField::HandlerName() const {
    std::string n = onEndEdit.HandlerName();
    return n.empty() ? onValueChanged.HandlerName() : n;
}

void InputField::Refresh() {
    if (textComponent) textComponent->text = text_;
    if (placeholder) placeholder->gameObject().SetActive(text_.empty());
    if (counter_) counter_->text = std::to_string(Utf8Length(text_)) + "/" + std::to_string(characterLimit);
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    p.x = Clamp01(p.x);
    p.y = Clamp01(p.y);
    if (p == normalized_) return;
    normalized_ = p;
    // Content moves inside the viewport: at y = 1 its top is at the viewport's top.
    if (GameObject* c = content.get()) {
        GameObject* vp = viewport ? viewport.get() : &gameObject();
        Rect cr = Layout::LocalLayoutRect(c), vr = Layout::LocalLayoutRect(vp);
        // Content 500 high in a viewport 300 high overflows by 200: y = 1 gives offset 0, y = 0.25
        // gives 150 and y = 0 gives 200. Content that fits has no overflow and stays at 0.
        float overflowY = std::max(0.f, cr.h - vr.h);
        float overflowX = std::max(0.f, cr.w - vr.w);
        if (vertical) c->rect.anchoredPosition.y = (1 - p.y) * overflowY;
        if (horizontal) c->rect.anchoredPosition.x = -p.x * overflowX;
    }
    onValueChanged.Invoke(normalized_);
}

}  // namespace engine
