/*
 * Adapts the raid dragon's behaviour where this fight differs: its roar, the auras it reacts to,
 * its meteor ultimate, its final attack and its death. The overrides handle their own case and
 * otherwise lean on the base classes, while the clip handlers are reached by the names bound in
 * RegisterAnimationEvents, which must therefore run before those clips send events.
 */
#include "game/enemies/raid/vitrine_dragon_controller.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/battle_stage.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/framework/raid_boss_hooks.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/raid/dragon_boss_rules.h"
#include "game/enemies/raid/vitrine_dragon_ultimate.h"
#include "game/foundation/sound/sound_manager.h"

namespace {

void PlayAttack(int32_t n) {
    if (SoundManager* sound = SoundManager::instance) sound->PlayRaidBossAttack(n);
}

}  // namespace

void VitrineDragonController::Start() {
    // The base runs first, so the values below replace whatever it set.
    DragonBossController::Start();
    currentDifficulty = 1;
    maxHpDmgPercent = 0.01f;
    heroCnt = 0;
}

void VitrineDragonController::EnemyAnimatorControl() {
    // Catches the peer pattern before the base sees it. Moving the state from Attack to Jump also
    // keeps the next call from setting the trigger again. Other patterns go to the base.
    if (enemyStatus && enemyStatus->state == CharacterState::Attack &&
        randomNum == dragon_rules::kPeerPattern) {
        enemyStatus->state = CharacterState::Jump;
        if (animator) {
            animator->SetTrigger("DragonPeer");
            animator->SetBool("Idle", false);
        }
        return;
    }
    DragonBossController::EnemyAnimatorControl();
}

void VitrineDragonController::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("HeroPassive")) return;
    // Only the harpy's and the dark elf's aura act on this dragon.
    const PlayerInfo* player = PlayerInfo::instance;
    // Without player info the index is -1, which matches neither hero, so the aura is ignored.
    const int32_t hero = player ? player->Record().currentHeroIdx : -1;
    if (hero == 4 || hero == 7) EnterPassiveArea();
}

void VitrineDragonController::MeteorUltimate() {
    // The warning and the sound come before the checks, so they play even if nothing can be
    // spawned.
    roster::PlayWarningCircle();
    PlayAttack(5);
    if (!enemyStatus || !meteorUltimatePrefab) return;
    engine::GameObject* made =
        roster::Spawn(meteorUltimatePrefab, engine::Vector3(0.0f, 0.0f, 8.0f), engine::Quaternion::identity);
    if (!made) return;
    made->SetActive(true);
    auto* ultimate = made->GetComponent<VitrineDragonUltimate>();
    // Holds null when the spawned object lacks the component, which replaces a reference from an
    // earlier cast.
    tempMeteorUltimate = ultimate;
    if (ultimate) ultimate->StartGimmick(this, enemyStatus->damage);
}

void VitrineDragonController::FinalAttack() {
    PlayAttack(9);
    if (BattleStage* stage = BattleStage::Current()) {
        // The stage is marked Clear before EndGame runs; without a current stage just the sound
        // plays.
        stage->gameState = GameState::Clear;
        stage->EndGame(false);
    }
}

void VitrineDragonController::EndFinalAttackAni() {
    RaidBossHooks::shakeAmount(0.15f);
    if (animator) animator->SetTrigger("EndFinalAttack");
}

void VitrineDragonController::DeadEnemy() {
    // Calls the framework's version by name, passing over the raid dragon's class.
    EnemyController::DeadEnemy();
    for (const engine::Ref<engine::Collider>& volume : breatheColliders)
        if (volume) volume->gameObject()->SetActive(false);
    if (bigBreatheWarning) bigBreatheWarning->SetActive(false);
    // Set by hand, because a breath sequence stopped below can no longer set it.
    isEndBreathe = true;
    StopAllCoroutines();
}

void VitrineDragonController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = VitrineDragonController;
    // The strings must match the event names in the clips; a renamed method keeps working as long
    // as its string stays.
    AnimationEvents::Register<Self>("MeteorUltimate", &Self::MeteorUltimate);
    AnimationEvents::Register<Self>("FinalAttack", &Self::FinalAttack);
    AnimationEvents::Register<Self>("EndFinalAttackAni", &Self::EndFinalAttackAni);
}
