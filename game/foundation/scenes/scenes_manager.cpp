/*
 * Carries the game from one scene to another behind a loading panel and then starts what the new
 * scene needs. LoadScene records the target and starts FirstHalf, which loads the intermediate
 * scene; that scene's component calls StartLoadNextScene, and SecondHalf loads the target.
 * StartEndLoading then fills the bar, hides the panel and runs ArrivalActions for the scene in
 * sceneIdx. Both halves share currentLoad_ and progress, so only one of them may run at a time.
 * RestartGame feeds a saved run into the same path.
 */
#include "game/foundation/scenes/scenes_manager.h"

#include <cstdio>
#include <string>

#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/layout_rebuilder.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/scenes/saved_run.h"
#include "game/foundation/scenes/scene_flow_hooks.h"
#include "game/foundation/scenes/scene_music.h"
#include "game/foundation/services/atlas_manager.h"

ScenesManager* ScenesManager::instance = nullptr;

namespace {
// Bar fractions at the end of each load: the intermediate scene takes the bar to 0.5, the target
// scene to 0.9, and FillBar covers the rest.
constexpr float kFirstHalfEnd = 0.5f;
constexpr float kSecondHalfEnd = 0.9f;
// A background load reports 0.9 when it is ready to activate; the value is computed in floats and may
// land a hair below, so "ready" allows for that.
constexpr float kLoadedProgress = kSecondHalfEnd - 1e-4f;
// FillBar eases from 0.9 toward 1.0 and leaves its loop once the fraction is at least this.
constexpr float kArrivalEnd = 0.9545f;
// Share of the parent's width drawn for a full bar: a parent 1000 units wide gets a fill of 967
// under the text "100%".
constexpr float kFullFillShare = 0.967f;
constexpr float kBarHeight = 50.0f;
constexpr int32_t kGradeAtlas = 7;
// PlaceLoadingHero hides the left back layer for this hero. The index is not in HeroStandsRight,
// so the figure does stand on the left.
constexpr int32_t kHeroWithoutBackLayer = 20;

// Music numbers of the arrivals.
constexpr int32_t kLobbyMusic = 0;
constexpr int32_t kLoginMusic = 1;
constexpr int32_t kTowerMusic = 4;
constexpr int32_t kRaidMusic = 5;
constexpr int32_t kCastleMusic = 6;
constexpr int32_t kSquareMusic = 7;
constexpr int32_t kSurvivalMusic = 92;
constexpr int32_t kPvpMusic = 93;
constexpr int32_t kDungeonMusic = 97;
constexpr int32_t kTutorialMusic = 99;

// Saved-run limits: eight chapters of five stages, and the game modes.
constexpr int32_t kLastChapter = 7;
constexpr int32_t kLastChapterStage = 4;
constexpr int32_t kLastGameMode = 10;

bool HeroStandsRight(int32_t hero) {
    return hero == 1 || hero == 2 || hero == 3 || hero == 6 || hero == 11;
}

// Picks an index into logoSprites. A code not listed here, such as the "EN" that SetUpPanel falls
// back on, gives 5.
int32_t LogoFor(const std::string& code) {
    if (code == "KR") return 0;
    if (code == "JP" || code == "CN") return 1;
    if (code == "TR") return 2;
    if (code == "VN") return 3;
    if (code == "PT") return 4;
    return 5;
}

// Ignores an empty reference and calls the engine only when the state changes, so callers can
// simply ask for the state they want.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

void PlaceFigure(SpineFigureLayer* layer, const HeroSpinePosInfo& info) {
    if (!layer) return;
    layer->skeletonDataAsset = info.spinData;
    // Only a RectTransform has a size to set; a plain transform takes the position and scale
    // alone.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(layer->transform())) {
        rect->SetLocalPosition(engine::Vector3(info.localPos.x, info.localPos.y, 0.0f));
        rect->SetSizeDelta(info.sizeDelta);
    } else {
        layer->transform()->SetLocalPosition(engine::Vector3(info.localPos.x, info.localPos.y, 0.0f));
    }
    layer->transform()->SetLocalScale(info.localScale);
    // Initialised last, after the new skeleton data has been assigned, so the figure is built from
    // this hero's data and not the previous one's.
    layer->Initialize(true);
}
}  // namespace

