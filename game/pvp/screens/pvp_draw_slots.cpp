/*
 * Drives the two kinds of hero slot on the battle screen, with the portrait helpers they share. A
 * PvpHeroSlot is filled by InitSlot, and a successful touch passes its hero to the manager's
 * summon queue and empties the slot; its Update turns a held touch into the detail panel. A
 * PvpSummonSlot shows a queued hero, animates a star gained and is cleared by ResetSlot. In both,
 * a heroIdx of -1 marks an empty slot.
 */
#include "game/pvp/screens/pvp_draw_slots.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/screens/pvp_sound_manager.h"

namespace {

const engine::Color kAffordable(1.0f, 1.0f, 1.0f, 1.0f);
const engine::Color kTooDear(1.0f, 0.0f, 0.0f, 1.0f);

void Shown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Comparing as signed numbers matters: a count of -1 hides every mark, whereas as an unsigned
// value it would light them all.
void ShowFirst(const std::vector<engine::Ref<engine::GameObject>>& marks, int32_t count) {
    for (size_t i = 0; i < marks.size(); ++i) Shown(marks[i], static_cast<int32_t>(i) < count);
}

}  // namespace

int32_t PvpPlayerSkin(int32_t heroIdx) {
    const PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* record = player ? player->Hero(heroIdx) : nullptr;
    return record ? record->heroSkin : -1;
}

void SetPvpHeroPortrait(engine::Image* image, int32_t heroIdx, int32_t skin) {
    if (!image) return;
    image->sprite = skin >= 0 ? AtlasManager::Find(13, skin) : AtlasManager::Find(6, heroIdx);
}

// ---- the draw slot --------------------------------------------------------------------------------------

void PvpHeroSlot::InitSlot(int32_t hero, int32_t grade, int32_t star) {
    heroIdx = hero;
    heroGrade = grade;
    heroStar = star;
    const DataManager* data = DataManager::instance;
    const HeroInfo* info = nullptr;
    if (data) {
        const auto it = data->heroInfo.find(hero);
        if (it != data->heroInfo.end()) info = &it->second;
    }
    // Hero 0 counts as type 2 whatever its data says; a hero missing from the data falls back to
    // type 1.
    heroAttackType = hero == 0 ? 2 : (info ? info->heroWeapon : 1);
    if (heroNameText) heroNameText->text = info ? info->heroLastName : std::string();
    SetPvpHeroPortrait(heroImage.get(), hero, PvpPlayerSkin(hero));
    const PvpGameManager* manager = PvpGameManager::Current();
    if (manager) {
        // The clamp comes before the cast, as a negative index would turn into a huge one. Grades
        // up to 3 share sprite 0 and grade 6 takes sprite 3.
        const size_t background = static_cast<size_t>(std::max(grade - 3, 0));
        if (backgroundImage && background < manager->slotBackgroundSprites.size())
            backgroundImage->sprite = manager->slotBackgroundSprites[background];
        const size_t type = static_cast<size_t>(std::max(heroAttackType - 1, 0));
        if (heroAttackTypeImage && type < manager->attackTypeSprites.size())
            heroAttackTypeImage->sprite = manager->attackTypeSprites[type];
    }
    SetGoldText();
    ShowStars();
    Shown(grade6Effect, grade == 6);
    SetGoldUICorlor();
    gameObject()->SetActive(true);
}

void PvpHeroSlot::ShowStars() {
    ShowFirst(stars, heroStar);
}

void PvpHeroSlot::SetGoldText() {
    const PvpGameManager* manager = PvpGameManager::Current();
    if (requiredGoldText && manager)
        requiredGoldText->text = std::to_string(manager->GetSummonGold(heroIdx, heroGrade));
}

// Compares with the same price SetGoldText shows; gold equal to the price is enough. The colour is
// a snapshot, so this must run again after the gold changes.
void PvpHeroSlot::SetGoldUICorlor() {
    if (heroIdx < 0 || !requiredGoldText) return;
    const PvpGameManager* manager = PvpGameManager::Current();
    const PvpPlayerInfo* mine = manager ? manager->myPlayerInfo.get() : nullptr;
    if (!mine) return;
    requiredGoldText->color =
        mine->GetGold() >= manager->GetSummonGold(heroIdx, heroGrade) ? kAffordable : kTooDear;
}

