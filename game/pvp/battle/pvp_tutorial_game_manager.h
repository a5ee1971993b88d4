#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "game/pvp/battle/pvp_game_manager.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class GraphicRaycaster;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class PvpHeroSlot;
class PvpSkillSlot;
class PvpSummonSlot;

// The manager of the scripted PvP tutorial battle. Everything of the normal battle stays (sides, heroes,
// castles, draw and summon slots, result panel); the battle is frozen between lessons while a dim layer
// and a text box with a Next button lead the player through them one at a time. The battle always ends
// in a draw, and the backend then stores the player's tutorial progress as finished.
class PvpTutorialGameManager : public PvpGameManager {
public:
    // The design table of the lesson texts, one row per text, column "Tutorial_" + language code.
    static constexpr const char* kTextTable = "PVP_Tutorial_InGame_Info";
    // The tutorial progress the finished battle stores.
    static constexpr int32_t kFinishedStep = 9;
    // Every round lasts this long in the tutorial.
    static constexpr float kRoundLength = 10.0f;
    // The damage the opponent's castle takes before the lessons, leaving it just above half.
    static constexpr int32_t kOpeningCastleDamage = 24000;
    static constexpr int32_t kOpeningGold = 200;
    // The hero every fixed draw offers.
    static constexpr int32_t kTutorialHero = 1;

    engine::Ref<engine::GameObject> explainPanel;
    engine::Ref<engine::Image> backgroundImage;
    engine::Color tempColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<engine::RectTransform> mentRectTransfrom;
    engine::Ref<engine::Text> mentText;
    engine::Ref<engine::Button> nextButton;
    std::vector<std::string> tutorialMents;
    int32_t mentIdx = 0;
    engine::Ref<engine::Canvas> tempCanvas;
    engine::Ref<engine::GraphicRaycaster> tempRaycaster;
    int32_t tutorialIdx = 0;
    engine::Ref<engine::GameObject> buffPanel;
    std::vector<engine::Ref<PvpHeroSlot>> heroslots;
    engine::Ref<engine::GameObject> timer;
    engine::Ref<engine::GameObject> reloadButton;
    engine::Ref<PvpSummonSlot> summonSlot;
    engine::Ref<PvpSkillSlot> skillSlot;
    engine::Ref<engine::GameObject> levelObj, levelUpButton, percentObj, tutorialGoldObj;
    engine::Ref<engine::Text> tutorialGoldText;
    std::array<engine::Ref<engine::GameObject>, 3> typeUpgradeButtons;
    engine::Ref<engine::GameObject> blockPanel;
    // The reply of the last tutorial save ("" while none has come).
    std::string saveReply;

    // Reads the lesson texts of the current language; a missing table leaves none (each text shows empty).
    void ReadTexts();
    // The lesson text `idx`, or "" outside the table.
    std::string Ment(int32_t idx) const;

    // ---- lessons, each bound to a control of the tutorial scene ----
    void EndTimeLine() override;
    void TouchNextButton();
    void SelectBuff(int32_t idx);
    void SelectHeroSlot();
    void TouchReloadButton();
    void TouchSkillSlot();
    void StartSkillTutorial() override;
    void StartNexusSkillTutorial();
    void TouchResendButton();
    // Sends the tutorial save (the connection check's success runs it). A reply other than "OK", or none
    // within the result request's limit, offers the reconnect panel's retry.
    void SaveTutorial();
    void SetCanvas(engine::GameObject& object);
    void OffCanvas();
    void SetCanvasRayCast(engine::GameObject& object);
    void OffCanvasRayCast();

    // The talk: the dim layer fades in, then the text box shows text `mentIdx` with the Next button.
    void ShowTalk();
    void HideTalk();
    // The dim layer shown fully transparent.
    void ClearDim();

    // One frame of the tutorial's round clock.
    void TutorialClock(float deltaTime);

    void OpenDetailPanel(int32_t heroIdx) override;
    void OpenSkillDetailPanel(int32_t skillIdx) override;
    void OpenPausePanel() override;
    void OffPausePanel() override;
    void OnApplicationFocus(bool hasFocus) override;
    void EndGame(int32_t type) override;

protected:
    void Awake() override;
    void Update() override;
    void OpeningBeforeLoaded() override;

private:
    void TutorialRoundTick();
    void ShowTutorialHero(PvpHeroSlot& slot);
    void HeroesOfIndex1(float moveSpeed);
    void StopHeroesOfIndex1();
    void CheckConnect();
    void OfferResend();
    engine::Routine SaveReplyWatch(int32_t request);
    engine::Routine TalkSequence();
    engine::Routine BuffPanelLift();
    engine::Routine DrawThenTalk(float seconds);
    engine::Routine TalkAfter(float seconds);
    void StopTalk();
    engine::CoroutineHandle talk_;
    int32_t saveRequests_ = 0;
    bool lentCanvasAdded_ = false;
    bool lentCanvasOverride_ = false;
    int32_t lentCanvasOrder_ = 0;
};

// Sits on the scene object that the castle skill ending the lessons activates (the opponent castle's
// skill effect) and starts the castle-skill lesson when it becomes active.
class PvpTutorialNexusSkillEvent : public engine::Behaviour {
public:
    engine::Ref<PvpTutorialGameManager> pvpTutorialGameManager;

protected:
    void OnEnable() override;
};
