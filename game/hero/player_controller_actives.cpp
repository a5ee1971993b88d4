// The six hero actives fired from the stick's active button, their early stop, and the passive objects
// the controller carries (hero 10's shockwave, hero 18's volleys, the shooters of heroes 19 and 21).

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/battle_core/battle_enemy.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/run_save.h"
#include "game/battle_core/stage_info.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/hero_passive_objects.h"
#include "game/hero/hero_skin_objects.h"
#include "game/hero/info_slot_manager.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_manager.h"

namespace {

using State = CharacterStatus::CharacterState;

// Null while no battle stage exists; every caller here checks the result before using it.
BattleStage* Stage() {
    return BattleStage::Current();
}

// Null until the skill manager exists. The status row is only display, so callers skip their slot
// change in that case and the active or skin runs on.
InfoSlotManager* Slots() {
    return SkillManager::instance ? SkillManager::instance->infoSlotManager.get() : nullptr;
}

// Stricter than the living test of LivingInRoom: the enemy's object must also be active in the
// scene.
bool Eligible(const BattleEnemy* e) {
    return e && e->living && e->gameObject()->activeInHierarchy();
}

// The living enemies of the current room (none without a room).
std::vector<BattleEnemy*> LivingInRoom() {
    // The list holds raw pointers as a snapshot of this moment. Use it at once and fetch a new one
    // after each co_await, as hero 16's routines do, because enemies can die or the room can
    // change during a wait.
    std::vector<BattleEnemy*> living;
    const BattleStage* stage = Stage();
    if (!stage || !stage->currentStageInfo) return living;
    for (const engine::Ref<BattleEnemy>& ref : stage->currentStageInfo->enemyList) {
        if (ref && ref->living) living.push_back(ref.get());
    }
    return living;
}

// Checked before each of hero 16's strikes. While it is false the strike is skipped, but the
// active's time keeps running, so strikes lost between fights are not made up later.
bool StrikesMayFall() {
    const BattleStage* stage = Stage();
    return stage && stage->gameState == GameState::Start && stage->currentStageInfo;
}

}  // namespace

// ---- objects made with the controller ----

void PlayerController::MakeHeroObjectsOnAwake() {
    const int32_t hero = CurrentHero();
    if (hero == 16) {
        // The real wait between the main strikes of HeroActive16. That routine derives its budget
        // step from the same star rule, so both places must change together or the active's length
        // drifts from its budget.
        hero16ActiveTime = ActiveStars() >= 2 ? 1.0f : 1.5f;
        // Made once and reused by every later strike. If the prefab or its component is missing
        // the reference stays empty, and hero 16's active still runs its full time but fires
        // nothing.
        if (!hero16Active) {
            if (const engine::Prefab* prefab = engine::Resources::LoadPrefab("SkillEffect/Hero16Active")) {
                engine::GameObject* made =
                    engine::Instantiate(*prefab, engine::Vector3::zero, engine::Quaternion::identity);
                hero16Active = made ? made->GetComponent<Hero16ActiveManager>() : nullptr;
            }
        }
    }
    if (hero == 19 && !hero19Passive) {
        if (const engine::Prefab* prefab = engine::Resources::LoadPrefab("SkillEffect/Hero19Passive")) {
            engine::GameObject* made =
                engine::Instantiate(*prefab, engine::Vector3::zero, engine::Quaternion::identity);
            hero19Passive = made ? made->GetComponent<Hero19Passive>() : nullptr;
        }
    }
}

void PlayerController::MakeHeroObjectsOnStart() {
    // Runs for every hero, before the check for hero 21, because skins are not tied to that hero.
    MakeHeroSkinObjects();
    if (CurrentHero() == 21 && !hero21Passive) {
        if (const engine::Prefab* prefab = engine::Resources::LoadPrefab("SkillEffect/Hero21Passive")) {
            engine::GameObject* made =
                engine::Instantiate(*prefab, engine::Vector3::zero, engine::Quaternion::identity);
            hero21Passive = made ? made->GetComponent<Hero21Passive>() : nullptr;
            // The object needs its way back to this controller before it can act for the hero, so
            // it is set as soon as the object is made.
            if (hero21Passive) hero21Passive->playerController = this;
        }
    }
}

