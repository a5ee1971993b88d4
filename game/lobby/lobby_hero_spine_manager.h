#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/scenes/spine_figure_layer.h"
#include "game/lobby/scroll_rect_nested.h"

// The captain figure on the lobby's home page. A tap on the figure shows one of the hero's lines in a
// speech bubble, switches the figure's face and speaks the line; taps inside the hero's touch zones (one
// or two rectangles of the figure) give the zone lines. It also owns the hero voice channel that the
// summon screens play the summon voices on.
class LobbyHeroSpineManager : public engine::Behaviour,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler {
public:
    // One row of a touch-position table: the zone count and the corners, minimum then maximum of zone 1,
    // then of zone 2 when there are two.
    struct TouchPosRow {
        int32_t count = 0;
        std::vector<engine::Vector2> corners;
    };

    // ---- state ----
    int32_t selectedHeroIdx = -1;  // hero key (0-based)
    int32_t heroSkinIdx = -1;
    bool isSkin = false;
    std::vector<engine::Vector2> touchPositions;  // zone 1 at 0 (minimum) and 1 (maximum), zone 2 at 2, 3
    std::vector<std::shared_ptr<engine::AudioClip>> audioClips;  // touch voices by line; null when missing
    std::shared_ptr<engine::AudioClip> skinAudioClip;
    int32_t touchCnt = 0;  // taps outside the zones since the last load
    int32_t randomNum = 0;
    int32_t preMentIdx = -1;  // the last random line, -1 none
    bool isTouch = false;     // a press began on the figure
    int32_t posIdx = -1;      // corner index of the pressed zone's minimum (0 or 2), -1 none
    engine::Vector2 downPos;  // the last press or release point, local to the figure
    bool canTouch = true;
    float touchDelay = 1.5f;  // how long a line without a voice stays up
    std::string pathString = "/";

    // The touch-position tables by row: "Hero_Spine_TouchPos" by hero key, "Hero_SkinSpine_TouchPos" by
    // skin index. A table that is missing or faulty leaves its list empty and says why in loadError.
    std::vector<TouchPosRow> heroTouchPos;
    std::vector<TouchPosRow> skinTouchPos;
    std::string loadError;

    // ---- scene references ----
    engine::Ref<SpineFigureLayer> heroGraphic;
    engine::Ref<engine::Animator> talkAnimator;
    engine::Ref<engine::Text> talkText;
    engine::Ref<engine::RectTransform> myRectTransform;
    engine::Ref<ScrollRectNested> parent;
    engine::Ref<engine::AudioSource> spineAudioSource;

    // Loads the zones and voices of a hero (isSkin 0) or of one of its skins (isSkin 1); the touch count
    // and the random history start again.
    void ReadPosCSV(int32_t isSkin, int32_t heroIdx, int32_t skinIdx);
    void SetHeroTouchPos(int32_t isSkin, int32_t heroIdx, int32_t skinIdx) {
        ReadPosCSV(isSkin, heroIdx, skinIdx);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // The voice channel's volume (the options' voice slider).
    void SetHeroVoiceVolume(float volume);
    // Summon voices on the voice channel; all three do nothing while voices are off.
    void SetHeroSummonVoice(int32_t heroIdx);
    void PlaySummonVoice();
    void StopSummonVoice();

    // Voices are off by the server's switch (serverFlags_2 entry 18) or the player's mute-voice option.
    static bool VoicesOn();
    // Reads the two touch-position tables into heroTouchPos and skinTouchPos.
    void ReadTouchPosTables();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool TouchesIgnored() const;
    bool LocalPoint(const engine::PointerEventData& eventData, engine::Vector2& local) const;
    bool InsideZone(int32_t minCorner, engine::Vector2 point) const;
    // Shows a line of the hero (skin false) or of its skin (skin true, line 0 only) with its face.
    void ShowMent(int32_t line, bool skin);
    void PlayHeroVoice(int32_t clip, bool skin);
    void PlayTalkAnimation(bool on);
    engine::Routine CloseTalk(float seconds);

    engine::CoroutineHandle talkRoutine;
};
