#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

namespace engine {

class GameObject : public Object {
public:
    // Creates an object under `parent`, or as a root of the active scene.
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
    ~GameObject() override;

    std::string name;
    RectTransform rect;
    int layer = 0;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);

    GameObject* parent() const { return parent_; }
    void SetParent(GameObject* newParent);
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    // An index out of range throws std::out_of_range; a negative one turns into a huge size_t and
    // throws too.
    GameObject* GetChild(int i) const { return children_.at(static_cast<size_t>(i)).get(); }
    GameObject* Find(const std::string& childName) const;  // first descendant with that name
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        // A class that keeps the base's empty Update and LateUpdate never needs a frame of its own.
        raw->hasUpdate_ = !std::is_same_v<decltype(&T::Update), void (Component::*)()> ||
                          !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroying_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
        for (auto& ch : children_) ch->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        std::vector<T*> all;
        GetComponentsInChildren(all, includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool persistent() const;   // marked to survive scene loads (itself or its root)
    bool destroying() const { return destroying_; }
    std::string Path() const;  // names from the root, joined by '/'

private:
    friend class World;
    friend class Component;
    friend void DontDestroyOnLoad(GameObject* obj);
    void Attach(std::unique_ptr<Component> c);
    void PropagateActive(bool nowActive);
    static std::vector<std::unique_ptr<GameObject>>* SiblingsOf(GameObject* parent);

    GameObject* parent_ = nullptr;
    // The position in this vector is the sibling index.
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    // Set as soon as destruction is queued, while the object is still in memory.
    bool destroying_ = false;
    // Read on the root of a tree; on a child it has no effect.
    bool dontDestroyOnLoad_ = false;
};

// A template ("prefab"): builds an object tree under a parent and returns its root.
using Prefab = std::function<GameObject*(GameObject* parent)>;

GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
void Destroy(GameObject* obj);
void Destroy(Component* c);
void DontDestroyOnLoad(GameObject* obj);

// Defined here because the body needs the complete GameObject type.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