// Gives 0 when there is no player record or the hero is not owned, so callers fall to the lower
// tier; they all test for 2 stars or more. It is read anew on each call, so an early stop takes
// back the right amount only if the stars are the same as at the start.
int32_t PlayerController::ActiveStars() const {
    const PlayerInfo* record = PlayerInfo::instance;
    const userHeroInfo* owned = record ? record->Hero(record->Record().currentHeroIdx) : nullptr;
    return owned ? owned->heroStar : 0;
}

// ---- the button ----

void PlayerController::SetHeroActive(bool isOn, float value) {
    if (!joyStick) return;
    // The fill value matters only when turning the button off; a pressable button ignores it.
    if (isOn)
        joyStick->OnActiveButton();
    else
        joyStick->OffActiveButton(value);
}

void PlayerController::UpdateActiveButton(float value) {
    if (joyStick) joyStick->UpdateActiveCool(value);
}

// Besides blocking a second active while one runs, a true result guarantees that playerStatus is
// set. The Start methods rely on this and use it without a check of their own.
bool PlayerController::CanStartActive() const {
    return playerStatus && playerStatus->living && !isOnHeroActive;
}

void PlayerController::BeginActive(int32_t hero) {
    if (InfoSlotManager* slots = Slots()) slots->SetSlotSkill(3, hero);
    // The gauge restarts from empty. Neither the normal end of an active nor its early stop turns
    // the button back on here.
    SetHeroActive(false, 0.0f);
}

void PlayerController::EndActiveSlot(int32_t hero) {
    if (InfoSlotManager* slots = Slots()) slots->OffSlotSkill(3, hero);
}

// Adds to the slot's percentage and does not replace it, so an effect is removed by passing the
// same value negated. The new sum reaches the hero's attack speed only through
// UpdatePlayerAttackSpeed, which callers run after each change.
void PlayerController::AddAttackSpeedSlot(int32_t value) {
    if (PlayerStatusInfo* s = playerStatus ? playerStatus->StatSlot(21) : nullptr)
        s->statusRandomP = stat_math::Add(s->statusRandomP, value);
}

// ---- firing ----

void PlayerController::StartHeroActive14() {
    if (CurrentHero() != 14 || !CanStartActive()) return;
    BeginActive(14);
    playerStatus->UseHeroActive14();
    heroActiveContainer = StartCoroutine(HeroActive14());
}

engine::Routine PlayerController::HeroActive14() {
    AddAttackSpeedSlot(60);
    UpdatePlayerAttackSpeed();
    isOnHeroActive = true;
    // Everything after this wait is the normal end. It contains no further wait, so an early stop
    // comes either before all of the undoing or after it, never halfway.
    co_await engine::WaitForSeconds(10.0f);
    playerStatus->SetHeroEffect(1, false);
    isOnHeroActive = false;
    AddAttackSpeedSlot(-60);
    UpdatePlayerAttackSpeed();
    EndActiveSlot(14);
    heroActiveContainer.reset();
}

void PlayerController::StartHeroActive15() {
    if (CurrentHero() != 15 || !CanStartActive()) return;
    playerStatus->SetHeroEffect(1, true);
    BeginActive(15);
    playerStatus->UseHeroActive15();
    heroActiveContainer = StartCoroutine(HeroActive15());
}

engine::Routine PlayerController::HeroActive15() {
    // Kept in the routine across the wait, so the normal end removes exactly what was added: 100,
    // or 200 from two stars.
    const int32_t crit = ActiveStars() >= 2 ? 200 : 100;
    playerStatus->AddStatRandomP(12, 50);
    playerStatus->AddStatRandomP(16, crit);
    // AddStatRandomP changes only the bonus, so each changed stat is refreshed afterwards, both
    // here and when the bonus is taken back.
    playerStatus->RefreshSkillStat(12);
    playerStatus->RefreshSkillStat(16);
    isOnHeroActive = true;
    co_await engine::WaitForSeconds(10.0f);
    playerStatus->SetHeroEffect(1, false);
    isOnHeroActive = false;
    playerStatus->AddStatRandomP(12, -50);
    playerStatus->AddStatRandomP(16, -crit);
    playerStatus->RefreshSkillStat(12);
    playerStatus->RefreshSkillStat(16);
    EndActiveSlot(15);
    heroActiveContainer.reset();
}

