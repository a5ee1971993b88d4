/*
 * Holds the movement, facing, shadow, sound and range helpers that the dragon projectiles share.
 * They keep no state of their own except ArenaBounds, which remembers a starting point for each
 * owner.
 */
#include "game/enemies/projectiles/dragon_projectile.h"

#include <cmath>

#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "game/battle_core/battle_stage.h"
#include "game/foundation/scenes/game_mode.h"
#include "game/foundation/sound/sound_manager.h"

namespace dragon_projectile {

void PlayBulletSound(int32_t soundType) {
    SoundManager* sound = SoundManager::instance;
    if (!sound) return;
    if (BattleStage::Mode() == GameMode::Raid)
        sound->PlayRaidBossBullet(soundType);
    else
        sound->PlayEnemyBulletDestroy(soundType);
}

// Goes through the rigidbody when there is one and otherwise shifts the transform; delta is a
// distance for this step, already scaled by time.
void Move(engine::Behaviour& self, const engine::Ref<engine::Rigidbody>& body, const engine::Vector3& delta) {
    if (engine::Rigidbody* rb = body.get()) {
        rb->MovePosition(rb->position() + delta);
    } else {
        engine::Transform* t = self.transform();
        t->SetPosition(t->position() + delta);
    }
}

void FollowShadow(const engine::Ref<engine::GameObject>& shadow, const engine::Vector3& at,
                  engine::Vector3& shadowPos) {
    engine::GameObject* s = shadow.get();
    if (!s) return;
    shadowPos = engine::Vector3(at.x, 0.05f, at.z);
    s->transform()->SetPosition(shadowPos);
}

void Face(engine::Behaviour& self, const engine::Vector3& d) {
    // A zero vector has no heading, so the old rotation stays. The squared limit equals a length
    // of 1e-5, as in Unit.
    if (d.sqrMagnitude() < 1e-10f) return;
    self.transform()->SetRotation(engine::Quaternion::LookRotation(d, engine::Vector3::up));
}

engine::Vector3 Unit(const engine::Vector3& d) {
    const float m = d.magnitude();
    // Very short input yields zero, which callers must expect.
    return m > 1e-5f ? d / m : engine::Vector3::zero;
}

bool ArenaBounds::Left(const engine::Vector3& position) {
    // The first call fixes the origin, so travel is measured from there.
    if (!started_) {
        started_ = true;
        origin_ = position;
    }
    // Comparisons with NaN are false, so the tests below would never report such a position as
    // outside.
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) return true;
    if (position.y < kMinHeight || position.y > kMaxHeight) return true;
    const float dx = position.x - origin_.x;
    const float dz = position.z - origin_.z;
    return dx * dx + dz * dz > kMaxTravel * kMaxTravel;
}

}  // namespace dragon_projectile
