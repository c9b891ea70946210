/*
 * Answers automation questions about the live object hierarchy and reads or writes stored
 * preferences. An object target goes through Targets::Resolve, and the result is turned into JSON
 * by Find or, for a whole subtree, by Tree; State instead searches the roots for a component class
 * name, and Texts follows the event system's draw order. Bad arguments leave as a DriverError,
 * while a finished result is passed through Answer, so a handler can stop at a check without
 * building a partial reply.
 */
#include <cmath>

#include "engine/automation/Driver.h"
#include "engine/automation/Targets.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/world/WorldObjects.h"

namespace engine {

using json = nlohmann::json;

namespace {
std::string NeedTarget(const json& req) {
    if (!req.contains("target") || !req["target"].is_string()) throw DriverError("missing argument 'target'");
    return req["target"].get<std::string>();
}

// Shown to a person: active, enabled, not faded out by a group.
bool Visible(const GameObject* o, const Graphic* g) {
    if (!o->activeInHierarchy() || !g->enabled() || g->color.a <= 0) return false;
    // One group at zero anywhere from the object itself up to its root hides it. Alphas are tested
    // one by one, not multiplied, so nested groups at 0.1 and 0.1 still count as visible.
    for (const GameObject* p = o; p; p = p->parent())
        if (auto* cg = p->GetComponent<CanvasGroup>(); cg && cg->alpha <= 0) return false;
    return true;
}

// Recurses in child order and skips inactive or dying children with everything below them. The
// node passed in is not tested, so the caller must filter it: Tree does so for the world's roots,
// and Resolve does for a named root.
json TreeOf(const GameObject* o) {
    json node{{"name", o->name}};
    json comps = json::array();
    for (auto& c : o->components()) comps.push_back(c->TypeName());
    node["components"] = comps;
    if (auto* t = o->GetComponent<Text>()) node["text"] = t->PlainText();
    if (auto* s = o->GetComponent<Selectable>(); s && !s->HandlerName().empty()) node["handler"] = s->HandlerName();
    json kids = json::array();
    for (auto& ch : o->children())
        if (ch->activeSelf() && !ch->destroying()) kids.push_back(TreeOf(ch.get()));
    if (!kids.empty()) node["children"] = kids;
    return node;
}

// Adds matches parent first, then children in order, inactive objects included, so State has
// something to fall back on. The name must equal what TypeName returns; a base class name does not
// find a derived component that declares its own.
void ComponentsByType(GameObject* o, const std::string& type, std::vector<Component*>& out) {
    for (auto& c : o->components())
        if (c->TypeName() == type) out.push_back(c.get());
    for (auto& ch : o->children()) ComponentsByType(ch.get(), type, out);
}
}  // namespace

json Driver::Find(const json& req) {
    std::string target = NeedTarget(req);
    auto r = Targets::Resolve(target);
    // A target with only inactive matches still has an object here, despite its error text, so it
    // is reported as found with active false.
    if (!r.object) return Answer({{"found", false}, {"error", r.error}});
    if (r.active.size() > 1) throw DriverError(r.error);
    GameObject* o = r.object;
    json out{{"found", true}, {"path", o->Path()}, {"active", o->activeInHierarchy()}};
    auto* sel = o->GetComponent<Selectable>();
    out["interactable"] = sel ? sel->IsInteractable() : false;
    out["text"] = Targets::CaptionOf(o);
    std::string sprite;
    // Both stay JSON null when the object has nothing to supply them; fill comes from an Image
    // alone. Image is tried first, then SpriteRenderer, then Text.
    json color = nullptr, fill = nullptr;
    if (auto* img = o->GetComponent<Image>()) {
        sprite = img->sprite;
        color = {img->color.r, img->color.g, img->color.b, img->color.a};
        fill = img->fillAmount;
    } else if (auto* sr = o->GetComponent<SpriteRenderer>()) {
        sprite = sr->sprite;
        color = {sr->color.r, sr->color.g, sr->color.b, sr->color.a};
    } else if (auto* t = o->GetComponent<Text>()) {
        color = {t->color.r, t->color.g, t->color.b, t->color.a};
    }
    out["sprite"] = sprite;
    out["color"] = color;
    out["fill"] = fill;
    out["scale"] = {o->rect.localScale.x, o->rect.localScale.y};
    Vector2 c;
    if (EventSystem::CenterOf(o, c))
        out["position"] = {c.x, c.y};
    else
        out["position"] = nullptr;
    if (!Layout::IsUi(o)) out["worldPosition"] = {o->rect.localPosition.x, o->rect.localPosition.y};
    return Answer(out);
}

json Driver::Texts() {
    json texts = json::array();
    for (GameObject* o : EventSystem::DrawOrder()) {
        auto* t = o->GetComponent<Text>();
        if (!t || !Visible(o, t)) continue;
        std::string s = t->PlainText();
        if (!s.empty()) texts.push_back(s);
    }
    return Answer({{"texts", texts}});
}

json Driver::Tree(const json& req) {
    json roots = json::array();
    if (req.contains("root")) {
        if (!req["root"].is_string()) throw DriverError("'root' must be a target");
        auto r = Targets::Resolve(req["root"].get<std::string>());
        // Resolve also sets an error for a root that is merely inactive, so this check rejects
        // more than a null object, and it must come before the dereference below.
        if (!r.error.empty()) throw DriverError(r.error);
        roots.push_back(TreeOf(r.object));
    } else {
        for (auto& o : World::Get().roots())
            if (o->activeSelf() && !o->destroying()) roots.push_back(TreeOf(o.get()));
    }
    return Answer({{"tree", roots}});
}

json Driver::State(const json& req) {
    std::string type = NeedTarget(req);
    std::vector<Component*> all;
    for (auto& o : World::Get().roots()) ComponentsByType(o.get(), type, all);
    if (all.empty()) throw DriverError("no live component of class '" + type + "'");
    // The live instance: the first enabled one in an active object, else the first at all.
    Component* pick = all.front();
    for (auto* c : all)
        if (c->isActiveAndEnabled()) {
            pick = c;
            break;
        }
    return Answer({{"state", pick->Describe()}, {"path", pick->gameObject().Path()}});
}

json Driver::Prefs(const std::string& cmd, const json& req) {
    if (!req.contains("key") || !req["key"].is_string()) throw DriverError("missing argument 'key'");
    std::string key = req["key"].get<std::string>();
    if (cmd == "prefs.get") {
        // The stored type picks the getter. A key without a type is an ordinary answer with null
        // type and value, not an error.
        auto type = PlayerPrefs::TypeOf(key);
        if (!type) return Answer({{"type", nullptr}, {"value", nullptr}});
        json v;
        if (*type == "int") v = PlayerPrefs::GetInt(key);
        else if (*type == "float") v = PlayerPrefs::GetFloat(key);
        else v = PlayerPrefs::GetString(key);
        return Answer({{"type", *type}, {"value", v}});
    }
    if (cmd == "prefs.set") {
        if (!req.contains("type") || !req["type"].is_string()) throw DriverError("missing argument 'type' (int, float or string)");
        std::string type = req["type"].get<std::string>();
        if (!req.contains("value")) throw DriverError("missing argument 'value'");
        const json& v = req["value"];
        if (type == "int") {
            if (!v.is_number_integer()) throw DriverError("'value' must be an integer");
            // Read wide first so the range test sees the real number: 2147483648 is refused here,
            // where a direct cast would turn it into -2147483648.
            long long x = v.get<long long>();
            if (x < INT32_MIN || x > INT32_MAX) throw DriverError("'value' does not fit a 32-bit integer");
            PlayerPrefs::SetInt(key, static_cast<int32_t>(x));
        } else if (type == "float") {
            if (!v.is_number()) throw DriverError("'value' must be a number");
            PlayerPrefs::SetFloat(key, v.get<float>());
        } else if (type == "string") {
            if (!v.is_string()) throw DriverError("'value' must be a string");
            PlayerPrefs::SetString(key, v.get<std::string>());
        } else {
            throw DriverError("'type' must be int, float or string");
        }
        // Reached only after the checks passed and a setter ran; a refusal above throws first and
        // leaves the stored value as it was.
        PlayerPrefs::Save();
        return Answer({});
    }
    if (cmd == "prefs.delete") {
        PlayerPrefs::DeleteKey(key);
        PlayerPrefs::Save();
        return Answer({});
    }
    throw DriverError("unknown command '" + cmd + "'");
}

}  // namespace engine
