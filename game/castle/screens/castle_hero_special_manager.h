#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "game/castle/screens/castle_hero_special_mark.h"
#include "game/foundation/design_data/speech_design_records.h"
#include "game/foundation/popups/popup_fade.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class Prefab;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace engine

// The castle's special-story dialogue: plays a hero's story line by line between the hero's portrait
// and the player's own. A story played for the first time to its end (or skipped) is a cleared step,
// confirmed by the backend and paid in rubies from the second step on; a skin story is only recorded
// as seen; a replay changes nothing. It also keeps the special-story mark of every placed hero.
class CastleHeroSpecialManager : public engine::Behaviour {
public:
    using Special_Info = CastleHeroSpecialMark::Special_Info;

    // Seconds the dialogue waits for the clear's reply before it closes as a failed clear (a request
    // the transport dropped never answers).
    static constexpr float kClearReplyLimit = 20.0f;

    engine::Ref<PopupFade> myPanel;
    std::vector<engine::Ref<CastleHeroSpecialMark>> heroMarks;
    engine::Ref<engine::GameObject> storyInputPanel;
    engine::Ref<engine::Image> storyBackgroundImage;
    engine::Ref<engine::Text> storyText;
    engine::Ref<engine::Text> nameText;
    std::vector<Special_Info> specialInfo;
    engine::Ref<engine::Button> inputButton;
    engine::Ref<engine::GameObject> nextButton;
    int32_t ment_index = 0;
    int32_t hero_index = -1;
    int32_t skinIdx = -1;
    engine::Ref<engine::SkeletonGraphic> heroSpine;
    engine::Ref<engine::SkeletonGraphic> demonSpine;
    HeroSpinePosInfo heroSpinPosInfo;
    int32_t preIdx = -1;
    // False while a story plays for the first time; true when idle or replaying.
    bool isRelay = true;
    engine::Ref<PopupFade> rewardPanel;
    engine::Ref<engine::Text> rewardText;
    const engine::Prefab* markPrefab = nullptr;
    engine::Ref<engine::Transform> markParent;
    engine::Ref<CastleHeroSpecialMark> tempMark;
    const std::array<std::string, 9> demonSpineAniName{"normal",   "emotion1", "emotion2",
                                                       "emotion3", "emotion4", "emotion5",
                                                       "emotion6", "emotion7", "emotion8"};
    engine::Ref<engine::AudioSource> audioSource;
    bool isMuteVoice = false;
    engine::Ref<engine::GameObject> skipButton;

    // The rubies paid when a hero's cleared steps reach `heroSpecial` (nothing for the first step).
    static int64_t StepReward(int32_t heroSpecial) { return heroSpecial >= 2 ? 50LL * heroSpecial - 50 : 0; }

    void InitHeroMark(int32_t _heroIdx, int32_t _listIdx);
    int32_t GetHeroMarkHeroIdx(int32_t _heroMarkIdx) const;
    void SetHeroMarkPos(int32_t _heroMarkIdx, engine::Vector2 _pos);
    bool isActive(int32_t _heroMarkIdx) const;
    bool GetMarkHasData(int32_t _heroIdx) const;
    void StartSpecialStory(int32_t _heroMarkIdx);
    void OnSpecialStoryPanel(bool _isReplay, int32_t _hero_index,
                             const std::vector<Special_Info>& _specialInfo, int32_t _skinIdx);
    bool GetIsReplay() const { return isRelay; }
    void Next_Ment();
    void TouchSkipButton();
    void ClearHeroSpecial_Server();

    // True while a line's text fades in (the dialogue takes no touch then).
    bool isFading() const { return static_cast<bool>(textFade_); }
    // The first mark of a hero, or none.
    CastleHeroSpecialMark* FirstMark(int32_t heroIdx) const;

protected:
    void Awake() override;

private:
    void EndStory(bool bySkip);
    void ClosePanel();
    void OnClearReply(int32_t heroIdx, int32_t sentSpecial, const std::string& code);
    void PlayPortrait(engine::SkeletonGraphic* figure, const std::string& animation);
    std::string SpeakerName() const;
    engine::Routine TextFade();
    static engine::Routine ClearTimeLimit(engine::Ref<CastleHeroSpecialManager> self, int32_t heroIdx,
                                          int32_t sentSpecial);

    engine::CoroutineHandle textFade_;
    // The clear request of the story just ended is in flight: the dialogue takes no more touches.
    bool awaitingClear_ = false;
    int32_t preFace_ = -1;
};
