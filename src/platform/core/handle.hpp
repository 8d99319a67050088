#pragma once
// Weak references to scene objects and components: empty as soon as the target is destroyed.
#include <memory>

namespace engine {

// Shared between an object (or component) and every handle to it.
struct LifeToken {
    bool alive = true;
};
using LifeRef = std::shared_ptr<LifeToken>;

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) { Reset(target); }
    template <class U>
    Handle(const Handle<U>& other) : life_(other.life_), ptr_(other.ptr_) {}

    void Reset(T* target = nullptr) {
        ptr_ = target;
        life_ = target ? target->Life() : LifeRef{};
    }
    T* Get() const { return (ptr_ && life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

private:
    template <class U>
    friend class Handle;
    LifeRef life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
