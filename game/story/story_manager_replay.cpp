// The story player's replay variant: the castle's chapter replay list plays a chapter's four parts one by
// one (lobby prologue, first story, boss appearance, boss cleared) and the tutorial story after its
// comic. A replay writes nothing to the player's record or the stored settings.
#include <algorithm>
#include <string>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/account/record/player_info.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/story/story_manager.h"

namespace {

constexpr float kDialogueBackdrop = 0.4f;
// Parts 0 and 1, the in-game first story and the boss story, have no constant and stay bare
// numbers in the branches below.
constexpr int32_t kLobbyPart = 3;
constexpr int32_t kBossClearPart = 2;
constexpr int32_t kCastleMusic = 6;
const engine::Vector3 kCutScenePlace(1000.0f, 0.0f, 1000.0f);

// Takes a reference to an object or to one of its components; for a component its whole game
// object is switched, not just the component. An unset reference is skipped, so callers need no
// null checks.
template <typename T>
void Show(const engine::Ref<T>& target, bool shown) {
    if (!target) return;
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        target->SetActive(shown);
    } else {
        target->gameObject()->SetActive(shown);
    }
}

void Music(int32_t number, int32_t chapter) {
    if (SoundManager::instance) SoundManager::instance->ChangeBGMClip(number, chapter);
}

}  // namespace

void StoryManager::SetChapterStoryReplayManager(engine::Behaviour* manager) {
    chapterStoryReplayManager = manager;
}

// The list is stored as a plain Behaviour, which does not itself lead to the interface, so the
// cast is checked at run time. The result is null when no list was set or when the object does not
// implement the interface, and callers have to test it.
StoryReplayDriver* StoryManager::ReplayDriver() const {
    return dynamic_cast<StoryReplayDriver*>(chapterStoryReplayManager.get());
}

// ---- starting a part ----

void StoryManager::InitReplay(int32_t chapter, int32_t idx) {
    replayChapterIdx = chapter;
    replayStoryIdx = idx;
    replaying_ = true;
    replayEnding_ = false;
    chapterIndex = chapter;
    part = idx;
    // Routines of a part that was cut short must end before this part starts, and their flags are
    // cleared by hand. TouchInputPanelReplay returns at once while either flag is set, so a
    // leftover would block this part's first line.
    StopCoroutine(fade_);
    StopCoroutine(opening_);
    textFadeRunning_ = false;
    handOffRunning_ = false;
    Show(nextButton, false);
    if (PlayerInfo::instance && userNickName.empty())
        userNickName = PlayerInfo::instance->Record().userNickname;
    // The chapter is checked for being negative before the cast, since -1 as size_t would become a
    // huge index. Out of range, the portrait keeps the sprite it has.
    if (npcImage && chapter >= 0 && chapter < static_cast<int32_t>(chapterFinalBossSprites.size()))
        npcImage->sprite = chapterFinalBossSprites[static_cast<size_t>(chapter)];

    // The boss portrait's rectangle starts from its reset placement; Rodi's portrait shows in colour.
    if (npcRT) {
        npcRT->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
        npcRT->SetLocalScale(engine::Vector3(0.5f, 0.5f, 0.5f));
        npcRT->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 0.0f));
        npcRT->SetSizeDelta(engine::Vector2(3500.0f, 3500.0f));
    }
    // TutorialReplayStart paints this same portrait black, so a chapter replay has to put white
    // back.
    if (roDiGraphic) roDiGraphic->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    // Sets the position and, if turned, rotates the portrait half a turn about the y axis. Without
    // turned the angles stay at the zero set above, which is why the reset has to come first.
    const auto place = [this](engine::Vector2 at, bool turned) {
        if (!npcRT) return;
        npcRT->SetAnchoredPosition(at);
        if (turned) npcRT->SetLocalEulerAngles(engine::Vector3(0.0f, 180.0f, 0.0f));
    };
    // Each case changes only what differs from the reset. Chapter 3, for example, ends at (-15,
    // 0), turned, with a size of 4000 instead of 3500, while chapter 6 matches no case and stays
    // centred.
    switch (chapter) {
        case 0:
            place(engine::Vector2(-70.0f, 0.0f), false);
            break;
        case 1:
            place(engine::Vector2(-112.0f, 0.0f), false);
            break;
        case 2:
            place(engine::Vector2(-165.0f, 0.0f), true);
            break;
        case 3:
            place(engine::Vector2(-15.0f, 0.0f), true);
            if (npcRT) npcRT->SetSizeDelta(engine::Vector2(4000.0f, 4000.0f));
            break;
        case 4:
            place(engine::Vector2(69.0f, 0.0f), true);
            break;
        case 5:
            // Chapter 5 has its own placement for parts 1 and 2; its other parts keep the reset
            // one.
            if (idx == kBossClearPart) {
                place(engine::Vector2(0.0f, 175.0f), true);
                if (npcRT) npcRT->SetLocalScale(engine::Vector3(0.6f, 0.6f, 0.6f));
            } else if (idx == 1) {
                place(engine::Vector2(-112.0f, 0.0f), false);
                Show(npcObject, false);
            }
            break;
        default:
            break;
    }
    Show(dryadFace, false);
    // The opening waits at least one frame before it asks for the first line, so the switch below
    // has finished setting the script cursor by then.
    opening_ = StartCoroutine(ReplayOpeningSequence(chapter, idx));
    switch (idx) {
        case 0:
            StartInGameFirstStory(chapter);
            break;
        case 1:
            StartInGameBossStory(chapter);
            break;
        case kBossClearPart:
            StartInGameBossClearStoryReplay(chapter);
            break;
        default:
            // The lobby prologue of a replay never asks for a review.
            isReview = false;
            StartLobbyStory(chapter);
            break;
    }
}

