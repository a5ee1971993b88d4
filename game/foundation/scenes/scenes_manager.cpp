#include "game/foundation/scenes/scenes_manager.h"

#include <cstdio>
#include <string>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/layout_rebuilder.h"
#include "game/account/record/player_info.h"
#include "game/castle/castle_ui_panel_manager.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/scenes/scene_music.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/ui_manager.h"
#include "game/story/tutorial_game_manager.h"
#include "game/story/tutorial_manager.h"

ScenesManager* ScenesManager::instance = nullptr;

namespace {
constexpr float kFirstHalfEnd = 0.5f;
constexpr float kSecondHalfEnd = 0.9f;
// A background load reports 0.9 when it is ready to activate; the value is computed in floats and may
// land a hair below, so "ready" allows for that.
constexpr float kLoadedProgress = kSecondHalfEnd - 1e-4f;
constexpr float kArrivalEnd = 0.9545f;
constexpr float kFullFillShare = 0.967f;
constexpr float kBarHeight = 50.0f;
constexpr int32_t kGradeAtlas = 7;
constexpr int32_t kHeroWithoutBackLayer = 20;

// Music numbers of the arrivals.
constexpr int32_t kLobbyMusic = 0;
constexpr int32_t kLoginMusic = 1;
constexpr int32_t kChapterMusic = 2;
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

int32_t LogoFor(const std::string& code) {
    if (code == "KR") return 0;
    if (code == "JP" || code == "CN") return 1;
    if (code == "TR") return 2;
    if (code == "VN") return 3;
    if (code == "PT") return 4;
    return 5;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

void PlaceFigure(SpineFigureLayer* layer, const HeroSpinePosInfo& info) {
    if (!layer) return;
    layer->skeletonDataAsset = info.spinData;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(layer->transform())) {
        rect->SetLocalPosition(engine::Vector3(info.localPos.x, info.localPos.y, 0.0f));
        rect->SetSizeDelta(info.sizeDelta);
    } else {
        layer->transform()->SetLocalPosition(engine::Vector3(info.localPos.x, info.localPos.y, 0.0f));
    }
    layer->transform()->SetLocalScale(info.localScale);
    layer->Initialize(true);
}
}  // namespace

// ---- the scene table ----

const std::array<std::string, ScenesManager::kSceneCount>& ScenesManager::SceneNames() {
    static const std::array<std::string, kSceneCount> names{
        "Lobby",          "Stage",         "Tutorial",       "TutorialStage",      "Login",
        "Event_Stage",    "Top_Stage",     "TarnhallCastle", "Raid_Stage",         "Square",
        "Top_Stage_Path", "Dungeon_Stage", "PVP_Stage",      "PVP_Stage_Tutorial", "Survival_Stage"};
    return names;
}

int32_t ScenesManager::CrashReportCode(int32_t from, int32_t to) {
    struct Entry {
        int32_t from, to, code;
    };
    static constexpr Entry kCodes[] = {
        {0, 1, 5}, {0, 4, 15}, {0, 5, 6}, {0, 6, 7},  {0, 7, 9},  {0, 8, 8},  {1, 0, 10}, {2, 3, 2},
        {3, 0, 3}, {4, 0, 4},  {4, 2, 1}, {5, 0, 11}, {6, 0, 12}, {7, 0, 14}, {8, 0, 13},
    };
    for (const Entry& e : kCodes) {
        if (e.from == from && e.to == to) return e.code;
    }
    return 0;
}

// ---- lifecycle ----

