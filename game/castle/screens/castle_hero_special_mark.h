#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class AudioClip;
class RectTransform;
}  // namespace engine
class CastleHeroSpecialManager;

// The special-story mark over a castle hero: shown while the hero has a story to tell (an open step of
// its special story, or the story of an owned skin not seen yet); touching it plays that story.
class CastleHeroSpecialMark : public engine::Behaviour {
public:
    // One dialogue line.
    struct Special_Info {
        int32_t special_isMe = 0;  // 1 the player, 0 the hero, -1 narration, 99 the end marker
        std::string special_Ment;
        int32_t faceType = 0;
        std::shared_ptr<engine::AudioClip> audioClip;
    };

    // The level key of each step (0 to 4): also the level at which it opens.
    static constexpr int32_t kStepLevels[5] = {0, 5, 10, 20, 30};

    engine::Ref<CastleHeroSpecialManager> castleHeroSpecialManager;
    int32_t heroIdx = -1;
    int32_t heroListIdx = -1;
    engine::Ref<engine::RectTransform> mark_rect;
    bool hasData = false;
    bool isSkinSpecial = false;
    int32_t selectedSkinIdx = -1;
    std::vector<Special_Info> specialInfo;

    void Init_Hero_Special();
    void Set_Special_CSV(int32_t hero_index, int32_t hero_level);
    void Start_Special();
    void OffHeroMark();

    // The level key of the step that `heroSpecial` steps cleared open at `heroLevel`, or none.
    static int32_t OpenStepLevel(int32_t heroSpecial, int32_t heroLevel);
    // The stored setting that records a skin story as started.
    static std::string SkinStoryKey(int32_t skinIdx) { return "heroSkinSpeical" + std::to_string(skinIdx); }
    // The lines of one story: step lines (`skin` false) with that level key, or skin-story lines with
    // `level` the skin index; voice clips from the story's folder unless the server silences voices.
    static std::vector<Special_Info> BuildLines(int32_t hero_index, int32_t level, bool skin);

protected:
    void Awake() override;
};