void PlayerController::StartHeroActive16() {
    if (CurrentHero() != 16 || !CanStartActive()) return;
    playerStatus->SetHeroEffect(16, true);
    BeginActive(16);
    playerStatus->UseHeroActive16();
    // Two strike streams run side by side. The first, HeroActive16, owns the active: it holds the
    // flag, closes the slot and ends the second stream. HeroActive16Second only fires.
    heroActiveContainer = StartCoroutine(HeroActive16());
    heroActiveContainer2 = StartCoroutine(HeroActive16Second());
    if (SoundManager* sound = SoundManager::instance) {
        sound->PlayHero16ActiveStart();
        sound->PlayHero16ActiveStartUI();
    }
}

engine::Routine PlayerController::HeroActive16() {
    isOnHeroActive = true;
    co_await engine::WaitForSeconds(1.5f);
    const float step = ActiveStars() >= 2 ? 1.0f : 1.5f;
    // The budget counts planned waits, not measured time. With a step of 1.0 there are 20 rounds
    // in 20 s. With 1.5 the budget is still 0.5 after 13 rounds, so a 14th runs and the rounds
    // last 21 s. The 1.5 s lead-in comes on top.
    float budget = 20.0f;
    do {
        if (StrikesMayFall()) {
            const std::vector<BattleEnemy*> living = LivingInRoom();
            if (!living.empty() && hero16Active) {
                BattleEnemy* chosen = living[static_cast<size_t>(
                    engine::Random::Range(0, static_cast<int32_t>(living.size())))];
                // The strike gets the point where the enemy stands now, not the enemy itself.
                hero16Active->FireBullet(chosen->transform()->position());
            }
        }
        co_await engine::WaitForSeconds(hero16ActiveTime);
        budget -= step;
    } while (budget > 0.0f);
    playerStatus->SetHeroEffect(1, false);
    isOnHeroActive = false;
    EndActiveSlot(16);
    playerStatus->SetHeroEffect(16, false);
    heroActiveContainer.reset();
    // The second stream starts its rounds one interval later and has its own budget of 20 s, so it
    // is normally still running here. Without this stop it would go on firing after the active has
    // ended.
    StopCoroutine(heroActiveContainer2);
    heroActiveContainer2.reset();
}

engine::Routine PlayerController::HeroActive16Second() {
    co_await engine::WaitForSeconds(1.5f);
    float budget = 20.0f;
    // Drawn once per activation and then kept, so the rhythm differs between activations but is
    // even within one.
    hero16ActiveTime2 =
        ActiveStars() >= 2 ? engine::Random::Range(0.4f, 0.55f) : engine::Random::Range(0.5f, 0.8f);
    // Delays this stream by one main interval. At 1.5 s the main stream first strikes 1.5 s after
    // the start and this one after 3 s.
    co_await engine::WaitForSeconds(hero16ActiveTime);
    for (;;) {
        if (budget <= 0.0f) break;
        if (StrikesMayFall()) {
            const std::vector<BattleEnemy*> living = LivingInRoom();
            BattleEnemy* chosen = nullptr;
            // With several enemies each round picks one at random, possibly the one the main
            // stream has chosen. A lone enemy is struck only on a 40 % roll, so on average two
            // rounds in five hit it and the others pass with no strike.
            if (living.size() > 1)
                chosen = living[static_cast<size_t>(
                    engine::Random::Range(0, static_cast<int32_t>(living.size())))];
            else if (living.size() == 1 && engine::Random::Range(0.0f, 100.0f) < 40.0f)
                chosen = living[0];
            if (chosen && hero16Active) hero16Active->FireBullet(chosen->transform()->position());
        }
        budget -= hero16ActiveTime2;
        co_await engine::WaitForSeconds(hero16ActiveTime2);
    }
    heroActiveContainer2.reset();
}

void PlayerController::StartHeroActive19() {
    if (CurrentHero() != 19 || !CanStartActive()) return;
    playerStatus->SetHeroEffect(0, true);
    // Hero 19's shooter has its own part in the active; if it could not be made, the stat bonus
    // still applies.
    if (hero19Passive) hero19Passive->StartHeroActive19();
    BeginActive(19);
    playerStatus->UseHeroActive19();
    heroActiveContainer = StartCoroutine(HeroActive19());
}