// ---- the scene table ----

const std::array<std::string, ScenesManager::kSceneCount>& ScenesManager::SceneNames() {
    // The position in this array is the scene number, so inserting a name in the middle would
    // shift every number after it, including those in the crash report table.
    static const std::array<std::string, kSceneCount> names{
        "Lobby",          "Stage",         "Tutorial",       "TutorialStage",      "Login",
        "Event_Stage",    "Top_Stage",     "TarnhallCastle", "Raid_Stage",         "Square",
        "Top_Stage_Path", "Dungeon_Stage", "PVP_Stage",      "PVP_Stage_Tutorial", "Survival_Stage"};
    return names;
}

// Exhibition scenes are numbered on from the regular ones, so the first of them is kSceneCount and
// sits at position 0 of its own array. A number outside both ranges gives an empty name.
const std::string& ScenesManager::SceneName(int32_t idx) {
    static const std::array<std::string, kExhibitionSceneCount - kSceneCount> exhibition{"Vitrine_Lobby",
                                                                                         "Vitrine_Stage"};
    static const std::string none;
    if (idx >= 0 && idx < kSceneCount) return SceneNames()[static_cast<size_t>(idx)];
    if (idx >= kSceneCount && idx < kExhibitionSceneCount)
        return exhibition[static_cast<size_t>(idx - kSceneCount)];
    return none;
}

int32_t ScenesManager::CrashReportCode(int32_t from, int32_t to) {
    struct Entry {
        int32_t from, to, code;
    };
    static constexpr Entry kCodes[] = {
        {0, 1, 5}, {0, 4, 15}, {0, 5, 6}, {0, 6, 7},  {0, 7, 9},  {0, 8, 8},  {1, 0, 10}, {2, 3, 2},
        {3, 0, 3}, {4, 0, 4},  {4, 2, 1}, {5, 0, 11}, {6, 0, 12}, {7, 0, 14}, {8, 0, 13},
    };
    // Direction matters: 0 to 1 gives 5, while 1 to 0 gives 10. A pair that is not listed, such as
    // 1 to 5, gives 0.
    for (const Entry& e : kCodes) {
        if (e.from == from && e.to == to) return e.code;
    }
    return 0;
}

// ---- lifecycle ----

void ScenesManager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    // Only the manager that holds the instance slot is kept across scene changes; its coroutines
    // have to outlive the scene in which a change began.
    engine::DontDestroyOnLoad(gameObject());
}

void ScenesManager::Start() {
    if (instance != this) return;
    // Measured once and used for every later fill, so the bar's length follows this width and not
    // later changes of the parent.
    if (loadingBarParentRT) parentWidth = loadingBarParentRT->rect().width;
}

void ScenesManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

// ---- the bar ----

void ScenesManager::SetFill(float width, float height) {
    calcVec2 = engine::Vector2(width, height);
    if (loadingBarRT) loadingBarRT->SetSizeDelta(calcVec2);
}

void ScenesManager::DrawBar() {
    SetFill(parentWidth * progress.calcFloat, kBarHeight);
    if (loadingText) loadingText->text = LoadingProgress::PercentText(progress.calcFloat);
}

void ScenesManager::EaseBar(float target) {
    // The bar is part of the loading screen, not of the game: it runs in real time, so a change made
    // while the game is paused (time scale 0) still completes.
    progress.Ease(target, engine::Time::unscaledDeltaTime());
    DrawBar();
}

// ---- a change ----

