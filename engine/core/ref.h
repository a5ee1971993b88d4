#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/object.h"

namespace engine {

namespace detail {
// Reports a dereferenced Ref<T> whose target is gone (`wasSet`) or was never set, and stops the program.
[[noreturn]] void DereferencedDeadRef(const std::type_info& type, bool wasSet);
}  // namespace detail

// A weak reference to an engine object (game object or component). It reads as null once its target
// is destroyed, the way "if it exists" checks in game code expect.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }

    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : target_(other.target_), life_(other.life_) {}

    Ref& operator=(T* target) {
        Reset(target);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        Reset(nullptr);
        return *this;
    }

    T* get() const { return (life_ && life_->alive) ? target_ : nullptr; }
    // Dereferencing needs a live target: a reference whose target was destroyed, or one never set,
    // stops the program with a message naming the type, instead of going on through a null pointer.
    // Code that may meet a missing target tests the reference (or get()) first.
    T* operator->() const { return Live(); }
    T& operator*() const { return *Live(); }
    explicit operator bool() const { return get() != nullptr; }

    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(other.get());
    }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    // A reference that was set and whose target is gone (as opposed to one never set).
    bool IsStale() const { return life_ && !life_->alive; }

private:
    template <typename U>
    friend class Ref;

    T* Live() const {
        if (life_ && life_->alive) [[likely]]
            return target_;
        detail::DereferencedDeadRef(typeid(T), life_ != nullptr);
    }

    void Reset(T* target) {
        target_ = target;
        life_ = target ? static_cast<const Object*>(target)->lifeBlock() : nullptr;
    }

    T* target_ = nullptr;
    std::shared_ptr<LifeBlock> life_;
};

template <typename T>
void Destroy(const Ref<T>& target, float delay = 0.0f) {
    if (T* t = target.get()) Destroy(t, delay);
}

}  // namespace engine
