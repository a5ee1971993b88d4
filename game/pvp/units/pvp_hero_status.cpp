/*
 * Builds a PvP unit's stats and runs its life from summon to death, with the skill counter and the
 * timed states in between. Init (first summon) and ReSpawnHero (reuse) both go through BuildStats
 * and then ApplySummonBonuses. Percentages collect in statusInfos, and the Update methods
 * recompute the plain fields, such as myDamage and myMaxHp, from them, so a change should go
 * through those methods. Timed states are coroutines guarded by flags; DeadHero stops them midway,
 * and ReSpawnHero therefore clears the flags and rebuilds the stats.
 */
#include "game/pvp/units/pvp_hero_status.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/battle/pvp_rules.h"
#include "game/pvp/screens/pvp_sound_manager.h"
#include "game/pvp/skills/pvp_hero.h"
#include "game/pvp/skills/pvp_skill_screens.h"
#include "game/pvp/units/pvp_hero_controller.h"
#include "game/pvp/units/pvp_hp_bar.h"

namespace {

// Null when the design data is not loaded or has no such hero; BuildStats then falls back to grade
// 0 and attack type 1, except for hero 0.
const HeroInfo* DesignHero(int32_t heroIdx) {
    if (!DataManager::instance) return nullptr;
    const auto& table = DataManager::instance->heroInfo;
    const auto it = table.find(heroIdx);
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace

void PvpHeroStatus::Awake() {
    if (!myController) myController = gameObject()->GetComponent<PvpHeroController>();
}

// Null when no battle is running, so callers check the result before use.
PvpPlayerInfo* PvpHeroStatus::OwnSide() const {
    PvpGameManager* manager = PvpGameManager::Current();
    return manager ? manager->Side(isMyHero) : nullptr;
}

PvpPlayerInfo* PvpHeroStatus::EnemySide() const {
    PvpGameManager* manager = PvpGameManager::Current();
    return manager ? manager->OtherSide(isMyHero) : nullptr;
}

// Accepts null, so loops over a side's slots can pass them straight in. A jumping unit counts as
// out of reach even though it is alive.
bool PvpHeroStatus::IsReachable(const PvpHeroStatus* unit) {
    return unit && unit->isLiving && unit->gameObject()->activeInHierarchy() &&
           unit->heroState != HeroState::Jump;
}

bool PvpHeroStatus::GetIsOnActive() const {
    return pvpHero && pvpHero->isOnActive;
}

void PvpHeroStatus::HeroActiveAttack(const engine::Vector3& destination, bool onlyCastle) {
    // Only hero 14 takes its active's hits through this path; for other heroes the call does
    // nothing.
    if (pvpHero && pvpHero->isOnActive && heroIdx == 14) pvpHero->ActiveAttack(destination, onlyCastle);
}

void PvpHeroStatus::HeroPassiveAttack() {
    if (pvpHero) pvpHero->PassiveAttack();
}

int32_t PvpHeroStatus::GetPassiveType() const {
    // A unit without a skill object reports 0, which is also a real type, so 0 alone does not
    // prove that a skill exists.
    return pvpHero ? pvpHero->passiveType : 0;
}

void PvpHeroStatus::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    // An empty reference is allowed, so effects that were never made need no test by the caller.
    if (object) object->SetActive(shown);
}

// A percentage roll, to be compared with a chance given in percent.
float PvpHeroStatus::Roll() {
    return engine::Random::Range(0.0f, 100.0f);
}

// ---- stat build ------------------------------------------------------------------------------------

void PvpHeroStatus::Init(int32_t heroIdx_, int32_t heroStar_, bool isMine, PvpHero* pvpHero_,
                         engine::Renderer* myMesh) {
    heroIdx = heroIdx_;
    isMyHero = isMine;
    myBodyMesh = myMesh;
    if (myMesh) {
        // The model's own outline is remembered because the spawn protection recolours it and
        // ResetInvincibilityEffect has to put it back.
        if (auto material = myMesh->sharedMaterial()) {
            outlineColor = material->GetColor("_OutlineColor");
            outlineWidth = material->GetFloat("_OutlineWidth");
        }
    }
    pvpHero = pvpHero_;
    // At this point the skill object can read the hero index and side, but the star and the stats
    // are not set yet.
    if (pvpHero) pvpHero->Init(*this);
    heroStar = heroStar_;
    BuildStats(true);
    // An opponent's unit faces the other way, down the lane towards the player's castle.
    if (!isMyHero) transform()->SetEulerAngles(engine::Vector3(0.0f, 180.0f, 0.0f));
    ApplySummonBonuses();
}

void PvpHeroStatus::ReSpawnHero(int32_t heroIdx_, int32_t heroStar_, bool isMine) {
    // Everything that death or an interrupted effect may have left behind is reset before the
    // stats are rebuilt; a guard flag left set would block its effect for the whole new life.
    isLiving = canAttack = canMove = true;
    magicExplosionRange = 2.0f;
    rageFactor = 50;
    heroState = HeroState::Idle;
    recoveryFactor = 1.0f;
    myElementalType = 0;
    isFire = isIce = iced = isPoison = isElec = isCharm = isMagicBallCor = isOnHitEffect = false;
    isOnHeroBuff1 = isOnHeroBuff14 = isOnHeroBuff19 = isOnHeroBuff21 = inHero16Passive = false;
    isOnHero0Active = isOnHero11Active = isOnHero18Active = isOnHero20Active = false;
    // A new life starts without the shields of the last one: death stopped the sequences that would have
    // taken them away, so they would otherwise come back with the unit and absorb hits for ever.
    hasShield = false;
    currentShield = 0;
    isOnHero17Active = false;
    hero17ActiveShield = hero17ActiveMaxShield = 0;
    SetShown(shieldEffect, false);
    SetShown(hero17ActiveEffect, false);
    mySkills.fill(0);
    // This also drops the percentages of effects cut off by death, so nobody has to take them back
    // one by one.
    for (auto& info : statusInfos) info.Reset();
    if (myController) myController->RespawnHero();
    if (mySkillBuffEffect) mySkillBuffEffect->OffEffect();
    for (const auto& effect : skillEffects) SetShown(effect, false);
    for (const auto& effect : elementalEffects) SetShown(effect, false);
    heroIdx = heroIdx_;
    isMyHero = isMine;
    heroStar = heroStar_;
    BuildStats(false);
    // Activated before the bonuses, which start coroutines on the unit and look for active units
    // on the field.
    gameObject()->SetActive(true);
    ApplySummonBonuses();
}

// Bases come first, then the side's upgrades, then hero buffs, and current HP last, so that the
// unit starts full whatever raised its maximum. Skills and stats are cleared here only on a first
// summon, as ReSpawnHero has already done it.
void PvpHeroStatus::BuildStats(bool firstSummon) {
    const HeroInfo* design = DesignHero(heroIdx);
    heroGrade = design ? design->heroGrade : 0;
    if (firstSummon) {
        mySkills.fill(0);
        for (auto& info : statusInfos) info.Reset();
    }
    // Hero 0 is type 2 whatever the design table says.
    attackType = heroIdx == 0 ? 2 : (design ? design->heroWeapon : 1);
    PvpPlayerInfo* side = OwnSide();
    statusInfos[0].Init(side ? side->GetHeroBaseAttack(heroIdx, heroGrade, attackType) : 0, 100);
    statusInfos[1].Init(side ? side->GetHeroBaseHp(heroIdx, heroGrade, attackType) : 0, 100);
    // The walk speeds are tied to CharmHero, whose slow for each type is the speed here minus 0.3;
    // change both together. A type outside 1 to 3 keeps the range and speed the unit already had.
    switch (attackType) {
        case 1:
            myEnemyAttackRange = 2.5f;
            moveSpeed = 1.75f;
            statusInfos[2].Init(1, 70);
            break;
        case 2:
            myEnemyAttackRange = 5.0f;
            moveSpeed = 1.3f;
            statusInfos[2].Init(1, 80);
            break;
        case 3:
            myEnemyAttackRange = 6.0f;
            moveSpeed = 1.0f;
            statusInfos[2].Init(1, 80);
            break;
        default:
            break;
    }
    myAttackSpeed = statusInfos[2].GetCalcValueFloat();
    if (myController) myController->UpdateAttackSpeed();
    currentMoveSpeed = moveSpeed;
    if (myController) myController->SetMoveSpeed(moveSpeed);
    // The range test protects the index below, since the upgrade array starts at 0 and attack
    // types at 1.
    if (side && attackType >= 1 && attackType <= 3) {
        for (int32_t level = 0; level < side->attackTypeUpgradeCnt[static_cast<size_t>(attackType - 1)];
             ++level) {
            // Each level adds 10 to both attack and HP, so three levels add 30 to each.
            statusInfos[0].AddSkillPer(10);
            statusInfos[1].AddSkillPer(10);
        }
    }
    // Adding 0 changes no percentage but recomputes the value, including the star, from the bases
    // and upgrades set above.
    UpdateDamage(0);
    UpdateMaxHp(0);
    // The buff writes a flat amount on top of the computed maximum, so it has to follow
    // UpdateMaxHp(0), which would overwrite it.
    if (side && heroIdx == 12 && side->heroBuffIdx == 12) HeroBuff12();
    if (side && heroIdx == 2 && side->heroBuffIdx == 2) {
        // 10 percent for every full 100 gold, up to 100: 370 gold gives 30, and 1000 or more gives
        // 100. The gold is read at the summon and not followed afterwards.
        const int32_t p = std::clamp((side->GetGold() / 100) * 10, 0, 100);
        UpdateDamage(p);
        UpdateMaxHp(p);
    }
    myCurrentHp = myMaxHp;
    statusInfos[3].Init(1, 100);
    statusInfos[4].Init(100, 150);
    statusInfos[5].Init(1, 0);
    UpdateDamageDecrease(0);
    statusInfos[6].Init(1, 0);
    UpdateDodgeRate(0);
    criticalRate = statusInfos[3].GetCalcValue();
    criticalDamge = statusInfos[4].GetCalcValue();
    PvpGameManager* manager = PvpGameManager::Current();
    // Guards the index into heroInfos; outside it the counter and its limit keep their earlier
    // values.
    if (manager && heroIdx >= 0 && heroIdx < manager->HeroCount()) {
        attackCount = manager->heroInfos[static_cast<size_t>(heroIdx)].heroStartMana;
        passiveSkillCnt = manager->heroInfos[static_cast<size_t>(heroIdx)].heroMaxMana;
    }
}

void PvpHeroStatus::ApplySummonBonuses() {
    PvpPlayerInfo* side = OwnSide();
    if (side) {
        // Buff 9 goes before buff 10, so a side with both gets the counter and not the shield. A
        // counter of 8 with a limit of 10 becomes 10, not 11.
        if (side->myBuff[9] > 0) {
            attackCount = std::min(attackCount + 3, passiveSkillCnt);
        } else if (side->myBuff[10] > 0) {
            StartCoroutine(SummonShield());
        }
        // The bonus is given from both ends so that the order of summons does not matter: hero 16
        // gives it to the units already standing, and a unit that comes later takes it if hero 16
        // is there.
        if (heroIdx == 16) {
            for (int32_t i = 0; i < side->HeroCount(); ++i) {
                PvpHeroStatus* unit = side->Hero(i);
                if (unit && unit->isLiving && unit->gameObject()->activeInHierarchy()) unit->UpdateCriRate(4);
            }
        } else {
            PvpHeroStatus* hero16 = side->Hero(16);
            if (hero16 && hero16->isLiving && hero16->gameObject()->activeInHierarchy()) UpdateCriRate(4);
        }
    }
    SetSelectedHeroBuffEffect();
    StartCoroutine(SpawnDelay());
}

void PvpHeroStatus::SetSelectedHeroBuffEffect() {
    PvpPlayerInfo* side = OwnSide();
    // The effect stays with the unit, so on a later summon this returns early and the scale and
    // hero buff are not applied again.
    if (!side || side->heroBuffIdx != heroIdx || selectedHeroBuffEffect) return;
    PvpGameManager* manager = PvpGameManager::Current();
    if (manager && manager->selectedHeroBuffEffect) {
        selectedHeroBuffEffect = engine::Instantiate(*manager->selectedHeroBuffEffect, transform());
    }
    transform()->SetLocalScale(engine::Vector3(0.9f, 0.9f, 0.9f));
    if (pvpHero && (heroIdx == 10 || heroIdx == 14 || heroIdx == 16)) pvpHero->SetHeroBuff();
}

// ---- stat changes ----------------------------------------------------------------------------------

void PvpHeroStatus::RecomputeDamage() {
    // StarAttack may give no value, in which case the last damage is kept.
    if (auto value = pvp_rules::StarAttack(statusInfos[0].GetCalcValue(), heroStar)) myDamage = *value;
}

void PvpHeroStatus::RecomputeMaxHp() {
    if (auto value = pvp_rules::StarHp(statusInfos[1].GetCalcValue(), heroStar)) myMaxHp = *value;
}

// The percentage may be negative. Timed effects rely on this: they add a value and later add its
// negative.
void PvpHeroStatus::UpdateDamage(int32_t percent) {
    statusInfos[0].AddSkillPer(percent);
    RecomputeDamage();
}

// Changes only the maximum; current HP is left to the caller.
void PvpHeroStatus::UpdateMaxHp(int32_t percent) {
    statusInfos[1].AddSkillPer(percent);
    RecomputeMaxHp();
}

void PvpHeroStatus::UpdateAttackSpeed(int32_t percent) {
    statusInfos[2].AddSkillPer(percent);
    myAttackSpeed = statusInfos[2].GetCalcValueFloat();
    // The controller has to be told each time, as it does not see the field change by itself.
    if (myController) myController->UpdateAttackSpeed();
}

void PvpHeroStatus::UpdateCriRate(int32_t points) {
    // The stat holds hundredths of a point: 4 points are added as 400.
    statusInfos[3].AddSkillPer(points * 100);
    criticalRate = statusInfos[3].GetCalcValue();
}

void PvpHeroStatus::UpdateCriDamge(int32_t percent) {
    statusInfos[4].AddSkillPer(percent);
    criticalDamge = statusInfos[4].GetCalcValue();
}

void PvpHeroStatus::UpdateDamageDecrease(int32_t percent) {
    statusInfos[5].AddSkillPer(percent);
    // The floor keeps the factor above zero: a reduction of 1.2 would give -0.2 and is held at
    // 0.01.
    damagDecreasFloat = std::max(1.0f - statusInfos[5].GetCalcValueFloat(), 0.01f);
}

void PvpHeroStatus::UpdateDodgeRate(int32_t points) {
    statusInfos[6].AddSkillPer(points * 100);
    myDodgeRate = statusInfos[6].GetCalcValue();
}

void PvpHeroStatus::HeroBuff12() {
    PvpPlayerInfo* side = OwnSide();
    // Computed from the stat again rather than added to myMaxHp, so calling it twice does not add
    // the amount twice.
    if (auto value = pvp_rules::StarHp(statusInfos[1].GetCalcValue(), heroStar)) {
        myMaxHp = *value + (side ? side->heroBuff12Value : 0);
    }
}

void PvpHeroStatus::RecoveryHp(int32_t amount, bool isRevival) {
    if (!isLiving) return;
    // Healing debuffs subtract from the factor, and a negative one would turn a heal into damage.
    if (recoveryFactor < 0.0f) recoveryFactor = 0.0f;
    // A revival gives the full amount and ignores healing debuffs.
    const int32_t heal =
        isRevival ? amount : pvp_rules::Truncate(recoveryFactor * static_cast<float>(amount));
    // Summed in 64 bits so that a huge heal cannot overflow before it is capped: 1900 + 400 with a
    // maximum of 2000 gives 2000.
    myCurrentHp = static_cast<int32_t>(
        std::min<int64_t>(static_cast<int64_t>(myCurrentHp) + heal, static_cast<int64_t>(myMaxHp)));
    if (myHpBar && myMaxHp != 0) {
        myHpBar->UpdateHpBar(static_cast<float>(myCurrentHp) / static_cast<float>(myMaxHp));
    }
    if (mySkills[6] > 0) CalcRageSkill();
}

void PvpHeroStatus::RecoveryHpBuff15() {
    // A fifth of the maximum, still subject to healing debuffs: 1000 max HP gives 200, or 100 at a
    // factor of 0.5.
    if (isLiving) RecoveryHp(pvp_rules::Truncate(static_cast<float>(myMaxHp) * 0.2f), false);
}

void PvpHeroStatus::HeroBuff8() {
    if (isLiving) RecoveryHp(pvp_rules::Truncate(static_cast<float>(myMaxHp) * 0.3f), false);
}

void PvpHeroStatus::UpdateInHeroPassive(int32_t index, bool flag) {
    // The flag is read in DeadHero, where it makes the dying unit report to the enemy's hero 16;
    // other indices are ignored.
    if (index == 16) inHero16Passive = flag;
}

void PvpHeroStatus::OffHeroPassiveCnt() {
    if (heroIdx == 16 && pvpHero) pvpHero->UpdateHeroPassiveCnt(-1);
}

// ---- active counter ----------------------------------------------------------------------------------

void PvpHeroStatus::UpdatePassiveSkillCnt() {
    // The equality test works because the counter is capped at the limit below. With a limit of
    // 10, a skill that fires sets it to 0 and the shared step makes it 1; one that cannot fire
    // goes to 9 and back to 10, so the next call tries again.
    if (attackCount == passiveSkillCnt && pvpHero && pvpHero->passiveType == 0) {
        if (pvpHero->UseHeroActive()) {
            if (PvpSoundManager::instance) PvpSoundManager::instance->PlayHeroActiveVoiceClip(heroIdx);
            attackCount = 0;
        } else {
            attackCount -= 1;
        }
    }
    attackCount = std::min(attackCount + 1, passiveSkillCnt);
    if (myHpBar && passiveSkillCnt != 0) {
        myHpBar->UpdateSkillBar(static_cast<float>(attackCount) / static_cast<float>(passiveSkillCnt));
    }
    // Runs through 0 to 4 and starts over, a cycle of five calls.
    if (mySkills[7] > 0) skill7Cnt = skill7Cnt == 4 ? 0 : skill7Cnt + 1;
}

// The answer is also stored in canUseActive, so calling this refreshes that field.
bool PvpHeroStatus::canUseHeroActive() {
    canUseActive = attackCount == passiveSkillCnt && pvpHero && pvpHero->CanUseActive();
    return canUseActive;
}

void PvpHeroStatus::UseHeroActive() {
    if (pvpHero) pvpHero->UseHeroActive();
    // The counter is emptied whether or not the skill object accepted the call, unlike in
    // UpdatePassiveSkillCnt.
    attackCount = 0;
    if (myHpBar) myHpBar->UpdateSkillBar(0.0f);
}

void PvpHeroStatus::EndHeroActiveAni() {
    // A clip event can arrive after death; going back to Idle then would disturb the death state.
    if (!isLiving) return;
    heroState = HeroState::Idle;
    if (myController) myController->PlayHeroAni();
}

// ---- life ------------------------------------------------------------------------------------------

void PvpHeroStatus::DeadHero() {
    // Cleared before anything else, so that everything called below already sees a dead unit.
    isLiving = false;
    SetShown(hitEffect, false);
    for (const auto& effect : skillEffects) SetShown(effect, false);
    for (const auto& effect : elementalEffects) SetShown(effect, false);
    SetShown(charmEffect, false);
    myCurrentHp = 0;
    if (myHpBar) myHpBar->ResetHpBar();
    if (pvpHero) pvpHero->DeadHero();
    // Hero 16 is told only if it is itself alive and on the field, and it then lowers its own
    // count by one.
    if (inHero16Passive) {
        PvpPlayerInfo* enemy = EnemySide();
        PvpHeroStatus* hero16 = enemy ? enemy->Hero(16) : nullptr;
        if (hero16 && hero16->isLiving && hero16->gameObject()->activeInHierarchy())
            hero16->OffHeroPassiveCnt();
    }
    // Cuts off every timed effect before its last step, which is why the visuals are hidden by
    // hand here. The flags keep their values, so the test of isOnHero20Active below still works.
    StopAllCoroutines();
    if (isOnHero20Active) SetShown(hero20ActiveEffect, false);
    if (PvpSoundManager::instance) PvpSoundManager::instance->PlayHeroDeathClip(heroIdx);
    if (myController) myController->DeadHero();
}

void PvpHeroStatus::SetHpBar(PvpHpBar& bar) {
    myHpBar = &bar;
    // The current shield state is handed over because the bar may be attached after the summon
    // shield has started.
    bar.Init(transform(), isMyHero, heroStar, hasShield);
    if (passiveSkillCnt != 0)
        bar.UpdateSkillBar(static_cast<float>(attackCount) / static_cast<float>(passiveSkillCnt));
}

// Stops the unit without killing it: isLiving and the HP stay as they are, though the skill object
// is shut down as on death.
void PvpHeroStatus::SetHeroEndGame() {
    StopAllCoroutines();
    if (pvpHero) pvpHero->DeadHero();
    if (myController) myController->SetHeroEndGame();
}

void PvpHeroStatus::SETHEROSTATUS_TUTORIAL(bool isMine) {
    // Replaces the bases from the normal build. The player's unit starts at 7 of 10, three steps
    // from a full counter, while the opponent's starts at 0 of 100.
    statusInfos[0].Init(isMine ? 100 : 10, 100);
    statusInfos[1].Init(2000, 100);
    attackCount = isMine ? 7 : 0;
    passiveSkillCnt = isMine ? 10 : 100;
    // The new bases reach myDamage and myMaxHp only through these calls, and the full heal has to
    // follow them.
    UpdateDamage(0);
    UpdateMaxHp(0);
    myCurrentHp = myMaxHp;
    if (myHpBar)
        myHpBar->UpdateSkillBar(static_cast<float>(attackCount) / static_cast<float>(passiveSkillCnt));
}

// ---- timed effects -----------------------------------------------------------------------------------

void PvpHeroStatus::OnkInvincibilityEffect() {
    if (!myBodyMesh) return;
    // A property block changes this renderer alone; the material shared with other units keeps its
    // outline.
    materialPropertyBlock.SetColor("_OutlineColor",
                                   engine::Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f));
    materialPropertyBlock.SetFloat("_OutlineWidth", 0.06f);
    myBodyMesh->SetPropertyBlock(materialPropertyBlock);
}