void ScenesManager::LoadScene(int32_t idx) {
    // The exhibition numbers are accepted only while exhibitionEdition is set; otherwise they are
    // refused like any number outside the table.
    const bool exhibition = exhibitionEdition && idx >= kSceneCount && idx < kExhibitionSceneCount;
    if ((idx < 0 || idx >= kSceneCount) && !exhibition) {
        std::fprintf(stderr, "scenes: no scene number %d\n", idx);
        return;
    }
    if (currentLoad_ && !currentLoad_->isDone()) {
        // A second change while a background load is pending would leave that load held back for ever
        // and block every later one; the first change goes on.
        std::fprintf(stderr, "scenes: change to %s refused, a change is under way\n", SceneName(idx).c_str());
        return;
    }
    // The old number must be kept before sceneIdx is overwritten, because the crash report code
    // depends on both ends of the change.
    preSceneIdx = sceneIdx;
    sceneIdx = idx;
    LoadingCrashReportValue = CrashReportCode(preSceneIdx, sceneIdx);
    engine::Platform::CrashReports().SetCustomKey("Loading", std::to_string(LoadingCrashReportValue));
    LoadingCrashReportValue = 0;
    // Ends an earlier load routine first, so that two routines never ease the same bar or replace
    // each other's currentLoad_.
    StopCoroutine(loading_);
    loading_ = StartCoroutine(FirstHalf());
}

void ScenesManager::StartPanelSetUp() {
    StopCoroutine(panel_);
    panel_ = StartCoroutine(SetUpPanel());
}

