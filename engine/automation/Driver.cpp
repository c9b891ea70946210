#include "engine/automation/Driver.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/AsyncWork.h"
#include "engine/automation/Hooks.h"
#include "engine/automation/Targets.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"

namespace engine {

using json = nlohmann::json;

namespace {
constexpr int kMaxFrames = 60 * 60 * 24;  // one game day per request keeps a typo from hanging the app

const json& Need(const json& req, const char* key) {
    if (!req.contains(key)) throw DriverError(std::string("missing argument '") + key + "'");
    return req.at(key);
}
std::string NeedString(const json& req, const char* key) {
    const json& v = Need(req, key);
    if (!v.is_string()) throw DriverError(std::string("argument '") + key + "' must be a string");
    return v.get<std::string>();
}
double NeedNumber(const json& req, const char* key) {
    const json& v = Need(req, key);
    if (!v.is_number()) throw DriverError(std::string("argument '") + key + "' must be a number");
    return v.get<double>();
}
}  // namespace

// Both callbacks hold this driver's address, so the destructor has to remove them. The event sink
// is a single slot, which means a second driver takes it over from the first.
Driver::Driver() {
    logSub_ = Log::Subscribe([this](const LogLine& l) { logs_.push_back({Log::LevelName(l.level), l.text}); });
    AutomationHooks::eventSink = [this](const std::string& name, const json& params) {
        events_.push_back({{"name", name}, {"params", params}});
    };
}

Driver::~Driver() {
    Log::Unsubscribe(logSub_);
    AutomationHooks::eventSink = nullptr;
}

// The body may be null, as from Answer({}); indexing a null json value turns it into an object.
json Driver::Answer(json body) const {
    body["ok"] = true;
    return body;
}

std::string Driver::HandleLine(const std::string& line) {
    // The last argument turns parse exceptions off, so bad input yields a discarded value to test
    // for. Its reply carries no id, because none could be read.
    json req = json::parse(line, nullptr, false);
    if (req.is_discarded()) return json{{"ok", false}, {"error", "bad JSON: the request line is not valid JSON"}}.dump();
    return Handle(req).dump();
}

json Driver::Handle(const json& req) {
    json out;
    try {
        if (!req.is_object()) throw DriverError("a request must be a JSON object");
        if (!req.contains("cmd") || !req["cmd"].is_string()) throw DriverError("missing 'cmd'");
        out = Dispatch(req["cmd"].get<std::string>(), req);
    } catch (const DriverError& e) {
        out = {{"ok", false}, {"error", e.what()}};
    } catch (const std::exception& e) {
        out = {{"ok", false}, {"error", std::string("internal error: ") + e.what()}};
    }
    // The id is copied back on failure too, so a caller can match each reply to its request.
    if (req.is_object() && req.contains("id")) out["id"] = req["id"];
    return out;
}

json Driver::Do(const std::string& cmd, json args) {
    // Null or any other non-object becomes an empty object, since the command key cannot be set
    // on, say, a string or an array.
    if (!args.is_object()) args = json::object();
    args["cmd"] = cmd;
    return Handle(args);
}

void Driver::Step(int frames) {
    // Quitting in the middle ends the loop early, so fewer frames than asked may run.
    for (int i = 0; i < frames && !quit_; ++i) {
        Engine::Step(Engine::kFixedStep);
        // Game time runs far ahead of the network; give an answer in flight real time to arrive.
        if (AsyncWork::Pending() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Rounds to whole frames of 1/60 second: 2.5 seconds run 150 frames, and 0.005 seconds run none.
void Driver::Advance(double seconds) { Step(static_cast<int>(std::lround(seconds / Engine::kFixedStep))); }

json Driver::Dispatch(const std::string& cmd, const json& req) {
    auto frameAnswer = [&] { return Answer({{"frame", Time::frameCount}, {"time", Time::time}}); };
    if (cmd == "step") {
        int frames = req.contains("frames") ? static_cast<int>(NeedNumber(req, "frames")) : 1;
        if (frames < 0 || frames > kMaxFrames) throw DriverError("'frames' must be between 0 and " + std::to_string(kMaxFrames));
        Step(frames);
        return frameAnswer();
    }
    if (cmd == "advance") {
        double s = NeedNumber(req, "seconds");
        if (!(s >= 0) || s * 60 > kMaxFrames) throw DriverError("'seconds' must be between 0 and 86400");
        Advance(s);
        return frameAnswer();
    }
    if (cmd == "wait") return Wait(req);
    if (cmd == "tap") return Tap(req);
    if (cmd == "back") {
        Input::QueueBack();
        Step(1);
        return Answer({});
    }
    if (cmd == "key") {
        if (!req.contains("key") || !req["key"].is_string()) throw DriverError("missing 'key'");
        bool ctrl = req.contains("ctrl") && req["ctrl"].is_boolean() && req["ctrl"].get<bool>();
        if (!Input::PressKey(req["key"].get<std::string>(), ctrl)) throw DriverError("no key named '" + req["key"].get<std::string>() + "'");
        Step(1);
        return Answer({});
    }
    if (cmd == "type") return Type(req);
    if (cmd == "select") return Select(req);
    if (cmd == "scene") return Answer({{"scene", SceneManager::ActiveSceneName()}});
    if (cmd == "screens") return Screens();
    if (cmd == "dialog") {
        if (!AutomationHooks::dialog) throw DriverError("no dialog box: the shell is not loaded");
        return Answer(AutomationHooks::dialog());
    }
    if (cmd == "find") return Find(req);
    if (cmd == "texts") return Texts();
    if (cmd == "contrast") return Contrast();
    if (cmd == "tree") return Tree(req);
    if (cmd == "state") return State(req);
    if (cmd.rfind("prefs.", 0) == 0) return Prefs(cmd, req);
    if (cmd == "clock.set") {
        auto when = DateTime::ParseIso(NeedString(req, "now"));
        if (!when) throw DriverError("'now' must be an ISO local date-time like 2026-12-22T10:00:00");
        Clock::SetNow(*when);
        return Answer({{"now", Clock::Now().ToIso()}});
    }
    if (cmd == "clock.advance") {
        Clock::Advance(TimeSpan::FromSeconds(NeedNumber(req, "seconds")));
        return Answer({{"now", Clock::Now().ToIso()}});
    }
    if (cmd == "net") {
        const json& v = Need(req, "reachable");
        if (!v.is_boolean()) throw DriverError("'reachable' must be true or false");
        bool on = v.get<bool>();
        Application::internetReachability = on ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
        if (AutomationHooks::netChanged) AutomationHooks::netChanged(on);
        return Answer({{"reachable", on}});
    }
    if (cmd == "app.pause") {
        const json& v = Need(req, "paused");
        if (!v.is_boolean()) throw DriverError("'paused' must be true or false");
        Application::SetPaused(v.get<bool>());
        return Answer({{"paused", Application::isPaused}});
    }
    if (cmd == "ads") {
        if (!AutomationHooks::ads) throw DriverError("no ad network: the ads framework is not running");
        for (const char* k : {"fill", "reward"})
            if (req.contains(k) && !req[k].is_boolean()) throw DriverError(std::string("'") + k + "' must be true or false");
        if (req.contains("seconds") && (!req["seconds"].is_number() || req["seconds"].get<double>() < 0))
            throw DriverError("'seconds' must be a number of seconds");
        json args = json::object();
        for (const char* k : {"fill", "reward", "seconds"})
            if (req.contains(k)) args[k] = req[k];
        return Answer(AutomationHooks::ads(args));
    }
    if (cmd == "random.queue") {
        const json& v = Need(req, "ints");
        if (!v.is_array()) throw DriverError("'ints' must be an array of integers");
        std::vector<int> ints;
        for (auto& x : v) {
            if (!x.is_number_integer()) throw DriverError("'ints' must be an array of integers");
            ints.push_back(x.get<int>());
        }
        Random::QueueInts(ints);
        return Answer({{"queued", Random::QueuedCount()}});
    }
    if (cmd == "log.take") {
        json lines = json::array();
        for (auto& l : logs_) lines.push_back({{"level", l.level}, {"text", l.text}});
        logs_.clear();
        return Answer({{"lines", lines}});
    }
    if (cmd == "events.take") {
        json ev = json::array();
        for (auto& e : events_) ev.push_back(e);
        events_.clear();
        return Answer({{"events", ev}});
    }
    if (cmd == "sounds.take") return Answer({{"sounds", SoundRecorder::Take()}});
    if (cmd == "screenshot") {
        std::string path = NeedString(req, "path");
        if (!RenderBackend::current) throw DriverError("no renderer: this build has no drawing backend");
        std::string error;
        RenderBackend::current->Render();
        if (!RenderBackend::current->SaveScreenshot(path, error)) throw DriverError("screenshot failed: " + error);
        return Answer({{"path", path}});
    }
    if (cmd == "quit") {
        Application::RunQuitHandlers();
        PlayerPrefs::Save();
        quit_ = true;
        return Answer({});
    }
    throw DriverError("unknown command '" + cmd + "'");
}

json Driver::Screens() {
    if (!AutomationHooks::screens) throw DriverError("no screen managers: the shell is not loaded");
    json m = json::object();
    for (auto& [k, v] : AutomationHooks::screens()) m[k] = v;
    return Answer({{"screens", m}});
}

json Driver::Wait(const json& req) {
    const json& cond = Need(req, "for");
    if (!cond.is_object() || cond.size() != 1) throw DriverError("'for' must be an object with one condition");
    double timeout = req.contains("timeout") ? NeedNumber(req, "timeout") : 10.0;
    if (!(timeout >= 0) || timeout > 86400) throw DriverError("'timeout' must be between 0 and 86400 seconds");
    auto [kind, value] = *cond.items().begin();
    std::function<bool()> check;
    if (kind == "screen") {
        if (!value.is_string()) throw DriverError("'screen' must be a name");
        if (!AutomationHooks::screens) throw DriverError("no screen managers: the shell is not loaded");
        std::string want = value.get<std::string>();
        check = [want] {
            auto colon = want.find(':');
            for (auto& [mgr, cur] : AutomationHooks::screens()) {
                if (colon == std::string::npos ? cur == want : (mgr == want.substr(0, colon) && cur == want.substr(colon + 1))) return true;
            }
            return false;
        };
    } else if (kind == "dialog") {
        if (!value.is_boolean()) throw DriverError("'dialog' must be true or false");
        if (!AutomationHooks::dialog) throw DriverError("no dialog box: the shell is not loaded");
        bool want = value.get<bool>();
        check = [want] { return AutomationHooks::dialog().value("shown", false) == want; };
    } else if (kind == "text") {
        if (!value.is_string()) throw DriverError("'text' must be a string");
        std::string want = value.get<std::string>();
        check = [this, want] {
            // Held in a local: a range-for over a member of a temporary reads a destroyed object.
            const nlohmann::json shown = Texts();
            for (auto& t : shown["texts"])
                if (t.get<std::string>().find(want) != std::string::npos) return true;
            return false;
        };
    } else if (kind == "log") {
        if (!value.is_string()) throw DriverError("'log' must be a string");
        std::string want = value.get<std::string>();
        check = [this, want] {
            for (auto& l : logs_)
                if (l.text.find(want) != std::string::npos) return true;
            return false;
        };
    } else if (kind == "scene") {
        if (!value.is_string()) throw DriverError("'scene' must be a name");
        std::string want = value.get<std::string>();
        check = [want] { return SceneManager::ActiveSceneName() == want; };
    } else if (kind == "event") {
        if (!value.is_string()) throw DriverError("'event' must be a name");
        std::string want = value.get<std::string>();
        check = [this, want] {
            for (auto& e : events_)
                if (e["name"] == want) return true;
            return false;
        };
    } else {
        throw DriverError("unknown wait condition '" + kind + "'");
    }
    int frames = 0;
    int limit = static_cast<int>(std::lround(timeout / Engine::kFixedStep));
    while (!check()) {
        if (frames >= limit || quit_)
            throw DriverError("timed out after " + std::to_string(timeout) + " s waiting for " + cond.dump());
        Step(1);
        ++frames;
    }
    return Answer({{"waited", frames * Engine::kFixedStep}});
}

// Goes through a ray test at the target's centre and refuses a target that something else covers,
// instead of calling its handler directly.
json Driver::Tap(const json& req) {
    std::string target = NeedString(req, "target");
    auto r = Targets::Resolve(target);
    if (!r.error.empty()) throw DriverError(r.error);
    GameObject* obj = r.object;
    if (auto* s = obj->GetComponent<Selectable>(); s && !s->IsInteractable())
        throw DriverError("target '" + target + "' is not interactable: " + obj->Path());
    Vector2 p;
    if (!EventSystem::CenterOf(obj, p)) throw DriverError("target '" + target + "' has no place on screen to tap");
    auto hit = EventSystem::Raycast(p);
    // The handler counts first, since it is what acts on the tap; without one, the object that was
    // hit is judged.
    GameObject* takes = hit.handler ? hit.handler : hit.target;
    // The tap reaches the target when what takes it is the target, inside it, or the control the target belongs to.
    bool ok = false;
    // Climbs from the receiver towards the root, so a hit on a child of the target is accepted.
    // With nothing hit the loop does not run and ok stays false.
    for (GameObject* g = takes; g && !ok; g = g->parent()) ok = g == obj;
    // Covers a target inside a control, such as the text on a button: the button takes the tap,
    // and it is also the text's handler.
    if (!ok && hit.handler) ok = hit.handler == EventSystem::HandlerOf(obj);
    if (!ok)
        throw DriverError("target '" + target + "' is covered by " + (hit.target ? hit.target->Path() : std::string("nothing that takes taps")));
    Input::QueuePointer({PointerEvent::Kind::Down, p, 0});
    Input::QueuePointer({PointerEvent::Kind::Up, p, 0});
    // Path and handler name are read before the frame runs, since the tap may change or destroy
    // the objects.
    std::string hitPath = hit.target->Path();
    std::string handler;
    if (hit.handler)
        if (auto* s = hit.handler->GetComponent<Selectable>()) handler = s->HandlerName();
    Step(1);
    return Answer({{"hit", hitPath}, {"handler", handler}, {"world", hit.world}});
}

json Driver::Type(const json& req) {
    std::string target = NeedString(req, "target");
    std::string text = NeedString(req, "text");
    auto r = Targets::Resolve(target);
    if (!r.error.empty()) throw DriverError(r.error);
    auto* field = r.object->GetComponent<InputField>();
    if (!field) throw DriverError("target '" + target + "' is not a text field: " + r.object->Path());
    if (!field->IsInteractable()) throw DriverError("target '" + target + "' is not interactable");
    EventSystem::selected = Ref<GameObject>(r.object);
    field->ActivateInputField();
    // Typed one character (code point) at a time, each in its own frame, then the edit ends.
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The leading byte gives the length. For é, bytes C3 A9, the length is 2 and the mask 0x1F
        // leaves 3; shifting that by six and adding the low six bits of A9 gives 0xE9.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        char32_t cp = c < 0x80 ? c : (c & (0x3F >> (len - 1)));
        // The bound on the text's size keeps a character cut off at the end from being read past
        // it.
        for (int k = 1; k < len && i + static_cast<size_t>(k) < text.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        i += static_cast<size_t>(len);
        Input::QueueChar(cp);
        Step(1);
    }
    // The field can lose focus while the typed frames run, so the edit is ended here just when it
    // is still open.
    if (field->isFocused()) field->EndEdit();
    Step(1);
    return Answer({{"text", field->text()}});
}

// Sets the value directly rather than opening the list and tapping. The match is exact, and of
// equal options the first wins.
json Driver::Select(const json& req) {
    std::string target = NeedString(req, "target");
    std::string option = NeedString(req, "option");
    auto r = Targets::Resolve(target);
    if (!r.error.empty()) throw DriverError(r.error);
    auto* dd = r.object->GetComponent<Dropdown>();
    if (!dd) throw DriverError("target '" + target + "' is not a drop-down: " + r.object->Path());
    if (!dd->IsInteractable()) throw DriverError("target '" + target + "' is not interactable");
    for (size_t i = 0; i < dd->options.size(); ++i) {
        if (dd->options[i] != option) continue;
        dd->SetValue(static_cast<int>(i));
        dd->Hide();
        Step(1);
        return Answer({{"value", static_cast<int>(i)}});
    }
    std::string list;
    for (auto& o : dd->options) list += (list.empty() ? "" : ", ") + o;
    throw DriverError("drop-down '" + target + "' has no option '" + option + "' (options: " + list + ")");
}

}  // namespace engine