void PvpHeroStatus::ResetInvincibilityEffect() {
    if (!myBodyMesh) return;
    materialPropertyBlock.SetColor("_OutlineColor", outlineColor);
    materialPropertyBlock.SetFloat("_OutlineWidth", outlineWidth);
    myBodyMesh->SetPropertyBlock(materialPropertyBlock);
}

engine::Routine PvpHeroStatus::SpawnDelay() {
    // The flag and the outline cover the same 1.5 s, so the player sees exactly how long the state
    // lasts.
    isSpawnDelay = true;
    OnkInvincibilityEffect();
    co_await engine::WaitForSeconds(1.5f);
    isSpawnDelay = false;
    ResetInvincibilityEffect();
}

engine::Routine PvpHeroStatus::MagicBallGate() {
    // Only a gate: while the flag is set, hits from a lingering area can be told apart as coming
    // too soon.
    isMagicBallCor = true;
    co_await engine::WaitForSeconds(magicBallRemainDelay);
    isMagicBallCor = false;
}

engine::Routine PvpHeroStatus::Hero18Gate() {
    isOnHero18Active = true;
    co_await engine::WaitForSeconds(1.0f);
    isOnHero18Active = false;
}

engine::Routine PvpHeroStatus::HitFlash() {
    isOnHitEffect = true;
    SetShown(hitEffect, true);
    co_await engine::WaitForSeconds(hitEffectDelay);
    SetShown(hitEffect, false);
    isOnHitEffect = false;
}

