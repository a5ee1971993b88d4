#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class Material;
struct Texture;
}  // namespace engine

// A reward box of a dungeon room: it drops in, the hero touches it open, and it shows its reward in the
// next acquired-item slot; opening it lets the hero leave the room (map moves and the node's doors).
// Its animator plays "Reset" (the drop) and, on the trigger "Open", the opening; the drop's end and the
// opening's reveal are its two animation events.
class DungeonRandomBox : public engine::Behaviour {
public:
    // Without the drop's end event the box still becomes touchable after this long.
    static constexpr float kColliderDelay = 10.0f;

    engine::Ref<engine::Collider> boxCollider;
    engine::Ref<engine::Animator> animator;
    // The particle icon's picture and the pictures by reward index.
    std::shared_ptr<engine::Material> rewardIconMaterial;
    std::vector<std::shared_ptr<const engine::Texture>> rewardTexture;
    std::array<engine::Ref<engine::GameObject>, 2> openEffects;
    engine::Ref<engine::GameObject> effect;
    engine::Ref<engine::GameObject> dropEffect;
    int32_t rewardIdx = 0;
    int32_t rewardValue = 0;

    void SetRewardIdx(int32_t idx, int32_t value);
    // First animation event: the box has landed and may be touched.
    void Anim_Drop_End();
    // Second animation event: the opened box shows its reward.
    void Anim_Open_Reward();
    // Whatever touches the box opens it.
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnEnable() override;

private:
    engine::Routine ColliderDelay();
    void SetCollider(bool on);
    engine::CoroutineHandle colliderDelay_;
};
