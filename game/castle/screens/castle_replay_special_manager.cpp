/*
 * Fills one hero's list of special stories and replays those already seen. OnPanel gathers what
 * the hero wears, what the hero's mark offers and which skins are owned, and gives the slots in
 * use a story number, a state and, for the open story, the index of its mark. A tap on a seen slot
 * comes back through TouchButton, which loads the lines into specialInfo, closes the list and
 * passes them to the story panel. heroIdx ties the two halves together: OnPanel sets it and the
 * slots and the replay read it, so OnPanel has to run first.
 */
#include "game/castle/screens/castle_replay_special_manager.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/animation/skeleton_data_asset.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "game/account/record/player_info.h"
#include "game/castle/screens/castle_hero_special_manager.h"
#include "game/castle/screens/castle_replay_special_slot.h"
#include "game/castle/world/castle_manager.h"
#include "game/foundation/design_data/data_manager.h"

namespace {

// Hero 0's list leaves out its first step.
constexpr int32_t kFirstSkinStory = 5;

// A manager set on the list itself wins over the castle's. The result is null when neither exists,
// so callers check it.
CastleHeroSpecialManager* SpecialManager(const CastleReplaySpecialManager& replay) {
    if (replay.castleHeroSpecialManager) return replay.castleHeroSpecialManager.get();
    return CastleManager::instance ? CastleManager::instance->castleHeroSpecialManager.get() : nullptr;
}

}  // namespace

// heroIdx is stored before the slots are filled, because InitSlot looks up the step titles by the
// heroIdx of the castle's replay manager.
void CastleReplaySpecialManager::OnPanel(int32_t _heroIdx) {
    heroIdx = _heroIdx;
    const PlayerInfo* player = PlayerInfo::instance;
    const DataManager* data = DataManager::instance;
    const userHeroInfo* hero = player ? player->Hero(_heroIdx) : nullptr;
    const int32_t wornSkin = hero ? hero->heroSkin : -1;

    // 1. The portrait of the look the hero wears.
    if (data) {
        // Without a skin (-1) the hero's index picks from the hero table; with one, the skin's
        // index picks from the skin table. An index outside the table leaves the portrait as it
        // was.
        const std::vector<HeroSpinePosInfo>& list =
            wornSkin < 0 ? data->heroSpinePosInfos : data->heroSkinSpinePosInfos;
        const int32_t at = wornSkin < 0 ? _heroIdx : wornSkin;
        if (at >= 0 && at < static_cast<int32_t>(list.size())) {
            heroSpinPosInfo = list[static_cast<size_t>(at)];
            if (heroSpine) {
                if (heroSpinPosInfo.spinData) {
                    auto asset =
                        engine::Resources::Load<engine::SkeletonDataAsset>(heroSpinPosInfo.spinData->name);
                    // If the asset does not load, a bare asset with just the name takes its place,
                    // so the portrait of the hero listed before does not stay on.
                    heroSpine->skeletonDataAsset = asset ? asset
                                                         : std::make_shared<const engine::SkeletonDataAsset>(
                                                               heroSpinPosInfo.spinData->name);
                }
                // The new asset has to be set before Initialize, and Initialize has to run before
                // SetAnimation, so that "normal" starts on the skeleton just assigned.
                heroSpine->Initialize(true);
                heroSpine->AnimationState().SetAnimation(0, "normal", true);
                heroSpine->transform()->SetLocalPosition(
                    engine::Vector3(heroSpinPosInfo.localPos.x, heroSpinPosInfo.localPos.y, 0.0f));
                if (auto* rect = dynamic_cast<engine::RectTransform*>(heroSpine->transform()))
                    rect->SetSizeDelta(heroSpinPosInfo.sizeDelta);
                heroSpine->transform()->SetLocalScale(heroSpinPosInfo.localScale);
            }
        }
    }

    // 2. What the hero's mark offers.
    int32_t offeredStep = -1, offeredSkin = -1, markIndex = -1;
    if (const CastleHeroSpecialManager* special = SpecialManager(*this)) {
        for (size_t k = 0; k < special->heroMarks.size(); ++k) {
            const CastleHeroSpecialMark* mark = special->heroMarks[k].get();
            // The search ends at the hero's first mark, with or without data. Its position in
            // heroMarks is kept because an open slot later hands that number to StartSpecialStory.
            if (!mark || mark->heroIdx != _heroIdx) continue;
            if (mark->hasData) {
                markIndex = static_cast<int32_t>(k);
                if (mark->isSkinSpecial) {
                    offeredSkin = mark->selectedSkinIdx;
                } else if (hero) {
                    // heroSpecial counts the steps cleared, which also makes it the number of the
                    // next step: after steps 0 and 1 it is 2.
                    offeredStep = hero->heroSpecial;
                }
            }
            break;
        }
    }

    // 3. The step slots.
    const int32_t heroSpecial = hero ? hero->heroSpecial : 0;
    // Runs on from the step slots into the skin slots, and advances even where a slot reference is
    // empty, so the stories keep their places.
    size_t next = 0;
    const auto slotAt = [this](size_t k) -> CastleReplaySpecialSlot* {
        return k < slots.size() ? slots[k].get() : nullptr;
    };
    for (int32_t s = _heroIdx == kHeroWithoutFirstStep ? 1 : 0; s < 5; ++s) {
        CastleReplaySpecialSlot* slot = slotAt(next++);
        if (!slot) continue;
        int32_t state = CastleReplaySpecialSlot::kLocked;
        // With heroSpecial 2 and the mark offering that step, steps 0 and 1 are seen, 2 is open
        // now, 3 and 4 are locked. While the mark offers a skin story or nothing, step 2 is locked
        // too.
        if (s < heroSpecial) state = CastleReplaySpecialSlot::kSeen;
        if (s == offeredStep) state = CastleReplaySpecialSlot::kOpenNow;
        slot->SetMarkIdx(state == CastleReplaySpecialSlot::kOpenNow ? markIndex : -1);
        slot->InitSlot(s, state, -1);
    }

    // 4. The skin slots, one per skin of the hero in skin-index order.
    if (data) {
        int32_t story = kFirstSkinStory;
        for (const auto& [k, skin] : data->heroSkinInfo) {
            if (skin.heroIdx != _heroIdx) continue;
            const bool owned = player && k >= 0 && static_cast<size_t>(k) < player->Record().my_skin.size() &&
                               player->Record().my_skin[static_cast<size_t>(k)];
            // An owned skin counts as seen unless the mark offers it right now, so its story can
            // be played from here while the mark is taken up by a step.
            int32_t state = owned ? CastleReplaySpecialSlot::kSeen : CastleReplaySpecialSlot::kLocked;
            if (owned && k == offeredSkin) state = CastleReplaySpecialSlot::kOpenNow;
            CastleReplaySpecialSlot* slot = slotAt(next++);
            if (slot) {
                slot->SetMarkIdx(state == CastleReplaySpecialSlot::kOpenNow ? markIndex : -1);
                slot->InitSlot(story, state, k);
            }
            // Grows for each skin of the hero, slot or no slot: the first is 5, the second 6.
            // Set_Special_CSV finds the skin again by skinOrder + 4, which relies on skinOrder
            // counting 1, 2, 3 in the order of the skin indexes.
            ++story;
        }
    }

    // 5. The slots left over are hidden.
    for (size_t k = next; k < slots.size(); ++k)
        if (slots[k]) slots[k]->gameObject()->SetActive(false);
    if (replaySpecialPanle) replaySpecialPanle->FastOpen();
}