engine::Routine PvpHeroStatus::Burn(int32_t dmg, int32_t attacker) {
    isFire = true;
    SetShown(elementalEffects[0], true);
    // Each tick waits first, so nothing is dealt at once. Seven ticks of 0.15 make 1.05 of the
    // damage, and the flame stays for one more interval. If a tick kills the unit, DeadHero stops
    // this routine too.
    for (int32_t tick = 0; tick < 7; ++tick) {
        co_await engine::WaitForSeconds(fireDotTime);
        Damaged(attacker, 0.15f, kElementDot, dmg, 0, 0, 1);
    }
    co_await engine::WaitForSeconds(fireDotTime);
    SetShown(elementalEffects[0], false);
    isFire = false;
}

// Two flags with different ends: iced lasts as long as the unit is frozen, while isIce goes on for
// iceDelayTime after the thaw and keeps a new freeze from starting at once.
engine::Routine PvpHeroStatus::Freeze(float frost) {
    isIce = true;
    iced = true;
    SetShown(elementalEffects[1], true);
    if (myController) myController->Freeze(true);
    // Only the field is zeroed and the stat is left alone, so the thaw can compute the speed
    // again, with any buff gained or lost in the meantime.
    myAttackSpeed = 0.0f;
    if (myController) myController->UpdateAttackSpeed();
    co_await engine::WaitForSeconds(frost);
    SetShown(elementalEffects[1], false);
    if (myController) myController->Freeze(false);
    if (myController) myController->SetMoveSpeed(currentMoveSpeed);
    myAttackSpeed = statusInfos[2].GetCalcValueFloat();
    if (myController) myController->UpdateAttackSpeed();
    iced = false;
    co_await engine::WaitForSeconds(iceDelayTime);
    isIce = false;
}