void PvpHeroSlot::TouchSlot() {
    PvpGameManager* manager = PvpGameManager::Current();
    if (manager && heroIdx >= 0 && manager->CanSummonHero(heroIdx, heroGrade)) {
        // The queue call must come first, because OffSlot overwrites heroIdx with -1.
        manager->AddSummonQueue(heroIdx, heroGrade);
        OffSlot();
    }
    if (SoundManager::instance) SoundManager::instance->PlayClick();
}

void PvpHeroSlot::OffSlot() {
    heroIdx = -1;
    gameObject()->SetActive(false);
}

void PvpHeroSlot::UpdateStar() {
    heroStar = std::min(heroStar + 1, 3);
    ShowStars();
    SetGoldText();
}

// The block panel and the upgrade effect exclude each other: this state blocks, CanSummon clears
// both and CanUpgradeHero shows only the effect.
void PvpHeroSlot::AlreadySummoned() {
    Shown(blockPanel, true);
    Shown(upgradeEffect, false);
}

void PvpHeroSlot::CanSummon() {
    Shown(blockPanel, false);
    Shown(upgradeEffect, false);
}

void PvpHeroSlot::CanUpgradeHero() {
    Shown(upgradeEffect, true);
    Shown(blockPanel, false);
}

void PvpHeroSlot::OffUpgradeHero() {
    Shown(upgradeEffect, false);
}

void PvpHeroSlot::PointerUp() {
    isStartTouch = false;
    pressedTime = 0.0f;
    isOnDetail = false;
}

void PvpHeroSlot::Update() {
    if (!isStartTouch) return;
    pressedTime += engine::Time::deltaTime();
    if (pressedTime > 0.35f) {
        // Ending the touch here makes the detail open once per press. At 0.1 s a frame it opens on
        // the fourth frame, when the sum reaches 0.4.
        isStartTouch = false;
        pressedTime = 0.0f;
        isOnDetail = true;
        if (PvpGameManager* manager = PvpGameManager::Current()) manager->OpenDetailPanel(heroIdx);
    }
}

// ---- the summon-queue slot -------------------------------------------------------------------------------

void PvpSummonSlot::Init(int32_t hero, int32_t star) {
    isUsed = true;
    heroIdx = hero;
    heroStar = star;
    SetPvpHeroPortrait(heroImage.get(), hero, PvpPlayerSkin(hero));
    ShowStars();
    gameObject()->SetActive(true);
}

void PvpSummonSlot::ShowStars() {
    ShowFirst(stars, heroStar);
}

void PvpSummonSlot::UpdateStar() {
    heroStar = std::min(heroStar + 1, 3);
    ShowStars();
    Shown(levelUpEffect, true);
    // Marks are counted from zero, so the third star is mark 2. The handles are kept for ResetSlot
    // to stop.
    if (heroStar == 3 && stars.size() > 2) pulse3_ = StartCoroutine(StarPulse(2));
    if (heroStar == 2 && stars.size() > 1) pulse2_ = StartCoroutine(StarPulse(1));
    if (PvpSoundManager::instance) PvpSoundManager::instance->PlayStarUpClip();
}

// Shrinks the star from scale 5 to about 0.8 in 14 steps, swells it to about 1.2 and settles at 1.
// It moves one step per frame, so its length depends on the frame rate.
engine::Routine PvpSummonSlot::StarPulse(size_t mark) {
    engine::GameObject* star = stars[mark].get();
    float s = 5.0f;
    while (s > 0.9f) {
        s -= 0.3f;
        if (star) star->transform()->SetLocalScale(engine::Vector3(s, s, s));
        co_await engine::NextFrame{};
    }
    while (s < 1.2f) {
        s += 0.05f;
        if (star) star->transform()->SetLocalScale(engine::Vector3(s, s, s));
        co_await engine::NextFrame{};
    }
    while (s > 1.0f) {
        s -= 0.05f;
        if (star) star->transform()->SetLocalScale(engine::Vector3(s, s, s));
        co_await engine::NextFrame{};
    }
    // Float steps may miss 1 by a little, so the exact scale is set at the end.
    if (star) star->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
}

void PvpSummonSlot::ResetSlot() {
    isUsed = false;
    heroIdx = -1;
    heroStar = -1;
    Shown(levelUpEffect, false);
    // Pulses are stopped before the scales are reset, or a running one would write its own scale
    // again on the next frame.
    for (engine::CoroutineHandle* handle : {&pulse2_, &pulse3_}) {
        if (handle->running()) StopCoroutine(*handle);
        handle->reset();
    }
    for (size_t mark : {size_t{1}, size_t{2}}) {
        if (mark < stars.size() && stars[mark])
            stars[mark]->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    }
    gameObject()->SetActive(false);
}
