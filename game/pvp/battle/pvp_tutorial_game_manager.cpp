/*
 * Plays a scripted lesson battle in which tutorialIdx holds the step and mentIdx the text, and the
 * pair decides what the Next button does. Next moves the text on; the step also moves when the
 * player picks a buff, hero, reload or skill, and when the hero skill or castle skill cue arrives.
 * Between lessons gameState lets the round clock run or holds it, and talk_ keeps the pending text
 * sequence so that it can be stopped. The last text ends the battle, which saves the finished step
 * and offers a retry until the save is accepted.
 */
#include "game/pvp/battle/pvp_tutorial_game_manager.h"

#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/platform/platform.h"
#include "engine/text/string_util.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/csv_reader.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/pvp/battle/pvp_player_ai.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/battle/pvp_rules.h"
#include "game/pvp/screens/pvp_draw_slots.h"
#include "game/pvp/screens/pvp_game_result_panel.h"
#include "game/pvp/screens/pvp_sound_manager.h"
#include "game/pvp/skills/pvp_buff_manager.h"
#include "game/pvp/skills/pvp_skill_slot.h"
#include "game/pvp/units/pvp_hero_controller.h"
#include "game/pvp/units/pvp_hero_status.h"

namespace {

void Shown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <typename T>
void ShownPart(const engine::Ref<T>& part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

void Interactable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->interactable = on;
}

// The dim layer's fade: 30 frames of this much alpha each, then exactly kDimAlpha.
constexpr int32_t kFadeFrames = 30;
// Thirty steps add up to only 0.48, so TalkSequence sets the final 0.5 itself.
constexpr float kFadeStep = 0.016f;
constexpr float kDimAlpha = 0.5f;
constexpr float kTalkDelay = 0.35f;
// The layer sort order of a panel lent above the dim layer.
constexpr int32_t kLentSortOrder = 5;
// The texts whose Next ends the battle, and the one that opens the level lesson.
constexpr int32_t kLastStep = 8;
constexpr int32_t kLastText = 23;
constexpr int32_t kLevelLessonText = 16;
// The draw the tutorial ends in.
constexpr int32_t kDrawResult = 2;

}  // namespace

// ---- set-up ----------------------------------------------------------------------------------------

void PvpTutorialGameManager::Awake() {
    PvpGameManager::Awake();
    ReadTexts();
}

void PvpTutorialGameManager::ReadTexts() {
    // Texts are appended below, so a second read must start from an empty list or every index
    // would shift.
    tutorialMents.clear();
    // The texts carry their line breaks as the two characters backslash and n. The plain table read
    // deletes every backslash, which would leave a bare "n" in the text, so the table is read keeping
    // line-break escapes, and each escape becomes a line break here.
    const std::optional<CSVRows> rows = CSVReader::ReadCSVContainEnter(kTextTable);
    // Without the table the list stays empty and Ment returns empty strings, so the lessons still
    // run, only without words.
    if (!rows) {
        engine::Platform::Services().log().Write(std::string("pvp tutorial: the table \"") + kTextTable +
                                                 "\" is missing");
        return;
    }
    // The language picks the column, with English when there is no data manager.
    const std::string column = std::string("Tutorial_") +
                               (DataManager::instance ? DataManager::instance->csv_Lang : std::string("EN"));
    for (size_t n = 0; n < rows->size(); ++n) {
        const CSVValue* cell = (*rows)[n].Find(column);
        // A missing cell still adds an empty entry, because mentIdx counts table rows and a
        // skipped row would move every later text up by one.
        tutorialMents.push_back(cell ? engine::Replace(cell->ToString(), "\\n", "\n") : std::string());
    }
}

std::string PvpTutorialGameManager::Ment(int32_t idx) const {
    if (idx < 0 || static_cast<size_t>(idx) >= tutorialMents.size()) return std::string();
    return tutorialMents[static_cast<size_t>(idx)];
}

void PvpTutorialGameManager::OpeningBeforeLoaded() {
    // The opponent's castle starts just above half of its health, so that the castle skill which ends
    // the lessons comes soon once the player's hero reaches it. The damage is counted for no hero.
    if (otherPlayerInfo) otherPlayerInfo->AddCastleHp(-1, kOpeningCastleDamage);
    UpdateCastleHpUI(false);
    if (myPlayerInfo) myPlayerInfo->AddGold(kOpeningGold);
    UpdateGoldUI();
    if (pvpPlayerAI) pvpPlayerAI->SelectBuff_Tutorial();
}

