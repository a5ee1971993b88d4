/*
 * Gives the split boss pieces their two kinds of death and lets the first piece change the music.
 * Inner nodes report to the room, leave smoke and hand their number to the splitter, while the
 * smallest pieces run the base class's death routine.
 */
#include "game/enemies/chapters_1_2/split_boss_status.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_controller.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/split.h"
#include "game/foundation/sound/sound_manager.h"

void SplitBossStatus::Start() {
    if (enemyId == 14 && idx == 0 && SoundManager::instance) SoundManager::instance->ChangeBGMClip(3, -1);
}

engine::Routine SplitBossStatus::DeadCoroutine() {
    if (targetMark) targetMark->SetActive(false);
    // The inner nodes number 1 + 2 + 4 = 7, so they are 0 to 6 and the last row starts at 7.
    if (idx >= 7) {
        engine::Routine ordinary = EnemyStatus::DeadCoroutine();
        co_await ordinary;
        co_return;
    }
    StageInfo* room = stageInfo ? stageInfo.get() : roster::CurrentRoom();
    if (room) room->OnEnemyDeath(*this);
    roster::SettleExperienceShare(*this);
    if (enemyController) enemyController->PlayDieAnimation();
    co_await engine::WaitForSeconds{0.3f};
    const engine::Vector3 at = transform()->position();
    if (deathSmokeEffect) {
        engine::GameObject* smoke = engine::Instantiate(*deathSmokeEffect, engine::Vector3(at.x, 0.4f, at.z),
                                                        engine::Quaternion::identity);
        // The smoke takes the piece's own scale, so smaller pieces leave smaller clouds.
        if (smoke) smoke->transform()->SetLocalScale(transform()->localScale());
    }
    if (splitManager) splitManager->SplitEnemy(idx);
    gameObject()->SetActive(false);
}
