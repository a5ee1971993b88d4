#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/foundation/design_data/speech_design_records.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/foundation/scenes/loading_progress.h"
#include "game/foundation/scenes/spine_figure_layer.h"

// The scene flow: the table of the fifteen numbered scenes and every change between them. A change
// shows the loading panel with a random hero, loads the intermediate scene "LoadingScene" in the
// background while the bar runs to 50 %, loads the target there while it runs to 90 %, and, when the new
// scene's main component reports that it is ready (StartEndLoading), fills the bar, hides the panel and
// runs that scene's arrival actions. Created with the login scene and kept for the whole run.
class ScenesManager : public engine::Behaviour {
public:
    static ScenesManager* instance;

    static constexpr int32_t kSceneCount = 15;
    static constexpr int32_t kLobby = 0;
    static constexpr int32_t kStage = 1;
    static constexpr int32_t kTutorial = 2;
    static constexpr int32_t kTutorialStage = 3;
    static constexpr int32_t kLogin = 4;
    static constexpr int32_t kEventStage = 5;
    static constexpr int32_t kTopStage = 6;
    static constexpr int32_t kCastle = 7;
    static constexpr int32_t kRaidStage = 8;
    static constexpr int32_t kSquare = 9;
    static constexpr int32_t kTopStagePath = 10;
    static constexpr int32_t kDungeonStage = 11;
    static constexpr int32_t kPvpStage = 12;
    static constexpr int32_t kPvpStageTutorial = 13;
    static constexpr int32_t kSurvivalStage = 14;
    // The exhibition edition's two scenes, after the table's fifteen: its mode select with the hero
    // select, and its stage. No control of the game leads there; the client enters the mode select with
    // its --scene option; the exhibition's scenes mark the run as the exhibition edition
    // (`exhibitionEdition`), and only then do changes to these numbers go through.
    static constexpr int32_t kVitrineLobby = 15;
    static constexpr int32_t kVitrineStage = 16;
    static constexpr int32_t kExhibitionSceneCount = 17;
    // The music number of a chapter stage.
    static constexpr int32_t kChapterMusic = 2;

    // The names the engine loads the scenes under, by scene number.
    static const std::array<std::string, kSceneCount>& SceneNames();
    // The engine name of scene idx, the exhibition's two included ("" outside them all).
    static const std::string& SceneName(int32_t idx);
    // The crash-report code of a change from one scene to another (0 for a pair without a code).
    static int32_t CrashReportCode(int32_t from, int32_t to);

    engine::Ref<engine::GameObject> LoadingPanel;
    engine::Ref<engine::RectTransform> loadingBarParentRT;
    engine::Ref<engine::RectTransform> loadingBarRT;
    engine::Ref<engine::Text> loadingText;

    int32_t sceneIdx = kLogin;  // the run starts in the login scene
    int32_t preSceneIdx = kLogin;
    std::string loadingSceneName = "LoadingScene";
    std::array<std::string, kSceneCount> sceneNames = SceneNames();

    // The bar's fraction and the time of its current ramp.
    LoadingProgress progress;
    float calcFloat() const { return progress.calcFloat; }
    engine::Vector2 calcVec2;
    float parentWidth = 0.0f;

    // The hero card of the panel.
    engine::Ref<engine::Image> gradeImage;
    std::array<engine::Ref<engine::GameObject>, 3> weaponTypeImages;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> explainText;
    engine::Ref<engine::ContentSizeFitter> contentSizeFitter;
    engine::Ref<engine::LayoutGroup> layoutGroup;

    engine::Ref<engine::GameObject> leftLogo;
    engine::Ref<engine::GameObject> rightLogo;
    engine::Ref<engine::Image> leftLogoImage;
    engine::Ref<engine::Image> rightLogoImage;
    // One title logo per language group: KR, JP and CN, TR, VN, PT, the others.
    std::array<std::shared_ptr<engine::Sprite>, 6> logoSprites;

    // The resume popup of an interrupted run (close index 8).
    engine::Ref<PopupFade> RestartPanel;

    bool isPanelReady = false;

    static constexpr std::string_view sizeTag = "<size=50>";
    static constexpr std::string_view sizeEndTag = "</size>";

    // True from the start of a change until its arrival actions are done.
    bool isLoading = false;
    int32_t LoadingCrashReportValue = 0;
    // Set when a stage start failed; the lobby's arrival consumes it.
    bool isStageCheckError = false;
    // A castle side story to open on arrival in the castle (-1: none).
    int32_t moveToSubStoryIdx = -1;
    // Set by the exhibition's scenes when they open: changes to the exhibition scenes are allowed.
    bool exhibitionEdition = false;

    // The figure holders of the panel, each with a front and a back layer.
    engine::Ref<engine::GameObject> leftSpineHolder;
    engine::Ref<SpineFigureLayer> leftSpineFront;
    engine::Ref<SpineFigureLayer> leftSpineBack;
    engine::Ref<engine::GameObject> rightSpineHolder;
    engine::Ref<SpineFigureLayer> rightSpineFront;
    engine::Ref<SpineFigureLayer> rightSpineBack;
    HeroSpinePosInfo heroSpinPosInfo;
    // The hero drawn for the panel last (-1 before any).
    int32_t loadingHeroIdx = -1;

    // The current scene number, or -1 when no scene flow manager exists.
    static int32_t CurrentSceneIdx() { return instance ? instance->sceneIdx : -1; }

    // Changes to scene idx (0 to 14; in the exhibition edition also 15 and 16). A number outside the table,
    // or a change asked for while another one's background load is still pending, is refused with a log line.
    void LoadScene(int32_t idx);
    // The second half of a change, called from the intermediate scene.
    void StartLoadNextScene();
    // The new scene is ready: fill the bar and run its arrival actions.
    void StartEndLoading();
    // A stage start failed: fill the bar and go back to the lobby, which shows the server-error notice.
    void StartEndLoadingError();
    void OnLoadingPanel();
    // Places hero h (a placement record index) on the loading panel: figure side, logo, card texts.
    void PlaceLoadingHero(int32_t h);
    void OffLoadingPanel();
    // The resume popup's buttons.
    void RestartGame();
    void OffRestartGamePanel();
    // Beginning of play in a stage scene.
    void InitInGame();
    void Load_Updating_Scene();
    void Load_Test_Scene();
    void Test_Apple_Scene();

    // The background load under way, if any (for tests and the change guard).
    const std::shared_ptr<engine::AsyncOperation>& currentLoad() const { return currentLoad_; }
    // How many arrivals have completed since the manager was created.
    int32_t arrivalCount() const { return arrivalCount_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine FirstHalf();
    engine::Routine SecondHalf();
    engine::Routine SetUpPanel();
    engine::Routine EndLoading();
    engine::Routine EndLoadingError();
    engine::Routine FillBar();
    // Eases the bar one frame toward target and redraws it.
    void EaseBar(float target);
    void DrawBar();
    void SetFill(float width, float height);
    void StartPanelSetUp();
    void ArrivalActions();
    void StageArrival();
    void CastleArrival();
    static void DeleteSavedRun();

    std::shared_ptr<engine::AsyncOperation> currentLoad_;
    engine::CoroutineHandle loading_;
    engine::CoroutineHandle ending_;
    engine::CoroutineHandle panel_;
    int32_t arrivalCount_ = 0;
};
