// The hero's healing, life steal, death with its saves and lives, the revive offer and the revive.

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/storage/player_prefs.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/battle_core/battle_enemy.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/run_save.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/hero_raid_hooks.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_hp_bar.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_manager.h"

namespace {

using State = CharacterStatus::CharacterState;

// Floating-text kinds of the hero: a heal ("+ " and the value) and the revive line.
constexpr int32_t kHealText = 1;
constexpr int32_t kResurrectionText = 6;
constexpr int32_t kRingSaveSound = 6;

BattleStage* Stage() {
    return BattleStage::Current();
}

RunSave* Saves() {
    return RunSave::Current();
}

int32_t Hero() {
    return PlayerInfo::instance ? PlayerInfo::instance->Record().currentHeroIdx : 0;
}

bool Learned(const PlayerStatus& hero, int32_t id) {
    return hero.playerSkills[static_cast<size_t>(id)] >= 1;
}

}  // namespace

// ---- counters of the basic attacks ----

void PlayerStatus::UpdateAttackCount() {
    const bool has17 = Learned(*this, 17);
    const bool has18 = Learned(*this, 18);
    engine::GameObject* aura = skillEffects[AttackClass() == 2 ? 2 : 1].get();
    InfoSlotManager* slots = SkillManager::instance ? SkillManager::instance->infoSlotManager.get() : nullptr;
    // 1. Every fifth attack: the icon and the aura show on the attack before it.
    if (has17) {
        // The count wraps at a multiple of 5, so a long run keeps its rhythm.
        attackCount17 = attackCount17 >= 1000000000 ? 1 : attackCount17 + 1;
        if (attackCount17 % 5 == 0) {
            if (slots) slots->OffSlotSkill(1, 17);
        } else if (attackCount17 % 5 == 4) {
            if (slots) slots->SetSlotSkill(1, 17);
            if (aura) aura->SetActive(true);
        }
    }
    // 2. The first three attacks of a room.
    if (has18) {
        if (attackCount18 == 2 && slots) slots->OffSlotSkill(1, 18);
        attackCount18 = stat_math::Add(attackCount18, 1);
    }
    // 3. The aura stays only while one of the counters has a critical ready.
    const bool ready17 = has17 && attackCount17 % 5 == 4;
    const bool ready18 = has18 && attackCount18 <= 2;
    if (aura && !ready17 && !ready18) aura->SetActive(false);
}

bool PlayerStatus::CrossBowPassive() {
    return engine::Random::Range(0.0f, 100.0f) < 50.0f;
}

// ---- healing ----

void PlayerStatus::IncreasePlayerCurrentHp(int32_t value) {
    // 1.
    if (!living || isOnHero12Passive || value < 0) return;
    // 2. Each heal shows the effect for its own time.
    if (healEffect) StartCoroutine(HealEffectSequence());
    // 3, 4.
    myCurrentHp = std::min(stat_math::Add(myCurrentHp, value), myMaxHp);
    UpdateHpBar();
    // 5.
    if (Learned(*this, 12)) RageSkill();
    if (Hero() == 3) SetEffectHeroPassive3();
    if (WeaponType() == 2) AxePassive();
    // 6. The text shows what was asked for, even when the cap healed less.
    BattleEvents::heroText(transform()->position(), value, kHealText);
}

engine::Routine PlayerStatus::HealEffectSequence() {
    healEffect->SetActive(true);
    co_await engine::WaitForSeconds(healEffectTime);
    if (healEffect) healEffect->SetActive(false);
}

int32_t PlayerStatus::VampireHeal(int32_t currentHp, int32_t maxHp, int32_t vampireRate) {
    const int64_t most = maxHp;
    const int64_t now = currentHp;
    const int64_t rate = vampireRate;
    int64_t heal = 0;
    if (most > 0 && static_cast<float>(currentHp) / static_cast<float>(maxHp) < 0.5f)
        heal = most * rate / 100;
    else
        heal = (rate * (most - now) / 100) * 2;
    heal = std::max(heal, 5 * rate);
    return stat_math::ClampToInt32(heal);
}