// ---- the nine replaced operations --------------------------------------------------------------------

void PvpTutorialGameManager::Update() {
    // Only the tutorial's clock runs per frame; the base class's Update is not called.
    TutorialClock(engine::Time::deltaTime());
}

// The empty bodies make these five calls do nothing here, so a detail panel, a pause or a focus
// change cannot break into a lesson through them.
void PvpTutorialGameManager::OpenDetailPanel(int32_t) {}
void PvpTutorialGameManager::OpenSkillDetailPanel(int32_t) {}
void PvpTutorialGameManager::OpenPausePanel() {}
void PvpTutorialGameManager::OffPausePanel() {}
void PvpTutorialGameManager::OnApplicationFocus(bool) {}

void PvpTutorialGameManager::EndGame(int32_t type) {
    // Setting End first stops TutorialClock and makes StartNexusSkillTutorial ignore a late castle
    // cue.
    gameState = GameState::End;
    gameType = type;
    for (const auto& panel : endOffCanvasPanels) Shown(panel, false);
    if (SoundManager::instance) SoundManager::instance->PauseBGM();
    Shown(gameResultDelayPanel, true);
    // The save starts before the result panel opens and finishes on its own; its "OK" is what
    // enables the exit button.
    CheckConnect();
    resultPanelOpened = true;
    if (gameResultPanel) gameResultPanel->OnPanel(playTime, type);
}

// ---- the end: the connection check and the tutorial save -------------------------------------------

void PvpTutorialGameManager::CheckConnect() {
    ServerFunctionAccount* server = ServerFunctionAccount::instance;
    if (!server) {
        OfferResend();
        return;
    }
    const engine::Ref<PvpTutorialGameManager> self(this);
    server->Server_Connect([self](const std::string& code) {
        if (!self) return;
        if (code == "OK") {
            self->SaveTutorial();
        } else {
            self->OfferResend();
        }
    });
}

void PvpTutorialGameManager::SaveTutorial() {
    ServerFunctionAccount* server = ServerFunctionAccount::instance;
    const PlayerInfo* player = PlayerInfo::instance;
    if (!server || !player) {
        OfferResend();
        return;
    }
    // The reply is cleared and the number raised together: SaveReplyWatch reads an empty reply as
    // unanswered, and the callback ignores a reply whose number is no longer the latest.
    saveReply.clear();
    const int32_t request = ++saveRequests_;
    const engine::Ref<PvpTutorialGameManager> self(this);
    server->Tutorial_Save(player->Record().userID, kFinishedStep, 0,
                          [self, request](const std::string& code) {
                              if (!self || request != self->saveRequests_) return;
                              self->saveReply = code;
                              if (code == "OK") {
                                  // The local record moves on only after the server has accepted
                                  // the step, so a failed save does not leave it ahead.
                                  if (PlayerInfo* record = PlayerInfo::instance)
                                      record->SetTutorialIndex(kFinishedStep);
                                  Interactable(self->gameResultExitButton, true);
                                  return;
                              }
                              // Not stored: without a way on, the exit would stay unusable for good. The
                              // reconnect panel's retry checks the connection again and repeats the save.
                              self->OfferResend();
                          });
    StartCoroutine(SaveReplyWatch(request));
}

engine::Routine PvpTutorialGameManager::SaveReplyWatch(int32_t request) {
    // A request the transport dropped never answers: after the limit the retry is offered.
    co_await engine::WaitForSecondsRealtime(kResultReplyLimit);
    // The retry appears only if this is still the latest save and no code of any kind has come
    // back.
    if (request == saveRequests_ && saveReply.empty()) OfferResend();
}

void PvpTutorialGameManager::OfferResend() {
    Interactable(recheckConnectButton, true);
    Shown(recheckConnectPanel, true);
}

void PvpTutorialGameManager::TouchResendButton() {
    // The button is disabled before checking again, so a second press cannot start a parallel
    // save; OfferResend enables it after a failure.
    Interactable(recheckConnectButton, false);
    Shown(recheckConnectPanel, false);
    CheckConnect();
}

