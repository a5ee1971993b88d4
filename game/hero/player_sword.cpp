/*
 * Tests a swing against the room's enemies, once when the component is enabled and again on each
 * update. A pass works on a copy of the room's list and marks the enemies it hits, and the marks
 * last until the next enable. They are positions in that list, so the once-per-swing rule needs
 * its order to hold during a swing.
 */
#include "game/hero/player_sword.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/battle_core/battle_enemy.h"
#include "game/hero/player_projectile.h"
#include "game/hero/player_status.h"

using State = CharacterStatus::CharacterState;

void PlayerSword::OnEnable() {
    checkIdx.clear();
    Check();
}

void PlayerSword::Update() {
    Check();
}

void PlayerSword::Check() {
    PlayerStatus* hero = PlayerStatus::instance;
    std::vector<engine::Ref<BattleEnemy>>* list = hero_shot::RoomEnemies();
    if (!hero || !list) return;
    // 1.
    enemyList = *list;
    const engine::Vector3 heroAt = hero->transform()->position();
    calcPos = engine::Vector3(heroAt.x, 0.0f, heroAt.z);
    const engine::Vector3 facing = hero->transform()->forward();
    const bool everyBearing = hero_shot::SkillLevel(69) >= 1;
    const float reach = hero->attackRange;
    for (size_t i = 0; i < enemyList.size(); ++i) {
        const int32_t idx = static_cast<int32_t>(i);
        BattleEnemy* enemy = enemyList[i].get();
        // 2.
        if (std::find(checkIdx.begin(), checkIdx.end(), idx) != checkIdx.end()) continue;
        if (!enemy || !enemy->living || enemy->state == State::Jump ||
            !enemy->gameObject()->activeInHierarchy())
            continue;
        const engine::Vector3 at = enemy->transform()->position();
        calcEnemyPos = engine::Vector3(at.x, 0.0f, at.z);
        const engine::Vector3 offset = calcEnemyPos - calcPos;
        const engine::Vector3 toward =
            offset.sqrMagnitude() < 1e-10f ? engine::Vector3::zero : offset.normalized();
        a = offset.magnitude();
        // With reach 2 and width 0.5, an enemy 2.3 ahead passes the front test, which adds the
        // width, but not the skill 69 test. A dot above 0.7 means within about 45 degrees of the
        // facing.
        float factor = 0.0f;
        if (offset.sqrMagnitude() < 1e-10f) {
            // 3.
            factor = 0.7f;
        } else if (everyBearing) {
            // 4.
            if (a <= reach) factor = 0.5f;
        } else if (engine::Vector3::Dot(toward, facing) > 0.7f && a <= reach + enemy->width) {
            // 5.
            factor = 0.7f;
        }
        // Only a hit leaves a mark, so an enemy that comes into reach later in the swing can still
        // be hit.
        if (factor <= 0.0f) continue;
        // 6.
        checkIdx.push_back(idx);
        enemy->Damaged(toward, factor, hero->Damage, 0, 0, false, 0.0f);
    }
    enemyList.clear();
}
