#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
}

// An axe that drops from the sky after a warning: a blow where it lands, then an explosion 2 to 4 s after
// its first frame.
class DwarfKingSkyAxeBullet : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> myAnimator;
    int32_t damage = 0;
    engine::Ref<engine::GameObject> warningCercle;
    engine::Ref<engine::GameObject> axe;  // hidden at first
    engine::Ref<engine::GameObject> craterEffect;
    engine::Ref<engine::GameObject> explosionEffect;
    engine::Ref<engine::GameObject> myShadow;
    float tempTime = 0.0f;
    float explosionTime = 0.0f;
    int32_t idx = 0;  // 0 warning, 1 axe down, 2 exploded

    void Init(int32_t dmg);
    // The landing blow, called by the landing event of the axe's "Attack" animation.
    void DropAxeAttack();

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    bool landed_ = false;
};
