#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"

namespace engine {

class Collider;
class Collision;

// The contact messages a behaviour may handle; a behaviour's mask of them has bit 1 << value.
enum class ContactMessage : uint8_t {
    TriggerEnter = 0,
    TriggerStay = 1,
    TriggerExit = 2,
    CollisionEnter = 3,
    CollisionStay = 4,
    CollisionExit = 5,
};
inline constexpr int32_t kContactMessageCount = 6;
constexpr uint8_t ContactMessageBit(ContactMessage message) {
    return static_cast<uint8_t>(1u << static_cast<uint8_t>(message));
}

// A component with the per-frame lifecycle: Awake, OnEnable, Start, FixedUpdate, Update, LateUpdate,
// OnDisable, OnDestroy, plus application and contact messages. Overrides are protected; the engine
// calls them in its fixed frame order.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Starts a timed sequence owned by this behaviour. Its first step runs before this returns. It
    // stops with its handle, with StopAllCoroutines, or when this object is deactivated or destroyed.
    CoroutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(CoroutineHandle& handle);
    void StopAllCoroutines();

    // Delayed and repeating calls in scaled time, cancelled by name or all at once, and when this
    // behaviour is destroyed.
    void Invoke(std::string name, std::function<void()> call, float delay);
    void InvokeRepeating(std::string name, std::function<void()> call, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions of the three per-frame calls mark the behaviour as not needing them, so the
    // engine stops calling classes that do not override them.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Messages, called by the engine and its systems.
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}

    // Whether this behaviour's class handles a contact message: whether it, or a class between it and
    // Behaviour, overrides the message's handler. Learned once per class when the behaviour is added to
    // its object, so that contact delivery skips the behaviours of a crowded object that handle none.
    bool HandlesContact(ContactMessage message) const {
        return ((handledContacts_ >> static_cast<uint8_t>(message)) & 1u) != 0;
    }

    // The mask of contact messages that class T handles (bit 1 << ContactMessage). A handler that T names
    // as Behaviour's own public one is not overridden; anything else (an override in T or in a class
    // between, whatever its access) counts as handled, so that no doubt ever drops a message.
    template <typename T>
    static constexpr uint8_t ContactMessagesOf();

private:
    friend class Engine;
    friend class GameObject;

    static constexpr uint8_t kAllContactMessages = 0x3f;

    enum Flags : uint8_t {
        kWantsFixedUpdate = 1,
        kWantsUpdate = 2,
        kWantsLateUpdate = 4,
    };

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    // The update phases (kWantsFixedUpdate, kWantsUpdate, kWantsLateUpdate) that left this behaviour out of
    // their lists while its object was inactive; its object's activation hands it back.
    uint8_t parked_ = 0;
    // Place in the update lists: the order the behaviour was added in, which the lists keep.
    uint64_t order_ = 0;
    uint8_t wants_ = kWantsFixedUpdate | kWantsUpdate | kWantsLateUpdate;
    // The contact messages its class handles; all of them until GameObject::AddComponent learns the class.
    uint8_t handledContacts_ = kAllContactMessages;
};

template <typename T>
constexpr uint8_t Behaviour::ContactMessagesOf() {
    static_assert(std::is_base_of_v<Behaviour, T>, "ContactMessagesOf needs a Behaviour class");
    using TriggerHandler = void (Behaviour::*)(Collider&);
    using CollisionHandler = void (Behaviour::*)(const Collision&);
    uint8_t handled = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerEnter), TriggerHandler>; })
        handled |= ContactMessageBit(ContactMessage::TriggerEnter);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerStay), TriggerHandler>; })
        handled |= ContactMessageBit(ContactMessage::TriggerStay);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerExit), TriggerHandler>; })
        handled |= ContactMessageBit(ContactMessage::TriggerExit);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnCollisionEnter), CollisionHandler>; })
        handled |= ContactMessageBit(ContactMessage::CollisionEnter);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnCollisionStay), CollisionHandler>; })
        handled |= ContactMessageBit(ContactMessage::CollisionStay);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnCollisionExit), CollisionHandler>; })
        handled |= ContactMessageBit(ContactMessage::CollisionExit);
    return handled;
}

}  // namespace engine
