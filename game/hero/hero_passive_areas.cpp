/*
 * Turns the enemy count of a hero's aura into its on or off state, the ring's alpha and, for the
 * dark elf and the harpy, the passive display on the hero and in the info slots. EnterArea and
 * ExitArea change the count first and then call the subclass's CheckPassive, which acts on the new
 * count. The harpy also compares that count with the previous isOnPassive to find the moment of
 * change.
 */
#include "game/hero/hero_passive_areas.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/rendering/particle_system.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/hero/info_slot_manager.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_manager.h"

namespace {

InfoSlotManager* Slots() {
    return SkillManager::instance ? SkillManager::instance->infoSlotManager.get() : nullptr;
}

// The hero and the slot display are updated independently, so either may be absent without holding
// back the other.
void PassiveShown(bool shown) {
    if (PlayerStatus* hero = PlayerStatus::instance) {
        if (shown)
            hero->OnHeroPassiveEffect();
        else
            hero->OffHeroPassiveEffect();
    }
    if (InfoSlotManager* slots = Slots()) {
        if (shown)
            slots->OnPassiveSlot();
        else
            slots->OffPassiveSlot();
    }
}

}  // namespace

void HeroPassiveAreaBase::EnterArea() {
    ++enemiesInArea;
    CheckPassive();
}

void HeroPassiveAreaBase::ExitArea() {
    // The count stops at 0, so a surplus exit cannot make it negative and leave the next enemy's
    // entry at 0 instead of 1.
    if (enemiesInArea > 0) --enemiesInArea;
    CheckPassive();
}

void HeroPassiveAreaBase::SetAlpha(float alpha) {
    if (!passiveRange) return;
    auto main = passiveRange->main();
    const engine::Color c = main->startColor.color;
    tempColor = engine::Color(c.r, c.g, c.b, alpha);
    main->startColor = tempColor;
}

// Sets an absolute scale, so a repeated call does not enlarge the aura further. Without a record
// or an entry for the hero the scale stays as it was.
void HeroPassiveAreaBase::ScaleForStars(int32_t heroIdx) {
    const PlayerInfo* record = PlayerInfo::instance;
    const userHeroInfo* hero = record ? record->Hero(heroIdx) : nullptr;
    if (hero && hero->heroStar >= 2) transform()->SetLocalScale(engine::Vector3(1.5f, 1.5f, 1.5f));
}

void DarkElfPassive::Awake() {
    // The base Awake claims the static instance; an override that left it out would leave the
    // instance unset.
    HeroPassiveArea<DarkElfPassive>::Awake();
    ScaleForStars(4);
}

void DarkElfPassive::CheckPassive() {
    if (enemiesInArea == 0) {
        isOnPassive = true;
        SetAlpha(0.7f);
        PassiveShown(true);
    } else if (enemiesInArea == 1) {
        isOnPassive = false;
        SetAlpha(0.15f);
        PassiveShown(false);
    }
}

void HarpyPassive::Awake() {
    HeroPassiveArea<HarpyPassive>::Awake();
    isOnPassive = false;
    ScaleForStars(7);
}

void HarpyPassive::CheckPassive() {
    // Skin 15 adds critical damage while the aura holds an enemy.
    const PlayerInfo* record = PlayerInfo::instance;
    const userHeroInfo* hero = record ? record->Hero(7) : nullptr;
    PlayerStatus* status = PlayerStatus::instance;
    // A non-null hero implies a non-null record, which is why the record is used here without a
    // check of its own.
    if (status && hero && record->Record().currentHeroIdx == 7 && hero->heroSkin == 15) {
        // Must run before isOnPassive is updated below, because the old state tells a real change
        // from a repeat. Counts 0, 1, 2, 1, 0 give +20 at the first 1, nothing at 2 or at the
        // second 1, and -20 at the last 0, so the additions cancel out.
        int32_t change = 0;
        if (isOnPassive && enemiesInArea == 0) change = -20;
        if (!isOnPassive && enemiesInArea == 1) change = 20;
        if (change != 0) {
            status->AddStatRandomP(16, change);
            status->RefreshSkillStat(16);
        }
    }
    if (enemiesInArea == 0) {
        isOnPassive = false;
        SetAlpha(0.15f);
        PassiveShown(false);
    } else if (enemiesInArea == 1) {
        isOnPassive = true;
        SetAlpha(0.7f);
        PassiveShown(true);
    }
}

void Hero16Passive::CheckPassive() {
    if (enemiesInArea == 0) {
        isOnPassive = false;
        SetAlpha(0.15f);
    } else if (enemiesInArea == 1) {
        isOnPassive = true;
        SetAlpha(0.7f);
    }
}