// Loads the chapter and sets the cursor for its third part. TouchInputPanelReplay adds one before
// it reads, so currentIdx has to be the row before the first line to show, not that line itself.
void StoryManager::StartInGameBossClearStoryReplay(int32_t chapter) {
    ReadChapter(chapter, 0);
    currentIdx = script.PartCursor(2);
    inGameStoryIdx = 2;
    // InitReplay hid this face just before the call, so it shows for chapter 0 alone.
    if (chapter == 0) Show(dryadFace, true);
}

// Creates a scene and records it in replayCutSceneObject, so that EndChapterStoryReplay can
// destroy it later. With a missing prefab it returns null and leaves both fields as they were. A
// scene without a driver also leaves finalStageManager unchanged.
engine::GameObject* StoryManager::LoadReplayCutScene(const std::string& path, const engine::Vector3& at) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
    if (!prefab) return nullptr;
    engine::GameObject* object = engine::Instantiate(*prefab, at, engine::Quaternion::identity, nullptr);
    if (!object) return nullptr;
    replayCutSceneObject = object;
    if (auto* driver = object->GetComponentInChildren<StoryCutSceneDriver>(true)) finalStageManager = driver;
    return object;
}

// Runs as opening_, so TouchReplaySkip can stop it at any of its waits. Scenery is swapped only
// between the two fades, while the backdrop is fully black.
engine::Routine StoryManager::ReplayOpeningSequence(int32_t chapter, int32_t idx) {
    // 1. The screen starts dark with the dialogue hidden.
    if (idx == kLobbyPart) {
        Show(lobbyBack, false);
        Show(lobbyBack2, false);
    }
    Show(storyInputPanel, false);
    SetBackdropAlpha(0.0f);
    // 2. The backdrop fades in to black.
    while (BackdropAlpha() < 1.0f) {
        // One unit per second, so the fade lasts about a second at any frame rate. The clamp makes
        // it end exactly at 1: 0.99 plus a frame of 0.016 gives 1.006 and is stored as 1.
        SetBackdropAlpha(std::min(1.0f, BackdropAlpha() + engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
    // 3. The castle's own interface goes away under the black.
    if (StoryReplayDriver* driver = ReplayDriver()) driver->OffTwoDimensionCanvas();
    // 4. Music and backdrops of the part.
    if (idx == 0) {
        Music(SoundManager::kMusicStage, chapter);
        Show(lobbyBack, false);
        Show(lobbyBack2, false);
    } else if (idx == kLobbyPart) {
        Music(SoundManager::kMusicLobby, -1);
        Show(lobbyBack, true);
        Show(lobbyBack2, true);
    } else {
        // Parts 1 and 2 start no music here and just drop the lobby backdrops.
        Show(lobbyBack, false);
        Show(lobbyBack2, false);
    }
    // 5. The part's scenery, far from the castle.
    if (idx == 0) {
        if (chapter == 6) {
            if (npcImage && chapterFinalBossSprites.size() > 6) npcImage->sprite = chapterFinalBossSprites[6];
            if (engine::GameObject* scene = LoadReplayCutScene("ChapterStory/Start/6", kCutScenePlace))
                scene->SetActive(true);
        }
        co_await engine::NextFrame{};
    } else if (idx == 1) {
        if (chapter == 6) {
            // A scene left by the chapter's first story is destroyed before this one is created.
            // The new scene waits inactive for a frame and is then switched on through
            // replayCutSceneObject.
            if (replayCutSceneObject) engine::Destroy(replayCutSceneObject.get());
            if (npcImage && chapterFinalBossSprites.size() > 6) npcImage->sprite = chapterFinalBossSprites[6];
            if (engine::GameObject* scene = LoadReplayCutScene("ChapterStory/Appear/6", kCutScenePlace))
                scene->SetActive(false);
            co_await engine::NextFrame{};
            if (replayCutSceneObject) replayCutSceneObject->SetActive(true);
            co_await engine::NextFrame{};
        } else if (chapter == 5) {
            // This part shows sprite 1 instead of the chapter's own, with the same (-112, 0)
            // placement that InitReplay gives chapter 1.
            if (npcImage && chapterFinalBossSprites.size() > 1) npcImage->sprite = chapterFinalBossSprites[1];
            if (engine::GameObject* scene =
                    LoadReplayCutScene("ChapterStory/Appear/5", engine::Vector3(1000.0f, 0.0f, 1002.0f)))
                scene->SetActive(true);
            co_await engine::NextFrame{};
        } else {
            // The remaining chapters load no scene for this part; the list puts up the boss model
            // itself.
            if (StoryReplayDriver* driver = ReplayDriver()) driver->SetStoryBossAppear();
            co_await engine::NextFrame{};
        }
    } else if (idx == kBossClearPart) {
        if (replayCutSceneObject) engine::Destroy(replayCutSceneObject.get());
        // Cleared at once, so a missing prefab below does not leave the field pointing at the
        // destroyed scene.
        replayCutSceneObject = nullptr;
        if (StoryReplayDriver* driver = ReplayDriver()) driver->SetStoryBossClear();
        // This part uses the driver the story player already holds. LoadReplayCutScene is not
        // called because it would replace that driver with one found inside the new scene.
        finalStageManager = replayFinalStageManager;
        engine::Vector3 at = kCutScenePlace;
        // Two chapters stand further back: chapter 6 at z 1009 and chapter 2 at z 1002, the others
        // at 1000.
        if (chapter == 6) at.z += 9.0f;
        if (chapter == 2) at.z += 2.0f;
        const engine::Prefab* prefab =
            engine::Resources::LoadPrefab("ChapterStory/Clear/" + std::to_string(chapter));
        if (engine::GameObject* scene =
                prefab ? engine::Instantiate(*prefab, at, engine::Quaternion::identity, nullptr) : nullptr) {
            replayCutSceneObject = scene;
            // The driver receives the scene before the scene is switched on.
            if (finalStageManager) finalStageManager->InitReplay(scene);
            scene->SetActive(true);
        }
    }
    // 6. No speaker is up yet.
    Show(demonGraphic, false);
    Show(roDiGraphic, false);
    Show(npcObject, false);
    Show(lobbyPristGraphic, false);
    Show(lobbyGodGraphic, false);
    co_await engine::NextFrame{};
    // 7. Out of the black, then to the dialogue backdrop.
    while (BackdropAlpha() > 0.0f) {
        SetBackdropAlpha(std::max(0.0f, BackdropAlpha() - engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
    while (BackdropAlpha() < kDialogueBackdrop) {
        SetBackdropAlpha(std::min(kDialogueBackdrop, BackdropAlpha() + engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
    // 8. The first line.
    Show(storyInputPanel, true);
    // The first line goes through the same path as a touch, which moves the cursor from the row
    // before the part onto its first row.
    TouchInputPanelReplay();
}

// ---- advancing ----

void StoryManager::TouchInputPanelReplay() {
    // The value -1 marks the tutorial story, which has its own advance and none of the chapter
    // parts.
    if (replayChapterIdx == -1) {
        TouchTutorialInputPanel();
        return;
    }
    // Touches during a running text fade or hand-off are dropped, not queued, so one line cannot
    // be skipped by accident.
    if (textFadeRunning_ || handOffRunning_) return;
    StopVoice();
    Show(nextButton, false);
    ++currentIdx;
    const StoryInfo* line = CurrentLine();
    // The closing boundary row (or the end of the table) ends the part.
    if (!line || line->storyType == StoryScript::kBoundary) {
        Show(demonGraphic, false);
        Show(roDiGraphic, false);
        Show(npcObject, false);
        // The boss-cleared part is the last one and closes with the fade. The other parts go
        // straight to the list, which starts the next part.
        if (replayStoryIdx == kBossClearPart) {
            StartReplayEnd();
        } else if (StoryReplayDriver* driver = ReplayDriver()) {
            driver->ReplayNextStory();
        }
        return;
    }
    if (replayStoryIdx == kLobbyPart) {
        PlayStoryLobby();
    } else {
        PlayStoryChapter(storyChapter_);
    }
    ShowLine(*line, false);
    if (canTextFade && line->storyType != StoryScript::kBoundary) StartTextFade();
}

// Leaves the whole part, not one line. The opening has to be stopped too: otherwise a skip during
// the fades would let it run on and show a line over the part that follows.
void StoryManager::TouchReplaySkip() {
    StopVoice();
    canTextFade = true;
    StopCoroutine(fade_);
    StopCoroutine(opening_);
    textFadeRunning_ = false;
    handOffRunning_ = false;
    if (replayChapterIdx == -1 || replayStoryIdx == kBossClearPart) {
        StartReplayEnd();
    } else if (StoryReplayDriver* driver = ReplayDriver()) {
        driver->ReplayNextStory();
    }
}

// ---- the end of a replay ----

void StoryManager::StartReplayEnd() {
    // A second touch or skip during the fade must not close the replay twice.
    if (replayEnding_) return;
    replayEnding_ = true;
    // The handle is not kept, so stopping fade_ or opening_ cannot interrupt the closing fade.
    StartCoroutine(ReplayEnd());
}

engine::Routine StoryManager::ReplayEnd() {
    // 1. Fade to black.
    if (fadePanel) {
        fadePanel->gameObject()->SetActive(true);
        fadePanel->color.a = 0.0f;
        // The panel is tested again on each pass, because it may be gone after a wait.
        while (fadePanel && fadePanel->color.a < 1.0f) {
            fadePanel->color.a = std::min(1.0f, fadePanel->color.a + engine::Time::deltaTime());
            co_await engine::NextFrame{};
        }
    }
    // 2. The dialogue and its scenery go; the castle's music returns and the list closes the replay.
    SetBackdropAlpha(0.0f);
    Show(storyInputPanel, false);
    EndChapterStoryReplay();
    Music(kCastleMusic, -1);
    // Both flags are cleared before the list is called, so a replay that the call might start
    // keeps the values it sets.
    replaying_ = false;
    replayEnding_ = false;
    if (StoryReplayDriver* driver = ReplayDriver()) driver->ReplayNextStory();
    Show(fadePanel, false);
    // The object that runs this routine is switched off last, when nothing is left to do.
    gameObject()->SetActive(false);
}

// May be called with no scene loaded, and a second call does nothing, since the field is cleared.
void StoryManager::EndChapterStoryReplay() {
    if (replayCutSceneObject) engine::Destroy(replayCutSceneObject.get());
    replayCutSceneObject = nullptr;
}

// ---- the tutorial story ----

void StoryManager::StartTutorialStoryReplay() {
    replayChapterIdx = -1;
    replaying_ = true;
    replayEnding_ = false;
    chapterIndex = -1;
    StopCoroutine(fade_);
    StopCoroutine(opening_);
    textFadeRunning_ = false;
    handOffRunning_ = false;
    // Stands before the table's first row, which has index 0.
    currentIdx = -1;
    script.ReadStoryCSV("Tutorial_Story_Info", 0);
    opening_ = StartCoroutine(TutorialReplayStart());
}

// Unlike a chapter's opening this one begins fully black, so it has no fade-in, and it leaves the
// music alone. The dialogue panel stays hidden until both fades are over.
engine::Routine StoryManager::TutorialReplayStart() {
    Show(lobbyBack, true);
    Show(lobbyBack2, true);
    Show(storyInputPanel, false);
    Show(dryadFace, false);
    Show(demonGraphic, false);
    Show(roDiGraphic, false);
    Show(npcGraphic, false);
    Show(lobbyPristGraphic, false);
    Show(lobbyGodGraphic, false);
    SetBackdropAlpha(1.0f);
    while (BackdropAlpha() > 0.0f) {
        SetBackdropAlpha(std::max(0.0f, BackdropAlpha() - engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
    while (BackdropAlpha() < kDialogueBackdrop) {
        SetBackdropAlpha(std::min(kDialogueBackdrop, BackdropAlpha() + engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
    Show(storyInputPanel, true);
    // Rodi is a shadow until the tutorial names it.
    if (roDiGraphic) roDiGraphic->color = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    TouchTutorialInputPanel();
}
