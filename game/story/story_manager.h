#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/stage/objects/final_stage_manager.h"
#include "game/stage/ui/stage_story_player.h"
#include "game/story/script/story_script.h"
#include "game/story/story_cut_scene.h"
#include "game/story/story_replay_driver.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class RectTransform;
class SkeletonGraphic;
class Sprite;
class Text;
}  // namespace engine

class JoyStick;

// The story player on a story panel: the tutorial story (tutorial scene), the three in-stage parts of a
// chapter's story (stage) and a chapter's lobby prologue (lobby). It shows one line of a story script at
// a time with the speaker's name plate and portrait, plays the line's voice while its text fades in, and
// moves on when the player touches the panel. At the chapters' cut-scene lines it hands the screen to the
// boss room's cut-scene and takes it back when the cut-scene pauses.
class StoryManager : public engine::Behaviour, public StageStoryPlayer {
public:
    // The chapter and part of the story started last.
    std::optional<int32_t> chapterIndex;
    std::optional<int32_t> part;
    int32_t initCount = 0;

    // ---- script ----
    StoryScript script;
    int32_t currentIdx = -1;
    int32_t inGameStoryIdx = 0;

    // ---- panel ----
    engine::Ref<engine::GameObject> storyInputPanel;
    engine::Ref<engine::Button> inputButton;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::Text> storyText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> storyBackgroundImage;
    engine::Ref<engine::RectTransform> bangImage;
    engine::Ref<engine::GameObject> left_bar;
    engine::Ref<engine::GameObject> right_bar;
    engine::Ref<engine::Image> muteImage;
    std::array<std::shared_ptr<engine::Sprite>, 2> muteSprites;

    // ---- speakers ----
    engine::Ref<engine::SkeletonGraphic> demonGraphic;
    engine::Ref<engine::SkeletonGraphic> roDiGraphic;
    engine::Ref<engine::SkeletonGraphic> npcGraphic;
    engine::Ref<engine::GameObject> lobbyGodGraphic;
    engine::Ref<engine::GameObject> lobbyPristGraphic;
    // The still portrait of a chapter's boss: the holder shown and hidden as a whole, its image and its
    // placement rectangle.
    engine::Ref<engine::GameObject> npcObject;
    engine::Ref<engine::Image> npcImage;
    engine::Ref<engine::RectTransform> npcRT;
    std::vector<std::shared_ptr<engine::Sprite>> chapterFinalBossSprites;
    engine::Ref<engine::GameObject> dryadFace;

    std::string userNickName;
    static constexpr const char* tempName = "???";
    const std::array<std::string, 9> demonSpineAniName{"normal",   "emotion1", "emotion2",
                                                       "emotion3", "emotion4", "emotion5",
                                                       "emotion6", "emotion7", "emotion8"};

    // ---- voice ----
    engine::Ref<engine::AudioSource> voiceAudioSource;
    bool isMuteTutorial = false;

    // ---- flow ----
    bool canTextFade = true;
    float touchDelay = 0.05f;
    bool isReview = false;
    engine::Ref<JoyStick> joyStick;
    engine::Ref<StoryCutSceneDriver> finalStageManager;
    // The boss room's own cut-scene driver, bound by the boss-cleared part: it loads the chapter-clear
    // cut-scene and pauses back into this player.
    engine::Ref<FinalStageManager> clearStageManager;
    // The cut-scene object the opening sequence created (chapters 6 and 7); hidden by the stage when the
    // part closes.
    engine::Ref<engine::GameObject> cutSceneObject;

    // Starts part idx of a chapter: 0 the stage start, 1 the boss appearance, 2 the boss cleared (the
    // chapter of the running stage), 3 the lobby prologue of chapterIndex (chapter 0: the story after
    // the tutorial).
    void Init(int32_t chapterIndex, int32_t idx) override;
    // The touch of the stage and lobby panels: advances one line.
    void TouchInputPanel();
    // The touch of the tutorial panel: advances one line of the tutorial story.
    void TouchTutorialInputPanel();
    // The touch of the tutorial stage's panel, forwarded to the stage's script.
    void TouchTutorialInGameInputPanel();
    void MuteTutorialStoryVoice();
    // The skip buttons: the in-stage part, the lobby prologue.
    void SkipStory();
    void SkipLobbyStory();
    // The cut-scene's pause signal: takes the screen back and fades the current line in.
    void ReStartBossClearStory();
    void OffBossAppearStory() override;
    void OffStageStartStory() override;

    // Part functions: read the chapter's script and place the cursor before the part's first line.
    void StartLobbyStory(int32_t chapter);
    void StartInGameFirstStory(int32_t chapter);
    void StartInGameBossStory(int32_t chapter);
    void StartInGameBossClearStory(int32_t chapter);
    void StartTutorialStory();

