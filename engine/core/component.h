#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class GameObject;
class Transform;

// Something attached to a game object. Lifecycle callbacks live in Behaviour; a plain component
// (a transform, a collider shape) is data with behaviour of its own.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

protected:
    Component() = default;

    // Called by the engine when the component's object changes between active and inactive in the
    // hierarchy, before any Behaviour callback; engine components (colliders, agents) hook it.
    virtual void OnActiveInHierarchyChanged(bool active) {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool pendingDestroy_ = false;  // Destroy was called; it takes effect at the end of the frame
    bool destroyed_ = false;       // OnDestroy has run; the memory goes at the end of the frame
};

namespace detail {

// The searches behind the GetComponent templates of Component and GameObject. They are out of line and
// take the type test as a function, so that a lookup compiles and links wherever the class it names is
// declared: this header is all a caller needs, not GameObject's.
//
// A cast returns the component as the wanted type (through void*), or null when it is not one.
using ComponentCast = void* (*)(Component& component);
// A sink appends the component to the vector behind `into` when it is of the wanted type.
using ComponentSink = void (*)(Component& component, void* into);

template <typename T>
void* CastComponent(Component& component) {
    return dynamic_cast<T*>(&component);
}
template <typename T>
void AppendComponent(Component& component, void* into) {
    if (T* found = dynamic_cast<T*>(&component)) static_cast<std::vector<T*>*>(into)->push_back(found);
}

// The first live component of `owner` the cast accepts.
void* FindComponent(const GameObject& owner, ComponentCast cast);
// Every live component of `owner`, in order.
void CollectComponents(const GameObject& owner, ComponentSink sink, void* into);
// `owner` and then its children depth first; inactive objects count only when asked.
void* FindComponentInChildren(const GameObject& owner, ComponentCast cast, bool includeInactive);
void CollectComponentsInChildren(const GameObject& owner, ComponentSink sink, void* into,
                                 bool includeInactive);
// `owner` and then its parents up to the root, active or not.
void* FindComponentInParent(const GameObject& owner, ComponentCast cast);

}  // namespace detail

// ---- templates ----

template <typename T>
T* Component::GetComponent() const {
    return static_cast<T*>(detail::FindComponent(*gameObject_, &detail::CastComponent<T>));
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return static_cast<T*>(
        detail::FindComponentInChildren(*gameObject_, &detail::CastComponent<T>, includeInactive));
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    detail::CollectComponentsInChildren(*gameObject_, &detail::AppendComponent<T>, &found, includeInactive);
    return found;
}
template <typename T>
T* Component::GetComponentInParent() const {
    return static_cast<T*>(detail::FindComponentInParent(*gameObject_, &detail::CastComponent<T>));
}

}  // namespace engine
