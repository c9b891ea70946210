#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
struct RectTransform;
class DrawnState;

// Declares the class name that automation, logs and handler names use.
#define PARLOR_COMPONENT(Name)                                  \
public:                                                         \
    static constexpr const char* kTypeName = #Name;             \
    const char* TypeName() const override { return kTypeName; } \
                                                                \
private:

class Component : public Object {
public:
    ~Component() override;

    virtual const char* TypeName() const { return "Component"; }
    // The component's own description of its state, for automation and tests.
    virtual nlohmann::json Describe() const { return nlohmann::json::object(); }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Adds the fields a renderer reads from this component; the window draws again
    // only when the digest of the whole tree changes.
    virtual void AddDrawnState(DrawnState&) const {}
    // Whether the frame loop must run every frame for this component: true when its
    // class has its own Update or LateUpdate. Components that only animate for a
    // while (animators, particles) say so only while they run.
    virtual bool WantsUpdate() const { return hasUpdate_; }

    GameObject& gameObject() const { return *gameObject_; }
    RectTransform& rect() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Routines run on this component and stop when it is disabled or destroyed.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine handle);
    void StopAllCoroutines();

    // Scheduled calls by key; they run while the component lives.
    void Invoke(const std::string& key, double seconds, std::function<void()> fn);
    void InvokeRepeating(const std::string& key, double first, double every, std::function<void()> fn);
    void CancelInvoke(const std::string& key);
    void CancelInvoke();
    bool IsInvoking(const std::string& key) const;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and OnDisable not yet
    bool destroying_ = false;
    bool doomed_ = false;  // its object is queued for destruction: it will not start
    bool hasUpdate_ = true;  // set by AddComponent from the class's own Update / LateUpdate
    std::uint64_t order_ = 0;
};

}  // namespace engine
