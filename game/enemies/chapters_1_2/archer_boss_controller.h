#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "game/enemies/framework/enemy_controller.h"

class WarningLine;

// The archer boss: stands its ground and shoots volleys of 1, 3, 5 or 7 bouncing arrows, after showing for
// half a second the paths they will take on a fan of warning lines that turns with it toward the hero.
class ArcherBossController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    // Volley sizes by a uniform draw of 0 to 7.
    static constexpr std::array<int32_t, 8> kVolleySizes{1, 1, 3, 3, 3, 5, 5, 7};
    // The volley size of draw k (0 to 7).
    static int32_t VolleySize(int32_t k) { return kVolleySizes[static_cast<size_t>(k & 7)]; }
    // Segments each line shows: one bounce for three arrows, two bounces otherwise.
    static int32_t LineSegments(int32_t volley) { return volley == 3 ? 2 : 3; }
    // Bounces each arrow makes.
    static int32_t ReflectCount(int32_t volley) { return volley == 3 ? 1 : 2; }

    engine::Ref<engine::Transform> spawnPos;
    const engine::Prefab* bullet = nullptr;  // the bouncing arrow
    std::vector<engine::Ref<WarningLine>> warnningLines;
    int32_t randomNum = 1;
    bool aiming = false;
    float aimingTime = 0.5f;
    bool endAttackAni = false;

    engine::Routine AttackCoroutine() override;
    // Animation event of the attack clip: the volley.
    void Attack() override;
    void DeadEnemy() override;

protected:
    void Start() override;
    void Update() override;
};