engine::Routine ScenesManager::FirstHalf() {
    isLoading = true;
    // A panel that is already showing, for example after OnLoadingPanel, is left as it is, so its
    // hero does not change and the bar is not reset.
    if (!LoadingPanel || !LoadingPanel->activeSelf()) {
        StartPanelSetUp();
        if (!isPanelReady) co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    currentLoad_ = engine::SceneManager::LoadSceneAsync(loadingSceneName);
    if (!currentLoad_) co_return;
    // Holds the intermediate scene back after it has loaded, so it cannot take over before the bar
    // reaches 0.5.
    currentLoad_->allowSceneActivation = false;
    progress.time = 0.0f;
    while (!currentLoad_->isDone()) {
        const float p = currentLoad_->progress();
        if (p < kLoadedProgress) {
            // The first load fills half the bar: a progress of 0.6 gives a target of 0.3.
            EaseBar(p * kFirstHalfEnd);
            if (progress.calcFloat >= p) progress.time = 0.0f;
        } else {
            // The ramp time is not reset in this branch, so the share grows to 1 and the bar is
            // certain to reach 0.5.
            EaseBar(kFirstHalfEnd);
            if (progress.Reached(kFirstHalfEnd)) {
                // Activation lets the intermediate scene start, and its component calls
                // StartLoadNextScene. This routine has nothing left to do by then.
                currentLoad_->allowSceneActivation = true;
                co_return;
            }
        }
        co_await engine::NextFrame{};
    }
}

void ScenesManager::StartLoadNextScene() {
    StopCoroutine(loading_);
    loading_ = StartCoroutine(SecondHalf());
}

engine::Routine ScenesManager::SecondHalf() {
    // With the panel still up from the first half, the setup is skipped and the bar goes on from
    // 0.5; SetUpPanel would put it back to 0.
    if (!LoadingPanel || !LoadingPanel->activeSelf()) {
        StartPanelSetUp();
        if (!isPanelReady) co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    currentLoad_ = engine::SceneManager::LoadSceneAsync(SceneName(sceneIdx));
    if (!currentLoad_) co_return;
    currentLoad_->allowSceneActivation = false;
    progress.time = 0.0f;
    while (!currentLoad_->isDone()) {
        const float p = currentLoad_->progress();
        if (p < kLoadedProgress) {
            // Maps the load's progress onto the second part of the bar: 0 gives 0.5, 0.5 gives
            // 0.7, and values close to 0.9 give about 0.86.
            EaseBar(p * 0.4f + kFirstHalfEnd);
            // The bar enters this half at 0.5, so while the load's progress is no higher than the
            // fraction the ramp restarts each frame and the steps stay small. Once the progress is
            // ahead, time adds up and the bar speeds up.
            if (progress.calcFloat >= p) progress.time = 0.0f;
        } else {
            EaseBar(kSecondHalfEnd);
            if (progress.Reached(kSecondHalfEnd)) {
                currentLoad_->allowSceneActivation = true;
                // The login scene has no component that reports it ready: its arrival starts here.
                if (sceneIdx == kLogin) StartEndLoading();
                co_return;
            }
        }
        co_await engine::NextFrame{};
    }
}

void ScenesManager::PlaceLoadingHero(int32_t h) {
    DataManager* data = DataManager::instance;
    // Without design data, or with an index outside the table, the panel keeps the hero it already
    // shows.
    if (!data || h < 0 || h >= static_cast<int32_t>(data->heroSpinePosInfos.size())) return;
    loadingHeroIdx = h;
    heroSpinPosInfo = data->heroSpinePosInfos[static_cast<size_t>(h)];
    // The figure and the logo take opposite sides. Both holders and both logos are set each time,
    // because the previous hero may have stood on the other side.
    if (HeroStandsRight(h)) {
        SetActive(rightSpineHolder, true);
        SetActive(leftSpineHolder, false);
        PlaceFigure(rightSpineFront.get(), heroSpinPosInfo);
        PlaceFigure(rightSpineBack.get(), heroSpinPosInfo);
        SetActive(leftLogo, true);
        SetActive(rightLogo, false);
    } else {
        SetActive(leftSpineHolder, true);
        SetActive(rightSpineHolder, false);
        PlaceFigure(leftSpineFront.get(), heroSpinPosInfo);
        PlaceFigure(leftSpineBack.get(), heroSpinPosInfo);
        SetActive(rightLogo, true);
        SetActive(leftLogo, false);
    }
    // Set on every call, so the layer comes back when another hero follows the one without it.
    if (leftSpineBack)
        SetActive(engine::Ref<engine::GameObject>(leftSpineBack->gameObject()), h != kHeroWithoutBackLayer);

    if (auto it = data->heroInfo.find(h); it != data->heroInfo.end()) {
        const HeroInfo& hero = it->second;
        if (gradeImage) gradeImage->sprite = AtlasManager::Find(kGradeAtlas, hero.heroGrade);
        if (nameText) {
            nameText->text =
                std::string(sizeTag) + hero.heroFirstName + std::string(sizeEndTag) + " " + hero.heroLastName;
        }
        // Weapon 0 shows all three icons; otherwise only the icon one below the weapon number is
        // shown, so weapon 2 shows icon 1.
        for (int32_t w = 0; w < 3; ++w) {
            const bool shown = hero.heroWeapon == 0 || hero.heroWeapon == w + 1;
            SetActive(weaponTypeImages[static_cast<size_t>(w)], shown);
        }
    }
    // Runs after the name and the icons have changed, so the layout is worked out from the new
    // contents at once.
    if (layoutGroup) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(layoutGroup->transform())) {
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        }
    }
    // The stored speech holds backslash-n as two characters, which are turned into real line
    // breaks before display.
    if (auto it = data->heroSpeechInfo.find(h); it != data->heroSpeechInfo.end() && explainText) {
        explainText->text = PopupManager::ReplaceEscapedLineBreaks(it->second.selectString);
    }
}

engine::Routine ScenesManager::SetUpPanel() {
    // The title logo of the language group.
    const std::string code = DataManager::instance ? DataManager::instance->csv_Lang : std::string("EN");
    if (const std::shared_ptr<engine::Sprite>& logo = logoSprites[static_cast<size_t>(LogoFor(code))]) {
        if (leftLogoImage) leftLogoImage->sprite = logo;
        if (rightLogoImage) rightLogoImage->sprite = logo;
    }
    // False while the panel is being filled. Both load routines look at this flag and wait one
    // more frame if it is still false.
    isPanelReady = false;
    SetActive(LoadingPanel, true);

    DataManager* data = DataManager::instance;
    const int32_t heroes = data ? static_cast<int32_t>(data->heroSpinePosInfos.size()) : 0;
    // An empty hero table is skipped, since there is no index to draw from.
    if (heroes > 0) PlaceLoadingHero(engine::Random::Range(0, heroes));
    // Every fresh panel starts from an empty bar. The ramp time is left alone here; the load
    // routines reset it themselves.
    progress.calcFloat = 0.0f;
    if (loadingText) loadingText->text = "0%";
    isPanelReady = true;
    co_await engine::NextFrame{};
}