// ---- the round clock ---------------------------------------------------------------------------------

void PvpTutorialGameManager::TutorialClock(float deltaTime) {
    // Time passes only in Draw and Start. While a text is read in Ready, neither the round nor the
    // play time moves.
    if (gameState != GameState::Draw && gameState != GameState::Start) return;
    currentTime += deltaTime;
    playTime += deltaTime;
    // The tick comes before the bar is sized, so a finished round shows an empty bar in the same
    // frame.
    if (currentTime >= kRoundLength) TutorialRoundTick();
    // The width grows by 105 per second: 4 seconds give 420.
    if (timerRectTransfom)
        timerRectTransfom->SetSizeDelta(engine::Vector2(currentTime * 0.1f * 1050.0f, 25.0f));
}

void PvpTutorialGameManager::TutorialRoundTick() {
    // The time restarts at zero, so whatever a long frame ran past the round's end is not carried
    // over.
    currentTime = 0.0f;
    if (myPlayerInfo && !myPlayerInfo->summonQueue.empty()) SummonHero(true);
    if (otherPlayerInfo && !otherPlayerInfo->summonQueue.empty()) SummonHero(false);
    if (myPlayerInfo) myPlayerInfo->AddRoundGold();
    if (otherPlayerInfo) otherPlayerInfo->AddRoundGold();
    UpdateGoldUI();
    // Empty slots get the tutorial's hero again, covered: the tutorial makes no new offers.
    for (size_t i = 0; i < drawHeroSlots.size(); ++i) {
        // A slot is refilled only when both its hero half and its skill half are empty; a missing
        // slot object counts as empty but is skipped by the last test below.
        const bool heroEmpty = !drawHeroSlots[i] || drawHeroSlots[i]->GetHeroIdx() < 0;
        const bool skillEmpty =
            i >= drawSkillSlots.size() || !drawSkillSlots[i] || drawSkillSlots[i]->GetSkillIdx() < 0;
        if (heroEmpty && skillEmpty && drawHeroSlots[i]) {
            ShowTutorialHero(*drawHeroSlots[i]);
            // The cover goes on after the slot is filled, so the hero is visible but shown as
            // already taken.
            drawHeroSlots[i]->AlreadySummoned();
        }
    }
    ++currentRound;
    if (roundText) roundText->text = "ROUND " + std::to_string(currentRound) + " / 30";
    // Only the opponent's side gets its buff 12 flag here.
    if (otherPlayerInfo && otherPlayerInfo->myBuff[12] > 0) otherPlayerInfo->isOnBuff12 = true;
    if (tutorialIdx == 4) {
        // Both first heroes have entered the field: the player's is made far stronger with its skill
        // nearly ready, the battle runs two seconds and freezes for the next texts.
        for (PvpPlayerInfo* side : {myPlayerInfo.get(), otherPlayerInfo.get()}) {
            PvpHeroStatus* hero = side ? side->Hero(kTutorialHero) : nullptr;
            if (hero) hero->SETHEROSTATUS_TUTORIAL(side == myPlayerInfo.get());
        }
        // The old talk is stopped before DrawThenTalk takes over talk_; otherwise it could bring
        // the text back while the heroes fight.
        StopTalk();
        ClearDim();
        ShownPart(mentRectTransfrom, false);
        ShownPart(nextButton, false);
        // Draw keeps the clock running during the two seconds, which therefore count towards the
        // new round.
        gameState = GameState::Draw;
        talk_ = StartCoroutine(DrawThenTalk(2.0f));
    }
}

engine::Routine PvpTutorialGameManager::DrawThenTalk(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    gameState = GameState::Ready;
    // The same wait follows the buff choice at step 2; only at step 4 are there heroes to halt.
    if (tutorialIdx == 4) StopHeroesOfIndex1();
    // talk_ now points at the text sequence, so a later StopTalk stops that and not this finished
    // wait.
    talk_ = StartCoroutine(TalkSequence());
}

// ---- the talk ----------------------------------------------------------------------------------------

void PvpTutorialGameManager::StopTalk() {
    if (talk_.running()) StopCoroutine(talk_);
}

void PvpTutorialGameManager::ShowTalk() {
    StopTalk();
    talk_ = StartCoroutine(TalkSequence());
}

