/*
 * Answers what the hero's shots ask about the current run and gives pooled projectiles their
 * shared facing and stopping code. The hero_shot functions look up the hero, the player record and
 * the stage again on each call and keep nothing between calls.
 */
#include "game/hero/player_projectile.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/battle_enemy.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/stage_info.h"
#include "game/hero/player_status.h"

namespace hero_shot {

int32_t SkillLevel(int32_t id) {
    const PlayerStatus* hero = PlayerStatus::instance;
    if (!hero || id < 0 || id >= PlayerStatus::kSkillCount) return 0;
    return hero->playerSkills[static_cast<size_t>(id)];
}

int32_t WeaponType() {
    return PlayerInfo::instance ? PlayerInfo::instance->Record().playerWeaponType : -1;
}

int32_t CurrentHero() {
    // 0 is also a real hero index, so this result cannot tell hero 0 from a missing record;
    // CurrentSkin gives -1 instead.
    return PlayerInfo::instance ? PlayerInfo::instance->Record().currentHeroIdx : 0;
}

int32_t CurrentSkin() {
    const PlayerInfo* record = PlayerInfo::instance;
    const userHeroInfo* hero = record ? record->Hero(record->Record().currentHeroIdx) : nullptr;
    return hero ? hero->heroSkin : -1;
}

BattleStage* Stage() {
    return BattleStage::Current();
}

std::vector<engine::Ref<BattleEnemy>>* RoomEnemies() {
    BattleStage* stage = Stage();
    return stage ? stage->GetCurrentStageEnemyList() : nullptr;
}

int32_t LivingEnemies() {
    const BattleStage* stage = Stage();
    return stage && stage->currentStageInfo ? stage->currentStageInfo->livingEnemyCount : 0;
}

BattleEnemy* EnemyOf(engine::Collider& other) {
    if (BattleEnemy* own = other.gameObject()->GetComponent<BattleEnemy>()) return own;
    return other.gameObject()->GetComponentInParent<BattleEnemy>();
}

bool OutOfBounds(const engine::Vector3& at) {
    // Written as a negated inside test so that a NaN coordinate, which fails every comparison,
    // counts as outside. Exactly 1000 is still inside.
    return !(at.x >= -1000.0f && at.x <= 1000.0f && at.z >= -1000.0f && at.z <= 1000.0f);
}

engine::Vector3 FlatDirection(const engine::Vector3& from, const engine::Vector3& to) {
    const engine::Vector3 offset(to.x - from.x, 0.0f, to.z - from.z);
    // Points closer than about 0.00001 give zero, as normalizing so short an offset has no
    // meaningful direction.
    return offset.sqrMagnitude() < 1e-10f ? engine::Vector3::zero : offset.normalized();
}

float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
    // Height is left out: (0, 5, 0) and (3, 0, 4) are 5 apart.
    const float x = a.x - b.x;
    const float z = a.z - b.z;
    return std::sqrt(x * x + z * z);
}

void SetShown(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace hero_shot

void PlayerProjectile::Awake() {
    if (!myRigidbody) myRigidbody = GetComponent<engine::Rigidbody>();
}

void PlayerProjectile::Start() {
    if (dir.sqrMagnitude() >= 1e-10f) transform()->SetRotation(engine::Quaternion::LookRotation(dir));
}

void PlayerProjectile::UpdateDir(const engine::Vector3& _dir) {
    // Dropping the height keeps the shot level. The result is not normalized, so dir keeps
    // whatever ground length the caller passed.
    dir = engine::Vector3(_dir.x, 0.0f, _dir.z);
    if (dir.sqrMagnitude() >= 1e-10f) transform()->SetRotation(engine::Quaternion::LookRotation(dir));
}

void PlayerProjectile::ZeroVelocity() {
    if (myRigidbody) myRigidbody->velocity = engine::Vector3::zero;
}
