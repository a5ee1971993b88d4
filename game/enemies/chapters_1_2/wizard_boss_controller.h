#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"

// The wizard boss: casts from where it stands and teleports. One attack in three (while teleporting is
// allowed) it vanishes upward, marks a random point of the room, reappears there half a second later and
// fires a ring of twelve bullets; otherwise it throws three bullets from its spawn points: reflecting ones
// (never twice in a row) or straight spread ones.
class WizardBossController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    // A spell (0 reflecting, 1 and 2 spread) that is not the previous one: u (uniform in [0, 1)) picks
    // among the other two.
    static int32_t DrawSpell(int32_t preRanNum, float u);
    // A teleport destination from two uniform draws in [0, 1): x in [-5, 5], z in [1, 17] (401 to 417 in
    // the tower modes), height 0.03.
    static engine::Vector3 TeleportTarget(float ux, float uz, bool tower);

    std::vector<engine::Ref<engine::Transform>> spawns;  // the first also aims the ring
    const engine::Prefab* reflectBullet = nullptr;
    const engine::Prefab* spreadBullet = nullptr;
    const engine::Prefab* bullet = nullptr;  // the ring's
    int32_t randomNum = 0;
    int32_t preRanNum = -1;
    engine::Vector3 teleportPos;
    engine::Ref<engine::GameObject> magicCircle;
    float teleportDelay = 0.5f;
    bool CanTeleport = true;
    float teleportCooldownTime = 15.0f;
    bool endAttackAni = false;

    engine::Routine AttackCoroutine() override;
    // Animation event of the attack clip: the spell.
    void Attack() override;

    // Animation events.
    void SetAttackPos();
    void StartTeleport();
    void TeleportAttack();
    void EndTeleport() { endAttackAni = true; }

protected:
    void Start() override;

private:
    engine::Routine TeleportCoroutine();
    bool Tower() const;
    void Fire(const engine::Prefab* prefab, const engine::Vector3& at, const engine::Vector3& dir,
              float speed);
};
