#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/story/script/story_script.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class RectTransform;
class SkeletonGraphic;
class Sprite;
class Text;
}  // namespace engine

#include "game/hero/joy_stick.h"

// The dungeon's side-story player: one line of the side story at a time over the game, with the
// speaker's name and portrait, the line's voice and a fade-in of its text, advanced by touch. The script
// is cut into parts at its boundary rows: 3 the castle prologue from row 0, then 0 the opening, 1 the
// boss appearance, 2 the middle story and 4 the ending after the 1st to 4th boundary rows.
class SubStoryManager : public engine::Behaviour {
public:
    static constexpr int32_t kDungeonScene = 11;
    static constexpr int32_t kCastleScene = 7;

    StoryScript script;
    int32_t currentIdx = -1;
    int32_t inGameStoryIdx = 0;
    int32_t subStoryIdx = 0;

    engine::Ref<JoyStick> joyStick;
    engine::Ref<engine::GameObject> storyInputPanel;
    engine::Ref<engine::Button> inputButton;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::Text> storyText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> nameText_JP;
    std::string userNickName;
    engine::Ref<engine::Image> storyBackgroundImage;
    engine::Ref<engine::RectTransform> bangImage;
    engine::Ref<engine::GameObject> npcObject;
    engine::Ref<engine::Image> npcImage;
    engine::Ref<engine::RectTransform> npcRT;
    std::vector<std::shared_ptr<engine::Sprite>> chapterFinalBossSprites;
    std::array<engine::Ref<engine::SkeletonGraphic>, 7> heroSkeletonGraphics;
    engine::Ref<engine::SkeletonGraphic> roDiGraphic;
    engine::Ref<engine::SkeletonGraphic> demonGraphic;
    const std::array<std::string, 9> demonSpineAniName{"normal",   "emotion1", "emotion2",
                                                       "emotion3", "emotion4", "emotion5",
                                                       "emotion6", "emotion7", "emotion8"};
    engine::Ref<engine::AudioSource> voiceAudioSource;
    float touchDelay = 0.1f;
    bool canTextFade = true;
    engine::Ref<engine::GameObject> subStoryExpImage;
    std::array<engine::Ref<engine::Image>, 2> backgroundObjects;
    engine::Ref<engine::Image> castleBackgroundImage;
    engine::Ref<engine::Image> lobbyStoryFadeImage;
    // The cut-scene loaded for the current part.
    engine::Ref<engine::GameObject> finalStageManager;

    // The portrait animation last set per portrait ("" none), for tests and for keeping a running one.
    std::array<std::string, 7> portraitAnimation;
    int32_t portraitAnimationStarts = 0;

    // Starts part idx of side story `subStoryIdx`.
    void Init(int32_t subStoryIdx, int32_t idx);
    // The touch area's button: the next line.
    void TouchInputPanel();
    // The skip button: ends the dungeon part at once (nothing outside the dungeon scene).
    void SkipReplay();
    // The pig boss fell to its middle: the screen darkens, then the run builds the second phase.
    void StartMiddleStory();
    // The cut-scene's pause signal: the current line fades in (only while the panel is active).
    void ReStartBossClearStory();
    void OffBossAppearStory();
    void SetJoystick(JoyStick* stick) { joyStick = stick; }

    // The table of a side story number.
    static std::string ScriptName(int32_t number) { return "Sub_Story_" + std::to_string(number) + "_Info"; }
    static constexpr const char* kVoiceFolder = "Voice/Sub_Story_0/";
    const StoryInfo* CurrentLine() const { return script.At(currentIdx); }
    bool isFading() const { return fading_; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine OpeningSequence(int32_t idx);
    engine::Routine PrologueFadeIn();
    engine::Routine TextFade();
    engine::Routine BackgroundFade(float from, float to);
    engine::Routine CutSceneResume();
    engine::Routine LetCutSceneGo();
    engine::Routine MiddleSequence();
    engine::Routine MiddleDarken();
    void Read(int32_t number);
    void NextLine();
    void DungeonRules(const StoryInfo& line);
    void PrologueRules(const StoryInfo& line);
    void EndDungeonPart();
    void HidePortraits();
    void ShowPortrait(int32_t portrait, const StoryInfo& line, bool fromHeroTable);
    void SetNames(const std::string& name, bool japaneseField);
    void PlayVoice(const StoryInfo& line);
    void StopVoice();
    void StartTextFade();
    void SetBackgroundAlpha(float alpha);
    void LoadCutScene(const char* path, const engine::Vector3& at);
    std::string HeroName(int32_t hero) const;
    int32_t Scene() const;

    bool HasTimeline() const;
    bool fading_ = false;
    bool resumeAtOnce_ = false;
    engine::CoroutineHandle fade_;
    engine::CoroutineHandle opening_;

    // ---- the castle prologue's way out ----
public:
    // Called as the castle prologue leaves for the dungeon (the castle hides its interface through it).
    std::function<void()> leavingCastle;
    // The prologue's end marker and its castle skip control: loads the dungeon scene.
    void SkipReplayCastle();
};
