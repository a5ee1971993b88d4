// What taking each random skill does at once; the lasting rules run where they act and read the
// skill's level in the hero's skill array.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/rotator.h"
#include "game/battle_core/run_save.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_landing_effects.h"
#include "game/hero/player_status.h"
#include "game/hero/roata_elemental_manager.h"
#include "game/hero/skill_manager.h"

namespace {

// Without a player record this gives -1, which matches neither of the classes tested below (1 and
// 3), so the class bonuses are skipped.
int32_t AttackClassOf() {
    const PlayerInfo* record = PlayerInfo::instance;
    return record ? record->Record().playerAttackType : -1;
}

// The id indexes the array directly and nothing here checks it, so callers must pass a valid skill
// number.
int32_t Level(const PlayerStatus& hero, int32_t id) {
    return hero.playerSkills[static_cast<size_t>(id)];
}

// Counts the held skills from first to last, both included. A skill counts once whatever its
// level: levels 2, 0, 1, 0 give 2.
int32_t HeldIn(const PlayerStatus& hero, int32_t first, int32_t last) {
    int32_t held = 0;
    for (int32_t id = first; id <= last; ++id) held += Level(hero, id) > 0 ? 1 : 0;
    return held;
}

// Points beyond the end of spawnPos and empty entries are skipped, so a controller with fewer
// points needs no case of its own.
void SetArrowPoints(PlayerController* controller, std::initializer_list<size_t> points, bool on) {
    if (!controller) return;
    for (size_t p : points) {
        if (p < controller->spawnPos.size() && controller->spawnPos[p])
            controller->spawnPos[p]->gameObject()->SetActive(on);
    }
}

// What an orbiting pair adds for the level of its booster skill (59 for elementals, 39 for swords).
float OrbitBonus(int32_t boosterLevel) {
    // Levels other than 1 and 2 add nothing, so a higher booster level would need its own line
    // here.
    if (boosterLevel == 2) return 0.2f;
    if (boosterLevel == 1) return 0.1f;
    return 0.0f;
}

// Shows the ring at the hero when it is hidden, then places the next pair.
void PlaceOrbitingPair(PlayerController* controller, engine::GameObject* ring, int32_t kind, bool sword) {
    // This return also covers a missing controller: ApplySkill then passes a null ring, so the
    // controller is not null in the calls below.
    if (!ring) return;
    // The start position is set only when the ring goes from hidden to shown; later pairs join a
    // ring that is already turning up active.
    if (!ring->activeSelf()) {
        ring->SetActive(true);
        if (sword)
            controller->SetSwordPos();
        else
            controller->SetElementalPos();
    }
    if (RoataElementalManager* manager = ring->GetComponent<RoataElementalManager>()) {
        if (sword)
            manager->SetSwordPos(kind);
        else
            manager->SetCirclePos(kind);
    }
}

// Sets an absolute scale, so repeating a call with the same value does not make the object grow.
void SetUniformScale(engine::GameObject* object, float scale) {
    if (object) object->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

}  // namespace

// Applies one pick of skill idx. The array must already hold the level this pick reached, because
// first is true only at level 1 and several cases choose by level. Most effects add to the hero's
// current values, so an extra call for the same pick would count twice. isLoad matters only to the
// maximum health changes, which pass it on.
void SkillManager::ApplySkill(int32_t idx, bool isLoad) {
    PlayerStatus* hero = Hero();
    if (!hero) return;
    PlayerController* controller = Controller();
    const int32_t level = Level(*hero, idx);
    const bool first = level == 1;
    // The stat is changed before the controller is asked to update its attack speed. Without a
    // controller the stat still changes.
    const auto attackSpeed = [&](int32_t percent) {
        hero->AddStatRandomP(21, percent);
        if (controller) controller->UpdatePlayerAttackSpeed();
    };
    // These two differ only in the flag handed to SetPlayerDamage: false for general damage, true
    // for the arrow penalties that the hero 21 pair further down also uses.
    const auto damage = [&](int32_t percent) { hero->SetPlayerDamage(percent, false); };
    const auto arrowDamage = [&](int32_t percent) { hero->SetPlayerDamage(percent, true); };
    // Adds the percentage and then refreshes the same slot, in that order, so the refresh sees the
    // new amount.
    const auto stat = [&](int32_t slot, int32_t percent) {
        hero->AddStatRandomP(slot, percent);
        hero->RefreshSkillStat(slot);
    };
    switch (idx) {
        case 0:
            damage(15);
            break;
        case 1:
            damage(30);
            break;
        case 2:
            attackSpeed(10);
            break;
        case 3:
            attackSpeed(20);
            break;
        case 4:
            hero->ChangeMaxHpBySkill(10, isLoad);
            break;
        case 5:
            hero->ChangeMaxHpBySkill(20, isLoad);
            break;
        case 6:
            stat(12, 10);
            break;
        case 7:
            stat(12, 20);
            break;
        case 8:
            stat(16, 25);
            break;
        case 9:
            stat(16, 50);
            break;
        case 10: {
            stat(25, 25);
            BattleStage* stage = BattleStage::Current();
            // The drop rate stops at 100: from 98 a further pick gives 100, not 103.
            if (stage) stage->healingBallDropRate = std::min(stage->healingBallDropRate + 5, 100);
            break;
        }
        case 11:
            hero->StartInvincibilityCoroutine();
            break;
        case 12:
            hero->StartRage();
            break;
        case 13:
            stat(43, 15);
            break;
        case 14:
            stat(23, 20);
            break;
        case 16:
            // The count stops at 99. It is changed before SaveLifeCount is called, because that
            // call is given no value of its own.
            hero->lifeCount = std::min(hero->lifeCount + 1, 99);
            if (RunSave* saves = RunSave::Current()) saves->SaveLifeCount();
            if (infoSlotManager) infoSlotManager->SetSlotSkill(1, 16);
            break;
        case 19:
            stat(44, 1);
            break;
        case 20:
            hero->basicAttackFire = true;
            break;
        case 21:
            hero->basicAttackIce = true;
            break;
        case 22:
            hero->basicAttackPoison = true;
            break;
        case 23:
            hero->basicAttackElec = true;
            break;
        // Together with case 59 this keeps the class 3 bonus at 0.1 x elementals held x level of
        // 59, in whatever order they are picked. Two elementals and then 59 add 0.2; a third
        // elemental adds 0.1 more, making 0.3, the same as 0.1 x 3 x 1.
        case 24:
        case 25:
        case 26:
        case 27:
            // Each elemental raises a magic hero's factor by 0.1 per level of 59 already held.
            if (AttackClassOf() == 3) hero->magicAttackDamageFactor += OrbitBonus(Level(*hero, 59));
            // Subtracting 24 turns skills 24 to 27 into kinds 0 to 3.
            PlaceOrbitingPair(controller, controller ? controller->elementals.get() : nullptr, idx - 24,
                              false);
            break;
        case 28:
        case 29:
        case 30:
        case 31:
            // The sword counterpart of the elemental rule: class 1 gets 0.1 for each level of 39
            // already held, and case 39 makes up for swords taken before it.
            if (AttackClassOf() == 1) hero->jumpAttackDamageFactor += OrbitBonus(Level(*hero, 39));
            PlaceOrbitingPair(controller, controller ? controller->swords.get() : nullptr, idx - 28, true);
            break;
        case 35:
            // The number grows by 1 with each call, while the object of the same name on the
            // controller is set to one fixed scale.
            hero->attackRange += 1.0f;
            if (controller) SetUniformScale(controller->attackRange.get(), 1.65f);
            break;
        case 36:
            hero->playerJumpRange += 1.0f;
            if (controller) SetUniformScale(controller->jumpAttackRange.get(), 3.59865f);
            break;
        case 37:
            hero->jumpAttackDamageFactor += 0.2f;
            break;
        case 39:
            // Each level of 39 pays for the swords held at that moment. With three swords, one
            // pick adds 0.3.
            hero->jumpAttackDamageFactor += 0.1f * static_cast<float>(HeldIn(*hero, 28, 31));
            break;
        case 43:
            stat(16, 100);
            attackSpeed(-20);
            break;
        case 44:
            // Only the first level lights the arrow point and pays the 10 percent; further levels
            // change nothing here. The same holds for 45 and 46.
            if (!first) break;
            SetArrowPoints(controller, {5}, true);
            arrowDamage(-10);
            break;
        case 45:
            if (!first) break;
            SetArrowPoints(controller, {1, 2}, true);
            arrowDamage(-10);
            break;
        case 46:
            if (!first) break;
            SetArrowPoints(controller, {3, 4}, true);
            arrowDamage(-10);
            break;
        // OffHero21ActiveSkill repeats the arrow penalties of 44 to 51 number for number, so a
        // change to one of them has to be made there too.
        case 47:
            if (first) arrowDamage(-25);
            break;
        case 48:
            if (first) arrowDamage(-15);
            break;
        case 49:
        case 50:
            if (first) arrowDamage(-10);
            break;
        case 51:
            // The level starts at 1: the price is paid by the pick that makes it 2.
            if (level == 2) {
                arrowDamage(-10);
                attackSpeed(-15);
            }
            break;
        case 52:
            stat(16, 100);
            hero->ChangeMaxHpBySkill(-20, isLoad);
            break;
        case 54:
            hero->AddMagicExplosionRange(0.5f);
            break;
        case 56:
            hero->elementalDamageFactor += 0.1f;
            break;
        case 59:
            hero->magicAttackDamageFactor += 0.1f * static_cast<float>(HeldIn(*hero, 24, 27));
            break;
        case 60:
            // The first pick costs attack speed and damage. Later picks add damage and leave the
            // speed loss in place.
            if (first) {
                attackSpeed(-15);
                damage(-10);
            } else {
                damage(10);
            }
            break;
        case 61:
            stat(16, 100);
            break;
        case 62:
        case 63:
        case 64:
        case 71:
            // The prefab is asked for at level 1 only, so further levels do not load it again.
            if (first && controller) controller->LoadSkillPrefab(idx);
            break;
        case 66:
            damage(-15);
            break;
        case 67:
            damage(-15);
            // The damage cost is paid on every pick, but the split is set up only on the first.
            if (first && controller) controller->InitPlayerMagicBallSplit();
            break;
        case 68:
            if (controller && controller->swords) {
                // The spin changes by 0.5 on each pick, while the scale below is worked out from
                // the level: 1.3 at level 1 and 1.6 at level 2.
                if (Rotator* spin = controller->swords->GetComponent<Rotator>()) spin->x -= 0.5f;
                SetUniformScale(controller->swords.get(), 1.0f + 0.3f * static_cast<float>(level));
            }
            break;
        case 69:
            if (controller) controller->SetMeleeAttackEffectSkill(69);
            damage(-10);
            break;
        case 70:
            if (controller) controller->SetMeleeAttackEffectSkill(70);
            hero->jumpAttackDamageFactor += 0.5f;
            hero->playerJumpAttackRange -= 0.5f;
            break;
        case 72:
            hero->SetSkillEffect();
            break;
        case 73:
            hero->AddStatRandomP(4, 50);
            hero->RefreshSkillStat(4);
            // The stick is asked last, after slot 4 has been raised and refreshed.
            if (controller && controller->joyStick) controller->joyStick->CanUseUltimate();
            break;
        default:
            // 15, 17, 18, 32..34, 38, 40..42, 53, 55, 57, 58, 65: their rules live where they act.
            break;
    }
}

// ---- hero 21's borrowed multi-shot skills ----

void SkillManager::OnHero21ActiveSkill() {
    // Lends the hero level 1 of five arrow skills until OffHero21ActiveSkill puts the real levels
    // back. The two calls must alternate: a second start before the end would save the lent 1s as
    // the hero's own levels.
    PlayerStatus* hero = Hero();
    if (!hero) return;
    PlayerController* controller = Controller();
    constexpr std::array<int32_t, 5> kBorrowed{45, 46, 47, 49, 50};
    // The real levels are saved by position before the next loop overwrites them, so kBorrowed
    // must list the same ids in the same order here and in OffHero21ActiveSkill.
    for (size_t i = 0; i < kBorrowed.size(); ++i) hero21ActiveOriginSkill[i] = Level(*hero, kBorrowed[i]);
    for (int32_t id : kBorrowed) hero->playerSkills[static_cast<size_t>(id)] = 1;
    SetArrowPoints(controller, {1, 2, 3, 4}, true);
    hero->SetPlayerDamage(-50, true);
}

// Ends the loan: gives back the 50 percent, restores the saved levels, then applies the penalties
// those levels call for. A hero who held only 45 and 47 keeps points 1 and 2, loses 3 and 4, and
// pays 10 and 25 percent.
void SkillManager::OffHero21ActiveSkill() {
    PlayerStatus* hero = Hero();
    if (!hero) return;
    PlayerController* controller = Controller();
    hero->SetPlayerDamage(50, true);
    constexpr std::array<int32_t, 5> kBorrowed{45, 46, 47, 49, 50};
    // This has to come before the checks below, which would otherwise read the lent 1s and charge
    // for skills the hero does not hold.
    for (size_t i = 0; i < kBorrowed.size(); ++i)
        hero->playerSkills[static_cast<size_t>(kBorrowed[i])] = hero21ActiveOriginSkill[i];
    // The held multi-shot skills' penalty is rebuilt on top of what the -50 floor left.
    if (Level(*hero, 45) < 1)
        SetArrowPoints(controller, {1, 2}, false);
    else
        hero->SetPlayerDamage(-10, true);
    if (Level(*hero, 46) < 1)
        SetArrowPoints(controller, {3, 4}, false);
    else
        hero->SetPlayerDamage(-10, true);
    if (Level(*hero, 47) > 0) hero->SetPlayerDamage(-25, true);
    // 48, and 44 and 51 below, were not lent, so their levels never changed; their penalties are
    // still applied again with the rest.
    if (Level(*hero, 48) > 0) hero->SetPlayerDamage(-15, true);
    for (int32_t id : {49, 50, 44}) {
        if (Level(*hero, id) > 0) hero->SetPlayerDamage(-10, true);
    }
    // Compared with 1 and not 0 because ApplySkill charges for 51 only when it reaches level 2.
    if (Level(*hero, 51) > 1) hero->SetPlayerDamage(-10, true);
}

// ---- a resumed run ----

void SkillManager::LoadInGameDataSkillManager(std::span<const int32_t> ids) {
    PlayerStatus* hero = Hero();
    // Runs before the saved skills are loaded. Skill effects add to the hero's factors, so
    // anything that set those factors afterwards would wipe out what the skills had added.
    if (hero) hero->SetWeaponSkillFactors();
    LoadAcquiredSkills(ids);
}

// ---- the controller's side ----

void PlayerController::SetMeleeAttackEffectSkill(int32_t skillId) {
    // Skill 70 switches the jump attack effect to type 2 at once, even on a repeat. Skill 69
    // creates its effects a single time, and other ids do nothing.
    if (skillId == 70) {
        jumpAttackEffectType = 2;
        if (jumpAttackEffectManager) jumpAttackEffectManager->Init(2);
        return;
    }
    // A filled list means the effects already exist, so further picks of 69 do not stack copies.
    if (skillId != 69 || !skill69Effects.empty()) return;
    const engine::Prefab* prefab = engine::Resources::LoadPrefab("SkillEffect/Skill69");
    if (!prefab) return;
    // Covers at most the first two attack effects, fewer when the array is shorter. An empty entry
    // is skipped.
    for (size_t i = 0; i < 2 && i < playerAttackEffectArr.size(); ++i) {
        if (!playerAttackEffectArr[i]) continue;
        skill69Effects.push_back(engine::Instantiate(*prefab, playerAttackEffectArr[i]->transform()));
    }
}
