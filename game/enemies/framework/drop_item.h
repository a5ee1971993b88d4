#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/trail_renderer.h"

class BattleStage;

// A pick-up on the room floor (base of the experience ball, the heart and the reward box): it pops up,
// falls back and rests spinning; once the room is clear it flies to the hero.
class DropItem : public engine::Behaviour {
public:
    engine::Ref<engine::TrailRenderer> trail;
    bool isUsed = false;
    bool canMove = false;
    bool endAnim = false;
    engine::Vector3 dir;
    engine::Ref<engine::Collider> enterCollider;
    engine::Ref<engine::Collider> wallCollider;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Vector3 rotateVec{0.0f, 1.0f, 0.0f};
    engine::Vector3 animVec{0.0f, 0.1f, 0.0f};
    float speed = 0.0f;
    engine::Vector3 calcVec3;
    float delay = 0.1f;
    engine::CoroutineHandle container;

    // Starts the drop animation of a pick-up its creator has shown and placed.
    void PlayDropItemAnim();

protected:
    void Start() override;
    void Update() override;
    BattleStage* Manager() const;

private:
    engine::Routine DropAnim();
    void StopDropAnim();
    engine::Ref<BattleStage> manager_;
};
