#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"

namespace engine {

class Collider;
class Collision;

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
    // The base versions of the two Stay messages mark the behaviour as not taking them, so that contact
    // delivery skips it (the steady pairs of a busy room are most of its messages).
    virtual void OnTriggerStay(Collider& other) { wants_ &= static_cast<uint8_t>(~kWantsTriggerStay); }
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {
        wants_ &= static_cast<uint8_t>(~kWantsCollisionStay);
    }
    bool takesTriggerStay() const { return (wants_ & kWantsTriggerStay) != 0; }
    bool takesCollisionStay() const { return (wants_ & kWantsCollisionStay) != 0; }
    virtual void OnCollisionExit(const Collision& collision) {}

private:
    friend class Engine;
    friend class GameObject;

    enum Flags : uint8_t {
        kWantsFixedUpdate = 1,
        kWantsUpdate = 2,
        kWantsLateUpdate = 4,
        kWantsTriggerStay = 8,
        kWantsCollisionStay = 16,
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
    uint8_t wants_ =
        kWantsFixedUpdate | kWantsUpdate | kWantsLateUpdate | kWantsTriggerStay | kWantsCollisionStay;
};

}  // namespace engine