engine::Routine PlayerController::HeroActive19() {
    // Stat 23 gets 30, or 50 from two stars. StopHeroActive19 repeats this rule, so a changed
    // value must be changed there too.
    const int32_t evasion = ActiveStars() >= 2 ? 50 : 30;
    playerStatus->AddStatRandomP(23, evasion);
    playerStatus->RefreshSkillStat(23);
    isOnHeroActive = true;
    co_await engine::WaitForSeconds(10.0f);
    playerStatus->SetHeroEffect(1, false);
    isOnHeroActive = false;
    playerStatus->AddStatRandomP(23, -evasion);
    playerStatus->RefreshSkillStat(23);
    EndActiveSlot(19);
    heroActiveContainer.reset();
}

void PlayerController::StartHeroActive20() {
    if (CurrentHero() != 20 || !CanStartActive()) return;
    playerStatus->SetCurrentUltimateCount(1, false);
    // The changed ultimate count is saved at once, not when the active ends, so the save already
    // holds it if the run breaks off during the 10 s.
    if (RunSave* saves = RunSave::Current()) saves->SaveUltimateCount();
    playerStatus->SetHeroEffect(1, true);
    BeginActive(20);
    playerStatus->UseHeroActive20();
    heroActiveContainer = StartCoroutine(HeroActive20());
    // Weakens only the enemies living in the room at this moment; the routine does not repeat the
    // call for enemies that appear later.
    OnHeroActive20Debuff();
}

engine::Routine PlayerController::HeroActive20() {
    const int32_t bonus = ActiveStars() >= 2 ? 150 : 100;
    // The amount is a change, not a new total: the end passes the same value negated.
    // StopHeroActive20 has to mirror it, with 100 or 150 by stars.
    playerStatus->SetPlayerDamage(bonus, false);
    isOnHeroActive = true;
    co_await engine::WaitForSeconds(10.0f);
    playerStatus->SetHeroEffect(1, false);
    isOnHeroActive = false;
    playerStatus->SetPlayerDamage(-bonus, false);
    EndActiveSlot(20);
    OffHeroActive20Debuff();
    heroActiveContainer.reset();
}

void PlayerController::StartHeroActive21() {
    if (CurrentHero() != 21 || !CanStartActive()) return;
    BeginActive(21);
    playerStatus->UseHeroActive21();
    playerStatus->SetHeroEffect(1, true);
    if (SoundManager::instance) SoundManager::instance->PlayHero21Active();
    heroActiveContainer = StartCoroutine(HeroActive21());
}

engine::Routine PlayerController::HeroActive21() {
    // Paired with OffHero21ActiveSkill, which both the normal end and the early stop call.
    if (SkillManager::instance) SkillManager::instance->OnHero21ActiveSkill();
    AddAttackSpeedSlot(50);
    UpdatePlayerAttackSpeed();
    isOnHeroActive = true;
    co_await engine::WaitForSeconds(10.0f);
    playerStatus->SetHeroEffect(1, false);
    isOnHeroActive = false;
    if (SkillManager::instance) SkillManager::instance->OffHero21ActiveSkill();
    AddAttackSpeedSlot(-50);
    UpdatePlayerAttackSpeed();
    EndActiveSlot(21);
    heroActiveContainer.reset();
}

// ---- the early stop ----

void PlayerController::StopHeroActive() {
    switch (CurrentHero()) {
        case 14:
            StopHeroActive14();
            break;
        case 15:
            StopHeroActive15();
            break;
        case 16:
            StopHeroActive16();
            break;
        case 19:
            StopHeroActive19();
            break;
        case 20:
            StopHeroActive20();
            break;
        case 21:
            StopHeroActive21();
            break;
        default:
            isOnHeroActive = false;
            break;
    }
}

// Each stop undoes what the normal end undoes, once: only while the active still runs. The gauge stays
// empty: an active stopped early is spent.

void PlayerController::StopHeroActive14() {
    if (!isOnHeroActive) return;
    // The routine is stopped before its effects are undone. If it lived on, it would wake after
    // its 10 s and take the 60 away a second time, leaving the hero 60 below the normal sum.
    StopCoroutine(heroActiveContainer);
    heroActiveContainer.reset();
    playerStatus->SetHeroEffect(1, false);
    EndActiveSlot(14);
    isOnHeroActive = false;
    AddAttackSpeedSlot(-60);
    UpdatePlayerAttackSpeed();
}