engine::Routine PvpTutorialGameManager::TalkSequence() {
    // The fade starts from alpha 0 with the image's own colour, which ClearDim copies into
    // tempColor.
    ClearDim();
    for (int32_t i = 0; i < kFadeFrames; ++i) {
        tempColor.a += kFadeStep;
        if (backgroundImage) backgroundImage->color = tempColor;
        co_await engine::NextFrame();
    }
    tempColor.a = kDimAlpha;
    if (backgroundImage) backgroundImage->color = tempColor;
    co_await engine::WaitForSeconds(kTalkDelay);
    ShownPart(mentRectTransfrom, true);
    // The text is looked up only after the waits, so it follows changes made meanwhile: Next on
    // text 1 starts the wait and then raises mentIdx, and text 2 is shown.
    if (mentText) mentText->text = Ment(mentIdx);
    ShownPart(nextButton, true);
    // The level lesson's objects appear together with their text, not when the step begins, and
    // Next on text 16 hides them again.
    if (tutorialIdx == 6 && mentIdx == kLevelLessonText) {
        Shown(levelObj, true);
        Shown(levelUpButton, true);
        Shown(tutorialGoldObj, true);
        if (tutorialGoldText && myPlayerInfo)
            tutorialGoldText->text = std::to_string(myPlayerInfo->GetGold());
    }
}

void PvpTutorialGameManager::HideTalk() {
    // The sequence must stop before its parts are hidden, since it would otherwise show the text
    // and the button again.
    StopTalk();
    ShownPart(nextButton, false);
    ShownPart(mentRectTransfrom, false);
    ClearDim();
}

void PvpTutorialGameManager::ClearDim() {
    // Some lessons switch the dim layer off completely, so it is activated again here and left
    // transparent, ready for the next fade. Without an image only tempColor is reset.
    if (backgroundImage) {
        backgroundImage->gameObject()->SetActive(true);
        tempColor = backgroundImage->color;
        tempColor.a = 0.0f;
        backgroundImage->color = tempColor;
    } else {
        tempColor.a = 0.0f;
    }
}

engine::Routine PvpTutorialGameManager::TalkAfter(float seconds) {
    // Callers store this wait in talk_, so StopTalk can also cancel a text that has not begun to
    // appear.
    co_await engine::WaitForSeconds(seconds);
    talk_ = StartCoroutine(TalkSequence());
}

// ---- the opening -------------------------------------------------------------------------------------

void PvpTutorialGameManager::ShowTutorialHero(PvpHeroSlot& slot) {
    slot.gameObject()->SetActive(true);
    slot.InitSlot(kTutorialHero, 3, 1);
}

void PvpTutorialGameManager::EndTimeLine() {
    for (size_t i = 0; i < drawHeroSlots.size(); ++i) {
        if (drawHeroSlots[i]) ShowTutorialHero(*drawHeroSlots[i]);
        if (i < drawSkillSlots.size() && drawSkillSlots[i]) drawSkillSlots[i]->OffSlot();
        if (i < heroslots.size() && heroslots[i]) {
            // These slots are filled now but kept hidden; the lessons after texts 4 and 5 only
            // have to reveal them.
            ShowTutorialHero(*heroslots[i]);
            heroslots[i]->gameObject()->SetActive(false);
        }
    }
    Shown(startVsUI, false);
    for (const auto& panel : canvasPanels) Shown(panel, true);
    Shown(timeLine, false);
    Shown(explainPanel, true);
    ShowTalk();
}

// ---- the Next button and the lessons -----------------------------------------------------------------

