/*
 * Turns a target string into scene objects. Resolve splits it into segments, Walk carries the
 * number of segments matched so far down from each root, and Matches decides whether one object
 * satisfies one segment. The hits are then sorted into active and inactive, and a single active
 * hit, or the first inactive one when none is active, becomes the result.
 */
#include "engine/automation/Targets.h"

#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

std::vector<std::string> Targets::Split(const std::string& target) {
    // A '/' inside a "text:" caption would be ambiguous; captions with slashes are matched whole.
    std::vector<std::string> parts;
    std::string cur;
    for (size_t i = 0; i < target.size(); ++i) {
        // Once a part begins with "text:" it takes the rest of the string, so a caption can only
        // be the last segment: "Panel/text:Yes/No" gives "Panel" and "text:Yes/No".
        if (target[i] == '/' && cur.rfind("text:", 0) != 0) {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += target[i];
        }
    }
    parts.push_back(cur);
    return parts;
}

std::string Targets::CaptionOf(const GameObject* obj) {
    if (auto* t = obj->GetComponent<Text>()) return t->PlainText();
    std::vector<Text*> texts;
    obj->GetComponentsInChildren(texts);
    return texts.empty() ? std::string() : texts.front()->PlainText();
}

bool Targets::Matches(const GameObject* obj, const std::string& seg) {
    if (obj->destroying()) return false;
    if (seg.rfind("text:", 0) == 0) {
        std::string caption = seg.substr(5);
        if (auto* t = obj->GetComponent<Text>()) {
            // A label inside a control stands for the control; the control matches instead.
            if (t->PlainText() == caption) return !obj->GetComponentInParent<Selectable>();
            return false;
        }
        if (obj->GetComponent<Selectable>()) {
            std::vector<Text*> texts;
            obj->GetComponentsInChildren(texts);
            // The label must belong to this very control. With one control nested in another, the
            // inner label names the inner control and not the outer one.
            for (auto* t : texts)
                if (t->PlainText() == caption && t->gameObject().GetComponentInParent<Selectable>() == obj->GetComponent<Selectable>())
                    return true;
        }
        return false;
    }
    if (obj->name == seg) return true;
    // The emptiness test matters for a target such as "A/", whose last segment is empty: without
    // it, a control lacking a handler would match.
    for (auto& c : obj->components())
        if (auto* s = dynamic_cast<Selectable*>(c.get()); s && !s->HandlerName().empty() && s->HandlerName() == seg) return true;
    return false;
}

namespace {
void Walk(GameObject* o, const std::vector<std::string>& segs, size_t matched, std::vector<GameObject*>& out) {
    if (o->destroying()) return;
    size_t m = matched;
    bool last = false;
    if (m < segs.size() && Targets::Matches(o, segs[m])) {
        ++m;
        last = m == segs.size();
    }
    if (last) out.push_back(o);
    // Keep looking below for deeper matches of the last segment too, using the progress before it.
    for (auto& ch : o->children()) {
        // After a full match the children get the earlier count back, so with "A/B" and A > B > B
        // both Bs are collected; passing the full count would leave them no segment to test.
        Walk(ch.get(), segs, m == segs.size() ? matched : m, out);
    }
}
}  // namespace

Targets::Result Targets::Resolve(const std::string& target) {
    Result r;
    if (target.empty()) {
        r.error = "empty target";
        return r;
    }
    auto segs = Split(target);
    std::vector<GameObject*> all;
    for (auto& root : World::Get().roots()) Walk(root.get(), segs, 0, all);
    for (auto* o : all) {
        // A control found through its label and through its own name counts once.
        bool dup = false;
        for (auto* a : r.active) dup |= a == o;
        for (auto* a : r.inactive) dup |= a == o;
        if (dup) continue;
        (o->activeInHierarchy() ? r.active : r.inactive).push_back(o);
    }
    if (r.active.size() == 1) {
        r.object = r.active.front();
    } else if (r.active.size() > 1) {
        r.error = "ambiguous target '" + target + "': " + std::to_string(r.active.size()) + " active matches:";
        for (auto* o : r.active) r.error += " " + o->Path() + ";";
        r.error.pop_back();
    } else if (!r.inactive.empty()) {
        r.object = r.inactive.front();
        // Object and error are both set here, so a caller that needs an active object must test
        // the error, not just the object.
        r.error = "target '" + target + "' is not active: " + r.inactive.front()->Path();
    } else {
        r.error = "no object matches target '" + target + "'";
    }
    return r;
}

}  // namespace engine
