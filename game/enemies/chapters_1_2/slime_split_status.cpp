/*
 * Plays the death of a splitting slime: the room and the experience share are dealt with at once,
 * and after 0.3 seconds the smoke appears and the splitter receives this node's number.
 */
#include "game/enemies/chapters_1_2/slime_split_status.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_controller.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/split.h"

engine::Routine SlimeSplitStatus::DeadCoroutine() {
    // The status's own room comes first; the current room is a fallback when none is set.
    StageInfo* room = stageInfo ? stageInfo.get() : roster::CurrentRoom();
    if (room) room->OnEnemyDeath(*this);
    roster::SettleExperienceShare(*this);
    if (enemyController) enemyController->PlayDieAnimation();
    if (targetMark) targetMark->SetActive(false);
    co_await engine::WaitForSeconds{0.3f};
    const engine::Vector3 at = transform()->position();
    if (deathSmokeEffect)
        engine::Instantiate(*deathSmokeEffect, engine::Vector3(at.x, 0.3f, at.z),
                            engine::Quaternion::identity);
    if (splitManager) splitManager->SplitEnemy(idx);
    gameObject()->SetActive(false);
}
