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
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics/box_collider.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/stage/run/map_decoration.h"

class FollowCam;
class PopupFade;
class ScenesManager;
class StageInfo;
class TutorialJoystick;
class TutorialPlayerController;

// The state of the tutorial stage: a line or panel on screen, the player in control, a room change.
// The hero treats End like Explain; the script never enters it.
enum class TutorialGameState : int32_t { Explain = 0, Act = 1, MoveNextStage = 2, End = 3 };

// The tutorial stage's controller: a fixed script of numbered dialogue lines in which, at set lines, the
// dialogue hides and the player performs one action (walk, dash, shoot, cast, jump-attack, ultimate, the
// angel's and the devil's offers). The hero walks through a chain of rooms joined by a fade. After the
// last line the result panel opens and a first play reports the completion to the backend.
class TutorialGameManager : public engine::Behaviour {
public:
    static TutorialGameManager* instance;

    // The script table and the least number of lines its steps use (lines 0 to 33).
    static constexpr const char* kScriptTable = "Tutorial_InGame_Info";
    static constexpr int32_t kScriptLines = 34;
    // The last step and the line of its hand-over: the result.
    static constexpr int32_t kLastStep = 14;
    static constexpr int32_t kResultLine = 34;

    int32_t tutorialIdx = 0;
    int32_t tutorialStringsIdx = 0;
    std::vector<std::string> tutorialStrings;
    std::vector<std::shared_ptr<engine::AudioClip>> audioClips;
    TutorialGameState gameState = TutorialGameState::Explain;

    // Rooms: the first room is in place when the scene starts; `stageInfos` are entered in order.
    int32_t currentStage = 0;
    std::vector<engine::Ref<StageInfo>> stageInfos;
    int32_t stageInfosIdx = 0;
    engine::Ref<StageInfo> currentStageInfo;
    int32_t chapterIdx = 0;
    // By room size: the hero's start point, the room's placement, the wall that closes its exit, and two
    // gates each (entries 2 size and 2 size + 1).
    std::vector<engine::Vector3> startPos;
    std::vector<engine::Vector3> mapPos;
    std::vector<engine::Ref<engine::BoxCollider>> stageUpWalls;
    std::vector<engine::Ref<engine::Animator>> gateAnimators;
    std::vector<engine::Ref<engine::Renderer>> gateMeshes;
    // By room size: the box the follow camera stays inside.
    std::vector<engine::Ref<engine::BoxCollider>> camAreas;
    // The gates' normal look by chapter (the first material of a chapter's set).
    std::vector<ChapterGateMaterialsClass> ChapterGateMaterialsArr;
    // The stage core's follow camera, bounded to each room the hero enters.
    engine::Ref<FollowCam> mainCam;
    engine::Vector3 mapSpawnPos{100.0f, 0.0f, 100.0f};
    // Where the hero starts the ultimate's room.
    engine::Vector3 ultimateStartPos{0.0f, 0.0f, 9.0f};

    // The room-change fade.
    engine::Ref<engine::GameObject> fadePanel;
    engine::Ref<engine::Image> fadePanelImage;
    float fadeDelay = 0.3f;

    // The dialogue box.
    engine::Ref<engine::GameObject> tutorialCanvas;
    engine::Ref<engine::Text> storyText;
    engine::Ref<engine::Text> npcNameText;
    // 0 the companion, 1 the angel, 2 the devil.
    std::array<engine::Ref<engine::GameObject>, 3> portraits;
    engine::Ref<engine::Button> inputButton;
    engine::Ref<engine::GameObject> nextImage;
    engine::Ref<engine::AudioSource> voiceAudioSource;
    bool isMuteTutorial = false;
    engine::Ref<engine::Image> muteImage;
    std::array<std::shared_ptr<engine::Sprite>, 2> muteSprites;

    // The step panels and hints.
    engine::Ref<engine::GameObject> tempSkillPanel;
    engine::Ref<engine::Animator> skillPanelAnimator;
    engine::Ref<engine::GameObject> dashExplain;
    engine::Ref<engine::Text> dashExpText;
    engine::Ref<engine::GameObject> ultimateExplain;
    engine::Ref<engine::GameObject> ultitmateImage;
    engine::Ref<engine::GameObject> ultiamteFire;
    engine::Ref<engine::GameObject> ultimateGrayImage;
    engine::Ref<engine::GameObject> ultimateCoolDownImage;
    engine::Ref<engine::RectTransform> manaBar;
    engine::Ref<engine::GameObject> skipDashTutorialButton;
    engine::Ref<engine::GameObject> skipUltimateTutorialButton;
    engine::Ref<engine::Animator> joystickAnimator;
    engine::Ref<engine::GameObject> joystickHint;
    engine::Ref<engine::Animator> arrowAnimator;
    engine::Ref<engine::GameObject> arrowParent;
    engine::Ref<engine::Animator> positionAnimator;
    engine::Ref<engine::BoxCollider> positionCollider;

