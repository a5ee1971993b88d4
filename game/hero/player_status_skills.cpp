// The hero status's side of the random skills: the stat changes a pick makes, rage, the magic charge,
// the room's critical counter, the devil's price and the survival kill counter.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/rendering/particle_system.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/run_save.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_hp_bar.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_manager.h"

namespace {

constexpr int32_t kMaxHpGainText = 2;
constexpr int32_t kMaxHpLossText = 3;

InfoSlotManager* Slots() {
    return SkillManager::instance ? SkillManager::instance->infoSlotManager.get() : nullptr;
}

bool Holds(const PlayerStatus& hero, int32_t id) {
    return hero.playerSkills[static_cast<size_t>(id)] > 0;
}

}  // namespace

// Changes only the slot's random percent; a slot without an entry is ignored. Values derived from
// it stay as they were until RefreshSkillStat or SetPlayerMaxHp runs.
void PlayerStatus::AddStatRandomP(int32_t slot, int32_t value) {
    if (PlayerStatusInfo* s = StatSlot(slot)) s->statusRandomP = stat_math::Add(s->statusRandomP, value);
}

// Rebuilds the one field that belongs to the slot from the current totals, so a repeated call
// gives the same result. Slots outside the switch change nothing.
void PlayerStatus::RefreshSkillStat(int32_t slot) {
    const int32_t a = AttackClass();
    // Critical and ultimate stats add the attack class's own slot to the general one.
    const auto classP = [&](int32_t general) { return P(general) + (a >= 1 ? P(general + a) : 0); };
    // With attack class 2, slot 12 reads P(12) + P(14); with class 0 it reads P(12) alone.
    switch (slot) {
        case 4:
            // The 100 is the base: percents adding up to 30 give (100 + 30) * 0.01 = 1.3.
            UltimateDamageFactor = static_cast<float>(100 + classP(4)) * 0.01f;
            break;
        case 12:
            CriticalRate = stat_math::ClampToInt32(classP(12));
            break;
        case 16:
            CriticalDamage = stat_math::ClampToInt32(classP(16));
            break;
        case 23:
            EvasionRate = stat_math::ClampToInt32(P(23));
            break;
        case 25:
            HealingHeartIncrease = M(25);
            break;
        case 43:
            HeadShotRate = stat_math::ClampToInt32(P(43));
            break;
        case 44:
            VampireRate = stat_math::ClampToInt32(P(44));
            break;
        default:
            break;
    }
}

// The change shown is measured, not derived from percent: max HP is read before and after the
// rebuild. SetPlayerMaxHp has to follow AddStatRandomP, or it would work from the old percent. A
// load applies the stat without a floating text.
void PlayerStatus::ChangeMaxHpBySkill(int32_t percent, bool isLoad) {
    const int32_t before = myMaxHp;
    AddStatRandomP(20, percent);
    SetPlayerMaxHp(isLoad);
    if (isLoad) return;
    const int32_t change = myMaxHp - before;
    if (change != 0)
        BattleEvents::heroText(transform()->position(), change > 0 ? change : -change,
                               change > 0 ? kMaxHpGainText : kMaxHpLossText);
}

// ---- rage (random skill 12) ----

int32_t PlayerStatus::RageFactorOf(int32_t currentHp, int32_t maxHp) {
    if (maxHp <= 0) return 0;
    // Half the HP percent, truncated twice: 333 of 1000 HP is 33 percent and gives 16. The 64-bit
    // product keeps large HP values from overflowing, and the clamp holds the result at 50 if HP
    // is above max.
    const int64_t percent = static_cast<int64_t>(std::max(currentHp, 0)) * 100 / maxHp;
    return static_cast<int32_t>(std::clamp<int64_t>(percent / 2, 0, 50));
}

void PlayerStatus::StartRage() {
    // The bonus from full HP (50) down to the current value, at once.
    rageFactor = RageFactorOf(myCurrentHp, myMaxHp);
    // At 60 percent HP the factor is 30, so 20 is granted here. rageFactor is stored first, so
    // CalcRageFactor does not grant the same part again.
    SetPlayerDamage(50 - rageFactor, false);
    CalcRageFactor();
}

// Keeps the total granted equal to 50 - rageFactor by passing on only the difference: a fall from
// 30 to 10 adds 20, and a rise back takes 20 away. It has to run again whenever HP or max HP
// changes.
void PlayerStatus::CalcRageFactor() {
    if (!Holds(*this, 12)) return;
    const int32_t next = RageFactorOf(myCurrentHp, myMaxHp);
    if (next != rageFactor) SetPlayerDamage(rageFactor - next, false);
    rageFactor = next;
    // The aura burns harder the lower HP is, and goes out at full HP.
    engine::GameObject* aura = skillEffects[0].get();
    if (!aura) return;
    if (rageFactor >= 50) {
        aura->SetActive(false);
        return;
    }
    aura->SetActive(true);
    // Factors 0 to 9 mean HP below 20 percent, 10 to 29 below 60 percent, and 30 to 49 the rest.
    const float rate = rageFactor < 10 ? 15.0f : rageFactor < 30 ? 10.0f : 5.0f;
    if (engine::ParticleSystem* particles = aura->GetComponent<engine::ParticleSystem>())
        particles->emission()->rateOverTime = rate;
}