// The lines have to be loaded before Start_Special, which passes on whatever specialInfo and
// heroSkinIdx hold.
void CastleReplaySpecialManager::TouchButton(int32_t _idx) {
    Set_Special_CSV(heroIdx, _idx);
    if (replaySpecialPanle) replaySpecialPanle->FastClose();
    Start_Special();
}

void CastleReplaySpecialManager::Set_Special_CSV(int32_t hero_index, int32_t _idx) {
    if (_idx < kFirstSkinStory) {
        // Step 2 gives the level key 10; step 4 and numbers below 0 take 30.
        const int32_t level = _idx >= 0 && _idx < 4 ? CastleHeroSpecialMark::kStepLevels[_idx] : 30;
        specialInfo = CastleHeroSpecialMark::BuildLines(hero_index, level, false);
        heroSkinIdx = -1;
    } else {
        heroSkinIdx = -1;
        if (const DataManager* data = DataManager::instance) {
            for (const auto& [k, skin] : data->heroSkinInfo) {
                if (skin.heroIdx == hero_index && skin.skinOrder + 4 == _idx) {
                    heroSkinIdx = k;
                    break;
                }
            }
        }
        specialInfo = CastleHeroSpecialMark::BuildLines(hero_index, heroSkinIdx, true);
        // The story is recorded as started only if a skin was found for the number.
        if (heroSkinIdx != -1) {
            engine::PlayerPrefs::SetInt(CastleHeroSpecialMark::SkinStoryKey(heroSkinIdx), 1);
            engine::PlayerPrefs::Save();
        }
    }
    gameObject()->SetActive(true);
}

void CastleReplaySpecialManager::Start_Special() {
    CastleHeroSpecialManager* special = SpecialManager(*this);
    // A story panel that is already active is left alone, so a second call does not swap the lines
    // under a running story.
    if (!special || special->gameObject()->activeSelf()) return;
    special->OnSpecialStoryPanel(true, heroIdx, specialInfo, heroSkinIdx);
}

// Null for a number outside the list. InitSlot asks for 0 (steps) or 1 (skin stories).
std::shared_ptr<engine::Sprite> CastleReplaySpecialManager::GetSlotBackgroundSprite(int32_t _idx) const {
    return _idx >= 0 && _idx < static_cast<int32_t>(backSprites.size())
               ? backSprites[static_cast<size_t>(_idx)]
               : nullptr;
}

std::shared_ptr<engine::Sprite> CastleReplaySpecialManager::GetSlotConditionSprite(int32_t _idx) const {
    return _idx >= 0 && _idx < static_cast<int32_t>(conditionSprits.size())
               ? conditionSprits[static_cast<size_t>(_idx)]
               : nullptr;
}
