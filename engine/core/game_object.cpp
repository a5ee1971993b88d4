/*
 * Keeps a game object's active state, component list and transform consistent, and answers
 * searches by name, tag and component type. The cached activeInHierarchy_ is compared with a
 * freshly computed value, and the engine is called to activate or deactivate a subtree when the
 * two differ. Object searches walk the engine's object list and skip inactive objects, while
 * component searches follow transform links and skip components that are no longer alive. Changes
 * need a running engine, but searches without one come back empty.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

GameObject::~GameObject() = default;

// Under an inactive parent, SetActive(true) stores activeSelf_ and stops there: the computed state
// is still false, equal to wasActive, so the engine is not called.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool wasActive = activeInHierarchy_;
    // Must be set before the computation below, which reads it.
    activeSelf_ = active;
    const bool nowActive = ComputeActiveInHierarchy();
    if (nowActive == wasActive) return;
    Engine& engine = Engine::Current();
    if (nowActive) {
        engine.ActivateSubtree(*this);
    } else {
        engine.DeactivateSubtree(*this, wasActive);
    }
}

bool GameObject::ComputeActiveInHierarchy() const {
    if (!activeSelf_) return false;
    const Transform* parent = transform_ ? transform_->parent() : nullptr;
    // Looks one level up and relies on the parent's cached flag, so a parent's flag has to be
    // current before its children are computed. An object with no parent depends on activeSelf_
    // alone.
    return parent ? parent->gameObject()->activeInHierarchy_ : true;
}

// Expects the transform to have its new parent link already. Detaching to the root leaves the
// scene unchanged, since there is no parent to take one from.
void GameObject::OnReparented() {
    Engine& engine = Engine::Current();
    Transform* parent = transform_->parent();
    if (parent && parent->gameObject()->scene_ != scene_)
        engine.MoveToScene(*this, parent->gameObject()->scene_);
    const bool nowActive = ComputeActiveInHierarchy();
    if (nowActive == activeInHierarchy_) return;
    if (nowActive) {
        engine.ActivateSubtree(*this);
    } else {
        // The old state is known to be true here: the new one is false and the two differ.
        engine.DeactivateSubtree(*this, true);
    }
}

Scene GameObject::scene() const {
    return Scene(scene_);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    ComponentsChanged();
    // Told last, so the engine sees a component that already has its owner and its place in the
    // list.
    Engine::Current().OnComponentAdded(*raw);
    return raw;
}

// Moves the old transform's local pose and its links in both directions to the replacement, so
// parent and children never keep a pointer to the retired one.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform* old = transform_;
    Transform* fresh = replacement.get();
    fresh->gameObject_ = this;
    if (old) {
        fresh->localPosition_ = old->localPosition_;
        fresh->localRotation_ = old->localRotation_;
        fresh->localScale_ = old->localScale_;
        fresh->parent_ = old->parent_;
        fresh->children_ = std::move(old->children_);
        old->children_.clear();
        for (Transform* child : fresh->children_) child->parent_ = fresh;
        if (fresh->parent_) {
            for (Transform*& sibling : fresh->parent_->children_) {
                // Overwriting the entry in place keeps the object's position among its siblings.
                if (sibling == old) sibling = fresh;
            }
        }
        old->parent_ = nullptr;
    }
    transform_ = fresh;
    ComponentsChanged();
    if (components_.empty()) {
        components_.push_back(std::move(replacement));
    } else {
        // Slot 0 is taken to hold the transform; the first one lands there through the empty-list
        // branch above.
        std::unique_ptr<Component> previous = std::move(components_[0]);
        components_[0] = std::move(replacement);
        // The old transform reads as destroyed from now on; its memory goes at the end of the frame.
        Engine::Current().RetireComponent(std::move(previous));
    }
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    const size_t slash = nameOrPath.find('/');
    // Without a slash the length is npos, so this is the whole string. "A/B/C" gives "A" here and
    // passes "B/C" to the root's transform below.
    const std::string_view first = nameOrPath.substr(0, slash);
    for (GameObject* go : engine->AllObjects()) {
        if (!go->activeInHierarchy_ || go->name != first) continue;
        if (slash == std::string_view::npos) return go;
        if (go->transform_->parent()) continue;  // a path starts at a root
        Transform* found = go->transform_->Find(nameOrPath.substr(slash + 1));
        // A failed path does not end the search: another root with the same first name may still
        // match.
        if (found && found->gameObject()->activeInHierarchy_) return found->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    for (GameObject* go : engine->AllObjects()) {
        if (go->activeInHierarchy_ && go->tag == tag) return go;
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return found;
    for (GameObject* go : engine->AllObjects()) {
        if (go->activeInHierarchy_ && go->tag == tag) found.push_back(go);
    }
    return found;
}

namespace detail {

// Returns the first live match in list order; the cast signals a mismatch with null.
void* FindComponent(const GameObject& owner, ComponentCast cast) {
    for (const auto& c : owner.components()) {
        if (!c->IsAlive()) continue;
        if (void* found = cast(*c)) return found;
    }
    return nullptr;
}

void CollectComponents(const GameObject& owner, ComponentSink sink, void* into) {
    for (const auto& c : owner.components()) {
        if (c->IsAlive()) sink(*c, into);
    }
}

// Depth first, the owner before its children. Unless includeInactive is set, an inactive object
// cuts off its whole branch.
void* FindComponentInChildren(const GameObject& owner, ComponentCast cast, bool includeInactive) {
    if (!includeInactive && !owner.activeInHierarchy()) return nullptr;
    if (void* own = FindComponent(owner, cast)) return own;
    for (Transform* child : owner.transform()->children()) {
        if (void* found = FindComponentInChildren(*child->gameObject(), cast, includeInactive)) return found;
    }
    return nullptr;
}

void CollectComponentsInChildren(const GameObject& owner, ComponentSink sink, void* into,
                                 bool includeInactive) {
    if (!includeInactive && !owner.activeInHierarchy()) return;
    CollectComponents(owner, sink, into);
    for (Transform* child : owner.transform()->children()) {
        CollectComponentsInChildren(*child->gameObject(), sink, into, includeInactive);
    }
}

// Starts at the owner itself and ignores active state on the way up.
void* FindComponentInParent(const GameObject& owner, ComponentCast cast) {
    for (const Transform* t = owner.transform(); t; t = t->parent()) {
        if (void* found = FindComponent(*t->gameObject(), cast)) return found;
    }
    return nullptr;
}

GameObject* CreateGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    return Engine::Current().CreateObject(std::move(name), parent, std::move(transform));
}

std::vector<GameObject*> AllGameObjects() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->AllObjects() : std::vector<GameObject*>{};
}

}  // namespace detail

}  // namespace engine
