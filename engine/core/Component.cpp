/*
 * Forwards a component's work to its object, the World or the Scheduler, passing itself as the
 * owner so that the Scheduler can tell which routines and timed calls belong to it.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

RectTransform& Component::rect() const { return gameObject_->rect; }
const std::string& Component::name() const { return gameObject_->name; }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    // The flag changes before the World is told, so code run from there sees the new value. Under
    // an inactive object only the flag changes.
    enabled_ = on;
    if (!gameObject_->activeInHierarchy()) return;
    if (on)
        World::Get().ActivateComponent(this);
    else
        World::Get().DeactivateComponent(this);
}

Coroutine Component::StartCoroutine(Routine routine) { return Scheduler::Get().Start(this, std::move(routine)); }
void Component::StopCoroutine(Coroutine handle) { Scheduler::Get().Stop(this, handle); }
void Component::StopAllCoroutines() { Scheduler::Get().StopAll(this); }

void Component::Invoke(const std::string& key, double seconds, std::function<void()> fn) {
    // The -1 stands where InvokeRepeating passes its interval and marks a call without repetition.
    Scheduler::Get().AddInvoke(this, key, seconds, -1, std::move(fn));
}
void Component::InvokeRepeating(const std::string& key, double first, double every, std::function<void()> fn) {
    Scheduler::Get().AddInvoke(this, key, first, every, std::move(fn));
}
void Component::CancelInvoke(const std::string& key) { Scheduler::Get().CancelInvoke(this, &key); }
// A null key selects all of this component's scheduled calls instead of those under one key.
void Component::CancelInvoke() { Scheduler::Get().CancelInvoke(this, nullptr); }
bool Component::IsInvoking(const std::string& key) const { return Scheduler::Get().IsInvoking(this, key); }

}  // namespace engine