void PvpTutorialGameManager::TouchNextButton() {
    // The position is taken at the moment of the touch, before a branch moves it. Pairs without a
    // branch, such as step 3 with text 6, only advance the text.
    const int32_t step = tutorialIdx;
    const int32_t text = mentIdx;
    // The last text returns early, so mentIdx stays at 23 and no further text is loaded.
    if (step == kLastStep && text == kLastText) {
        EndGame(kDrawResult);
        ShownPart(nextButton, false);
        ShownPart(mentRectTransfrom, false);
        ShownPart(backgroundImage, false);
        Shown(blockPanel, false);
        if (SoundManager::instance) SoundManager::instance->PlayClick();
        return;
    }
    if (step == 0 && text == 1) {
        // HideTalk comes before the new coroutine is stored, because it stops whatever talk_
        // holds. SetCanvas then raises the buff panel above the dim layer until BuffPanelLift ends
        // the loan.
        HideTalk();
        if (buffManager) buffManager->OnBuffPanel_Tutorial();
        if (buffPanel) SetCanvas(*buffPanel);
        tutorialIdx = 1;
        talk_ = StartCoroutine(BuffPanelLift());
    } else if (step == 1 && text == 3) {
        StopTalk();
        ShownPart(backgroundImage, false);
    } else if (step == 2 && text == 4) {
        ShownPart(nextButton, false);
        ShownPart(mentRectTransfrom, false);
        // The Next button is gone now, so the touch on this slot is what continues, through
        // SelectHeroSlot.
        if (!heroslots.empty() && heroslots[0]) heroslots[0]->gameObject()->SetActive(true);
    } else if (step == 3 && text == 5) {
        ShownPart(summonSlot, false);
        Shown(timer, false);
        // Slot 0 was used up by SelectHeroSlot, so the loops start at 1. The explaining slots
        // stand in for the draw slots during texts 6 and 7, and Next on text 7 swaps them back.
        for (size_t i = 1; i < drawHeroSlots.size(); ++i) {
            if (drawHeroSlots[i]) drawHeroSlots[i]->gameObject()->SetActive(false);
        }
        for (size_t i = 1; i < heroslots.size(); ++i) {
            if (!heroslots[i]) continue;
            heroslots[i]->gameObject()->SetActive(true);
            heroslots[i]->CanUpgradeHero();
        }
    } else if (step == 3 && text == 7) {
        for (size_t i = 1; i < heroslots.size(); ++i) {
            if (heroslots[i]) heroslots[i]->gameObject()->SetActive(false);
        }
        for (size_t i = 1; i < drawHeroSlots.size(); ++i) {
            if (!drawHeroSlots[i]) continue;
            drawHeroSlots[i]->gameObject()->SetActive(true);
            drawHeroSlots[i]->CanUpgradeHero();
        }
    } else if (step == 3 && text == 8) {
        ShownPart(backgroundImage, false);
        // The clock runs again and the step becomes 4, so the next round tick summons both queued
        // heroes and then runs the two-second scene that leads to text 9.
        gameState = GameState::Start;
        tutorialIdx = 4;
    } else if (step == 4 && text == 12) {
        ShownPart(nextButton, false);
        ShownPart(mentRectTransfrom, false);
        Shown(reloadButton, true);
    } else if (step == 5 && text == 15) {
        ShownPart(nextButton, false);
        ShownPart(mentRectTransfrom, false);
        // The lesson's skill slot takes the place of the first draw skill slot, and TouchSkillSlot
        // continues from there.
        if (skillSlot) {
            skillSlot->gameObject()->SetActive(true);
            skillSlot->InitSlot(0, 0);
        }
        if (!drawSkillSlots.empty() && drawSkillSlots[0]) drawSkillSlots[0]->gameObject()->SetActive(false);
    } else if (step == 6 && text == 16) {
        Shown(levelObj, false);
        Shown(levelUpButton, false);
        Shown(tutorialGoldObj, false);
        Shown(percentObj, true);
    } else if (step == 6 && text == 17) {
        Shown(percentObj, false);
        for (const auto& button : typeUpgradeButtons) Shown(button, true);
    } else if (step == 6 && text == 18) {
        for (const auto& button : typeUpgradeButtons) Shown(button, false);
        HideTalk();
        Shown(blockPanel, true);
        // The battle now runs freely until the player's hero uses its active skill;
        // StartSkillTutorial then shows text 19, which the increment below prepares.
        gameState = GameState::Start;
    } else if (step == 7 && text == 20) {
        // Gives both heroes back the movement that StartSkillTutorial took away when it set their
        // speed to 0.
        HeroesOfIndex1(1.0f);
        HideTalk();
        gameState = GameState::Start;
    }
    // Every touch except the last reaches this point. Even when a branch has hidden the panel, the
    // next text is set, ready for the lesson that follows.
    ++mentIdx;
    if (mentText) mentText->text = Ment(mentIdx);
    if (SoundManager::instance) SoundManager::instance->PlayClick();
}

