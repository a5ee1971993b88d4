#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Shared between an object and every weak reference to it. The object clears `alive` when it is
// destroyed; the block itself lives on for as long as a reference holds it, so a stale reference
// reads as null instead of pointing at freed memory.
struct LifeBlock {
    bool alive = true;
};

}  // namespace engine

namespace engine {

class GameObject;
class Component;

// Base of everything the engine owns and game code refers to: game objects and components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False once the object has been destroyed (at the end of the frame it was destroyed in, or at
    // once for DestroyImmediate).
    // (Read from the object itself, not its life block: the check runs for every receiver of every
    // message, and the block is one more pointer to follow.)
    bool IsAlive() const { return alive_; }
    int32_t GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<LifeBlock>& lifeBlock() const { return life_; }

protected:
    friend class Engine;
    void MarkDead() {
        alive_ = false;
        life_->alive = false;
    }

private:
    std::shared_ptr<LifeBlock> life_;
    int32_t instanceId_;
    bool alive_ = true;
};

// Destroys a game object (with its children) or a component at the end of the frame, or after
// `delay` seconds of scaled time. Destroying something already destroyed does nothing.
void Destroy(GameObject* target, float delay = 0.0f);
void Destroy(Component* target, float delay = 0.0f);
void DestroyImmediate(GameObject* target);
void DestroyImmediate(Component* target);
// Keeps a root object (and its children) alive across scene loads.
void DontDestroyOnLoad(GameObject* target);

}  // namespace engine