void ScenesManager::StartEndLoading() {
    // A second report restarts the ending, so the arrival actions cannot be run by two endings
    // side by side.
    StopCoroutine(ending_);
    ending_ = StartCoroutine(EndLoading());
}

void ScenesManager::StartEndLoadingError() {
    StopCoroutine(ending_);
    ending_ = StartCoroutine(EndLoadingError());
}

engine::Routine ScenesManager::FillBar() {
    SceneMusic::Pause();
    // Set outright, so the final stretch looks the same wherever the fraction stood when the scene
    // reported itself ready.
    progress.calcFloat = kSecondHalfEnd;
    progress.time = 0.0f;
    co_await engine::NextFrame{};
    // Takes at least one step. The share grows with real time and reaches 1 after a second, so the
    // loop ends by then at the latest, give or take a frame.
    do {
        EaseBar(1.0f);
        co_await engine::NextFrame{};
    } while (progress.calcFloat < kArrivalEnd);
    SetFill(parentWidth * kFullFillShare, kBarHeight);
    if (loadingText) loadingText->text = "100%";
    co_await engine::NextFrame{};
}

engine::Routine ScenesManager::EndLoading() {
    engine::Routine fill = FillBar();
    co_await fill;
    // The panel is hidden and the bar emptied before the arrival actions, so whatever they open is
    // not covered. isLoading drops only after they have run.
    SetActive(LoadingPanel, false);
    SetFill(0.0f, 0.0f);
    ArrivalActions();
    isLoading = false;
    ++arrivalCount_;
}

engine::Routine ScenesManager::EndLoadingError() {
    engine::Routine fill = FillBar();
    co_await fill;
    SetFill(0.0f, 0.0f);
    // Set before the change to the lobby begins, so it already holds when the lobby arrives.
    isStageCheckError = true;
    // With the panel hidden, FirstHalf finds it inactive and prepares it afresh, with the bar back
    // at 0.
    SetActive(LoadingPanel, false);
    LoadScene(kLobby);
}

void ScenesManager::OnLoadingPanel() {
    StartPanelSetUp();
}

// Takes the panel away without filling the bar or running any arrival action.
void ScenesManager::OffLoadingPanel() {
    SetActive(LoadingPanel, false);
    isLoading = false;
}

// ---- arrival ----

void ScenesManager::ArrivalActions() {
    // Chooses by sceneIdx, which LoadScene set at the start of the change. A number without a case
    // does nothing.
    switch (sceneIdx) {
        case kLobby:
            SceneMusic::ChangeBGMClip(kLobbyMusic);
            SceneFlowHooks::lobbyArrival();
            break;
        case kStage:
            StageArrival();
            break;
        case kTutorial:
            SceneFlowHooks::tutorialArrival();
            SceneMusic::ChangeBGMClip(kTutorialMusic);
            break;
        case kTutorialStage:
            SceneMusic::ChangeBGMClip(kChapterMusic, 0);
            SceneFlowHooks::tutorialStageArrival();
            break;
        case kLogin:
            SceneMusic::ChangeBGMClip(kLoginMusic);
            break;
        // Starts play without choosing any music here.
        case kEventStage:
            InitInGame();
            break;
        case kTopStage:
        case kTopStagePath:
            SceneMusic::ChangeBGMClip(kTowerMusic);
            InitInGame();
            break;
        case kCastle:
            SceneMusic::ChangeBGMClip(kCastleMusic);
            CastleArrival();
            break;
        case kRaidStage:
            SceneMusic::ChangeBGMClip(kRaidMusic);
            InitInGame();
            break;
        case kSquare:
            SceneMusic::ChangeBGMClip(kSquareMusic);
            break;
        case kDungeonStage:
            SceneMusic::ChangeBGMClip(kDungeonMusic);
            SceneFlowHooks::dungeonArrival();
            break;
        case kPvpStage:
        case kPvpStageTutorial:
            SceneMusic::ChangeBGMClip(kPvpMusic);
            break;
        case kSurvivalStage:
            SceneMusic::ChangeBGMClip(kSurvivalMusic);
            SceneFlowHooks::survivalArrival();
            break;
        case kVitrineLobby:
            SceneMusic::ChangeBGMClip(kLobbyMusic);
            break;
        case kVitrineStage:
            InitInGame();
            break;
        default:
            break;
    }
}