engine::Routine PvpTutorialGameManager::BuffPanelLift() {
    // The panel stays above the dim layer for one second and gets its own order back before the
    // fade begins.
    co_await engine::WaitForSeconds(1.0f);
    OffCanvas();
    talk_ = StartCoroutine(TalkSequence());
}

void PvpTutorialGameManager::SelectBuff(int32_t idx) {
    if (tutorialIdx != 1) return;  // a second touch on the closing panel
    // An index outside the buff table sets no buff, but the panel still closes and the step still
    // moves on.
    if (myPlayerInfo && idx >= 0 && idx < pvp_rules::kDevilBuffCount) {
        myPlayerInfo->myBuff[static_cast<size_t>(idx)] = 1;
    }
    Shown(buffPanel, false);
    if (buffManager) buffManager->isOpen = false;
    SetMyDevilBuffUI(0, idx);
    // HideTalk must come before the new wait is stored in talk_, or it would stop that wait.
    HideTalk();
    tutorialIdx = 2;
    if (PvpSoundManager::instance) PvpSoundManager::instance->PlaySelectDevilBuff();
    gameState = GameState::Draw;
    talk_ = StartCoroutine(DrawThenTalk(2.0f));
}

void PvpTutorialGameManager::SelectHeroSlot() {
    // The step is both the permission and the lock: once it becomes 3 below, a second touch cannot
    // queue the hero again.
    if (tutorialIdx != 2) return;
    if (!drawHeroSlots.empty() && drawHeroSlots[0]) drawHeroSlots[0]->OffSlot();
    AddSummonQueue(kTutorialHero, 3);
    if (!heroslots.empty() && heroslots[0]) heroslots[0]->gameObject()->SetActive(false);
    for (size_t i = 1; i < drawHeroSlots.size(); ++i) {
        if (drawHeroSlots[i]) drawHeroSlots[i]->CanSummon();
    }
    tutorialIdx = 3;
    ShownPart(mentRectTransfrom, true);
    ShownPart(nextButton, true);
    if (summonSlot) {
        summonSlot->gameObject()->SetActive(true);
        summonSlot->Init(kTutorialHero, 1);
    }
    Shown(timer, true);
    // The opponent queues the same hero, so one round tick brings both onto the field for step 4.
    if (otherPlayerInfo) otherPlayerInfo->summonQueue.push_back(kTutorialHero);
}

void PvpTutorialGameManager::TouchReloadButton() {
    if (tutorialIdx != 4) return;
    if (!drawHeroSlots.empty() && drawHeroSlots[0]) drawHeroSlots[0]->gameObject()->SetActive(false);
    // Slot 0 is hidden and the others get a new hero, while the first skill slot takes the free
    // place: this is the fixed result of the tutorial's reload.
    for (size_t i = 1; i < drawHeroSlots.size(); ++i) {
        if (!drawHeroSlots[i]) continue;
        drawHeroSlots[i]->gameObject()->SetActive(true);
        drawHeroSlots[i]->InitSlot(0, 3, 1);
        drawHeroSlots[i]->CanSummon();
    }
    if (!drawSkillSlots.empty() && drawSkillSlots[0]) {
        drawSkillSlots[0]->gameObject()->SetActive(true);
        drawSkillSlots[0]->InitSlot(0, 0);
    }
    // The price equals kRerollGold. It is taken without checking the balance, and the display is
    // refreshed right after.
    if (myPlayerInfo) myPlayerInfo->AddGold(-50);
    UpdateGoldUI();
    tutorialIdx = 5;
    Shown(reloadButton, false);
    ShowTalk();
}

void PvpTutorialGameManager::TouchSkillSlot() {
    if (tutorialIdx != 5) return;
    UseSkill(0, true);
    // The current talk is cleared before the delayed one is stored, which leaves 1.5 seconds to
    // see the skill before text 16.
    HideTalk();
    ShownPart(skillSlot, false);
    tutorialIdx = 6;
    talk_ = StartCoroutine(TalkAfter(1.5f));
}

void PvpTutorialGameManager::StartSkillTutorial() {
    // Only the first use of the player's hero's active skill opens its lesson: a later use (during the
    // skill or the castle lesson) must not send the lessons back a step, which would leave the last
    // text without its ending.
    if (tutorialIdx >= 7) return;
    // Speed 0 stops both heroes' movement and Ready stops the clock, until Next on text 20 undoes
    // both.
    HeroesOfIndex1(0.0f);
    gameState = GameState::Ready;
    tutorialIdx = 7;
    ShowTalk();
}