// ---- the room's critical counter (random skill 18) ----

void PlayerStatus::ResetAttackCount18() {
    if (!Holds(*this, 18)) return;
    attackCount18 = 0;
    if (engine::GameObject* aura = skillEffects[AttackClass() == 2 ? 2 : 1].get()) aura->SetActive(true);
    if (InfoSlotManager* slots = Slots()) {
        slots->OffSlotSkill(1, 18);
        slots->SetSlotSkill(1, 18);
    }
}

// ---- the magic charge (random skill 58) ----

void PlayerStatus::MagicBasicAttackUp() {
    // The flag keeps the charge a single bonus: a second call before ResetMagicBasicAttack adds
    // nothing, and the reset takes off exactly the 50 added here.
    if (isMagicDamageUp) return;
    isMagicDamageUp = true;
    SetPlayerDamage(50, false);
    if (InfoSlotManager* slots = Slots()) slots->SetSlotSkill(1, 58);
}

void PlayerStatus::ResetMagicBasicAttack() {
    if (!isMagicDamageUp) return;
    isMagicDamageUp = false;
    SetPlayerDamage(-50, false);
    if (InfoSlotManager* slots = Slots()) slots->OffSlotSkill(1, 58);
}

// ---- the devil's price ----

void PlayerStatus::UpdateDevilCount() {
    devilCount = std::min(devilCount + 1, 99);
    if (RunSave* saves = RunSave::Current()) saves->SaveDailCount();
    AddStatRandomP(20, -20);
}

void PlayerStatus::InitDevilCount() {
    // Replays the price once per count: a devilCount of 3 adds -60 to slot 20 in all. It adds to
    // what is there, so run it once, on stats that do not hold the price yet.
    for (int32_t k = 0; k < std::clamp(devilCount, 0, 99); ++k) AddStatRandomP(20, -20);
}

// ---- the survival kill counter (random skill 72) ----

void PlayerStatus::SetSkillEffect() {
    // The burst effect takes place 3 under the rage aura's parent, the other entries stay where they are.
    if (!skillEffects[3]) {
        engine::Transform* parent = skillEffects[0] ? skillEffects[0]->transform()->parent() : transform();
        if (const engine::Prefab* prefab = engine::Resources::LoadPrefab("SkillEffect/Skill72")) {
            engine::GameObject* burst = engine::Instantiate(*prefab, parent);
            burst->SetActive(false);
            skillEffects[3] = burst;
        }
    }
    if (InfoSlotManager* slots = Slots()) {
        slots->SetSlotSkill(5, 72);
        slots->UpdateSlotText(72, 0);
    }
}

void PlayerStatus::Skill72() {
    skill72Cnt = stat_math::Add(skill72Cnt, 1);
    if (InfoSlotManager* slots = Slots()) slots->UpdateSlotText(72, skill72Cnt);
    if (skill72Cnt < 100) return;
    if (skillEffects[3]) {
        // Switching off first makes the effect start again even if it is still active from the
        // last time.
        skillEffects[3]->SetActive(false);
        skillEffects[3]->SetActive(true);
    }
    skill72Cnt = 0;
    SetCurrentUltimateCount(1, true);
    if (myHpBar) myHpBar->UpdatePlayerUltimateBar();
}

// ---- magic explosions and the weapon's factors ----

void PlayerStatus::AddMagicExplosionRange(float value) {
    magicExplosionRange += value;
    const auto uniform = [](float v) { return engine::Vector3(v, v, v); };
    // The comparisons with == work because halves are exact in floating point: from 1.0, steps of
    // 0.5 land on 1.5, 2.0 and 2.5. The effect scale is 0.45 times the range, as in 1.5 * 0.45 =
    // 0.675. Other ranges below 2.5 leave the scales alone.
    if (magicExplosionRange > 2.5f) {
        magicExplosionRange = 2.5f;
        explosionEffectScale = uniform(1.125f);
    } else if (magicExplosionRange == 1.5f) {
        explosionEffectScale = uniform(0.675f);
        explosionRemainEffectScale = uniform(1.25f);
    } else if (magicExplosionRange == 2.0f) {
        explosionEffectScale = uniform(0.9f);
        explosionRemainEffectScale = uniform(1.5f);
    } else if (magicExplosionRange == 2.5f) {
        explosionEffectScale = uniform(1.125f);
    }
}

// Run this before AddMagicExplosionRange: for weapons 5 and 6 it overwrites the range and would
// drop earlier gains. Weapon 6 starts at 2.0, one step of 0.5 from the cap.
void PlayerStatus::SetWeaponSkillFactors() {
    const int32_t weapon = WeaponType();
    if (weapon == 1) jumpAttackDamageFactor = 2.0f;
    if (weapon == 2) jumpAttackDamageFactor = 1.8f;
    magicAttackDamageFactor = 1.0f;
    if (weapon == 5) {
        magicExplosionRange = 1.0f;
        explosionEffectScale = engine::Vector3(0.45f, 0.45f, 0.45f);
    } else if (weapon == 6) {
        magicExplosionRange = 2.0f;
        explosionEffectScale = engine::Vector3(0.9f, 0.9f, 0.9f);
    }
}
