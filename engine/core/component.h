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

}  // namespace engine