void ScenesManager::Awake() {
    if (instance != nullptr && instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void ScenesManager::Start() {
    if (instance != this) return;
    if (loadingBarParentRT) parentWidth = loadingBarParentRT->rect().width;
}

void ScenesManager::OnDestroy() {
    if (instance == this) instance = nullptr;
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
    if (idx < 0 || idx >= kSceneCount) {
        std::fprintf(stderr, "scenes: no scene number %d\n", idx);
        return;
    }
    if (currentLoad_ && !currentLoad_->isDone()) {
        // A second change while a background load is pending would leave that load held back for ever
        // and block every later one; the first change goes on.
        std::fprintf(stderr, "scenes: change to %s refused, a change is under way\n",
                     sceneNames[idx].c_str());
        return;
    }
    preSceneIdx = sceneIdx;
    sceneIdx = idx;
    LoadingCrashReportValue = CrashReportCode(preSceneIdx, sceneIdx);
    engine::Platform::CrashReports().SetCustomKey("Loading", std::to_string(LoadingCrashReportValue));
    LoadingCrashReportValue = 0;
    StopCoroutine(loading_);
    loading_ = StartCoroutine(FirstHalf());
}

void ScenesManager::StartPanelSetUp() {
    StopCoroutine(panel_);
    panel_ = StartCoroutine(SetUpPanel());
}

engine::Routine ScenesManager::FirstHalf() {
    isLoading = true;
    if (!LoadingPanel || !LoadingPanel->activeSelf()) {
        StartPanelSetUp();
        if (!isPanelReady) co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    currentLoad_ = engine::SceneManager::LoadSceneAsync(loadingSceneName);
    if (!currentLoad_) co_return;
    currentLoad_->allowSceneActivation = false;
    progress.time = 0.0f;
    while (!currentLoad_->isDone()) {
        const float p = currentLoad_->progress();
        if (p < kLoadedProgress) {
            EaseBar(p * kFirstHalfEnd);
            if (progress.calcFloat >= p) progress.time = 0.0f;
        } else {
            EaseBar(kFirstHalfEnd);
            if (progress.Reached(kFirstHalfEnd)) {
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
    if (!LoadingPanel || !LoadingPanel->activeSelf()) {
        StartPanelSetUp();
        if (!isPanelReady) co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    currentLoad_ = engine::SceneManager::LoadSceneAsync(sceneNames[sceneIdx]);
    if (!currentLoad_) co_return;
    currentLoad_->allowSceneActivation = false;
    progress.time = 0.0f;
    while (!currentLoad_->isDone()) {
        const float p = currentLoad_->progress();
        if (p < kLoadedProgress) {
            EaseBar(p * 0.4f + kFirstHalfEnd);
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
    if (!data || h < 0 || h >= static_cast<int32_t>(data->heroSpinePosInfos.size())) return;
    loadingHeroIdx = h;
    heroSpinPosInfo = data->heroSpinePosInfos[static_cast<size_t>(h)];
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
    if (leftSpineBack)
        SetActive(engine::Ref<engine::GameObject>(leftSpineBack->gameObject()), h != kHeroWithoutBackLayer);

    if (auto it = data->heroInfo.find(h); it != data->heroInfo.end()) {
        const HeroInfo& hero = it->second;
        if (gradeImage) gradeImage->sprite = AtlasManager::Find(kGradeAtlas, hero.heroGrade);
        if (nameText) {
            nameText->text =
                std::string(sizeTag) + hero.heroFirstName + std::string(sizeEndTag) + " " + hero.heroLastName;
        }
        for (int32_t w = 0; w < 3; ++w) {
            const bool shown = hero.heroWeapon == 0 || hero.heroWeapon == w + 1;
            SetActive(weaponTypeImages[static_cast<size_t>(w)], shown);
        }
    }
    if (layoutGroup) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(layoutGroup->transform())) {
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        }
    }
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
    isPanelReady = false;
    SetActive(LoadingPanel, true);

    DataManager* data = DataManager::instance;
    const int32_t heroes = data ? static_cast<int32_t>(data->heroSpinePosInfos.size()) : 0;
    if (heroes > 0) PlaceLoadingHero(engine::Random::Range(0, heroes));
    progress.calcFloat = 0.0f;
    if (loadingText) loadingText->text = "0%";
    isPanelReady = true;
    co_await engine::NextFrame{};
}

void ScenesManager::StartEndLoading() {
    StopCoroutine(ending_);
    ending_ = StartCoroutine(EndLoading());
}

void ScenesManager::StartEndLoadingError() {
    StopCoroutine(ending_);
    ending_ = StartCoroutine(EndLoadingError());
}

engine::Routine ScenesManager::FillBar() {
    SceneMusic::Pause();
    progress.calcFloat = kSecondHalfEnd;
    progress.time = 0.0f;
    co_await engine::NextFrame{};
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
    isStageCheckError = true;
    SetActive(LoadingPanel, false);
    LoadScene(kLobby);
}

void ScenesManager::OnLoadingPanel() {
    StartPanelSetUp();
}

void ScenesManager::OffLoadingPanel() {
    SetActive(LoadingPanel, false);
    isLoading = false;
}

// ---- arrival ----

void ScenesManager::ArrivalActions() {
    switch (sceneIdx) {
        case kLobby:
            SceneMusic::ChangeBGMClip(kLobbyMusic);
            LobbyArrival();
            break;
        case kStage:
            StageArrival();
            break;
        case kTutorial:
            if (TutorialManager::instance) TutorialManager::instance->StartFade();
            SceneMusic::ChangeBGMClip(kTutorialMusic);
            break;
        case kTutorialStage:
            SceneMusic::ChangeBGMClip(kChapterMusic, 0);
            if (TutorialGameManager* tutorial = TutorialGameManager::instance) {
                tutorial->gameState = 0;
                SetActive(tutorial->tutorialCanvas, true);
                tutorial->TouchInputPanel();
            }
            break;
        case kLogin:
            SceneMusic::ChangeBGMClip(kLoginMusic);
            break;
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
            if (UIManager::instance) UIManager::instance->OnStoryPanel_Dungeon(0);
            break;
        case kPvpStage:
        case kPvpStageTutorial:
            SceneMusic::ChangeBGMClip(kPvpMusic);
            break;
        case kSurvivalStage:
            SceneMusic::ChangeBGMClip(kSurvivalMusic);
            if (UIManager::instance) UIManager::instance->OnStoryPanel_Survival(0);
            break;
        default:
            break;
    }
}

void ScenesManager::DeleteSavedRun() {
    if (InGameSaveManager::instance) {
        InGameSaveManager::instance->DeleteData();
    } else {
        InGameSaveManager::DeleteSavedRun();
    }
}

bool ScenesManager::OpenLobbyStory(int32_t chapter) {
    LobbyManager* lobby = LobbyManager::instance;
    if (!lobby || !lobby->OpenLobbyStoryPanel()) return false;
    if (lobby->lobbyStoryManager) lobby->lobbyStoryManager->Init(chapter, 3);
    return true;
}

void ScenesManager::LobbyArrival() {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    if (preSceneIdx == kStage) {
        if (player->isClearChapter && player->tutorial_index > 5) {
            if (player->chapter_clear <= 799) OpenLobbyStory(player->chapter_clear / 100);
            player->isClearChapter = false;
        }
        LobbyTutorialRule();
    } else if (preSceneIdx == kTutorialStage && player->userLevel == 2 && player->tutorial_index == 0) {
        OpenLobbyStory(0);
        DeleteSavedRun();
    } else {
        LobbyTutorialRule();
    }
}

void ScenesManager::LobbyTutorialRule() {
    PlayerInfo* player = PlayerInfo::instance;
    LobbyManager* lobby = LobbyManager::instance;
    if (player->tutorial_index < 5) {
        if (lobby && lobby->lobbyTutorialManager) lobby->lobbyTutorialManager->StartLobbyTutorial();
        DeleteSavedRun();
        return;
    }
    if (player->tutorial_index == 5 && lobby && lobby->lobbyTutorialManager) {
        lobby->lobbyTutorialManager->CanStartHeroDrawTutorial();
    }
    const bool hasRun = engine::PlayerPrefs::HasKey("HasInGameData") &&
                        engine::PlayerPrefs::GetInt("HasInGameData") == 1 &&
                        engine::PlayerPrefs::GetInt("PlayerCurrentHp") >= 1;
    if (hasRun && RestartPanel) {
        RestartPanel->FastOpen();
    } else {
        DeleteSavedRun();
    }
    if (isStageCheckError) {
        isStageCheckError = false;
        if (PopupManager::instance) {
            LocalizationService* texts = LocalizationService::Instance();
            PopupManager::instance->Open_Notice_Panel(texts ? texts->GetTextByKey("Lobby_ServerError_Detail")
                                                            : std::string("Lobby_ServerError_Detail"));
        }
    }
}

void ScenesManager::StageArrival() {
    GameModeManager* modes = GameModeManager::instance;
    GameManager* game = modes ? modes->gameManager.get() : nullptr;
    const int32_t chapter = game ? game->chapterIdx : 0;
    SceneMusic::ChangeBGMClip(kChapterMusic, chapter);
    PlayerInfo* player = PlayerInfo::instance;
    const bool openingStory = game && player && preSceneIdx == kLobby && game->currentStage == 0 &&
                              player->chapter_clear <= chapter * 100 &&
                              chapter == player->chapter_clear / 100 &&
                              engine::PlayerPrefs::GetInt("LocalStoryIdx", 0) < chapter * 2 + 1;
    if (openingStory && UIManager::instance) {
        UIManager::instance->OnStoryPanel(0);
    } else {
        InitInGame();
    }
}

void ScenesManager::CastleArrival() {
    if (moveToSubStoryIdx == -1) return;
    if (CastleUIPanelManager::instance) CastleUIPanelManager::instance->MoveToSubStory(moveToSubStoryIdx);
    moveToSubStoryIdx = -1;
}

void ScenesManager::InitInGame() {
    if (UIManager::instance) UIManager::instance->OnPlayerLevelUI();
    GameModeManager* modes = GameModeManager::instance;
    if (!modes || !modes->gameManager) return;
    modes->gameManager->gameState = GameState::Ready;
    modes->gameManager->SpawnPlayer();
}

// ---- the resume popup ----

void ScenesManager::RestartGame() {
    if (RestartPanel) RestartPanel->FastClose();
    gameObject()->SetActive(true);
    PlayerInfo* player = PlayerInfo::instance;
    const int32_t mode = engine::PlayerPrefs::GetInt("GameMode");
    const int32_t chapter = engine::PlayerPrefs::GetInt("ChapterIdx");
    const int32_t stage = engine::PlayerPrefs::GetInt("ChapterStage");
    // A saved run the game could not have written cannot be resumed: it is discarded instead.
    const bool valid =
        mode >= 0 && mode <= kLastGameMode &&
        (mode != 0 || (chapter >= 0 && chapter <= kLastChapter && stage >= 0 && stage <= kLastChapterStage));
    if (!player || !valid) {
        std::fprintf(stderr, "scenes: the saved run cannot be resumed and is discarded\n");
        DeleteSavedRun();
        return;
    }
    int32_t target = kStage;
    if (mode != 0) {
        player->selectedGameMode = mode;
        player->selectedEventDifficulty = engine::PlayerPrefs::GetInt("EventDifficulty");
        target = kEventStage;
    } else {
        player->selectedChapterIdx = chapter * 100 + stage * 20;
        player->selectedChapterDifficulty = engine::PlayerPrefs::GetInt("ChapterDifficulty");
    }
    player->SetHero17MaxHp();
    LoadScene(target);
}

void ScenesManager::OffRestartGamePanel() {
    if (RestartPanel) RestartPanel->FastClose();
    DeleteSavedRun();
}

// ---- scenes outside the table ----

void ScenesManager::Load_Updating_Scene() {
    if (engine::SceneManager::HasScene("Updatings")) engine::SceneManager::LoadScene("Updatings");
}

void ScenesManager::Load_Test_Scene() {
    if (engine::SceneManager::HasScene("Test")) engine::SceneManager::LoadScene("Test");
    gameObject()->SetActive(false);
}

void ScenesManager::Test_Apple_Scene() {
    if (engine::SceneManager::HasScene("SampleScene_Apple"))
        engine::SceneManager::LoadScene("SampleScene_Apple");
}