void PlayerController::StopHeroActive15() {
    if (!isOnHeroActive) return;
    StopCoroutine(heroActiveContainer);
    heroActiveContainer.reset();
    // The routine's own value is gone with the stopped routine, so it is worked out again by the
    // same star rule.
    const int32_t crit = ActiveStars() >= 2 ? 200 : 100;
    playerStatus->SetHeroEffect(1, false);
    EndActiveSlot(15);
    isOnHeroActive = false;
    playerStatus->AddStatRandomP(12, -50);
    playerStatus->AddStatRandomP(16, -crit);
    playerStatus->RefreshSkillStat(12);
    playerStatus->RefreshSkillStat(16);
    UpdatePlayerAttackSpeed();
}

void PlayerController::StopHeroActive16() {
    if (isOnHeroActive) {
        playerStatus->SetHeroEffect(16, false);
        StopCoroutine(heroActiveContainer);
        EndActiveSlot(16);
        isOnHeroActive = false;
    }
    // Outside the flag check on purpose of cleanup: handles are dropped and a second stream that
    // is still running is stopped even when the active no longer counts as on.
    heroActiveContainer.reset();
    if (heroActiveContainer2.running()) StopCoroutine(heroActiveContainer2);
    heroActiveContainer2.reset();
}

void PlayerController::StopHeroActive19() {
    if (!isOnHeroActive) return;
    isOnHeroActive = false;
    StopCoroutine(heroActiveContainer);
    heroActiveContainer.reset();
    const int32_t evasion = ActiveStars() >= 2 ? 50 : 30;
    playerStatus->AddStatRandomP(23, -evasion);
    playerStatus->RefreshSkillStat(23);
    EndActiveSlot(19);
    playerStatus->SetHeroEffect(0, false);
}

void PlayerController::StopHeroActive20() {
    if (!isOnHeroActive) return;
    StopCoroutine(heroActiveContainer);
    heroActiveContainer.reset();
    playerStatus->SetHeroEffect(1, false);
    EndActiveSlot(20);
    playerStatus->SetPlayerDamage(ActiveStars() >= 2 ? -150 : -100, false);
    isOnHeroActive = false;
    OffHeroActive20Debuff();
}

void PlayerController::StopHeroActive21() {
    if (!isOnHeroActive) return;
    StopCoroutine(heroActiveContainer);
    heroActiveContainer.reset();
    playerStatus->SetHeroEffect(1, false);
    isOnHeroActive = false;
    if (SkillManager::instance) SkillManager::instance->OffHero21ActiveSkill();
    AddAttackSpeedSlot(-50);
    UpdatePlayerAttackSpeed();
    EndActiveSlot(21);
}

// ---- hero 20's weakening ----

void PlayerController::OnHeroActive20Debuff() {
    for (BattleEnemy* e : LivingInRoom()) e->OnHero20ActiveEffect();
}

void PlayerController::OffHeroActive20Debuff() {
    const BattleStage* stage = Stage();
    if (!stage || !stage->currentStageInfo) return;
    // Goes through the whole list, not just the living, so an enemy that died while weakened has
    // the effect lifted too.
    for (const engine::Ref<BattleEnemy>& ref : stage->currentStageInfo->enemyList) {
        if (ref) ref->OffHero20ActiveEffect();
    }
}

// ---- hero 10 and hero 18 ----

void PlayerController::HeroPassive10() {
    if (CurrentHero() != 10 || !playerStatus) return;
    if (heroPassive10Effect) {
        // Switching the object off and on restarts the effect, even if the last shockwave is still
        // showing.
        heroPassive10Effect->SetActive(false);
        heroPassive10Effect->SetActive(true);
    }
    const float factor = ActiveStars() >= 2 ? 0.45f : 0.35f;
    const engine::Vector3 at = transform()->position();
    // A copy, because a hit can kill an enemy and `enemy` may change during the loop, which would
    // break iteration over the member itself.
    const std::vector<engine::Ref<BattleEnemy>> around = enemy;
    for (const engine::Ref<BattleEnemy>& ref : around) {
        BattleEnemy* e = ref.get();
        if (!Eligible(e)) continue;
        // Measured between the two positions without the enemy's width; an enemy exactly 3 units
        // away is still hit.
        if (engine::Vector3::Distance(e->transform()->position(), at) > 3.0f) continue;
        e->Damaged(engine::Vector3::zero, factor, playerStatus->Damage, 4, 0, false, 0.0f);
    }
}