void PvpTutorialGameManager::StartNexusSkillTutorial() {
    // The castle lesson opens once, and not after the battle has ended; a repeated cue would
    // restart the talk in the middle of the closing texts.
    if (tutorialIdx >= kLastStep || gameState == GameState::End) return;
    tutorialIdx = kLastStep;
    // Only the player's hero is halted. gameState is left alone, so a running clock goes on during
    // the closing texts.
    if (PvpHeroStatus* hero = myPlayerInfo ? myPlayerInfo->Hero(kTutorialHero) : nullptr) {
        if (hero->myController) hero->myController->SetMoveSpeed(0.0f);
    }
    StopTalk();
    talk_ = StartCoroutine(TalkAfter(1.0f));
}

void PvpTutorialGameManager::HeroesOfIndex1(float moveSpeed) {
    for (PvpPlayerInfo* side : {myPlayerInfo.get(), otherPlayerInfo.get()}) {
        // A side without this hero, or a hero without a controller, is passed over, so one fallen
        // out of the record does not keep the other from changing speed.
        PvpHeroStatus* hero = side ? side->Hero(kTutorialHero) : nullptr;
        if (hero && hero->myController) hero->myController->SetMoveSpeed(moveSpeed);
    }
}

void PvpTutorialGameManager::StopHeroesOfIndex1() {
    for (PvpPlayerInfo* side : {myPlayerInfo.get(), otherPlayerInfo.get()}) {
        PvpHeroStatus* hero = side ? side->Hero(kTutorialHero) : nullptr;
        // Unlike HeroesOfIndex1, this ends the hero's part through its controller and leaves out
        // heroes that are no longer living.
        if (hero && hero->myController && hero->isLiving) hero->myController->SetHeroEndGame();
    }
}

// ---- lent layers ---------------------------------------------------------------------------------------

void PvpTutorialGameManager::SetCanvas(engine::GameObject& object) {
    // One loan exists at a time. The earlier one is returned first, because its saved settings are
    // overwritten below.
    OffCanvas();
    engine::Canvas* canvas = object.GetComponent<engine::Canvas>();
    // Remembers whether the Canvas was created for the loan, which decides between removing and
    // restoring it in OffCanvas.
    lentCanvasAdded_ = canvas == nullptr;
    if (!canvas) canvas = object.AddComponent<engine::Canvas>();
    // The object's own settings are read before they are replaced, since OffCanvas has no other
    // source for them.
    lentCanvasOverride_ = canvas->overrideSorting;
    lentCanvasOrder_ = canvas->sortingOrder;
    canvas->overrideSorting = true;
    canvas->sortingOrder = kLentSortOrder;
    tempCanvas = canvas;
}

void PvpTutorialGameManager::OffCanvas() {
    if (tempCanvas) {
        if (lentCanvasAdded_) {
            engine::Destroy(tempCanvas.get());
        } else {
            // A layer the object had of its own stays, as it was.
            tempCanvas->overrideSorting = lentCanvasOverride_;
            tempCanvas->sortingOrder = lentCanvasOrder_;
        }
    }
    // With the reference cleared, a second call does nothing, which lets SetCanvas call this
    // without a check.
    tempCanvas = nullptr;
    lentCanvasAdded_ = false;
}

void PvpTutorialGameManager::SetCanvasRayCast(engine::GameObject& object) {
    // The previous raycaster is removed first, as only the latest one is remembered. Unlike the
    // Canvas, this component is always added and so always destroyed.
    OffCanvasRayCast();
    tempRaycaster = object.AddComponent<engine::GraphicRaycaster>();
}

void PvpTutorialGameManager::OffCanvasRayCast() {
    if (tempRaycaster) engine::Destroy(tempRaycaster.get());
    tempRaycaster = nullptr;
}

// ---- the castle-skill cue ------------------------------------------------------------------------------

void PvpTutorialNexusSkillEvent::OnEnable() {
    // Enabling the object is the cue itself; enabling it again changes nothing, because
    // StartNexusSkillTutorial accepts only the first one.
    if (pvpTutorialGameManager) pvpTutorialGameManager->StartNexusSkillTutorial();
}