void PlayerStatus::VampireHp() {
    if (!living) return;
    ++vampireHealCount;
    IncreasePlayerCurrentHp(VampireHeal(myCurrentHp, myMaxHp, VampireRate));
}

// ---- death ----

void PlayerStatus::PlayerDeath() {
    BattleStage* stage = Stage();
    RunSave* saves = Saves();
    // 1. The ring's second life, once per run.
    if (isEquipItem33) {
        isEquipItem33 = false;
        myCurrentHp = 1;
        UpdateHpBar();
        if (saves) {
            saves->SaveEquipItem33();
            saves->SavePlayerHp();
        }
        if (const engine::Prefab* ring = engine::Resources::LoadPrefab("SkillEffect/Ring32"))
            engine::Instantiate(*ring, transform());
        if (SoundManager::instance) SoundManager::instance->PlayHeroSkill(kRingSaveSound);
        return;
    }
    // 2.
    if (SoundManager::instance) SoundManager::instance->PauseRun();
    myCurrentHp = 0;
    UpdateHpBar();
    lifeCount = stat_math::Add(lifeCount, -1);
    // 3. The heroes' own saves: hero 12's last stand keeps the hero up at 0 HP; the once-per-run
    // revives of heroes 9 and 14 give the life back.
    if (TryHero12LastStand()) {
        lifeCount = stat_math::Add(lifeCount, 1);
        if (saves) saves->SaveLifeCount();
        return;
    }
    if (Hero() == 14 && StoredInt("Passive14", 0, 0, 1) == 1) {
        engine::PlayerPrefs::SetInt("Passive14", 0);
        HeroPassvie14 = false;
        isHero14Passive = true;
        lifeCount = stat_math::Add(lifeCount, 1);
    }
    if (Hero() == 9 && StoredInt("Passive9", 0, 0, 1) == 1) {
        engine::PlayerPrefs::SetInt("Passive9", 0);
        HeroPassvie9 = false;
        isHero9Passive = true;
        lifeCount = stat_math::Add(lifeCount, 1);
    }
    // 4. The revive armour rolls once per run, when no life is left.
    if (isEquipResItem && lifeCount < 1) {
        if (engine::Random::Range(0.0f, 100.0f) < 15.0f) lifeCount = stat_math::Add(lifeCount, 1);
        isEquipResItem = false;
        if (saves) saves->SaveEquipResItem();
    }
    // 5.
    if (saves) saves->SaveLifeCount();
    if (lifeCount >= 1) {
        // 7. A life is left: up again at once.
        Resurrection(false);
        return;
    }
    // 6a. Dead.
    living = false;
    state = State::Dead;
    if (stage) stage->gameState = GameState::End;
    if (saves) saves->SaveHasInGameData(0);
    StopAllCoroutines();
    isHitCor = isInvincibilityCor = isJumpAttacktInvincibilityCor = false;
    isResurrectionCor = isUltimateInvincibilityCor = false;
    isPlayDeathAni = true;
    deathEffectShown_ = false;
    if (controller) controller->DeadPlayer();
    if (divine) divine->SetActive(false);
    if (jumpAttackDivine) jumpAttackDivine->SetActive(false);
    // 6b. Without a paid revive left the run ends (the raid's next hero comes with the raid mode, which
    // until then ends the run as every other mode does).
    if (!isRubyResurrection) {
        if (BattleStage::Mode() == GameMode::Raid) {
            isDeathAni = true;
            // The raid's manager ends the turn: the next hero comes, or after the last one the run ends.
            if (HeroRaidHooks::heroDied.IsSet()) {
                HeroRaidHooks::heroDied();
                return;
            }
        }
        if (stage) stage->EndGame(false);
        return;
    }
    // 6d. The offer opens when the death animation ends; when its event never comes, after a limit.
    StartCoroutine(DeathEventFallback());
}

engine::Routine PlayerStatus::DeathEventFallback() {
    co_await engine::WaitForSeconds(kDeathEventLimit);
    if (!living && !deathEffectShown_) PlayerDeathEffect();
}

void PlayerStatus::PlayerDeathEffect() {
    if (living || deathEffectShown_) return;
    deathEffectShown_ = true;
    if (deadEffect) deadEffect->SetActive(true);
    OnRubyResurrectionPanel();
}

