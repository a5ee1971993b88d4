#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "game/enemies/chapters_1_2/goblin_magic_controller.h"

class GoblinMagicReflectBullet;

// The goblin mage boss: wanders like the bomb goblin and chooses between raising a shield, lobbing a
// burning bomb, casting two bouncing fireballs and, with the hero close, a fire wall around itself.
class GoblinMagicBossController : public GoblinMagicController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    // The attack of a second draw (0 bomb, 1 fireballs, 2 fire wall) given the hero's distance: the fire
    // wall only within 4 units, else `redraw` (0 or 1) decides.
    static int32_t AttackChoice(int32_t draw, float heroDistance, int32_t redraw) {
        return draw == 2 && heroDistance > 4.0f ? redraw : draw;
    }

    int32_t randomNum = 0;
    const engine::Prefab* reflectTemplate = nullptr;
    engine::Ref<GoblinMagicReflectBullet> reflectBullet;
    int32_t attackCount = 0;
    engine::Ref<engine::GameObject> shield;
    bool hasShield = false;
    float shieldDelay = 5.0f;
    float shieldSoundDelay = 0.15f;
    engine::Ref<engine::GameObject> fireWall;
    engine::Ref<engine::GameObject> fireWallWarnig;
    float fireWallTime = 1.5f;

    engine::Routine AttackCoroutine() override;
    // Animation event of the "Attack" clip: the burning bomb.
    void Attack() override;
    void EnemyAnimatorControl() override;

    // Animation events.
    void ReflectAttack();
    void SetShield();
    void StartFireWall();

protected:
    void Start() override;

private:
    engine::Routine ShieldCoroutine();
    engine::Routine FireWallCoroutine();
};