void PlayerController::HeroPassive18() {
    if (CurrentHero() != 18 || !playerStatus) return;
    // One unit ahead of the jump attack's point and one unit up. For a point of (2, 0, 5) and a
    // hero facing +z the volley starts at (2, 1, 6).
    const engine::Vector3 at = jumpAttackPos + transform()->forward() + engine::Vector3(0.0f, 1.0f, 0.0f);
    const engine::Quaternion facing = transform()->rotation();
    // The first volley that is not in use is fired again and the method ends, so one call gives
    // one volley. A new one is made only when all are busy, and the pool never shrinks here.
    for (const engine::Ref<Hero18Passive>& volley : hero18PassiveEffects) {
        if (volley && !volley->isUsed) {
            volley->transform()->SetPosition(at);
            volley->transform()->SetRotation(facing);
            volley->ShootBullet();
            return;
        }
    }
    if (!playerStatus->heroPassivePrefab) return;
    engine::GameObject* made = engine::Instantiate(*playerStatus->heroPassivePrefab, at, facing);
    Hero18Passive* volley = made ? made->GetComponent<Hero18Passive>() : nullptr;
    if (!volley) return;
    hero18PassiveEffects.emplace_back(volley);
    // Applied once when the volley is made; reused volleys are not upgraded again.
    if (ActiveStars() >= 2) volley->SetUpgrade();
    volley->ShootBullet();
}

// ---- the skins that change the dash ----

void PlayerController::HeroSkin4() {
    // Ends a bonus that is still running, so dashes renew it and do not stack it. A second dash 2
    // s after the first removes the 0.7, adds it again and moves the end from 3 s to 5 s. As this
    // comes before the slow check, a slowed hero loses a running bonus as well.
    StopHeroSkin4();
    // A slowed hero gets no bonus.
    if (!playerStatus || !playerStatus->endSlow) return;
    heroSkin4Container = StartCoroutine(HeroSkin4Sequence());
}

engine::Routine PlayerController::HeroSkin4Sequence() {
    isOnHeroSkin4 = true;
    // A change to the speed, not a new speed; the end or the early stop gives back the same 0.7.
    playerStatus->SetCurrentMoveSpeed(0.7f);
    if (playerStatus->heroSkinEffectObject) playerStatus->heroSkinEffectObject->SetActive(true);
    if (InfoSlotManager* slots = Slots()) slots->SetSlotSkill(2, 4);
    co_await engine::WaitForSeconds(3.0f);
    if (playerStatus->heroSkinEffectObject) playerStatus->heroSkinEffectObject->SetActive(false);
    if (InfoSlotManager* slots = Slots()) slots->OffSlotSkill(2, 4);
    playerStatus->SetCurrentMoveSpeed(-0.7f);
    isOnHeroSkin4 = false;
    heroSkin4Container.reset();
}

void PlayerController::StopHeroSkin4() {
    // The flag ensures the 0.7 is taken back once only, and makes the call harmless when no bonus
    // runs.
    if (!isOnHeroSkin4) return;
    StopCoroutine(heroSkin4Container);
    heroSkin4Container.reset();
    isOnHeroSkin4 = false;
    if (playerStatus) {
        playerStatus->SetCurrentMoveSpeed(-0.7f);
        if (playerStatus->heroSkinEffectObject) playerStatus->heroSkinEffectObject->SetActive(false);
    }
    if (InfoSlotManager* slots = Slots()) slots->OffSlotSkill(2, 4);
}

void PlayerController::HeroSkin21() {
    const BattleStage* stage = Stage();
    if (!stage || stage->gameState != GameState::Start || !stage->currentStageInfo) return;
    // A dash in a cleared room neither rolls nor loads anything.
    if (LivingInRoom().empty()) return;
    // Made on the first dash that gets this far, even if its roll then fails. The same object
    // serves all later bombs.
    if (!heroSkin21Effect) {
        if (const engine::Prefab* prefab = engine::Resources::LoadPrefab("SkillEffect/HeroSkin21")) {
            engine::GameObject* made =
                engine::Instantiate(*prefab, engine::Vector3::zero, engine::Quaternion::identity);
            heroSkin21Effect = made ? made->GetComponent<HeroSkin21Passive>() : nullptr;
        }
    }
    if (heroSkin21Effect && engine::Random::Range(0.0f, 100.0f) < 25.0f)
        heroSkin21Effect->InitBullet(transform()->position());
}