    // The script file of a chapter index.
    static std::string ChapterScript(int32_t chapter);
    // The line at the cursor (null past the end).
    const StoryInfo* CurrentLine() const { return script.At(currentIdx); }
    // A text fade or a cut-scene hand-off is running.
    bool isFading() const { return textFadeRunning_; }
    bool isHandingOff() const { return handOffRunning_; }

protected:
    void Start() override;
    // In the stage the boss room's cut-scene pauses back into this player while it lives.
    void OnEnable() override;
    void OnDestroy() override;
    // Hiding the panel stops its sequences; a fade or hand-off cut short must not block the next story.
    void OnDisable() override;

private:
    engine::Routine OpeningSequence(int32_t chapter, int32_t idx);
    engine::Routine TextFade();
    engine::Routine CutSceneHandOff(bool delayed);
    engine::Routine CutSceneReturn(int32_t chapter);
    void StartTextFade();
    void ReadChapter(int32_t chapter, int32_t cursorBefore);
    // The speaker rules of each chapter (by chapter index) for the line just reached; they share one rule
    // set that differs by the chapter's table of cut-scene lines and names.
    void PlayStoryChapter0() { PlayStoryChapter(0); }
    void PlayStoryChapter1() { PlayStoryChapter(1); }
    void PlayStoryChapter2() { PlayStoryChapter(2); }
    void PlayStoryChapter3() { PlayStoryChapter(3); }
    void PlayStoryChapter4() { PlayStoryChapter(4); }
    void PlayStoryChapter5() { PlayStoryChapter(5); }
    void PlayStoryChapter6() { PlayStoryChapter(6); }
    void PlayStoryChapter7() { PlayStoryChapter(7); }
    void PlayStoryChapter(int32_t chapter);
    void PlayStoryLobby();
    void EndLobbyStory(bool skipped);
    void CloseInStagePart();
    void ShowLine(const StoryInfo& line, bool narrationSize);
    void PlayVoice(const StoryInfo& line);
    void StopVoice();
    void PlayFace(engine::SkeletonGraphic* figure, const std::string& animation);
    void SetName(const std::string& name);
    void SetBackdropAlpha(float alpha);
    float BackdropAlpha() const;
    engine::GameObject* LoadCutScene(const char* path, float z);
    // Binds the chapter-clear cut-scene of the current room and shows it.
    void BindClearCutScene();
    // The cut-scene camera a part's surprise marker is placed through (null: the main camera).
    engine::Camera* CutSceneCamera() const;
    int32_t StageChapter() const;

    int32_t storyChapter_ = 0;
    bool textFadeRunning_ = false;
    bool handOffRunning_ = false;
    engine::CoroutineHandle fade_;
    engine::CoroutineHandle opening_;

    // ---- replays in the castle (story_manager_replay.cpp) ----
public:
    // The castle's chapter replay list that drives the replay (a StoryReplayDriver).
    engine::Ref<engine::Behaviour> chapterStoryReplayManager;
    // The chapter index replayed (0 to 7, -1 the tutorial story) and its part (3 lobby prologue, 0 first
    // story, 1 boss appearance, 2 boss cleared).
    int32_t replayChapterIdx = -1;
    int32_t replayStoryIdx = -1;
    // The cut-scene the replay created; destroyed by the next part or the replay's end.
    engine::Ref<engine::GameObject> replayCutSceneObject;
    // The panel's own cut-scene driver, used for the boss-cleared scenes.
    engine::Ref<StoryCutSceneDriver> replayFinalStageManager;
    engine::Ref<engine::GameObject> lobbyBack;
    engine::Ref<engine::GameObject> lobbyBack2;
    engine::Ref<engine::Image> fadePanel;
    engine::Ref<engine::GameObject> storyBackgroundPanel;
    engine::Ref<engine::Transform> tutorialWebtoonReplayParent;

    void SetChapterStoryReplayManager(engine::Behaviour* manager);
    // Starts part idx of chapter index chapterIndex as a replay.
    void InitReplay(int32_t chapterIndex, int32_t idx);
    // The replay panel's touch: advances one line.
    void TouchInputPanelReplay();
    // The replay panel's skip control: ends the part at once.
    void TouchReplaySkip();
    void StartTutorialStoryReplay();
    void EndChapterStoryReplay();
    // A replay part or the tutorial story replay is playing.
    bool isReplaying() const { return replaying_; }

private:
    engine::Routine ReplayOpeningSequence(int32_t chapter, int32_t idx);
    engine::Routine ReplayEnd();
    engine::Routine TutorialReplayStart();
    void StartReplayEnd();
    void StartInGameBossClearStoryReplay(int32_t chapter);
    engine::GameObject* LoadReplayCutScene(const std::string& path, const engine::Vector3& at);
    StoryReplayDriver* ReplayDriver() const;
    bool replaying_ = false;
    bool replayEnding_ = false;
};
