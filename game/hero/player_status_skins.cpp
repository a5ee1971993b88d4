// The battle effects of skins that live on the hero status: skin 3's damage against a room's last enemy,
// skin 13's echo of hero 15's burst, skin 16's pick-up bonuses, skin 22's marks, skin 25's aura and the
// raid's switch-off of a leaving hero's skin objects.

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/battle_core/battle_enemy.h"
#include "game/hero/hero_skin_objects.h"
#include "game/hero/info_slot_manager.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_manager.h"

// Works the damage out afresh from stat slots 0 and 1; dmg comes back only when there is no player
// record. Flat 200 and percents adding up to 20 give 200 * 150 / 100 = 300. Dividing last keeps
// the percent from being lost to truncation.
int32_t PlayerStatus::HeroSkin3(int32_t dmg) {
    const PlayerInfo* record = PlayerInfo::instance;
    if (!record) return dmg;
    // The melee attack with 30 percent more: (flat 0 + flat 1) x (percent 0 + percent 1 + 130) / 100.
    const int64_t flat = F(0) + F(1);
    const int64_t percent = P(0) + P(1) + 130;
    return stat_math::ClampToInt32(flat * percent / 100);
}

void PlayerStatus::SetHeroSkin25Passive(bool on) {
    HeroSkin25Passive* aura = heroSkin25Passive.get();
    if (!aura) return;
    if (on)
        aura->EnterArea();
    else
        aura->ExitArea();
}

void PlayerStatus::HeroSkin22() {
    if (CurrentHero() != 13 || HeroSkin() != 22) return;
    // The passive object is made on the first successful call and reused after that. If the prefab
    // can't be loaded the reference stays empty and the call does nothing.
    if (!heroSkin22Passive) {
        if (const engine::Prefab* prefab = engine::Resources::LoadPrefab("SkillEffect/HeroSkin22")) {
            engine::GameObject* made =
                engine::Instantiate(*prefab, engine::Vector3::zero, engine::Quaternion::identity);
            heroSkin22Passive = made ? made->GetComponent<HeroSkin22Passive>() : nullptr;
        }
    }
    if (heroSkin22Passive) heroSkin22Passive->OnPassiveTargetStage();
}

// The skins keep their objects in different places: 22 and 25 here, 23 on the controller, 24 on
// the shared effect object. One that does not exist is skipped.
void PlayerStatus::OffHeroSkin(int32_t skin) {
    switch (skin) {
        case 22:
            if (heroSkin22Passive) heroSkin22Passive->gameObject()->SetActive(false);
            break;
        case 23:
            if (controller && controller->heroSkin23Passive)
                controller->heroSkin23Passive->OffHeroSkinPassive();
            break;
        case 24:
            if (HeroSkin24Passive* blades =
                    heroSkinEffectObject ? heroSkinEffectObject->GetComponent<HeroSkin24Passive>() : nullptr)
                blades->OffBullet();
            break;
        case 25:
            if (heroSkin25Passive) heroSkin25Passive->gameObject()->SetActive(false);
            break;
        default:
            break;
    }
}

void PlayerStatus::StartHeroSkin13() {
    StartCoroutine(HeroSkin13());
}

engine::Routine PlayerStatus::HeroSkin13() {
    // Hidden during the wait, so that showing it again starts the effect anew.
    if (heroSkinEffectObject) heroSkinEffectObject->SetActive(false);
    co_await engine::WaitForSeconds(heroSkin13Delay);
    if (heroSkinEffectObject) heroSkinEffectObject->SetActive(true);
    if (!controller) co_return;
    // Position and enemies are read after the wait, so the burst lands where the hero is by then.
    const engine::Vector3 at = transform()->position();
    // A copy, so the loop stays valid if a hit changes the controller's list.
    const std::vector<engine::Ref<BattleEnemy>> around = controller->enemy;
    for (const engine::Ref<BattleEnemy>& ref : around) {
        BattleEnemy* e = ref.get();
        if (!e || !e->living || !e->gameObject()->activeInHierarchy()) continue;
        const engine::Vector3 p = e->transform()->position();
        if (engine::Vector3::Distance(engine::Vector3(p.x, 0.0f, p.z), at) > 4.0f) continue;
        e->Damaged(engine::Vector3::zero, 1.0f, Damage, 4, 0, false, 0.0f);
    }
}

void PlayerStatus::HeroSkin16(int32_t type) {
    InfoSlotManager* slots = InfoSlots();
    switch (type) {
        case 0:
            IncreasePlayerCurrentHp(
                static_cast<int32_t>(engine::Mathf::Round(static_cast<float>(myMaxHp) * 0.1f)));
            break;
        case 1:
            // A pick-up sets the countdown back to 10, but the bonus and the coroutine start only
            // if none is running. Taken again with 4 ticks left, it lasts 10 more ticks and the
            // damage bonus stays at 10.
            HeroSkin16Cor1Time = 10;
            if (!isOnHeroSkin16Cor1) {
                isOnHeroSkin16Cor1 = true;
                SetPlayerDamage(10, false);
                if (slots) slots->SetSlotSkill(1, 0);
                skin16Cor1_ = StartCoroutine(HeroSkin16Cor1());
            }
            break;
        case 2:
            // Same scheme as type 1 with its own countdown and flag, so both bonuses can run side
            // by side.
            HeroSkin16Cor2Time = 10;
            if (!isOnHeroSkin16Cor2) {
                isOnHeroSkin16Cor2 = true;
                SetCurrentMoveSpeed(0.8f);
                if (slots) slots->SetSlotSkill(2, 16);
                skin16Cor2_ = StartCoroutine(HeroSkin16Cor2());
            }
            break;
        default:
            break;
    }
}

engine::Routine PlayerStatus::HeroSkin16Cor1() {
    // The countdown is read again after every wait, which is how HeroSkin16 extends a running
    // bonus.
    while (HeroSkin16Cor1Time > 0) {
        co_await engine::WaitForSeconds(heroSkin16Delay);
        --HeroSkin16Cor1Time;
    }
    // Has to mirror the amount added in HeroSkin16. Clearing the flag lets the next pick-up grant
    // the bonus again; stopping the coroutine early would leave both bonus and flag in place.
    SetPlayerDamage(-10, false);
    if (InfoSlotManager* slots = InfoSlots()) slots->OffSlotSkill(1, 0);
    isOnHeroSkin16Cor1 = false;
}

engine::Routine PlayerStatus::HeroSkin16Cor2() {
    while (HeroSkin16Cor2Time > 0) {
        co_await engine::WaitForSeconds(heroSkin16Delay);
        --HeroSkin16Cor2Time;
    }
    // The opposite of the 0.8 given at the start; change the two together.
    SetCurrentMoveSpeed(-0.8f);
    if (InfoSlotManager* slots = InfoSlots()) slots->OffSlotSkill(2, 16);
    isOnHeroSkin16Cor2 = false;
}
