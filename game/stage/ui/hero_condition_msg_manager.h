#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/design_data/speech_design_records.h"

// The hero's portrait pop-up of a battle: on the ultimate becoming ready (0), a fall (2), a skill choice
// (3, one in three), a revive (4) and the ultimate or active skill (5) it shows the hero's face, name and
// remark and speaks the line; besides, the hero's short battle voices (hit, smile, ultimate try) play on
// their own source and never cut a message voice.
class HeroConditionMsgManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> spineParent;
    engine::Ref<engine::Text> heroName;
    engine::Ref<engine::Text> heroMessage;
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    engine::Ref<engine::Animator> myAnimator;
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<std::shared_ptr<engine::AudioClip>> audioClips;
    std::string clipName = "Condition_";
    engine::Ref<engine::Image> ultimateBackgroundImage;
    engine::CoroutineHandle offDelayContainer;
    HeroSpinePosInfo heroSpinPosInfo;
    int32_t levelUpSoundCnt = 0;
    engine::Ref<engine::AudioSource> ingameAudioSource;
    std::vector<std::shared_ptr<engine::AudioClip>> hitClips;
    std::vector<std::shared_ptr<engine::AudioClip>> smileClips;
    std::vector<std::shared_ptr<engine::AudioClip>> ultimateClips;
    std::array<int32_t, 19> hitClipLength{3, 4, 4, 3, 4, 2, 4, 3, 4, 1, 4, 5, 3, 2, 3, 3, 4, 4, 3};
    std::array<int32_t, 19> smileClipLength{3, 2, 4, 2, 3, 2, 3, 3, 4, 2, 3, 3, 3, 3, 3, 2, 3, 3, 2};
    int32_t attackCnt = 0;
    int32_t dashCnt = 0;

    void Init();
    // The set-up again for the next raid hero: the voice lists are emptied and refilled.
    void UpdateHero();
    void PlayMessage(int32_t _conditionIdx);
    // Called by the pop-up's closing animation.
    void EndAni();
    void PlayHitSound();
    void PlaySmileSound();
    void PlayUltimateTrySound();

    // Whether the n-th skill-choice request (counted from 1, after the wrap) shows a message.
    static bool SkillChoiceShowsMessage(int32_t count) { return count % 3 == 1; }

protected:
    void Start() override;

private:
    void SetUp(bool isUpdate);
    bool VoicesAllowed() const;
    bool CanPlayBattleVoice(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) const;
    void PlayBattleVoice(const std::shared_ptr<engine::AudioClip>& clip);
    engine::Routine OffDelay(int32_t condition);
    int32_t heroIdx_ = 0;
};
