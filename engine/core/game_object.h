#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

struct SceneData;
class Scene;

// An object's layer, read and assigned like a plain int32_t (`go->layer = 9; if (go->layer == 9) ...`).
// Every assignment that changes a layer counts in changeCount(), so that systems which sort objects by
// layer (the physics world's query structures) notice at their next use without polling every object.
class GameObjectLayer {
public:
    constexpr GameObjectLayer(int32_t value = 0) : value_(value) {}
    GameObjectLayer(const GameObjectLayer&) = delete;
    GameObjectLayer& operator=(const GameObjectLayer& other) { return *this = other.value_; }
    GameObjectLayer& operator=(int32_t value) {
        if (value != value_) {
            value_ = value;
            ++changeCount_;
        }
        return *this;
    }
    constexpr operator int32_t() const { return value_; }
    constexpr int32_t get() const { return value_; }

    // Layer changes of every object so far.
    static uint64_t changeCount() { return changeCount_; }

private:
    int32_t value_;
    static inline uint64_t changeCount_ = 0;
};

// An object in a scene: a name, a tag, a layer, an active switch and its components. The first
// component is always its transform. Scenes own their objects; hold them through Ref<GameObject>.
class GameObject : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    GameObjectLayer layer = 0;

    // Creates an active object in the active scene, under `parent` if given. TTransform is Transform
    // or a class derived from it (a UI rect).
    template <typename TTransform = Transform>
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    ~GameObject() override;

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    bool CompareTag(std::string_view other) const { return tag == other; }

    Transform* transform() const { return transform_; }
    Scene scene() const;

    // Adds a component. A Behaviour on an active object receives Awake and OnEnable before this
    // returns (while a scene or template is being built they wait until the build is complete).
    // Adding a Transform-derived class replaces the object's transform, keeping its values.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever a component is added, replaced or removed, to a value no other object's
    // components ever had: a system that lists an object's components (the contact messages' receivers)
    // keeps its list while the object and this serial are the same.
    uint64_t componentsSerial() const { return componentsSerial_; }

    // Searches of the loaded scenes, active objects only, in creation order.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Engine;
    friend class Transform;
    GameObject() = default;

    Component* AttachComponent(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Transform> replacement);
    void OnReparented();
    bool ComputeActiveInHierarchy() const;

    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    bool hasParkedBehaviours_ = false;  // one of its behaviours is out of an update list while inactive
    Transform* transform_ = nullptr;
    SceneData* scene_ = nullptr;
    size_t sceneSlot_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    uint64_t componentsSerial_ = 0;
    static inline uint64_t lastComponentsSerial_ = 0;
    void ComponentsChanged() { componentsSerial_ = ++lastComponentsSerial_; }
};

// Every live component of type T in the loaded scenes (active objects only unless asked).
template <typename T>
T* FindObjectOfType(bool includeInactive = false);
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

namespace detail {
GameObject* CreateGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
std::vector<GameObject*> AllGameObjects();
}  // namespace detail

// ---- templates ----

template <typename TTransform>
GameObject* GameObject::Create(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>, "Create needs a Transform class");
    return detail::CreateGameObject(std::move(name), parent, std::make_unique<TTransform>());
}

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component class");
    if constexpr (std::is_base_of_v<Transform, T>) {
        auto replacement = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = replacement.get();
        ReplaceTransform(std::move(replacement));
        return raw;
    } else {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            // The class's contact handlers, known here where its type is, for contact delivery.
            static constexpr uint8_t kHandled = Behaviour::ContactMessagesOf<T>();
            component->handledContacts_ = kHandled;
        }
        return static_cast<T*>(AttachComponent(std::move(component)));
    }
}

template <typename T>
T* GameObject::GetComponent() const {
    return static_cast<T*>(detail::FindComponent(*this, &detail::CastComponent<T>));
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    detail::CollectComponents(*this, &detail::AppendComponent<T>, &found);
    return found;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    return static_cast<T*>(
        detail::FindComponentInChildren(*this, &detail::CastComponent<T>, includeInactive));
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    detail::CollectComponentsInChildren(*this, &detail::AppendComponent<T>, &found, includeInactive);
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    return static_cast<T*>(detail::FindComponentInParent(*this, &detail::CastComponent<T>));
}

template <typename T>
T* FindObjectOfType(bool includeInactive) {
    for (GameObject* go : detail::AllGameObjects()) {
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* t = go->GetComponent<T>()) {
            if constexpr (std::is_base_of_v<Behaviour, T>) {
                if (!includeInactive && !t->enabled()) continue;
            }
            return t;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (GameObject* go : detail::AllGameObjects()) {
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (T* t : go->GetComponents<T>()) found.push_back(t);
    }
    return found;
}

}  // namespace engine
