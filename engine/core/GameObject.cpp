/*
 * Builds and rearranges the tree of objects and decides when a change in it must reach the
 * components. Each object sits in one owning list, either its parent's children or the world's
 * roots, and moves between lists by passing its unique_ptr on. Activity is worked out from the
 * flags up the parent chain, so code that changes a flag or a parent compares the result before
 * and after and notifies the subtree only when it differs. Waking, disabling and destroying are
 * handed to World.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

// The raw pointer is taken before ownership moves to the parent's list or the world's roots, so
// the caller gets a pointer it does not own.
GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>();
    obj->name = name;
    GameObject* raw = obj.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(obj));
    } else {
        World::Get().AddRoot(std::move(obj));
    }
    return raw;
}

GameObject::~GameObject() = default;

// One inactive ancestor is enough to make the result false, even if this object's own flag is on.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    // Under an inactive parent both readings are false, so only the flag is stored and no hook
    // runs until the parent comes back.
    bool before = activeInHierarchy();
    activeSelf_ = on;
    bool after = activeInHierarchy();
    if (before != after) PropagateActive(after);
}

void GameObject::PropagateActive(bool nowActive) {
    auto& world = World::Get();
    // Index loops: a handler may add components or children while we walk.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (nowActive)
            world.ActivateComponent(c);
        else
            world.DeactivateComponent(c);
    }
    // A child whose own flag is off was inactive before and stays so, hence its whole subtree is
    // skipped.
    for (size_t i = 0; i < children_.size(); ++i) {
        GameObject* ch = children_[i].get();
        if (ch->activeSelf_) ch->PropagateActive(nowActive);
    }
}

void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parent_) return;
    // The walk starts at newParent itself, so parenting an object to itself is refused along with
    // parenting it to a descendant.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    bool before = activeInHierarchy();
    // Holds ownership between the two lists; erasing the old entry without it would delete this
    // object.
    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& sibs = parent_->children_;
        auto it = std::find_if(sibs.begin(), sibs.end(), [this](auto& p) { return p.get() == this; });
        self = std::move(*it);
        sibs.erase(it);
    } else {
        self = World::Get().DetachRoot(this);
    }
    parent_ = newParent;
    if (newParent)
        newParent->children_.push_back(std::move(self));
    else
        World::Get().AddRoot(std::move(self));
    bool after = activeInHierarchy();
    if (before != after) PropagateActive(after);
}

// Checks all direct children before going deeper. With children A and B, where A also holds a B,
// Find("B") returns the direct child.
GameObject* GameObject::Find(const std::string& childName) const {
    for (auto& ch : children_)
        if (ch->name == childName && !ch->destroying_) return ch.get();
    for (auto& ch : children_)
        if (auto* f = ch->Find(childName)) return f;
    return nullptr;
}

std::vector<std::unique_ptr<GameObject>>* GameObject::SiblingsOf(GameObject* parent) {
    return parent ? &parent->children_ : &World::Get().MutableRoots();
}

int GameObject::GetSiblingIndex() const {
    auto* sibs = SiblingsOf(parent_);
    for (size_t i = 0; i < sibs->size(); ++i)
        if ((*sibs)[i].get() == this) return static_cast<int>(i);
    return -1;
}

// The index is the final position. Moving A to 2 in [A, B, C, D] first leaves [B, C, D], then
// gives [B, C, A, D].
void GameObject::SetSiblingIndex(int index) {
    auto* sibs = SiblingsOf(parent_);
    int cur = GetSiblingIndex();
    if (cur < 0) return;
    index = std::clamp(index, 0, static_cast<int>(sibs->size()) - 1);
    auto self = std::move((*sibs)[static_cast<size_t>(cur)]);
    sibs->erase(sibs->begin() + cur);
    sibs->insert(sibs->begin() + index, std::move(self));
}

// The huge index is clamped to the last slot.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Only the root's mark counts, so moving an object under another root can change the answer.
bool GameObject::persistent() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->dontDestroyOnLoad_;
}

std::string GameObject::Path() const {
    std::string p = name;
    for (const GameObject* o = parent_; o; o = o->parent_) p = o->name + "/" + p;
    return p;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The back pointer and the list entry must be in place before registration, which may run
    // Awake and OnEnable at once.
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    World::Get().RegisterComponent(raw);
}

GameObject* Instantiate(const Prefab& prefab, GameObject* parent) {
    BuildScope scope;
    // The scope outlives the prefab call, so the tree is complete before its held-back components
    // wake.
    return prefab(parent);
}

// Only queues the object; it stays in memory until World flushes its queues.
void Destroy(GameObject* obj) {
    if (obj) World::Get().QueueDestroy(obj);
}

void Destroy(Component* c) {
    if (c) World::Get().QueueDestroy(c);
}

void DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    GameObject* root = obj;
    while (root->parent_) root = root->parent_;
    // As in the engines this imitates, the mark belongs to the root of the object's tree.
    root->dontDestroyOnLoad_ = true;
}

}  // namespace engine
