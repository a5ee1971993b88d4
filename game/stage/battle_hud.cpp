/*
 * Connects battle events to the combo counter, floating texts, boss bars, ultimate sound and
 * camera. Install registers one handler per event under an owner, and Uninstall clears the same
 * six with that owner, so both need the same pointer. The handlers capture nothing and look up
 * their target when the event comes, so a missing piece is skipped.
 */
#include "game/stage/battle_hud.h"

#include "game/battle_core/battle_events.h"
#include "game/stage/camera/follow_cam.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/ui/combo_manager.h"
#include "game/stage/ui/hero_condition_msg_manager.h"
#include "game/stage/ui/text_manager.h"
#include "game/stage/ui_manager.h"

namespace battle_hud {
namespace {

GameManager* CurrentRun() {
    return GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
}

// The hero's shake is the scene camera's; the enemies' go to the camera the current run looks through.
void Shake(CameraShake kind) {
    // Handled before the run is looked up, so the hero's jump shake works without a current run.
    if (kind == CameraShake::JumpAttack) {
        if (FollowCam* camera = FollowCam::instance) camera->JumpAttackShake();
        return;
    }
    GameManager* run = CurrentRun();
    FollowCam* camera = run ? run->mainCam.get() : nullptr;
    if (!camera) return;
    switch (kind) {
        case CameraShake::EnemyAttack:
            camera->EnemyAttackShake();
            break;
        case CameraShake::Critical:
            camera->shake_cri();
            break;
        case CameraShake::HeadShot:
            camera->shake_head_shot();
            break;
        // Already handled above; listed so that the switch names each kind.
        case CameraShake::JumpAttack:
            break;
    }
}

}  // namespace

// The combo, the text and the boss bar are independent steps: a missing manager skips its own step
// and the others still run.
void ShowEnemyHit(const Hit& hit) {
    if (hit.CountsForCombo()) {
        if (ComboManager* combo = ComboManager::instance) combo->AddCombo();
    }
    if (TextManager* text = TextManager::instance) {
        // A head shot takes precedence over the aura and shows its own text at the position,
        // without the damage number or colour.
        if (hit.kind == Hit::Kind::HeadShot)
            text->SetHeadShotText(hit.at);
        else if (hit.inAura)
            text->SetDamageText2(hit.at, hit.dealt, hit.TextColour(), hit.critical);
        else
            text->SetDamageText(hit.at, hit.dealt, hit.TextColour(), hit.critical);
    }
    // Only plain damage goes on to the bars; a head shot stops here.
    if (hit.kind != Hit::Kind::Damage) return;
    // Type 1 passes the hit points left after this hit to its bar. Type 2 passes no value and
    // leaves the update to the run.
    if (hit.enemyType == 1) {
        if (UIManager* ui = UIManager::instance) ui->UpdateBossHpBar(hit.hpAfter);
    } else if (hit.enemyType == 2) {
        if (GameManager* run = CurrentRun()) run->UpdateSplitBossHpBar();
    }
}

void Install(const void* owner) {
    BattleEvents::enemyHit.Set(owner, [](const Hit& hit) { ShowEnemyHit(hit); });
    // Hero damage uses fixed colour 1 and is never marked critical.
    BattleEvents::heroDamageText.Set(owner, [](const engine::Vector3& at, int32_t value) {
        if (TextManager* text = TextManager::instance) text->SetDamageText(at, value, 1, false);
    });
    BattleEvents::heroText.Set(owner, [](const engine::Vector3& at, int32_t value, int32_t kind) {
        if (TextManager* text = TextManager::instance) text->SetNormalText(at, value, kind);
    });
    BattleEvents::comboBroken.Set(owner, [] {
        if (ComboManager* combo = ComboManager::instance) combo->ResetCombo();
    });
    BattleEvents::ultimateTried.Set(owner, [] {
        GameManager* run = CurrentRun();
        if (run && run->heroConditionMsgManager) run->heroConditionMsgManager->PlayUltimateTrySound();
    });
    BattleEvents::cameraShake.Set(owner, [](CameraShake kind) { Shake(kind); });
}

// An event added to Install needs its Clear here as well, or its handler would not be cleared with
// the rest.
void Uninstall(const void* owner) {
    BattleEvents::enemyHit.Clear(owner);
    BattleEvents::heroDamageText.Clear(owner);
    BattleEvents::heroText.Clear(owner);
    BattleEvents::comboBroken.Clear(owner);
    BattleEvents::ultimateTried.Clear(owner);
    BattleEvents::cameraShake.Clear(owner);
}

}  // namespace battle_hud
