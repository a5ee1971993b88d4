// The heroes' and weapons' passives on the hero status: the per-hero rules, the timed cycles (bow, hero 9's
// buff, hero 11's light and dark, hero 12's last stand, hero 15's buff, hero 17's shield) and the revive
// branches.

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/storage/player_prefs.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/battle_core/battle_enemy.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/run_save.h"
#include "game/battle_core/stage_info.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/hero_passive_areas.h"
#include "game/hero/hero_passive_objects.h"
#include "game/hero/info_slot_manager.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_hp_bar.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_manager.h"

namespace {

BattleStage* Stage() {
    return BattleStage::Current();
}

// The passive cycles count only while a room is being fought: the Start state outside angel rooms.
bool CycleCounts() {
    const BattleStage* stage = Stage();
    return stage && stage->gameState == GameState::Start && !stage->isAngelStage;
}

// Looks the hero up by index, whether or not it is the one being played; the shield cycle needs
// this because hero 17 can also be a teammate. Without a record or entry the result is 0, which
// fails the two-star tests.
int32_t StarsOf(int32_t heroIdx) {
    const PlayerInfo* record = PlayerInfo::instance;
    const userHeroInfo* hero = record ? record->Hero(heroIdx) : nullptr;
    return hero ? hero->heroStar : 0;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

SoundManager* Sound() {
    return SoundManager::instance;
}

// A product of a float factor and an integer, truncated toward zero.
int32_t Times(float factor, int32_t value) {
    // The product is held within 64 bits before the cast, then narrowed to 32. Times(0.3f, 120)
    // gives 36.
    const double product = static_cast<double>(factor) * static_cast<double>(value);
    return stat_math::ClampToInt32(static_cast<int64_t>(std::clamp(product, -9.0e18, 9.0e18)));
}

}  // namespace

// ---- helpers ----

int32_t PlayerStatus::StoredInt(const char* key, int32_t fallback, int32_t lo, int32_t hi) {
    if (!engine::PlayerPrefs::HasKey(key)) return fallback;
    // A text that is not a number reads as the default; a number outside the range is held to it.
    const int32_t missing = std::numeric_limits<int32_t>::min();
    // The smallest int32 stands for "unreadable", so it can never be returned as a stored value.
    // With a range of 0..50, a stored 70 reads as 50.
    const int32_t value = engine::PlayerPrefs::GetInt(key, missing);
    if (value == missing) return fallback;
    return std::clamp(value, lo, hi);
}

InfoSlotManager* PlayerStatus::InfoSlots() const {
    return SkillManager::instance ? SkillManager::instance->infoSlotManager.get() : nullptr;
}

void PlayerStatus::PassiveEffect(size_t element, bool shown) {
    // An element past the end of the list is ignored, so a hero may have fewer effect objects than
    // the callers name.
    if (element < heroPassiveEffects.size()) Show(heroPassiveEffects[element], shown);
}

void PlayerStatus::OnHeroPassiveEffect() {
    PassiveEffect(0, true);
}

void PlayerStatus::OffHeroPassiveEffect() {
    PassiveEffect(0, false);
}

// For hero 14, object 0 is shared by two states: idx 0 adds object 1 and any other idx adds object
// 2. The other heroes handled here ignore idx and switch a fixed set of objects.
void PlayerStatus::SetHeroEffect(int32_t idx, bool isOn) {
    switch (CurrentHero()) {
        case 14:
            if (idx != 0) {
                if (isOn) {
                    PassiveEffect(0, true);
                    PassiveEffect(2, true);
                    if (heroEffectAnimator) heroEffectAnimator->SetTrigger("Active");
                    isOnActive14Effect = true;
                } else {
                    // The shared object stays on while the other state still holds it; the idx 0
                    // branch below mirrors this test.
                    if (!isOnPassive14Effect) PassiveEffect(0, false);
                    PassiveEffect(2, false);
                    isOnActive14Effect = false;
                }
            } else if (isOn) {
                PassiveEffect(0, true);
                PassiveEffect(1, true);
                if (heroEffectAnimator) heroEffectAnimator->SetTrigger("Passive");
                isOnPassive14Effect = true;
            } else {
                if (!isOnActive14Effect) PassiveEffect(0, false);
                PassiveEffect(1, false);
                isOnPassive14Effect = false;
            }
            break;
        case 15:
            PassiveEffect(1, isOn);
            PassiveEffect(2, isOn);
            break;
        case 16:
        case 20:
        case 21:
            PassiveEffect(0, isOn);
            PassiveEffect(1, isOn);
            break;
        case 19:
            PassiveEffect(0, isOn);
            break;
        default:
            break;
    }
}

// ---- the passive table ----

void PlayerStatus::HeroPassive1() {
    if (!IsHero(1) || playerSkills[22] == 1) return;
    // Held without being picked: rebuilt at every stage start, never stored with the run.
    if (SkillManager::instance) {
        SkillManager::instance->SelectSkill(22, true);
    } else {
        // Without a skill manager the skill is marked as held and its attack flag is set directly.
        playerSkills[22] = 1;
        basicAttackPoison = true;
    }
}

void PlayerStatus::HeroPassive6() {
    if (!IsHero(6) || playerSkills[21] == 1) return;
    // Stored with the run like a pick, so a resumed run finds it held already.
    if (SkillManager::instance) {
        SkillManager::instance->SelectSkill(21, false);
    } else {
        playerSkills[21] = 1;
        basicAttackIce = true;
    }
}

void PlayerStatus::HeroPassive2() {
    if (!IsHero(2)) return;
    const GameMode mode = BattleStage::Mode();
    if (mode == GameMode::Event_Top || mode == GameMode::Event_Top_Path) return;
    const int32_t gold = TwoStars() ? engine::Random::Range(10, 21) : engine::Random::Range(1, 11);
    if (BattleStage* stage = Stage()) stage->AddTempGold(gold);
}

bool PlayerStatus::HeroPassive3() const {
    return IsHero(3) && myCurrentHp == myMaxHp;
}

// Brings the effect and the info slot in line with the full-HP condition. Nothing here watches the
// HP, so this has to be called again after current or maximum HP changes.
void PlayerStatus::SetEffectHeroPassive3() {
    if (!IsHero(3)) return;
    const bool full = myCurrentHp == myMaxHp;
    PassiveEffect(0, full);
    if (InfoSlotManager* slots = InfoSlots()) {
        if (full)
            slots->OnPassiveSlot();
        else
            slots->OffPassiveSlot();
    }
}

bool PlayerStatus::HeroPassive4() const {
    return IsHero(4) && darkElfPassive && darkElfPassive->isOnPassive;
}

bool PlayerStatus::HeroPassive7() const {
    return IsHero(7) && harpyPassive && harpyPassive->isOnPassive;
}

void PlayerStatus::ResetDarkElfPassive() {
    if (!darkElfPassive) return;
    // The count is cleared before CheckPassive so that the check starts from an empty area.
    darkElfPassive->enemiesInArea = 0;
    darkElfPassive->CheckPassive();
}

void PlayerStatus::ResetHarpyPassive() {
    if (!harpyPassive) return;
    harpyPassive->enemiesInArea = 0;
    harpyPassive->CheckPassive();
}

void PlayerStatus::HeroPassive5() {
    if (!IsHero(5)) return;
    // Heals a share of the missing HP. At 80 of 200 HP, 120 is missing and 80 is below half, so
    // two stars heal 0.4 * 120 = 48 and fewer stars 0.3 * 120 = 36. The max keeps the heal from
    // turning negative if current HP exceeds the maximum.
    const int32_t missing = std::max(myMaxHp - myCurrentHp, 0);
    const bool low = static_cast<float>(myCurrentHp) < static_cast<float>(myMaxHp) * 0.5f;
    const float share = TwoStars() && low ? 0.4f : 0.3f;
    // A heal of 0 at full HP still shows its effect and text.
    IncreasePlayerCurrentHp(Times(share, missing));
    // Switching the effect off first makes an already visible one go through activation again.
    OffHeroPassiveEffect();
    OnHeroPassiveEffect();
}

void PlayerStatus::HeroPassive8() {
    if (!IsHero(8)) return;
    // The chance is 10 percent, or 15 with two stars, and skin 1 adds 5 to either, for at most 20.
    // Each success adds one to succubusPassive, the number shown in the info slot.
    float chance = TwoStars() ? 15.0f : 10.0f;
    if (HeroSkin() == 1) chance += 5.0f;
    if (!(engine::Random::Range(0.0f, 100.0f) < chance)) return;
    succubusPassive = stat_math::Add(succubusPassive, 1);
    OffHeroPassiveEffect();
    OnHeroPassiveEffect();
    if (InfoSlotManager* slots = InfoSlots()) slots->UpdatePassiveText(succubusPassive);
}

// There is no hero check here, so the caller decides when this applies. The execution is counted
// even if the effect object is unset.
void PlayerStatus::HeroPassvie13(const engine::Vector3& position, bool isBoss) {
    ++executionCount;
    if (lichPassive) lichPassive->OnEffect(position, isBoss);
    if (SoundManager* sound = Sound()) sound->PlayHero13PassiveDamaged();
}

// ---- weapons ----

void PlayerStatus::AxePassive() {
    // The test on maximum HP also protects the division below from zero.
    if (WeaponType() != 2 || myMaxHp <= 0) return;
    const int32_t p =
        static_cast<int32_t>(static_cast<float>(myCurrentHp) * 100.0f / static_cast<float>(myMaxHp));
    const int32_t v = std::clamp(p / 2, 0, 50);
    // The slot receives just the difference from the last factor, so repeated calls do not pile
    // up. Falling from 100 to 60 percent HP moves v from 50 to 30 and adds 50 - 30 = 20; healing
    // back takes the same 20 away. axePassiveFactor must therefore hold what was last applied.
    if (PlayerStatusInfo* s = StatSlot(21))
        s->statusRandomP = stat_math::Add(s->statusRandomP, axePassiveFactor - v);
    axePassiveFactor = v;
    if (controller) controller->UpdatePlayerAttackSpeed();
}

void PlayerStatus::BowPassive() {
    if (WeaponType() != 3) return;
    // A room change within the three seconds restarts the bonus instead of stacking it.
    if (isOnBowPassive) {
        // A stopped sequence never reaches its own removal of the 50, so it is taken back here
        // before a new one starts.
        StopCoroutine(bowCor_);
        if (PlayerStatusInfo* s = StatSlot(21)) s->statusRandomP = stat_math::Add(s->statusRandomP, -50);
        isOnBowPassive = false;
    }
    bowCor_ = StartCoroutine(BowPassiveSequence());
}

engine::Routine PlayerStatus::BowPassiveSequence() {
    // While this flag is set, 50 points in slot 21 are still owed back. BowPassive and
    // PassivesOnResurrection rely on it to undo the bonus when the sequence is cut short.
    isOnBowPassive = true;
    if (PlayerStatusInfo* s = StatSlot(21)) s->statusRandomP = stat_math::Add(s->statusRandomP, 50);
    if (controller) controller->UpdatePlayerAttackSpeed();
    if (InfoSlotManager* slots = InfoSlots()) slots->SetSlotSkill(1, 3);
    co_await engine::WaitForSeconds(bowPassiveTime);
    if (PlayerStatusInfo* s = StatSlot(21)) s->statusRandomP = stat_math::Add(s->statusRandomP, -50);
    if (controller) controller->UpdatePlayerAttackSpeed();
    if (InfoSlotManager* slots = InfoSlots()) slots->OffSlotSkill(1, 3);
    isOnBowPassive = false;
}

// ---- hero 11: light and dark ----

void PlayerStatus::HeroPassive11() {
    if (!IsHero(11)) return;
    isLight = true;
    StopCoroutine(hero11Cor_);
    hero11Cor_ = StartCoroutine(Hero11Clock());
}

void PlayerStatus::Hero11Step() {
    // Each step passes only the change between phases: 35 on entering light, -35 on entering dark.
    // The phase must alternate between steps for the amounts to cancel out.
    SetPlayerDamage(isLight ? 35 : -35, false);
    PassiveEffect(0, isLight);
    PassiveEffect(1, isLight);
    PassiveEffect(2, !isLight);
    PassiveEffect(3, !isLight);
    if (InfoSlotManager* slots = InfoSlots()) slots->SwapPassiveSlotSprite(isLight ? -1 : -2);
}

engine::Routine PlayerStatus::Hero11Clock() {
    Hero11Step();
    for (;;) {
        // The phase counts game time in fought rooms only, like the other passive cycles.
        float counted = 0.0f;
        // The counter starts from 0 in each phase, so the part of a frame that runs past the limit
        // is not carried over.
        while (counted < hero11PassiveTime) {
            co_await engine::NextFrame();
            if (CycleCounts()) counted += engine::Time::deltaTime();
        }
        isLight = !isLight;
        Hero11Step();
    }
}

// ---- hero 12: the charge and the last stand ----

bool PlayerStatus::HeroPassvie12() const {
    // The charge is full at 50. A missing or unreadable key also reads as 50, so hero 12 starts
    // out charged when nothing is stored.
    return IsHero(12) && StoredInt("Passive12", 50, 0, 50) == 50;
}

void PlayerStatus::OnHeroPassive12() {
    if (InfoSlotManager* slots = InfoSlots()) {
        slots->UpdatePassiveText(hero12PassiveCnt);
        slots->SetPassiveSlotText(true);
    }
}

// Adds one charge, but not during a last stand or once the charge is full. Going from 49 to 50
// stores the full charge and hides the number, since the slot shows it only while charging.
void PlayerStatus::UpdateHeroPassive12() {
    if (!IsHero(12) || isOnHero12Passive || HeroPassvie12()) return;
    InfoSlotManager* slots = InfoSlots();
    if (slots) slots->SetPassiveSlotText(true);
    hero12PassiveCnt = std::clamp(hero12PassiveCnt + 1, 0, 50);
    if (hero12PassiveCnt >= 50) {
        engine::PlayerPrefs::SetInt("Passive12", 50);
        if (slots) slots->SetPassiveSlotText(false);
    } else {
        engine::PlayerPrefs::SetInt("Passive12", hero12PassiveCnt);
        if (slots) slots->UpdatePassiveText(hero12PassiveCnt);
    }
}

bool PlayerStatus::TryHero12LastStand() {
    if (!IsHero(12) || isOnHero12Passive || !HeroPassvie12()) return false;
    // The charge is spent before the countdown starts, so HeroPassvie12 is false from here on and
    // a second last stand cannot begin until it has been refilled.
    engine::PlayerPrefs::SetInt("Passive12", 0);
    hero12PassiveCnt = 0;
    StopCoroutine(hero12Cor_);
    hero12Cor_ = StartCoroutine(Hero12LastStand());
    return true;
}

// Counts down from 5 and ends in one of two ways. Either Hero12PassiveResurrection sets
// canResurrectionHero12Passive and does its own cleanup, or the count reaches 0 and this sequence
// clears the effects and applies the death.
engine::Routine PlayerStatus::Hero12LastStand() {
    // 1.
    isOnHero12Passive = true;
    canResurrectionHero12Passive = false;
    hero12DeathCount = 5;
    PassiveEffect(0, true);
    PassiveEffect(1, true);
    if (SoundManager* sound = Sound()) sound->PlayHero12Passive();
    if (InfoSlotManager* slots = InfoSlots()) {
        slots->UpdatePassiveText(hero12DeathCount);
        slots->SetPassiveSlotText(true);
    }
    // 2. Five counted seconds.
    while (hero12DeathCount > 0 && !canResurrectionHero12Passive) {
        BattleEvents::heroHurtFlash(0);
        co_await engine::WaitForSeconds(hero12PassiveTime);
        // The wait runs on regardless of the stage state, but a tick is counted only in a fought
        // room, so the last stand can outlast five waits.
        if (CycleCounts()) {
            --hero12DeathCount;
            // The revive may have come during the wait and put the charge number back in the slot;
            // the countdown must not write over it.
            if (!canResurrectionHero12Passive)
                if (InfoSlotManager* slots = InfoSlots()) slots->UpdatePassiveText(hero12DeathCount);
        }
    }
    // 3.
    if (canResurrectionHero12Passive) co_return;
    // 4. No kill in time: the spent charge lets the death through.
    PassiveEffect(0, false);
    PassiveEffect(1, false);
    isOnHero12Passive = false;
    Damaged(0, 0, 4, true, false, false);
    // The intake refuses hits while a panel is open; the last stand still ends in the death.
    if (living && myCurrentHp < 1) PlayerDeath();
}

void PlayerStatus::Hero12PassiveResurrection() {
    if (!IsHero(12) || !isOnHero12Passive) return;
    isOnHero12Passive = false;
    // The countdown is not stopped from here. It sees this flag when its current wait ends and
    // leaves without applying the death.
    canResurrectionHero12Passive = true;
    // If the invincibility after a hit is already running, it is left to finish rather than
    // restarted.
    if (!isHitCor) {
        isHitCor = true;
        StopCoroutine(hitCor_);
        hitCor_ = StartCoroutine(HitInvincibility());
    }
    // With a maximum of 300 HP this restores 150 at two stars and 30 below that.
    IncreasePlayerCurrentHp(Times(TwoStars() ? 0.5f : 0.1f, myMaxHp));
    OnHeroPassive12();
    PassiveEffect(0, false);
    PassiveEffect(1, false);
    // The life count is raised to at least 1, and the change is saved at once when a run save
    // exists.
    if (lifeCount < 1) {
        lifeCount = 1;
        if (RunSave* saves = RunSave::Current()) saves->SaveLifeCount();
    }
}

// ---- hero 14: the max-HP bonus after its revive ----

void PlayerStatus::OnHeroPassive14(bool isLoad) {
    if (!IsHero(14)) return;
    // A stored 1 withholds the bonus; a missing key counts as 0 and lets it through.
    if (StoredInt("Passive14", 0, 0, 1) == 1) return;
    if (PlayerStatusInfo* s = StatSlot(20)) s->statusRandomP = stat_math::Add(s->statusRandomP, 20);
    SetPlayerMaxHp(isLoad);
}

// ---- hero 15: the counter-burst ----

void PlayerStatus::HeroPassive15() {
    if (!IsHero(15)) return;
    // A new trigger during the buff only sets the countdown back to 5. The running sequence reads
    // that field, so the buff lasts longer without a second 50 being added.
    if (isHero15Passive) {
        hero15PassiveRemainTime = 5;
        OffHeroPassiveEffect();
        OnHeroPassiveEffect();
    } else {
        if (InfoSlotManager* slots = InfoSlots()) slots->OnPassiveSlot();
        // The countdown must be set before the sequence starts, because its loop ends as soon as
        // the value is below 1.
        hero15PassiveRemainTime = 5;
        OnHeroPassiveEffect();
        StopCoroutine(hero15Cor_);
        hero15Cor_ = StartCoroutine(Hero15Buff());
    }
    // The burst around the hero.
    if (controller) {
        const engine::Vector3 at = transform()->position();
        // The loop walks a copy of the list, so it stays valid if damaging an enemy changes the
        // controller's own list.
        const std::vector<engine::Ref<BattleEnemy>> around = controller->enemy;
        for (const engine::Ref<BattleEnemy>& ref : around) {
            BattleEnemy* e = ref.get();
            if (!e || !e->living || !e->gameObject()->activeInHierarchy()) continue;
            const engine::Vector3 p = e->transform()->position();
            // Distance is measured on the ground plane; a difference in height neither shields an
            // enemy nor tilts the push.
            const engine::Vector3 out(p.x - at.x, 0.0f, p.z - at.z);
            if (out.magnitude() > 4.0f) continue;
            // An enemy standing on the hero's spot has no direction to be pushed in, so it takes
            // the damage with a zero push.
            const engine::Vector3 push =
                out.magnitude() < 0.00001f ? engine::Vector3::zero : out.normalized();
            e->Damaged(push, 1.0f, Damage, 0, 0, false, 0.0f);
        }
    }
    if (HeroSkin() == 13) StartHeroSkin13();
    if (SoundManager* sound = Sound()) sound->PlayHero15Passive();
}

engine::Routine PlayerStatus::Hero15Buff() {
    isHero15Passive = true;
    SetPlayerDamage(50, false);
    while (hero15PassiveRemainTime >= 1) {
        co_await engine::WaitForSeconds(1.0f);
        --hero15PassiveRemainTime;
    }
    EndHero15Buff();
}

// Reached both from the end of the countdown and from a revive. The flag check makes a second call
// do nothing, so the 50 is taken back once.
void PlayerStatus::EndHero15Buff() {
    if (!isHero15Passive) return;
    OffHeroPassiveEffect();
    if (InfoSlotManager* slots = InfoSlots()) slots->OffPassiveSlot();
    SetPlayerDamage(-50, false);
    isHero15Passive = false;
    hero15PassiveRemainTime = 0;
}

// ---- hero 17: the shield cycle ----

void PlayerStatus::StartHero17Passive() {
    // Stopping the old timer first keeps a single cycle running however often this is called. The
    // effect object is created once, hidden, and reused.
    StopCoroutine(hero17Cor_);
    if (!heroPassive17Effect) {
        if (const engine::Prefab* prefab = engine::Resources::LoadPrefab("SkillEffect/Hero17Passive")) {
            engine::Transform* parent = transform();
            // The effect is placed beside the first passive effect when that one has a parent,
            // otherwise directly under the hero.
            if (!heroPassiveEffects.empty() && heroPassiveEffects[0] &&
                heroPassiveEffects[0]->transform()->parent())
                parent = heroPassiveEffects[0]->transform()->parent();
            heroPassive17Effect = engine::Instantiate(*prefab, parent);
            if (heroPassive17Effect) heroPassive17Effect->SetActive(false);
        }
    }
    hero17Cor_ = StartCoroutine(HeroPaasive17Timer());
}

namespace {

// The shield cycle's number: hero 17's own passive slot, or the teammate's slot of kind 4.
void ShowHero17Number(InfoSlotManager* slots, int32_t value) {
    if (!slots) return;
    if (PlayerInfo::instance && PlayerInfo::instance->Record().currentHeroIdx == 17)
        slots->UpdatePassiveText(value);
    else
        slots->UpdateSlotText(17, value);
}

}  // namespace

// Alternates between a wait of up to 30 ticks and a shield of up to 10, one tick per
// heroPassive17Delay. Ticks outside a fought room change neither count.
engine::Routine PlayerStatus::HeroPaasive17Timer() {
    isOnHero17Passive = true;
    // The wait resumes from the stored value: a stored 12 raises the shield on the twelfth counted
    // tick. A missing key reads as 1, so the shield comes up on the first.
    hero17PassiveTime = StoredInt("Passive17", 1, 1, 30);
    engine::PlayerPrefs::SetInt("Passive17", hero17PassiveTime);
    // If a shield was still up when the timer restarted, this 0 makes the next counted tick remove
    // it through OffHero17PassiveShield, which also returns its damage bonus.
    hero17PassiveShieldTime = 0;
    ShowHero17Number(InfoSlots(), hero17PassiveTime);
    for (;;) {
        if (CycleCounts()) {
            if (isOnHero17PassiveShield) {
                --hero17PassiveShieldTime;
                if (hero17PassiveShieldTime <= 0)
                    OffHero17PassiveShield();
                else
                    ShowHero17Number(InfoSlots(), hero17PassiveShieldTime);
            } else {
                --hero17PassiveTime;
                // The stored value is kept at 1 or more to match the range it is read back with.
                engine::PlayerPrefs::SetInt("Passive17", std::max(hero17PassiveTime, 1));
                if (hero17PassiveTime <= 0) {
                    // The next wait is set already but does not run while the shield is up. A
                    // shield that is not broken early therefore gives a full cycle of 10 + 30 = 40
                    // counted ticks.
                    hero17PassiveTime = 30;
                    engine::PlayerPrefs::SetInt("Passive17", hero17PassiveTime);
                    hero17PassiveShieldTime = 10;
                    if (myHpBar) myHpBar->InitShield();
                    hero17PassiveShield =
                        PlayerInfo::instance ? PlayerInfo::instance->Record().hero17PassiveValue : 0;
                    Show(heroPassive17Effect, true);
                    isOnHero17PassiveShield = true;
                    // The star test must match the one in OffHero17PassiveShield, which takes the
                    // same 20 away.
                    if (StarsOf(17) >= 2) SetPlayerDamage(20, false);
                    if (SoundManager* sound = Sound()) sound->PlayHero17Passive();
                    if (HeroSkin() == 20) basicAttackIce = true;
                    ShowHero17Number(InfoSlots(), hero17PassiveShieldTime);
                } else {
                    ShowHero17Number(InfoSlots(), hero17PassiveTime);
                }
            }
        }
        co_await engine::WaitForSeconds(heroPassive17Delay);
    }
}

void PlayerStatus::OffHero17PassiveShield() {
    // The old state is remembered before the flag is cleared, so a call with no shield up does not
    // subtract the damage bonus.
    const bool wasUp = isOnHero17PassiveShield;
    isOnHero17PassiveShield = false;
    if (wasUp && StarsOf(17) >= 2) SetPlayerDamage(-20, false);
    Show(heroPassive17Effect, false);
    hero17PassiveShield = 0;
    hero17PassiveShieldTime = 0;
    if (myHpBar) {
        myHpBar->hasShield = false;
        myHpBar->UpdatePlayerShield(0.0f);
    }
    ShowHero17Number(InfoSlots(), hero17PassiveTime);
    // The skin's freezing attacks end with the shield; random skill 21 keeps its own.
    if (HeroSkin() == 20) basicAttackIce = playerSkills[21] >= 1;
}

// Returns true when the shield met the hit. Damage beyond the remaining shield is not handed back:
// a shield of 30 hit for 100 drops to 0 and the result is still true.
bool PlayerStatus::Hero17ShieldTakes(int32_t damage) {
    if (hero17PassiveShield < 1) return false;
    hero17PassiveShield = std::max(stat_math::Add(hero17PassiveShield, -damage), 0);
    const int32_t full = PlayerInfo::instance ? PlayerInfo::instance->Record().hero17PassiveValue : 0;
    // The bar ratio is measured against the record's full value; a full value of 0 gives 0 instead
    // of a division by zero.
    const float ratio = full > 0 ? static_cast<float>(hero17PassiveShield) / static_cast<float>(full) : 0.0f;
    if (hero17PassiveShield > 0) {
        if (myHpBar) myHpBar->UpdatePlayerShield(ratio);
    } else {
        OffHero17PassiveShield();
    }
    return true;
}

void PlayerStatus::ApplyRaidLineUpPassives(bool lineUpHasHero17) {
    // Without the key the timer reads 1, so a teammate's shield comes up on the first counted
    // tick. When hero 17 is the one being played, removing the key is all that happens here.
    engine::PlayerPrefs::DeleteKey("Passive17");
    if (!lineUpHasHero17 || IsHero(17)) return;
    hero17PassiveShieldTime = 0;
    hero17PassiveShield = 0;
    heroPassive17Delay = 1.0f;
    if (InfoSlotManager* slots = InfoSlots(); slots && !IsHero(16)) slots->SetSlotSkill(4, 17);
    StartHero17Passive();
}

// ---- hero 9's buff and the revive branches ----

engine::Routine PlayerStatus::Hero9PassiveBuff() {
    // Marks that 50 damage is still owed back, so a paid revive can return it if a death cut the
    // wait short.
    isHero9PassiveCor = true;
    SetPlayerDamage(50, false);
    co_await engine::WaitForSeconds(30.0f);
    SetPlayerDamage(-50, false);
    isHero9PassiveCor = false;
}

void PlayerStatus::PassivesOnResurrection(bool isRuby) {
    // The paid revive follows a death that stopped every sequence: what they held is given back.
    if (isRuby) {
        if (isOnBowPassive) {
            if (PlayerStatusInfo* s = StatSlot(21)) s->statusRandomP = stat_math::Add(s->statusRandomP, -50);
            isOnBowPassive = false;
            if (InfoSlotManager* slots = InfoSlots()) slots->OffSlotSkill(1, 3);
            if (controller) controller->UpdatePlayerAttackSpeed();
        }
        // This has to come before the hero 9 branch below, which may start a new buff and set the
        // same flag again.
        if (isHero9PassiveCor) {
            SetPlayerDamage(-50, false);
            isHero9PassiveCor = false;
        }
        // The restarted timer picks up the stored wait and clears a leftover shield on its first
        // counted tick.
        if (isOnHero17Passive) StartHero17Passive();
    }
    // Hero 9's and hero 14's once-per-run revive.
    if (IsHero(9) && isHero9Passive) {
        HeroPassvie9 = false;
        OnHeroPassiveEffect();
        isHero9Passive = false;
        if (InfoSlotManager* slots = InfoSlots()) slots->OffPassiveSlot();
        if (TwoStars()) {
            StopCoroutine(hero9Cor_);
            hero9Cor_ = StartCoroutine(Hero9PassiveBuff());
        }
    } else if (IsHero(14) && isHero14Passive) {
        // The revive is used up by clearing both flags; the max-HP bonus is then applied as a live
        // change, with isLoad false.
        HeroPassvie14 = false;
        SetHeroEffect(0, true);
        isHero14Passive = false;
        if (InfoSlotManager* slots = InfoSlots()) slots->OffPassiveSlot();
        OnHeroPassive14(false);
        if (SoundManager* sound = Sound()) sound->PlayHero14Passive();
    }
    // Hero 15's buff ends with its countdown.
    if (IsHero(15) && isHero15Passive) {
        // The sequence is stopped before the cleanup so that it cannot wake later and count down a
        // newer buff.
        StopCoroutine(hero15Cor_);
        EndHero15Buff();
    }
    // Hero 11 comes back in the other phase, with one clock.
    if (IsHero(11)) {
        // The clock applies its phase's damage as soon as it starts. After a death in light, the
        // flip makes that first step -35, which cancels the 35 still held; without the flip it
        // would be added twice.
        isLight = !isLight;
        StopCoroutine(hero11Cor_);
        hero11Cor_ = StartCoroutine(Hero11Clock());
    }
    // Hero 12 shows its charge again unless it is full.
    if (IsHero(12) && !HeroPassvie12()) OnHeroPassive12();
    // The skin-16 bonuses end with the revive.
    if (isOnHeroSkin16Cor1) {
        // A stopped sequence can no longer return its own bonus, so the 10 damage here and the 0.8
        // move speed below are taken back by hand, each guarded by its flag.
        StopCoroutine(skin16Cor1_);
        SetPlayerDamage(-10, false);
        if (InfoSlotManager* slots = InfoSlots()) slots->OffSlotSkill(1, 0);
        isOnHeroSkin16Cor1 = false;
    }
    if (isOnHeroSkin16Cor2) {
        StopCoroutine(skin16Cor2_);
        SetCurrentMoveSpeed(-0.8f);
        if (InfoSlotManager* slots = InfoSlots()) slots->OffSlotSkill(2, 16);
        isOnHeroSkin16Cor2 = false;
    }
}
