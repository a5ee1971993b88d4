/*
 * Plays a chapter's story line by line over the game, the lobby or the tutorial. Init reads the
 * script and starts OpeningSequence, which prepares the screen and ends by calling TouchInputPanel
 * for the first line. An accepted touch moves currentIdx, lets the lobby or chapter rules choose
 * name and figures, and starts TextFade with the voice. Some lines hand the screen to a cut-scene
 * first, and ReStartBossClearStory takes it back when the timeline pauses. textFadeRunning_ and
 * handOffRunning_ make TouchInputPanel drop touches meanwhile, so code that stops the coroutines
 * must also clear these flags.
 */
#include "game/story/story_manager.h"

#include <algorithm>
#include <functional>
#include <span>

#include "engine/animation/skeleton_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/platform/device.h"
#include "engine/rendering/camera.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/stage_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/sound/sound_switches.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_hp_bar.h"
#include "game/hero/player_status.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/ui_manager.h"
#include "game/story/story_hooks.h"
#include "game/story/tutorial_game_manager.h"
#include "game/story/tutorial_manager.h"

namespace {

constexpr int32_t kNarration = 0;
constexpr int32_t kPlayer = 1;
constexpr int32_t kRodi = 2;
constexpr int32_t kBoss = 3;
constexpr int32_t kBoundary = StoryScript::kBoundary;
// Backdrop alpha held while lines are shown. OpeningSequence and CutSceneReturn fade up to it, and
// CutSceneHandOff fades down from it.
constexpr float kDialogueBackdrop = 0.4f;
constexpr const char* kUnknown = "???";

// The hero's health bar goes while a story part holds the screen.
void HideHeroHpBar() {
    PlayerStatus* hero = PlayerStatus::instance;
    if (hero && hero->myHpBar) hero->myHpBar->gameObject()->SetActive(false);
}

// An unset reference is skipped, so a scene may leave out figures, bars or buttons it does not
// use.
void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

template <typename T>
void Show(const engine::Ref<T>& component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

// An unknown key gives an empty string, which blanks the name field. That differs from the absent
// names returned by BossSpeakerName and OtherSpeakerName, which leave the former name standing.
std::string BossName(int32_t k) {
    const DataManager* data = DataManager::instance;
    if (!data) return {};
    const auto found = data->enemyBossInfo.find(k);
    return found == data->enemyBossInfo.end() ? std::string() : found->second.enemyName;
}

std::string NpcName(int32_t k) {
    const DataManager* data = DataManager::instance;
    if (!data) return {};
    const auto found = data->npcInfo.find(k);
    return found == data->npcInfo.end() ? std::string()
                                        : found->second.npcFirstName + " " + found->second.npcLastName;
}

std::string HeroName(int32_t k) {
    const DataManager* data = DataManager::instance;
    if (!data) return {};
    const auto found = data->heroInfo.find(k);
    return found == data->heroInfo.end() ? std::string()
                                         : found->second.heroFirstName + " " + found->second.heroLastName;
}

std::string SkinName(int32_t k) {
    const DataManager* data = DataManager::instance;
    if (!data) return {};
    const auto found = data->heroSkinInfo.find(k);
    return found == data->heroSkinInfo.end() ? std::string() : found->second.skinName;
}

std::string Text(std::string_view key) {
    LocalizationService* texts = LocalizationService::Instance();
    // Without the localisation service the key itself is shown as the name.
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

// The cut-scene lines of each chapter index and whether its hand-off waits before the backdrop fades.
struct ChapterCutScenes {
    // Values of currentIdx, so rows count from 0 and boundary rows are included. Inserting a row
    // into a script shifts the entries after it, and the row limits in BossSpeakerName and
    // CutSceneReturn as well.
    std::vector<int32_t> lines;
    bool delayed;
};

const ChapterCutScenes& CutScenesOf(int32_t chapter) {
    static const std::array<ChapterCutScenes, 8> kChapters{{
        {{20, 29}, false},
        {{25, 27, 30}, false},
        {{25, 27, 36}, false},
        {{43, 46, 49, 51, 57}, false},
        {{22}, true},
        {{17, 21, 23, 43, 46}, true},
        {{44, 47, 50, 52, 57, 65, 68, 70, 72, 77, 79, 82, 85}, true},
        {{36, 43}, true},
    }};
    static const ChapterCutScenes kNone{{}, false};
    // A chapter outside 0 to 7 gets the empty list, so none of its lines starts a cut-scene.
    if (chapter < 0 || chapter >= static_cast<int32_t>(kChapters.size())) return kNone;
    return kChapters[static_cast<size_t>(chapter)];
}

// The name of the chapter's boss (speaker code 3) at a line; absent where the chapter names none.
std::optional<std::string> BossSpeakerName(int32_t chapter, int32_t line) {
    switch (chapter) {
        case 0:
            return BossName(5);
        case 1:
            return BossName(10);
        case 2:
            return BossName(15);
        case 3:
            return BossName(20);
        case 4:
            return BossName(24);
        case 5:
        case 6:
            // Chapters 5 and 6 change the speaker's name twice: row 16 still shows the unknown
            // name, row 17 shows boss 10 and row 24 shows boss 30. PlayStoryChapter holds back the
            // boss figure up to the same row 16, so the two limits must move together.
            if (line <= 16) return std::string(kUnknown);
            if (line <= 23) return BossName(10);
            return BossName(30);
        default:
            return std::nullopt;
    }
}

// The name of speaker codes 4 to 9 of a chapter; absent where the chapter names none.
std::optional<std::string> OtherSpeakerName(int32_t chapter, int32_t code) {
    if (chapter == 1 && code == 4) return Text("Stage_Chapter_2_NPC");
    if (chapter == 3 && code == 4) return Text("Stage_Chapter_4_NPC");
    if (chapter == 7 && code == 4) return BossName(40);
    // Chapters 1, 3 and 7 name code 4 alone; the switch below serves chapter 6.
    if (chapter != 6) return std::nullopt;
    switch (code) {
        case 4:
            return NpcName(1);
        case 5:
            return Text("Stage_Chapter_7_NPC_0");
        case 6:
            return Text("Stage_Chapter_7_NPC_1");
        case 7:
            return SkinName(3);
        case 8:
            return Text("Stage_Chapter_7_NPC_2");
        case 9:
            return std::string(kUnknown);
        default:
            return std::nullopt;
    }
}

}  // namespace

// ---- start ----

void StoryManager::Start() {
    if (PlayerInfo::instance) userNickName = PlayerInfo::instance->Record().userNickname;
    // The nickname must be set before this call, because StartTutorialStory shows its first line
    // at once and that line may need it.
    if (ScenesManager::CurrentSceneIdx() == ScenesManager::kTutorial) StartTutorialStory();
    if (voiceAudioSource) {
        const float volume =
            engine::PlayerPrefs::HasKey("VoiceVolume") ? engine::PlayerPrefs::GetFloat("VoiceVolume") : 1.0f;
        voiceAudioSource->SetVolume(volume);
    }
}

void StoryManager::OnEnable() {
    if (ScenesManager::CurrentSceneIdx() != ScenesManager::kStage) return;
    const engine::Ref<StoryManager> self(this);
    // The hook may fire while this object is disabled or after it is gone. The captured reference
    // is tested at call time, and ReStartBossClearStory itself returns when the object is
    // inactive. Passing this as the owner lets OnDestroy clear the same registration.
    FinalStageManager::ReStartChapterBossClearStory.Set(this, [self] {
        if (self) self->ReStartBossClearStory();
    });
}

void StoryManager::OnDestroy() {
    FinalStageManager::ReStartChapterBossClearStory.Clear(this);
}

// A coroutine cut off by the disabling would not reach the line that lowers its flag, and touches
// would then be dropped after the next enable.
void StoryManager::OnDisable() {
    textFadeRunning_ = false;
    handOffRunning_ = false;
    replayEnding_ = false;
}

std::string StoryManager::ChapterScript(int32_t chapter) {
    // Chapters count from 0 here and from 1 in the file names, so chapter 0 reads Ch1_Story_Info.
    return "Ch" + std::to_string(chapter + 1) + "_Story_Info";
}

int32_t StoryManager::StageChapter() const {
    const GameModeManager* modes = GameModeManager::instance;
    const GameManager* game = modes ? modes->gameManager.get() : nullptr;
    // The running stage decides the chapter. storyChapter_ is the fallback outside a stage, which
    // is why Init sets it before asking.
    return game ? game->chapterIdx : storyChapter_;
}

// ---- starting a part ----

void StoryManager::Init(int32_t chapter, int32_t idx) {
    // Parts 0, 1 and 2 are the in-stage stories: the opening, the boss's appearance and the boss's
    // defeat. Other values of idx play the script from row 0 as a lobby story.
    chapterIndex = chapter;
    part = idx;
    ++initCount;
    // A skipped prologue left its backdrop hidden.
    if (storyBackgroundImage) storyBackgroundImage->gameObject()->SetActive(true);
    Show(nextButton, false);
    // Covers a call that comes before Start has filled the name.
    if (PlayerInfo::instance && userNickName.empty())
        userNickName = PlayerInfo::instance->Record().userNickname;
    if (npcImage && chapter >= 0 && chapter < static_cast<int32_t>(chapterFinalBossSprites.size())) {
        npcImage->sprite = chapterFinalBossSprites[static_cast<size_t>(chapter)];
    }
    const auto place = [this](engine::Vector2 position, bool turned) {
        if (!npcRT) return;
        npcRT->SetAnchoredPosition(position);
        // A turn of 180 degrees about Y mirrors the flat portrait, so it faces the other way.
        npcRT->SetLocalEulerAngles(engine::Vector3(0.0f, turned ? 180.0f : 0.0f, 0.0f));
    };
    switch (chapter) {
        case 0:
            place(engine::Vector2(-70.0f, 0.0f), false);
            break;
        case 1:
            if (idx == 3) {
                // EndLobbyStory reads this flag to open the review panel once the story is over or
                // skipped.
                isReview = true;
                storyChapter_ = chapter;
                opening_ = StartCoroutine(OpeningSequence(chapter, idx));
                StartLobbyStory(1);
                return;
            }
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
            // In chapter 5 the boss-cleared part alone moves and shrinks the portrait here. Part 0
            // leaves the switch with the layout untouched and takes the common path below.
            if (idx == 2) {
                place(engine::Vector2(0.0f, 175.0f), true);
                if (npcRT) npcRT->SetLocalScale(engine::Vector3(0.6f, 0.6f, 0.6f));
                storyChapter_ = chapter;
                opening_ = StartCoroutine(OpeningSequence(chapter, idx));
                StartInGameBossClearStory(StageChapter());
                return;
            }
            if (idx == 1) {
                Show(npcObject, false);
                storyChapter_ = chapter;
                opening_ = StartCoroutine(OpeningSequence(chapter, idx));
                StartInGameBossStory(StageChapter());
                return;
            }
            break;
        default:
            break;
    }
    storyChapter_ = chapter;
    // The sequence ends in TouchInputPanel, which needs the script read and currentIdx set. Its
    // last fade starts below the dialogue alpha and waits at least one frame, which leaves time
    // for the Start call below to do both.
    opening_ = StartCoroutine(OpeningSequence(chapter, idx));
    switch (idx) {
        case 0:
            StartInGameFirstStory(StageChapter());
            break;
        case 1:
            StartInGameBossStory(StageChapter());
            break;
        case 2:
            StartInGameBossClearStory(StageChapter());
            break;
        default:
            StartLobbyStory(chapter);
            break;
    }
}

void StoryManager::ReadChapter(int32_t chapter, int32_t cursorBefore) {
    storyChapter_ = chapter;
    // TouchInputPanel adds one before it shows a line, so the cursor rests one row earlier: -1
    // makes row 0 the first line shown.
    currentIdx = cursorBefore;
    // ReadStoryCSV takes chapter numbers from 1, with 0 for the tutorial, so the index is raised
    // by one for the voice folder.
    script.ReadStoryCSV(ChapterScript(chapter), chapter + 1);
}

void StoryManager::StartLobbyStory(int32_t chapter) {
    ReadChapter(chapter, -1);
}

void StoryManager::StartInGameFirstStory(int32_t chapter) {
    ReadChapter(chapter, 0);
    // Must follow the read, because PartCursor searches the loaded lines. The cursor rests on the
    // boundary row itself: with the first boundary at row 12, the first touch shows row 13.
    currentIdx = script.PartCursor(0);
    inGameStoryIdx = 0;
}

void StoryManager::StartInGameBossStory(int32_t chapter) {
    ReadChapter(chapter, 0);
    currentIdx = script.PartCursor(1);
    inGameStoryIdx = 1;
}

void StoryManager::StartInGameBossClearStory(int32_t chapter) {
    ReadChapter(chapter, 0);
    currentIdx = script.PartCursor(2);
    // The value 2 makes CutSceneHandOff resume the room's own timeline instead of that of a loaded
    // cut-scene.
    inGameStoryIdx = 2;
    if (PlayerStatus* hero = PlayerStatus::instance) hero->PlayStroy();
    // Recorded as the part begins, so it does not depend on the player watching the story to its
    // end.
    if (PlayerInfo::instance) PlayerInfo::instance->SetClearChapter(true);
    if (chapter == 0) Show(dryadFace, true);
}

// The tutorial has no opening sequence: the cursor starts before row 0 and the touch handler is
// called directly to show the first line.
void StoryManager::StartTutorialStory() {
    currentIdx = -1;
    script.ReadStoryCSV("Tutorial_Story_Info", 0);
    TouchTutorialInputPanel();
}

engine::GameObject* StoryManager::LoadCutScene(const char* path, float z) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
    if (!prefab) return nullptr;
    engine::GameObject* object =
        engine::Instantiate(*prefab, engine::Vector3(0.0f, 0.0f, z), engine::Quaternion::identity, nullptr);
    if (!object) return nullptr;
    // Kept so that OffBossAppearStory and OffStageStartStory can hide the object later. A missing
    // prefab returns earlier and leaves both cutSceneObject and finalStageManager as they were.
    cutSceneObject = object;
    if (auto* driver = object->GetComponentInChildren<StoryCutSceneDriver>(true)) finalStageManager = driver;
    return object;
}

void StoryManager::BindClearCutScene() {
    // The boss-cleared part hands over to the room's own driver, not to a cut-scene an earlier part made.
    finalStageManager = nullptr;
    clearStageManager = nullptr;
    const GameModeManager* modes = GameModeManager::instance;
    const GameManager* game = modes ? modes->gameManager.get() : nullptr;
    // When the stage, its info or its driver is absent, both managers stay null, and
    // CutSceneHandOff then takes the screen back without waiting for a timeline.
    if (!game || !game->currentStageInfo) return;
    FinalStageManager* room = game->currentStageInfo->gameObject()->GetComponent<FinalStageManager>();
    if (!room) return;
    clearStageManager = room;
    room->InitClear();
    if (room->loadedCutScene) room->loadedCutScene->SetActive(true);
}

// The boss-cleared part looks through the room's driver, and the other parts through the loaded
// cut-scene's. The result may be null; OpeningSequence then uses the main camera.
engine::Camera* StoryManager::CutSceneCamera() const {
    if (part == 2 && clearStageManager) return clearStageManager->timeLineCam.get();
    return finalStageManager ? finalStageManager->timeLineCam.get() : nullptr;
}

// Prepares the screen in order: the part's cut-scene or blackout, the marker beside the hero for a
// second, the fade to the dialogue backdrop, then the first line. The input panel stays off until
// the end, so a touch on it cannot advance the cursor early.
engine::Routine StoryManager::OpeningSequence(int32_t chapter, int32_t idx) {
    SetBackdropAlpha(0.0f);
    if (storyInputPanel) storyInputPanel->SetActive(false);
    const auto releaseStick = [this] {
        // Prefers the stick assigned to this player and falls back on the global one.
        JoyStick* stick = joyStick ? joyStick.get() : JoyStick::instance;
        if (stick) stick->EndDrag();
    };
    bool cutSceneCamera = false;
    if (idx == 0) {
        if (chapter == 6) {
            HideHeroHpBar();
            if (npcImage && chapterFinalBossSprites.size() > 6) npcImage->sprite = chapterFinalBossSprites[6];
            releaseStick();
            if (engine::GameObject* scene = LoadCutScene("ChapterStory/Start/6", 9.0f)) {
                if (finalStageManager) finalStageManager->InitAppear();
                scene->SetActive(true);
            }
        }
        co_await engine::NextFrame{};
    } else if (idx == 1) {
        if (chapter == 6) {
            HideHeroHpBar();
            if (npcImage && chapterFinalBossSprites.size() > 6) npcImage->sprite = chapterFinalBossSprites[6];
            releaseStick();
            engine::GameObject* scene = LoadCutScene("ChapterStory/Appear/6", 9.0f);
            // Here the object is hidden for a frame and is active before InitAppear runs. In the
            // other two loaded cut-scenes InitAppear comes before SetActive.
            if (scene) scene->SetActive(false);
            co_await engine::NextFrame{};
            // Tests the member after the wait, not the raw scene pointer, because the object may
            // have been destroyed during that frame.
            if (cutSceneObject) {
                cutSceneObject->SetActive(true);
                if (finalStageManager) finalStageManager->InitAppear();
            }
            co_await engine::NextFrame{};
        } else if (chapter == 5) {
            HideHeroHpBar();
            // Replaces the sprite Init chose for chapter 5 with that of chapter 1, which fits
            // BossSpeakerName giving boss 10 up to row 23. CutSceneReturn puts sprite 5 in place
            // after that row.
            if (npcImage && chapterFinalBossSprites.size() > 1) npcImage->sprite = chapterFinalBossSprites[1];
            releaseStick();
            if (engine::GameObject* scene = LoadCutScene("ChapterStory/Appear/5", 9.0f)) {
                if (finalStageManager) finalStageManager->InitAppear();
                scene->SetActive(true);
            }
            cutSceneCamera = true;
            co_await engine::NextFrame{};
        } else {
            co_await engine::NextFrame{};
        }
    } else if (idx == 2) {
        // Alpha grows by the frame time, so full cover takes about a second. The hero is moved and
        // the room's cut-scene bound once the backdrop is opaque, so the jump is not seen; the
        // loop further down then uncovers the room at the same rate.
        while (BackdropAlpha() < 1.0f) {
            SetBackdropAlpha(BackdropAlpha() + engine::Time::deltaTime());
            co_await engine::NextFrame{};
        }
        if (PlayerStatus* hero = PlayerStatus::instance) {
            const float z = chapter >= 6 ? 2.0f : 3.0f;
            hero->transform()->SetPositionAndRotation(engine::Vector3(0.0f, 0.0f, z),
                                                      engine::Quaternion::identity);
        }
        releaseStick();
        BindClearCutScene();
        cutSceneCamera = true;
        while (BackdropAlpha() > 0.0f) {
            SetBackdropAlpha(BackdropAlpha() - engine::Time::deltaTime());
            co_await engine::NextFrame{};
        }
    }
    if (idx >= 0 && idx <= 2 && bangImage) {
        // Chapter 6 opens these two parts with its own cut-scene, so the marker and its one-second
        // wait are left out.
        if (chapter == 6 && idx <= 1) {
            bangImage->gameObject()->SetActive(false);
        } else {
            bangImage->gameObject()->SetActive(true);
            engine::Camera* camera = nullptr;
            if (cutSceneCamera && CutSceneCamera()) {
                camera = CutSceneCamera();
            } else {
                camera = engine::Camera::main();
            }
            // Without a camera or a hero the marker still appears, but at the place it already
            // had.
            if (camera && PlayerStatus::instance) {
                const engine::Vector3 viewport =
                    camera->WorldToViewportPoint(PlayerStatus::instance->transform()->position());
                const engine::Vector3 screen = camera->ViewportToScreenPoint(viewport);
                // The hero's place is in screen pixels by now: at (540, 800) the marker goes to
                // (590, 900), to the right and above.
                bangImage->SetPosition(engine::Vector3(screen.x + 50.0f, screen.y + 100.0f, 0.0f));
            }
            co_await engine::WaitForSeconds(1.0f);
            bangImage->gameObject()->SetActive(false);
        }
    }
    while (BackdropAlpha() < kDialogueBackdrop) {
        // The min stops the last step from passing the target: 0.39 plus a frame of 0.016 gives
        // 0.4. From zero the fade takes about 0.4 seconds.
        SetBackdropAlpha(std::min(kDialogueBackdrop, BackdropAlpha() + engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
    // PlayStoryChapter hides a figure mostly by looking at the previous speaker, and the row
    // before a part's first line is a boundary or nothing. Figures left over from an earlier part
    // must therefore be cleared here.
    Show(demonGraphic, false);
    Show(roDiGraphic, false);
    Show(npcObject, false);
    if (storyInputPanel) storyInputPanel->SetActive(true);
    TouchInputPanel();
}

// ---- advancing ----

void StoryManager::TouchInputPanel() {
    // A touch during the fade or the hand-off is dropped, not queued, so the cursor cannot run
    // ahead of the line being presented.
    if (textFadeRunning_ || handOffRunning_) return;
    StopVoice();
    Show(nextButton, false);
    ++currentIdx;
    if (ScenesManager::CurrentSceneIdx() == ScenesManager::kLobby) {
        PlayStoryLobby();
    } else {
        // storyChapter_ is the chapter whose script was read. StageChapter may have taken it from
        // the running stage, so it can differ from the chapter passed to Init.
        switch (storyChapter_) {
            case 0:
                PlayStoryChapter0();
                break;
            case 1:
                PlayStoryChapter1();
                break;
            case 2:
                PlayStoryChapter2();
                break;
            case 3:
                PlayStoryChapter3();
                break;
            case 4:
                PlayStoryChapter4();
                break;
            case 5:
                PlayStoryChapter5();
                break;
            case 6:
                PlayStoryChapter6();
                break;
            case 7:
                PlayStoryChapter7();
                break;
            default:
                PlayStoryChapter(storyChapter_);
                break;
        }
    }
    const StoryInfo* line = CurrentLine();
    if (!line || line->storyType == kBoundary) return;
    ShowLine(*line, false);
    // On a cut-scene line the text is already set but does not fade in yet; CutSceneReturn starts
    // the fade and the voice.
    if (canTextFade) StartTextFade();
}

// Chooses name and figures by comparing the line with the row before it, changing mainly what a
// new speaker requires. Rows must be played in order, since a skipped row could leave its
// predecessor's figure on screen.
void StoryManager::PlayStoryChapter(int32_t chapter) {
    const StoryInfo* line = CurrentLine();
    // Past the last row the part is over, as on its closing boundary row.
    if (!line || line->storyType == kBoundary) {
        Show(demonGraphic, false);
        Show(roDiGraphic, false);
        Show(npcObject, false);
        if (ScenesManager::CurrentSceneIdx() != ScenesManager::kLobby) CloseInStagePart();
        return;
    }
    const StoryInfo* previous = script.At(currentIdx - 1);
    // -1 matches no speaker code, so a line without a predecessor counts as a change of speaker.
    const int32_t prevType = previous ? previous->storyType : -1;
    const int32_t prevFace = previous ? previous->storyFaceType : -1;
    const int32_t face = line->storyFaceType;

    const ChapterCutScenes& cut = CutScenesOf(chapter);
    if (std::find(cut.lines.begin(), cut.lines.end(), currentIdx) != cut.lines.end()) {
        // The line waits behind the cut-scene: the panel closes, the backdrop fades out and the
        // timeline runs. CutSceneReturn then reopens the panel for this same row, as currentIdx
        // has not moved. In chapter 0 this happens at rows 20 and 29.
        canTextFade = false;
        if (storyInputPanel) storyInputPanel->SetActive(false);
        StartCoroutine(CutSceneHandOff(cut.delayed));
    } else {
        canTextFade = true;
    }

    switch (line->storyType) {
        case kPlayer:
            SetName(userNickName);
            Show(demonGraphic, true);
            if (prevType == kRodi) {
                Show(roDiGraphic, false);
            } else if (prevType == kBoss) {
                Show(npcObject, false);
            }
            // The same speaker with the same face keeps the running animation, which a new start
            // would throw back to its beginning. A face outside the table also leaves the present
            // one playing.
            if (!(prevType == kPlayer && prevFace == face) && face >= 0 &&
                face < static_cast<int32_t>(demonSpineAniName.size())) {
                PlayFace(demonGraphic.get(), demonSpineAniName[static_cast<size_t>(face)]);
            }
            break;
        case kRodi: {
            SetName(HeroName(0));
            // Chapter 0 keeps figures up during narration, so the player's figure may still be
            // showing although the previous row was not the player's. It is hidden there whatever
            // came before.
            if (chapter == 0 || prevType == kPlayer) Show(demonGraphic, false);
            if (prevType != kRodi) Show(roDiGraphic, true);
            if (prevType == kBoss) Show(npcObject, false);
            const DataManager* data = DataManager::instance;
            if (currentIdx >= 1 && !(prevType == kRodi && prevFace == face) && data && face >= 0 &&
                face < static_cast<int32_t>(data->spineAniNameInfo.size())) {
                PlayFace(roDiGraphic.get(), data->spineAniNameInfo[static_cast<size_t>(face)]);
            }
            break;
        }
        case kBoss: {
            if (std::optional<std::string> name = BossSpeakerName(chapter, currentIdx)) SetName(*name);
            const bool lateBoss = chapter == 5 || chapter == 6;
            // Up to row 16 of chapters 5 and 6 the boss speaks without a figure, under the unknown
            // name.
            if (prevType != kBoss && (!lateBoss || currentIdx >= 17)) Show(npcObject, true);
            if (prevType == kPlayer) Show(demonGraphic, false);
            if (prevType == kRodi) Show(roDiGraphic, false);
            break;
        }
        case kNarration:
            // In chapter 0 narration changes neither the name nor the figures; the later chapters
            // clear both.
            if (chapter >= 1) {
                SetName("");
                if (prevType == kPlayer) Show(demonGraphic, false);
                if (prevType == kRodi) Show(roDiGraphic, false);
                if (prevType == kBoss) Show(npcObject, false);
            }
            break;
        default:
            if (line->storyType >= 4 && line->storyType <= 9) {
                if (std::optional<std::string> name = OtherSpeakerName(chapter, line->storyType))
                    SetName(*name);
                if (chapter == 7 && line->storyType == 4) Show(npcObject, false);
                if (prevType == kPlayer) Show(demonGraphic, false);
                if (prevType == kRodi) Show(roDiGraphic, false);
                // In chapters 1 and 3 the new speaker takes the boss's place. Elsewhere a boss
                // figure already up stays beside these speakers, apart from the chapter 7 case
                // above.
                if ((chapter == 1 || chapter == 3) && prevType == kBoss) Show(npcObject, false);
            }
            break;
    }
}

void StoryManager::CloseInStagePart() {
    // The part number tells the UI which story has ended; when no part was set it counts as 0.
    if (UIManager::instance) UIManager::instance->OffStoryPanel(part.value_or(0));
}

// Lobby stories use their own cast: code 3 is NPC 0 and code 4 is NPC 1, not the boss and side
// speakers of PlayStoryChapter. No cut-scenes are started here, so text can fade in on each line.
void StoryManager::PlayStoryLobby() {
    const StoryInfo* line = CurrentLine();
    if (!line || line->storyType == kBoundary) {
        EndLobbyStory(false);
        return;
    }
    canTextFade = true;
    const StoryInfo* previous = script.At(currentIdx - 1);
    const int32_t prevType = previous ? previous->storyType : -1;
    const int32_t prevFace = previous ? previous->storyFaceType : -1;
    const int32_t face = line->storyFaceType;
    switch (line->storyType) {
        case kNarration:
            SetName("");
            Show(demonGraphic, false);
            Show(roDiGraphic, false);
            Show(lobbyPristGraphic, false);
            Show(lobbyGodGraphic, false);
            break;
        case kPlayer:
            SetName(userNickName);
            Show(demonGraphic, true);
            Show(lobbyPristGraphic, false);
            Show(lobbyGodGraphic, false);
            // Narration and the two NPC lines hide this figure themselves, so it needs hiding here
            // at the start and after its own line.
            if (currentIdx == 0 || prevType == kRodi) Show(roDiGraphic, false);
            if (!(prevType == kPlayer && prevFace == face) && face >= 0 &&
                face < static_cast<int32_t>(demonSpineAniName.size())) {
                PlayFace(demonGraphic.get(), demonSpineAniName[static_cast<size_t>(face)]);
            }
            break;
        case kRodi: {
            SetName(HeroName(0));
            Show(demonGraphic, false);
            Show(lobbyPristGraphic, false);
            Show(lobbyGodGraphic, false);
            if (currentIdx == 0 || prevType != kRodi) Show(roDiGraphic, true);
            const DataManager* data = DataManager::instance;
            if (currentIdx >= 1 && !(prevType == kRodi && prevFace == face) && data && face >= 0 &&
                face < static_cast<int32_t>(data->spineAniNameInfo.size())) {
                PlayFace(roDiGraphic.get(), data->spineAniNameInfo[static_cast<size_t>(face)]);
            }
            break;
        }
        case kBoss:
            SetName(NpcName(0));
            Show(demonGraphic, false);
            Show(roDiGraphic, false);
            Show(lobbyPristGraphic, false);
            if (prevType != kBoss) Show(lobbyGodGraphic, true);
            break;
        case 4:
            SetName(NpcName(1));
            Show(demonGraphic, false);
            Show(roDiGraphic, false);
            Show(lobbyGodGraphic, false);
            if (prevType != 4) Show(lobbyPristGraphic, true);
            break;
        default:
            break;
    }
}

void StoryManager::EndLobbyStory(bool skipped) {
    if (isReview) {
        // Cleared first, so a later lobby story does not open the review panel again.
        isReview = false;
        if (PopupManager::instance && PopupManager::instance->reviewPanel) {
            PopupManager::instance->reviewPanel->FastOpen();
        }
    }
    if (skipped) {
        // A skip hides the backdrop but leaves the object active, and Init shows the backdrop
        // again for the next part. A story played to its end switches the whole object off.
        if (storyBackgroundImage) storyBackgroundImage->gameObject()->SetActive(false);
    } else {
        gameObject()->SetActive(false);
    }
    const PlayerInfo* player = PlayerInfo::instance;
    // A player whose tutorial_index has moved past 0 can watch a lobby story without starting the
    // tutorial again.
    if (player && player->Record().tutorial_index == 0) StoryHooks::startLobbyTutorial();
}

void StoryManager::TouchTutorialInputPanel() {
    if (textFadeRunning_) return;
    ++currentIdx;
    // Must come before the next check, which is also true at the end of a replay and would save
    // progress and move the tutorial flow on.
    if (currentIdx >= script.size() && replaying_ && replayChapterIdx == -1) {
        // A replay in the castle ends here and leaves the tutorial's progress alone.
        StartReplayEnd();
        return;
    }
    // A script that could not be read has size 0, so its first touch lands here and the tutorial
    // moves on without a story.
    if (currentIdx >= script.size()) {
        engine::PlayerPrefs::SetInt("TutorialIdx", 2);
        engine::PlayerPrefs::Save();
        gameObject()->SetActive(false);
        if (TutorialManager* flow = TutorialManager::instance) {
            // The same step is stored in the preferences and in the running flow, so both agree
            // before the fade starts.
            flow->tutorialIdx = 2;
            flow->StartFade();
        }
        return;
    }
    Show(nextButton, false);
    // The end checks above have returned for rows past the list, so a line is certain to exist
    // here.
    const StoryInfo& line = *CurrentLine();
    const StoryInfo* previous = script.At(currentIdx - 1);
    const int32_t face = line.storyFaceType;
    switch (line.storyType) {
        case kNarration:
            SetName("");
            break;
        case kPlayer:
            SetName(userNickName);
            Show(demonGraphic, true);
            Show(roDiGraphic, false);
            Show(npcGraphic, false);
            if ((!previous || previous->storyType != kPlayer || previous->storyFaceType != face) &&
                face >= 0 && face < static_cast<int32_t>(demonSpineAniName.size())) {
                PlayFace(demonGraphic.get(), demonSpineAniName[static_cast<size_t>(face)]);
            }
            break;
        case kRodi: {
            // This speaker is revealed in two steps: from row 10 the faces are played and the tint
            // turns to full colour, and from row 13 the name replaces the unknown one.
            SetName(currentIdx < 13 ? std::string(kUnknown) : HeroName(0));
            if (currentIdx == 10 && roDiGraphic) roDiGraphic->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
            Show(roDiGraphic, true);
            Show(demonGraphic, false);
            Show(npcGraphic, false);
            const DataManager* data = DataManager::instance;
            if (currentIdx >= 10 && (!previous || previous->storyFaceType != face) && data && face >= 0 &&
                face < static_cast<int32_t>(data->spineAniNameInfo.size())) {
                PlayFace(roDiGraphic.get(), data->spineAniNameInfo[static_cast<size_t>(face)]);
            }
            break;
        }
        case kBoss:
            SetName(NpcName(0));
            Show(npcGraphic, true);
            Show(demonGraphic, false);
            Show(roDiGraphic, false);
            break;
        default:
            break;
    }
    // Narration is set apart from speech: the side bars go and ShowLine wraps the text in a fixed
    // size.
    const bool narration = line.storyType == kNarration;
    Show(left_bar, !narration);
    Show(right_bar, !narration);
    ShowLine(line, narration);
    if (line.storyType != kBoundary) StartTextFade();
}

void StoryManager::TouchTutorialInGameInputPanel() {
    if (TutorialGameManager::instance) TutorialGameManager::instance->TouchInputPanel();
}

void StoryManager::ShowLine(const StoryInfo& line, bool narrationSize) {
    if (!storyText) return;
    const std::string shown = StoryScript::ShownText(line.storyText);
    storyText->text = narrationSize ? "<size=50>" + shown + "</size>" : shown;
}

void StoryManager::SetName(const std::string& name) {
    if (nameText) nameText->text = name;
}

void StoryManager::PlayFace(engine::SkeletonGraphic* figure, const std::string& animation) {
    // The new face takes over track 0 and loops until another one is set.
    if (figure) figure->AnimationState().SetAnimation(0, animation, true);
}

// ---- text fade and voice ----

void StoryManager::StartTextFade() {
    // Two fades at once would both raise the same alpha, and the first to finish would release the
    // button while the other still ran.
    if (fade_.running()) StopCoroutine(fade_);
    fade_ = StartCoroutine(TextFade());
}

engine::Routine StoryManager::TextFade() {
    // Raised before any wait and lowered as the last step, so touches are refused through the fade
    // and the touchDelay after it.
    textFadeRunning_ = true;
    if (const StoryInfo* line = CurrentLine()) PlayVoice(*line);
    if (inputButton) inputButton->interactable = false;
    if (storyText) {
        storyText->color.a = 0.0f;
        // The text object is tested again on each round because it may disappear during the wait.
        while (storyText && storyText->color.a < 1.0f) {
            // Twice the frame time makes the fade last half a second: at 60 frames a second alpha
            // rises by about 0.033 a frame.
            storyText->color.a = std::min(1.0f, storyText->color.a + 2.0f * engine::Time::deltaTime());
            co_await engine::NextFrame{};
        }
    }
    co_await engine::WaitForSeconds(touchDelay);
    if (inputButton) inputButton->interactable = true;
    Show(nextButton, true);
    textFadeRunning_ = false;
}

void StoryManager::PlayVoice(const StoryInfo& line) {
    if (StoryScript::VoicesOff() || SoundSwitches::isMuteVoice() || !line.audioClip || !voiceAudioSource)
        return;
    voiceAudioSource->Stop();
    voiceAudioSource->SetClip(line.audioClip);
    voiceAudioSource->Play();
}

void StoryManager::StopVoice() {
    if (StoryScript::VoicesOff() || !voiceAudioSource) return;
    voiceAudioSource->Stop();
}

void StoryManager::MuteTutorialStoryVoice() {
    if (StoryScript::VoicesOff()) return;
    isMuteTutorial = !isMuteTutorial;
    // Sprite 1 is the muted picture and sprite 0 the sounding one. The source is muted rather than
    // stopped, so the choice also covers clips set later.
    if (muteImage) muteImage->sprite = muteSprites[isMuteTutorial ? 1 : 0];
    if (voiceAudioSource) voiceAudioSource->mute = isMuteTutorial;
}

// ---- cut-scenes ----

engine::Routine StoryManager::CutSceneHandOff(bool delayed) {
    handOffRunning_ = true;
    // Starts from a fixed alpha, so the fade takes about 0.4 seconds whatever the backdrop showed
    // before. Chapters 4 to 7 wait half a second first, about 0.9 seconds in all.
    SetBackdropAlpha(kDialogueBackdrop);
    if (delayed) co_await engine::WaitForSeconds(0.5f);
    while (BackdropAlpha() > 0.0f) {
        SetBackdropAlpha(std::max(0.0f, BackdropAlpha() - engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
    SetBackdropAlpha(0.0f);
    // Lowered before the timeline resumes, because the branches below can lead to CutSceneReturn,
    // which raises the flag again. Clearing it afterwards would let touches through during that
    // fade. While the timeline runs, the closed input panel keeps touches out.
    handOffRunning_ = false;
    if (inGameStoryIdx == 2 && clearStageManager && clearStageManager->playableDirector) {
        // The chapter-clear timeline resumes and pauses back through the resume hook.
        clearStageManager->StartTimeLine();
    } else if (finalStageManager) {
        finalStageManager->StartTimeLine();
    } else {
        // No cut-scene in this room: nothing would ever pause and call back, so take the screen back now.
        ReStartBossClearStory();
    }
}

void StoryManager::ReStartBossClearStory() {
    // A pause signal that arrives after the story was closed must not bring the panel back.
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(CutSceneReturn(storyChapter_));
}

// Undoes CutSceneHandOff: the backdrop rises again, the panel opens, and the text fade starts with
// the voice for the line that TouchInputPanel put in place before the cut-scene.
engine::Routine StoryManager::CutSceneReturn(int32_t chapter) {
    handOffRunning_ = true;
    while (BackdropAlpha() < kDialogueBackdrop) {
        SetBackdropAlpha(std::min(kDialogueBackdrop, BackdropAlpha() + engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
    SetBackdropAlpha(kDialogueBackdrop);
    if (storyInputPanel) storyInputPanel->SetActive(true);
    // Row 23 is the last one BossSpeakerName gives to boss 10. Changing the portrait on the return
    // from its cut-scene has the new figure ready when row 24 brings the name of boss 30.
    if (chapter == 5 && currentIdx == 23) {
        if (npcImage && chapterFinalBossSprites.size() > 5) npcImage->sprite = chapterFinalBossSprites[5];
        if (npcRT) {
            npcRT->SetAnchoredPosition(engine::Vector2(-50.0f, 175.0f));
            npcRT->SetLocalEulerAngles(engine::Vector3(0.0f, 180.0f, 0.0f));
            npcRT->SetLocalScale(engine::Vector3(0.6f, 0.6f, 0.6f));
        }
    }
    handOffRunning_ = false;
    StartTextFade();
}

void StoryManager::OffBossAppearStory() {
    // Chapters 5 and 6 are the ones for which OpeningSequence loads an appearance cut-scene.
    if ((storyChapter_ == 5 || storyChapter_ == 6) && cutSceneObject) cutSceneObject->SetActive(false);
}

void StoryManager::OffStageStartStory() {
    // The start cut-scene is loaded for chapter 6 alone.
    if (storyChapter_ == 6 && cutSceneObject) cutSceneObject->SetActive(false);
}

// ---- skipping ----

void StoryManager::SkipStory() {
    // OpeningSequence hides the marker after its one-second wait. Stopping the coroutines on the
    // next line cuts that short, so it is hidden by hand.
    if (bangImage) bangImage->gameObject()->SetActive(false);
    StopAllCoroutines();
    // The stopped coroutines can no longer lower these flags, and a flag left up would block the
    // touches of the next part.
    textFadeRunning_ = false;
    handOffRunning_ = false;
    CloseInStagePart();
    StopVoice();
}

void StoryManager::SkipLobbyStory() {
    StopAllCoroutines();
    textFadeRunning_ = false;
    handOffRunning_ = false;
    if (ScenesManager::CurrentSceneIdx() == ScenesManager::kLobby) {
        EndLobbyStory(true);
    } else if (storyBackgroundImage) {
        // Outside the lobby the skip just hides the backdrop: no review panel opens and no
        // tutorial starts.
        storyBackgroundImage->gameObject()->SetActive(false);
    }
    StopVoice();
}

// ---- backdrop ----

void StoryManager::SetBackdropAlpha(float alpha) {
    // Changes the alpha alone and leaves the image's tint as it is.
    if (storyBackgroundImage) storyBackgroundImage->color.a = alpha;
}

float StoryManager::BackdropAlpha() const {
    return storyBackgroundImage ? storyBackgroundImage->color.a : 0.0f;
}