    // The offers.
    engine::Ref<engine::GameObject> angelPanel;
    engine::Ref<engine::Animator> angelAnimator;
    std::array<engine::Ref<engine::Text>, 2> angelMessegeTexts;
    engine::Ref<engine::GameObject> devil;
    engine::Ref<engine::GameObject> devilPanel;
    engine::Ref<engine::Animator> devilAnimator;
    std::array<engine::Ref<engine::Text>, 2> devilMessegeTexts;

    engine::Ref<TutorialPlayerController> playerController;
    engine::Ref<TutorialJoystick> tutorialJoystick;
    int32_t preHeroIdx = 0;
    // The weapon and attack types the player had before the stage swapped the hero's weapons.
    int32_t prePlayerAttackType = 0;
    int32_t prePlayerWeaponType = 0;
    bool isReplay = false;

    // The result panel.
    engine::Ref<engine::GameObject> gameResultPanel;
    engine::Ref<engine::RectTransform> gameResultStageRectTransfom;
    engine::Ref<engine::RectTransform> gameResultLevelRectTransfom;
    engine::Ref<engine::Text> gameResultLevelText;
    engine::Ref<engine::Image> gameResultLevelSlider;
    engine::Ref<PopupFade> userLevelUpPanel;
    engine::Ref<engine::Button> exitButton;
    // Offered when the result got an answer that is neither "OK" nor "BAN": sends the result again.
    engine::Ref<engine::Button> retryButton;
    engine::Ref<engine::Text> retryText;
    ScenesManager* scenesManager = nullptr;
    // The last result code of the backend ("" before any reply).
    std::string resultCode;

    // Advances the script by one touch: a hand-over at the step's line, else the next line.
    void TouchInputPanel();
    void TouchSkillButton();
    void TouchAngelButton();
    void TouchDevilButton();
    void MuteTutorialStoryVoice();
    // A tutorial enemy died: the current room's gates open.
    void IsClearStage();
    void StopArrowAni();
    void SkipDashDelay();
    void SkipUltimateDelay();
    void StopSkipDashDelay();
    void StopSkipUltimateDelay();
    void OffSkipDashTutoButton();
    void OffSkipUltimateTutoButton();
    void SetUseUltimateUI();
    void PlayerJoysticDragAni();
    void PlayerJoysticDashAni();
    void PlayerJoysticUltimateAni();
    void ResetJoysticAni();
    // Starts a room change; the caller has added 1 to `currentStage`.
    void StartRoomChange();
    bool IsRoomChanging() const { return roomChange_.running(); }

    // The end of the stage.
    void OnGameResultPanel();
    void ExitChapter_Server();
    // The retry control: sends the result again after an unexpected answer.
    void RetryExitChapter_Server();
    void ExitChapter();

    // The hand-over line of a step (-1 outside 0 to 14).
    static int32_t HandOverLine(int32_t step);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ReadScript();
    void FillOfferPanels();
    engine::Routine FirstFrame();
    engine::Routine LineFade();
    engine::Routine RoomChange();
    engine::Routine SkipDelay(bool dash);
    engine::Routine ResultAnimation();
    engine::Routine PulseLabel(engine::RectTransform* label);
    void HandOver();
    void SetGates(int32_t size, const char* trigger);
    void SetGateMaterials(int32_t size);
    void SetSpeaker(int32_t portrait);
    void ShowDialogue(bool shown);
    bool VoiceOff() const;
    void OnResultReply(const std::string& code);

    engine::CoroutineHandle lineFade_;
    engine::CoroutineHandle roomChange_;
    engine::CoroutineHandle dashSkipContainer_;
    engine::CoroutineHandle ultimateSkipContainer_;
    engine::CoroutineHandle resultAnimation_;
    bool resultRequestRunning_ = false;
    bool exitShown_ = false;
};
