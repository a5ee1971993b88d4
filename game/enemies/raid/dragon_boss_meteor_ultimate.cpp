/*
 * Runs one meteor ultimate as a single timed coroutine. StartGimmick stores the dragon and its
 * damage, places the marbles and starts the timeline; touched marbles call back into GetMarble
 * while the window is open. The timeline then closes the window, strikes, ends the shield, tells
 * the dragon that hits count again and destroys the object.
 */
#include "game/enemies/raid/dragon_boss_meteor_ultimate.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "game/battle_core/battle_stage.h"
#include "game/enemies/framework/raid_boss_hooks.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/raid/dragon_boss_controller.h"
#include "game/enemies/raid/dragon_boss_marble.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_status.h"

// The sum is made in 64 bits so that it cannot overflow before the clamp. Damage 1200 against
// 10,001 maximum HP gives 1200 + 3000 = 4200.
int32_t DragonBossMeteorUltimate::StrikeDamage(int32_t damage, int32_t heroMaxHp) {
    const int64_t share = static_cast<int64_t>(0.3 * static_cast<double>(heroMaxHp));
    return static_cast<int32_t>(
        std::clamp<int64_t>(static_cast<int64_t>(damage) + share, INT32_MIN, INT32_MAX));
}

void DragonBossMeteorUltimate::StartGimmick(DragonBossController* dragon, int32_t _damage) {
    // 1.
    dragonBoss = dragon;
    // Kept for the strike, so later growth of the dragon's damage does not change it.
    damage = _damage;
    marbleCount = kMarbles;
    enemy_projectile::SetShown(warningMark, true);
    enemy_projectile::SetShown(meteroEffect, false);
    // 2.
    PlaceMarbles();
    // 3.
    if (timeline_) StopCoroutine(timeline_);
    timeline_ = StartCoroutine(TimelineCoroutine());
}

void DragonBossMeteorUltimate::PlaceMarbles() {
    const size_t slots = std::min<size_t>(kSlots, marbles.size());
    for (int32_t placed = 0; placed < kMarbles; ++placed) {
        // A slot whose marble is not placed yet, drawn from the free ones.
        std::vector<size_t> free;
        // Place sets isActive, so a slot taken in one round is no longer free in the next and no
        // marble is placed twice.
        for (size_t i = 0; i < slots; ++i)
            if (marbles[i] && !marbles[i]->isActive) free.push_back(i);
        if (free.empty()) return;
        tempNum = static_cast<int32_t>(
            free[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(free.size())))]);
        DragonBossMarble* marble = marbles[static_cast<size_t>(tempNum)].get();
        engine::Transform* t = marble->transform();
        engine::Vector3 at = t->localPosition();
        // The shift starts from the marble's present place and the clamp holds it in the arena: x
        // 5.8 shifted by 1.5 would be 7.3 and becomes 6.5.
        at.x = std::clamp(at.x + engine::Random::Range(-2.0f, 2.0f), -6.5f, 6.5f);
        at.z = std::clamp(at.z + engine::Random::Range(-2.0f, 2.0f), -6.0f, 7.0f);
        t->SetLocalPosition(at);
        marble->Place();
    }
}

void DragonBossMeteorUltimate::GetMarble() {
    --marbleCount;
    if (SoundManager* sound = SoundManager::instance) sound->PlayRaidBossAttack(6);
    // Only the pickup that brings the count from 1 to 0 starts the shield.
    if (marbleCount == 0)
        if (PlayerStatus* hero = PlayerStatus::instance) hero->StartInvincibilityBuff();
}

engine::Routine DragonBossMeteorUltimate::TimelineCoroutine() {
    auto playStrike = [] {
        if (SoundManager* sound = SoundManager::instance) sound->PlayRaidBossBullet(1);
    };
    // 5.0: the window closes.
    co_await engine::WaitForSeconds{kWindow};
    enemy_projectile::SetShown(warningMark, false);
    enemy_projectile::SetShown(meteroEffect, true);
    if (DragonBossController* dragon = dragonBoss.get()) dragon->EndMeteorUltimate();
    // Picked up or not, every marble goes inactive here, so a touch after the window no longer
    // reaches GetMarble.
    for (const engine::Ref<DragonBossMarble>& marble : marbles)
        if (DragonBossMarble* m = marble.get()) m->Hide();
    // 5.5: the strike.
    co_await engine::WaitForSeconds{0.5f};
    playStrike();
    ++strikes;
    // Maximum HP is read at the moment of the strike, not when the ultimate began.
    if (PlayerStatus* hero = PlayerStatus::instance)
        hero->Damaged(1, StrikeDamage(damage, hero->MaxHp()), 0, true, false, false);
    // 5.65 to 6.25, then 6.4: the sounds of the fall.
    for (int32_t i = 0; i < 5; ++i) {
        co_await engine::WaitForSeconds{soundDelay};
        playStrike();
    }
    co_await engine::WaitForSeconds{soundDelay};
    playStrike();
    // 7.4: the shield, if any, ends.
    co_await engine::WaitForSeconds{1.0f};
    if (PlayerStatus* hero = PlayerStatus::instance) hero->EndInvincibilityBuff();
    // 8.4: hits count again.
    co_await engine::WaitForSeconds{1.0f};
    if (DragonBossController* dragon = dragonBoss.get()) dragon->SetIsEndUltimateTrue();
    const BattleStage* stage = BattleStage::Current();
    // When the stage is already moving on, the framing is left alone.
    if (!stage || stage->gameState != GameState::MoveNextStage) RaidBossHooks::resetFraming();
    // Comes last, because this coroutine belongs to the object being destroyed.
    engine::Destroy(gameObject());
}