void ScenesManager::DeleteSavedRun() {
    SavedRun::Delete();
}

void ScenesManager::StageArrival() {
    // When the hook is set, its owner takes over the whole arrival, music included; the lines
    // below are the fallback.
    if (SceneFlowHooks::stageArrival.IsSet()) {
        SceneFlowHooks::stageArrival();
        return;
    }
    SceneMusic::ChangeBGMClip(kChapterMusic, 0);
    InitInGame();
}

void ScenesManager::CastleArrival() {
    // -1 means that no side story was asked for.
    if (moveToSubStoryIdx == -1) return;
    SceneFlowHooks::castleSubStory(moveToSubStoryIdx);
    // Cleared after use, so the next visit to the castle does not open the same story again.
    moveToSubStoryIdx = -1;
}

void ScenesManager::InitInGame() {
    // The level bar is set up before play begins, so it is in place when the mode manager spawns
    // the hero.
    SceneFlowHooks::playerLevelUI();
    SceneFlowHooks::beginPlay();
}

// ---- the resume popup ----

void ScenesManager::RestartGame() {
    if (RestartPanel) RestartPanel->FastClose();
    gameObject()->SetActive(true);
    // The chapter and stage are checked only for mode 0, since the other modes do not use them.
    const int32_t mode = engine::PlayerPrefs::GetInt("GameMode");
    const int32_t chapter = engine::PlayerPrefs::GetInt("ChapterIdx");
    const int32_t stage = engine::PlayerPrefs::GetInt("ChapterStage");
    // A saved run the game could not have written cannot be resumed: it is discarded instead.
    const bool valid =
        mode >= 0 && mode <= kLastGameMode &&
        (mode != 0 || (chapter >= 0 && chapter <= kLastChapter && stage >= 0 && stage <= kLastChapterStage));
    if (!SceneFlowHooks::resumeRun.IsSet() || !valid) {
        std::fprintf(stderr, "scenes: the saved run cannot be resumed and is discarded\n");
        DeleteSavedRun();
        return;
    }
    ResumedRun run;
    run.gameMode = mode;
    int32_t target = kStage;
    if (mode != 0) {
        run.eventDifficulty = engine::PlayerPrefs::GetInt("EventDifficulty");
        target = kEventStage;
    } else {
        // Chapter 3, stage 2 gives 3 * 100 + 2 * 20 = 340. With the limits above, the highest
        // position is 780.
        run.chapterIdx = chapter * 100 + stage * 20;
        run.chapterDifficulty = engine::PlayerPrefs::GetInt("ChapterDifficulty");
    }
    SceneFlowHooks::resumeRun(run);
    LoadScene(target);
}

// Declining the resume discards the saved run for good.
void ScenesManager::OffRestartGamePanel() {
    if (RestartPanel) RestartPanel->FastClose();
    DeleteSavedRun();
}

// ---- scenes outside the table ----

void ScenesManager::Load_Updating_Scene() {
    // Loads directly, without the panel, the bar or a change of sceneIdx, and does nothing when
    // the build has no such scene.
    if (engine::SceneManager::HasScene("Updatings")) engine::SceneManager::LoadScene("Updatings");
}

void ScenesManager::Load_Test_Scene() {
    if (engine::SceneManager::HasScene("Test")) engine::SceneManager::LoadScene("Test");
    // Switches off the manager's own object; RestartGame switches it on again.
    gameObject()->SetActive(false);
}

void ScenesManager::Test_Apple_Scene() {
    if (engine::SceneManager::HasScene("SampleScene_Apple"))
        engine::SceneManager::LoadScene("SampleScene_Apple");
}
