#pragma once
#include <memory>

namespace engine {

class Object;

// Shared liveness cell: outlives the object so weak handles can tell it is gone.
struct ObjectHandle {
    Object* object = nullptr;
};

class Object {
public:
    Object() : handle_(std::make_shared<ObjectHandle>(ObjectHandle{this})) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { handle_->object = nullptr; }

    const std::shared_ptr<ObjectHandle>& Handle() const { return handle_; }

private:
    std::shared_ptr<ObjectHandle> handle_;
};

// Weak handle that reads as null once its target is destroyed; the only kind of
// reference kept across frames.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    template <class U>
    Ref(const Ref<U>& other) : handle_(other.RawHandle()), ptr_(other.get()) {}

    void Reset(T* p = nullptr) {
        ptr_ = p;
        handle_ = p ? static_cast<const Object*>(p)->Handle() : nullptr;
    }
    T* get() const { return handle_ && handle_->object ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    const std::shared_ptr<ObjectHandle>& RawHandle() const { return handle_; }

private:
    std::shared_ptr<ObjectHandle> handle_;
    T* ptr_ = nullptr;
};

}  // namespace engine
