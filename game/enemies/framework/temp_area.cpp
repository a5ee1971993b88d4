/*
 * Hurts the hero through trigger callbacks while the hero touches the area. Areas of type 1 also
 * run a timed shutdown from Start; the others stay until Update sees the stage in its Clear state.
 */
#include "game/enemies/framework/temp_area.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/battle_core/battle_stage.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_status.h"

namespace {
BattleStage* StageManager() {
    return BattleStage::Current();
}
}  // namespace

void TempArea::Start() {
    if (type == 1) StartCoroutine(OffColliderCoroutine());
}

engine::Routine TempArea::OffColliderCoroutine() {
    co_await engine::WaitForSeconds{offColliderTime};
    // The volume goes first, so the object remains for its last second without hurting anyone.
    if (myCollider) myCollider->SetEnabled(false);
    co_await engine::WaitForSeconds{1.0f};
    engine::Destroy(gameObject());
}

void TempArea::Update() {
    if (BattleStage* game = StageManager(); game && game->gameState == GameState::Clear)
        engine::Destroy(gameObject());
}

void TempArea::Hurt() {
    if (PlayerStatus* hero = PlayerStatus::instance) hero->Damaged(2, damage, 3, true, false, false);
}

void TempArea::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    // A hero landing a jump attack is not hurt by the first touch.
    const BattleStage* game = StageManager();
    const PlayerController* controller = game ? game->playerController.get() : nullptr;
    // The exemption covers this first touch only; OnTriggerStay has no such test and hurts a hero
    // who remains inside.
    if (controller && controller->isJumpAttackCoroutine) return;
    Hurt();
}

void TempArea::OnTriggerStay(engine::Collider& other) {
    if (other.gameObject()->CompareTag("Player")) Hurt();
}
