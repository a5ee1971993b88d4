/*
 * Moves an experience ball to the hero and pays it out on contact. Two independent conditions
 * start the flight: the pick-up range has touched the ball (canMove) and the short delay after
 * landing is over (endAnim). Until both hold, Update just spins the ball in place.
 */
#include "game/enemies/survival/survival_exp_ball.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/battle_stage.h"
#include "game/enemies/survival/survival_run.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_status.h"

void SurvivalExpBall::OnLanded() {
    StartCoroutine(EndAnimAfterDelay());
}

engine::Routine SurvivalExpBall::EndAnimAfterDelay() {
    co_await engine::WaitForSeconds{delay};
    endAnim = true;
}

void SurvivalExpBall::Update() {
    const PlayerStatus* hero = PlayerStatus::instance;
    if (canMove && endAnim && hero) {
        const engine::Vector3 at = transform()->position();
        // The height difference is dropped, so the flight is flat. A ball right under the hero
        // gets a zero direction rather than a division by a length near zero.
        engine::Vector3 to = hero->transform()->position() - at;
        to.y = 0.0f;
        dir = to.magnitude() <= 0.00001f ? engine::Vector3::zero : to.normalized();
        // At 45 units a second, a frame of 0.02 s moves the ball 0.9 units.
        const float step = kFlySpeed * engine::Time::deltaTime();
        calcVec3 = engine::Vector3(at.x + dir.x * step, 0.0f, at.z + dir.z * step);
        if (myRigidbody) {
            myRigidbody->MovePosition(calcVec3);
            myRigidbody->velocity = engine::Vector3::zero;
        } else {
            transform()->SetPosition(calcVec3);
        }
        return;
    }
    transform()->Rotate(rotateVec, 1.0f);
}

void SurvivalExpBall::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("SurvivalExpRange")) {
        canMove = true;
        return;
    }
    if (!other.CompareTag("Player")) return;
    if (SoundManager::instance) SoundManager::instance->PlayAcquireGold();
    if (BattleStage::Current()) {
        if (PlayerStatus* hero = PlayerStatus::instance) {
            hero->currentExp += inGameExp;
            BattleEvents::expBar(hero->currentExp, hero->requireExp);
            if (hero->currentExp >= hero->requireExp) {
                // Subtracted before the level-up call, so the level is paid at the requirement
                // just compared. With 90 held, 30 gained and 100 required, the bar event reports
                // 120 and 20 remains.
                hero->currentExp -= hero->requireExp;
                if (SurvivalRun* run = SurvivalRun::Current()) run->PlayerLevelUpSurvival();
            }
        }
        isUsed = false;
        canMove = false;
    }
    if (enterCollider) enterCollider->SetEnabled(false);
    gameObject()->SetActive(false);
}