void PlayerStatus::OnRubyResurrectionPanel() {
    BattleStage* stage = Stage();
    if (stage) stage->isOption_focus = false;
    if (!isRubyResurrection) return;
    isRubyResurrection = false;
    if (RunSave* saves = Saves()) saves->SaveRubyResurrection();
    if (stage) stage->OnRubyResurrectionPanel();
}

// ---- revival ----

void PlayerStatus::Resurrection(bool isRuby) {
    RunSave* saves = Saves();
    BattleStage* stage = Stage();
    ++resurrectionCount;
    // 1, 2.
    if (lifeCount < 1) {
        lifeCount = 1;
        if (saves) saves->SaveLifeCount();
    }
    if (saves) saves->SaveHasInGameData(1);
    // 3.
    if (stage) {
        stage->gameState = GameState::Start;
        // The room the hero fell in may have been emptied meanwhile; outside a room there is none to check.
        if (stage->currentStageInfo) stage->IsClearStage();
        stage->isOption_focus = true;
    }
    // 4.
    living = true;
    state = State::Idle;
    deathEffectShown_ = false;
    if (deadEffect) deadEffect->SetActive(false);
    if (controller) controller->PlayResurrectionAni(isPlayDeathAni);
    isPlayDeathAni = false;
    // 5. The revive look: the once-per-run revives of heroes 9 and 14 show their own.
    const bool passiveRevive = (Hero() == 9 && isHero9Passive) || (Hero() == 14 && isHero14Passive);
    if (!passiveRevive && stage) stage->PlayResurrectionEffect();
    PassivesOnResurrection(isRuby);
    // 6.
    IncreasePlayerCurrentHp(myMaxHp);
    SaveHp();
    // 7.
    isHitCor = isInvincibilityCor = isJumpAttacktInvincibilityCor = isUltimateInvincibilityCor = false;
    if (controller) controller->ResetPlayerFlag();
    StartResurrectionInvincibility();
    // 8.
    BattleEvents::heroText(transform()->position(), 0, kResurrectionText);
    // 9. The cycles the death stopped.
    if (isRuby && Learned(*this, 11)) StartInvincibilityCoroutine();
    // 10.
    if (engine::Time::timeScale() != 1.0f) engine::Time::SetTimeScale(1.0f);
    // 11. A running slow ends.
    if (isSlow && !isDragonPeer) {
        StopCoroutine(slowCor_);
        isSlow = false;
        endSlow = true;
        ResetRimEffect();
    }
    // 12. A running dragon debuff ends, its attack-speed cut given back.
    if (isDragonPeer) {
        StopCoroutine(dragonPeerContainer);
        if (dragonBossDebuff) dragonBossDebuff->SetActive(false);
        if (PlayerStatusInfo* s = StatSlot(21)) s->statusRandomP = stat_math::Add(s->statusRandomP, 50);
        if (controller) controller->UpdatePlayerAttackSpeed();
        isDragonPeer = false;
        isSlow = false;
        endSlow = true;
    }
    // 13.
    ResetCurrentMoveSpeed();
}

// ---- the raid's forced defeat ----

void PlayerStatus::RaidDeathReady() {
    living = false;
    if (controller) {
        controller->RaidDeadPlayer();
        if (controller->target) controller->target->UnsetTargetMark();
    }
}

void PlayerStatus::RaidDeath() {
    living = false;
    myCurrentHp = 0;
    UpdateHpBar();
    if (hitEffect) {
        hitEffect->SetActive(false);
        hitEffect->SetActive(true);
    }
    StopAllCoroutines();
    isPlayDeathAni = true;
    if (controller) controller->DeadPlayer();
    if (divine) divine->SetActive(false);
    if (jumpAttackDivine) jumpAttackDivine->SetActive(false);
    if (controller && controller->target) controller->target->UnsetTargetMark();
}

void PlayerStatus::PlayStroy() {
    if (controller) {
        controller->OffElemental();
        controller->PlayIdleAni();
    }
    if (myHpBar) myHpBar->gameObject()->SetActive(false);
}
