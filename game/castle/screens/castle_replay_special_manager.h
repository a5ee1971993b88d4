#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/castle/screens/castle_hero_special_mark.h"
#include "game/foundation/design_data/speech_design_records.h"
#include "game/foundation/popups/popup_fade.h"

namespace engine {
class SkeletonGraphic;
class Sprite;
}  // namespace engine
class CastleHeroSpecialManager;
class CastleReplaySpecialSlot;

// One hero's special-story list: its five steps, then one slot per skin of the hero. A seen story
// replays without changing anything; the story open now plays as its first viewing.
class CastleReplaySpecialManager : public engine::Behaviour {
public:
    // The hero whose list leaves out its first step: that step is told only over the hero in the castle.
    static constexpr int32_t kHeroWithoutFirstStep = 0;
    engine::Ref<PopupFade> replaySpecialPanle;
    int32_t heroIdx = -1;
    std::vector<engine::Ref<CastleReplaySpecialSlot>> slots;
    std::vector<std::shared_ptr<engine::Sprite>> backSprites;
    std::vector<std::shared_ptr<engine::Sprite>> conditionSprits;
    std::vector<CastleHeroSpecialMark::Special_Info> specialInfo;
    engine::Ref<CastleHeroSpecialManager> castleHeroSpecialManager;
    engine::Ref<engine::SkeletonGraphic> heroSpine;
    HeroSpinePosInfo heroSpinPosInfo;
    int32_t heroSkinIdx = -1;

    void OnPanel(int32_t _heroIdx);
    void TouchButton(int32_t _idx);
    void Set_Special_CSV(int32_t hero_index, int32_t _idx);
    void Start_Special();
    std::shared_ptr<engine::Sprite> GetSlotBackgroundSprite(int32_t _idx) const;
    std::shared_ptr<engine::Sprite> GetSlotConditionSprite(int32_t _idx) const;
};