engine::Routine PvpHeroStatus::Poison(int32_t dmg, int32_t attacker) {
    isPoison = true;
    for (int32_t tick = 0; tick < 5; ++tick) {
        // Hits first and waits afterwards, so the first tick is immediate. Five ticks of 0.3 make
        // 1.5 times the damage.
        Damaged(attacker, 0.3f, kElementDot, dmg, 0, 0, 3);
        SetShown(elementalEffects[2], true);
        co_await engine::WaitForSeconds(poisonDelay);
        SetShown(elementalEffects[2], false);
    }
    isPoison = false;
}

// Touches no stat; it shows the effect for elecTime and keeps it from being started twice.
engine::Routine PvpHeroStatus::ElecVisual() {
    isElec = true;
    SetShown(elementalEffects[3], true);
    co_await engine::WaitForSeconds(elecTime);
    SetShown(elementalEffects[3], false);
    isElec = false;
}

engine::Routine PvpHeroStatus::SummonShield() {
    hasShield = true;
    // Half of the maximum HP at this moment, so 2000 gives 1000; later changes of the maximum do
    // not alter it.
    currentShield = engine::Mathf::RoundToInt(static_cast<float>(myMaxHp) * 0.5f);
    // Made once and kept, since the unit is used again for later summons. A missing prefab leaves
    // the shield working without a visual.
    if (!shieldEffect) {
        if (const engine::Prefab* prefab =
                engine::Resources::LoadPrefab("PVP_Skill/Magic shield loop Blue")) {
            shieldEffect = engine::Instantiate(*prefab, transform());
            if (shieldEffect) shieldEffect->transform()->SetLocalPosition(engine::Vector3(0.0f, 1.5f, 0.0f));
        }
    }
    SetShown(shieldEffect, true);
    co_await engine::WaitForSeconds(shieldDelay);
    hasShield = false;
    if (myHpBar) myHpBar->OffShield();
    SetShown(shieldEffect, false);
}
