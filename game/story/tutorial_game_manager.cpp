/*
 * Runs the tutorial stage as a step machine in which tutorialIdx is the step and
 * tutorialStringsIdx the next script line. TouchInputPanel shows one line after another until it
 * reaches the line set for the step; HandOver then gives control to the player, opens a panel or
 * starts a room change. The panel buttons and RoomChange call TouchInputPanel again, and the
 * script goes on where it stopped. gameState tells whether the player listens, acts or is between
 * rooms. The script has to be read before the first line is asked for, since an index outside the
 * list shows nothing.
 */
#include "game/story/tutorial_game_manager.h"

#include <iterator>

#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/storage/player_prefs.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_controller.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/foundation/design_data/csv_reader.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/scenes/scene_flow_hooks.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/stage/camera/follow_cam.h"
#include "game/stage/game_mode_manager.h"
#include "game/story/tutorial_joystick.h"
#include "game/story/tutorial_manager.h"
#include "game/story/tutorial_player_controller.h"

TutorialGameManager* TutorialGameManager::instance = nullptr;

namespace {

// The server switch (of the second switch list) that turns the voice clips off.
constexpr size_t kVoiceOffSwitch = 18;
constexpr float kSkipButtonDelay = 5.0f;

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Trigger(engine::Animator* animator, const char* name) {
    if (animator) animator->SetTrigger(name);
}

// The table writes a line break as two characters, a backslash and an n, and each pair becomes one
// real break. The four characters a, backslash, n, b shrink to three, and the search goes on right
// behind the inserted break.
std::string WithLineBreaks(std::string text) {
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, 1, '\n');
    }
    return text;
}

SoundManager* Sound() {
    return SoundManager::instance;
}

}  // namespace

// ---- scene start ----

void TutorialGameManager::Awake() {
    // A second manager that cannot claim the slot leaves here and does not replace the arrival
    // hook of the first.
    if (!engine::ClaimInstance(instance, this)) return;
    // The scene flow's arrival (after the stage music): the dialogue box and line 0.
    SceneFlowHooks::tutorialStageArrival.Set(this, [this] {
        Show(tutorialCanvas.get(), true);
        gameState = TutorialGameState::Explain;
        TouchInputPanel();
    });
}

void TutorialGameManager::Start() {
    // The manager that lost the claim stops here as well, before it could change the player's hero
    // or the game mode.
    if (instance != this) return;
    scenesManager = ScenesManager::instance;
    if (PlayerInfo* player = PlayerInfo::instance) {
        // Read before SelectHero(0), so that these fields hold the choice from before the
        // tutorial.
        preHeroIdx = player->Record().currentHeroIdx;
        prePlayerAttackType = player->Record().playerAttackType;
        prePlayerWeaponType = player->Record().playerWeaponType;
        player->SelectHero(0);
    }
    if (GameModeManager* modes = GameModeManager::instance) modes->gameMode = GameMode::Tutorial;
    gameState = TutorialGameState::Explain;
    chapterIdx = 0;
    ReadScript();
    FillOfferPanels();
    StartCoroutine(FirstFrame());
}

void TutorialGameManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    // The hook captured this object's pointer, so it must not outlive the object.
    SceneFlowHooks::tutorialStageArrival.Clear(this);
}

// Voices count as on when there is no server data or the switch list is too short to hold this
// switch.
bool TutorialGameManager::VoiceOff() const {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    return server && server->serverFlags_2.size() > kVoiceOffSwitch && server->serverFlags_2[kVoiceOffSwitch];
}

void TutorialGameManager::ReadScript() {
    tutorialStrings.clear();
    audioClips.clear();
    std::optional<CSVRows> rows = CSVReader::ReadCSVContainEnter(kScriptTable);
    const std::string column = std::string("Tutorial_") +
                               (DataManager::instance ? DataManager::instance->csv_Lang : std::string("EN"));
    if (rows) {
        for (size_t n = 0; n < rows->size(); ++n) {
            const CSVValue* cell = (*rows)[n].Find(column);
            tutorialStrings.push_back(cell ? cell->ToString() : std::string());
            if (!VoiceOff()) {
                // A clip is added for each line, whatever the load returns, so clip n belongs to
                // line n. With the voices off the list stays empty, and LineFade checks its size.
                audioClips.push_back(
                    engine::Resources::Load<engine::AudioClip>("Voice/Tutorial_Ingame/" + std::to_string(n)));
            }
        }
    }
    if (static_cast<int32_t>(tutorialStrings.size()) < kScriptLines) {
        engine::Platform::Services().log().Write("tutorial stage: the script \"" + std::string(kScriptTable) +
                                                 "\" holds " + std::to_string(tutorialStrings.size()) +
                                                 " lines of the " + std::to_string(kScriptLines) +
                                                 " it needs");
        // The missing lines read as empty, so the steps still run to the result.
        tutorialStrings.resize(kScriptLines);
    }
}

void TutorialGameManager::FillOfferPanels() {
    const DataManager* data = DataManager::instance;
    // The entry is a position in the table, not a key. The size is checked first, because stepping
    // past the end of the container is undefined.
    auto npcName = [&](size_t entry) -> std::string {
        if (!data || data->npcInfo.size() <= entry) return {};
        const NpcInfo& npc = std::next(data->npcInfo.begin(), static_cast<std::ptrdiff_t>(entry))->second;
        return npc.npcFirstName + " " + npc.npcLastName;
    };
    auto npcSpeech = [&](size_t entry) -> std::string {
        if (!data || data->npcInfo.size() <= entry) return {};
        const NpcInfo& npc = std::next(data->npcInfo.begin(), static_cast<std::ptrdiff_t>(entry))->second;
        return npc.npcSpeech.empty() ? std::string() : npc.npcSpeech[0];
    };
    if (angelMessegeTexts[0]) angelMessegeTexts[0]->text = npcName(1);
    if (angelMessegeTexts[1]) angelMessegeTexts[1]->text = npcSpeech(1);
    if (devilMessegeTexts[0]) devilMessegeTexts[0]->text = npcName(0);
    if (devilMessegeTexts[1]) devilMessegeTexts[1]->text = npcSpeech(0);
    SetSpeaker(0);
    if (dashExpText && tutorialStrings.size() > 4) dashExpText->text = WithLineBreaks(tutorialStrings[4]);
}

// Portrait 0 is the hero, 1 the angel, and any other value takes the devil's name. Without design
// data the name is cleared, not left at the last speaker's.
void TutorialGameManager::SetSpeaker(int32_t portrait) {
    for (size_t n = 0; n < portraits.size(); ++n)
        Show(portraits[n].get(), static_cast<int32_t>(n) == portrait);
    if (!npcNameText) return;
    const DataManager* data = DataManager::instance;
    std::string name;
    if (data && portrait == 0) {
        if (auto hero = data->heroInfo.find(0); hero != data->heroInfo.end())
            name = hero->second.heroFirstName + " " + hero->second.heroLastName;
    } else if (data) {
        // The angel is the NPC table's second entry, the devil its first.
        const size_t entry = portrait == 1 ? 1 : 0;
        if (data->npcInfo.size() > entry) {
            const NpcInfo& npc = std::next(data->npcInfo.begin(), static_cast<std::ptrdiff_t>(entry))->second;
            name = npc.npcFirstName + " " + npc.npcLastName;
        }
    }
    npcNameText->text = name;
}

engine::Routine TutorialGameManager::FirstFrame() {
    SetGates(1, "Clear");
    co_await engine::WaitForSeconds(0.1f);
    if (playerController) playerController->PrepareStatus();
    Trigger(arrowAnimator.get(), "Arrow");
    engine::Platform::CrashReports().SetCustomKey("Tutorial", std::string("start"));
    // A player above level 1 counts as replaying the tutorial. The last step reads this and then
    // leaves out ExitChapter_Server.
    isReplay = PlayerInfo::instance && PlayerInfo::instance->Record().userLevel > 1;
    if (ScenesManager::instance) ScenesManager::instance->StartEndLoading();
}

// ---- the script ----

int32_t TutorialGameManager::HandOverLine(int32_t step) {
    static constexpr std::array<int32_t, kLastStep + 1> kLines = {2,  3,  5,  7,  8,  11, 13, 14,
                                                                  18, 19, 22, 25, 28, 33, 34};
    if (step < 0 || step > kLastStep) return -1;
    return kLines[static_cast<size_t>(step)];
}

void TutorialGameManager::ShowDialogue(bool shown) {
    Show(tutorialCanvas.get(), shown);
}

void TutorialGameManager::TouchInputPanel() {
    if (!VoiceOff() && voiceAudioSource) voiceAudioSource->Stop();
    Show(nextImage.get(), false);
    // Step 13 has a second hand-over at line 30 (the devil appears), after which the line shows as usual.
    const bool devilAppears = tutorialIdx == 13 && tutorialStringsIdx == 30;
    if (tutorialStringsIdx == HandOverLine(tutorialIdx) || devilAppears) {
        engine::Platform::CrashReports().SetCustomKey(
            "Tutorial", std::to_string(tutorialIdx) + " - " + std::to_string(tutorialStringsIdx));
        HandOver();
        if (!devilAppears) return;
    }
    // Past the end of the script a touch changes nothing.
    if (tutorialStringsIdx < 0 || tutorialStringsIdx >= static_cast<int32_t>(tutorialStrings.size())) return;
    if (storyText) storyText->text = WithLineBreaks(tutorialStrings[static_cast<size_t>(tutorialStringsIdx)]);
    ++tutorialStringsIdx;
    // An earlier fade would go on writing the alpha of the same text, so it is stopped before the
    // new one starts.
    StopCoroutine(lineFade_);
    lineFade_ = StartCoroutine(LineFade());
}

engine::Routine TutorialGameManager::LineFade() {
    const size_t shown = static_cast<size_t>(tutorialStringsIdx - 1);
    if (!VoiceOff() && voiceAudioSource && shown < audioClips.size() && audioClips[shown]) {
        voiceAudioSource->SetClip(audioClips[shown]);
        voiceAudioSource->Play();
    }
    // The button is locked while the text fades, which takes about half a second at two units per
    // second. A quick second touch therefore cannot skip a line.
    if (inputButton) inputButton->interactable = false;
    float alpha = 0.0f;
    auto apply = [&] {
        if (!storyText) return;
        engine::Color color = storyText->color;
        color.a = alpha < 1.0f ? alpha : 1.0f;
        storyText->color = color;
    };
    apply();
    while (alpha < 1.0f) {
        co_await engine::NextFrame{};
        alpha += engine::Time::deltaTime() * 2.0f;
        apply();
    }
    if (inputButton) inputButton->interactable = true;
    Show(nextImage.get(), true);
}

void TutorialGameManager::HandOver() {
    TutorialPlayerController* hero = playerController.get();
    // Steps that change the room set tutorialIdx to the new step before StartRoomChange, because
    // RoomChange reads it to choose the start position, the dialogue and the set-up. The other
    // cases leave the step as it is.
    switch (tutorialIdx) {
        case 0:
            ShowDialogue(false);
            Show(tempSkillPanel.get(), true);
            Trigger(skillPanelAnimator.get(), "On");
            break;
        case 1:
            ShowDialogue(false);
            gameState = TutorialGameState::Act;
            break;
        case 2:
            Show(dashExplain.get(), true);
            ShowDialogue(false);
            gameState = TutorialGameState::Act;
            // Offers a way past the dash exercise if the player does not manage it within the
            // delay.
            SkipDashDelay();
            break;
        case 3:
            Show(dashExplain.get(), false);
            ShowDialogue(false);
            gameState = TutorialGameState::Act;
            tutorialIdx = 4;
            ++currentStage;
            StartRoomChange();
            break;
        case 4:
            ShowDialogue(false);
            gameState = TutorialGameState::Act;
            // Attacks stay locked from here until step 8 hands over.
            if (hero) hero->canAttack = false;
            break;
        case 5:
            // The dialogue box is not hidden in this step; the fade covers it, and RoomChange
            // shows the next line in it.
            tutorialIdx = 6;
            ++currentStage;
            StartRoomChange();
            break;
        case 6:
            ShowDialogue(false);
            gameState = TutorialGameState::Act;
            break;
        case 7:
            tutorialIdx = 8;
            ++currentStage;
            StartRoomChange();
            break;
        case 8:
            ShowDialogue(false);
            gameState = TutorialGameState::Act;
            if (hero) hero->canAttack = true;
            break;
        case 9:
            tutorialIdx = 10;
            ++currentStage;
            StartRoomChange();
            break;
        case 10:
            Show(ultimateExplain.get(), true);
            ShowDialogue(false);
            gameState = TutorialGameState::Act;
            if (hero) {
                // The hero has to stand still for this exercise; step 11 gives movement back, and
                // so does entering a room.
                hero->canMove = false;
                hero->damage = 99999;
            }
            SkipUltimateDelay();
            Show(ultitmateImage.get(), true);
            Show(ultiamteFire.get(), true);
            Show(ultimateGrayImage.get(), false);
            Show(ultimateCoolDownImage.get(), true);
            break;
        case 11:
            // Opens the way out by disabling the wall. RoomChange enables it again when a room of
            // that size is left.
            if (stageUpWalls.size() > 1 && stageUpWalls[1]) stageUpWalls[1]->SetEnabled(false);
            ShowDialogue(false);
            gameState = TutorialGameState::Act;
            if (hero) hero->canMove = true;
            SetSpeaker(1);
            Show(arrowParent.get(), true);
            Trigger(arrowAnimator.get(), "Arrow");
            break;
        case 12:
            ShowDialogue(false);
            Show(angelPanel.get(), true);
            Trigger(angelAnimator.get(), "Angel");
            gameState = TutorialGameState::Explain;
            break;
        case 13:
            if (tutorialStringsIdx == 30) {
                Show(devil.get(), true);
                SetSpeaker(2);
            } else {
                ShowDialogue(false);
                Show(devilPanel.get(), true);
                Trigger(devilAnimator.get(), "Devil");
                Show(devil.get(), false);
                SetSpeaker(0);
            }
            break;
        case kLastStep:
            ShowDialogue(false);
            // The progress is stored before the result panel opens, and for a replay too; only the
            // server call depends on isReplay.
            engine::PlayerPrefs::SetInt(TutorialManager::kProgressKey, 3);
            engine::PlayerPrefs::Save();
            OnGameResultPanel();
            if (!isReplay) ExitChapter_Server();
            break;
        default:
            break;
    }
}

void TutorialGameManager::TouchSkillButton() {
    // A touch outside step 0 is ignored. A second touch also ends here, since the first one has
    // set the step to 1.
    if (tutorialIdx != 0) return;
    Show(tempSkillPanel.get(), false);
    tutorialIdx = 1;
    ShowDialogue(true);
    gameState = TutorialGameState::Explain;
    if (SoundManager* sound = Sound()) sound->PlaySkillSelect();
    TouchInputPanel();
}

void TutorialGameManager::TouchAngelButton() {
    if (tutorialIdx != 12) return;
    Show(angelPanel.get(), false);
    gameState = TutorialGameState::Explain;
    tutorialIdx = 13;
    ++currentStage;
    // The dialogue box is not opened here; RoomChange does that for step 13 once the screen is
    // black.
    StartRoomChange();
    SetSpeaker(0);
    if (SoundManager* sound = Sound()) sound->PlaySkillSelect();
}

void TutorialGameManager::TouchDevilButton() {
    if (tutorialIdx != 13) return;
    Show(devilPanel.get(), false);
    gameState = TutorialGameState::Explain;
    tutorialIdx = kLastStep;
    ShowDialogue(true);
    TouchInputPanel();
    SetSpeaker(0);
    if (SoundManager* sound = Sound()) sound->PlayClick();
}

void TutorialGameManager::MuteTutorialStoryVoice() {
    // With the voices turned off by the server there is nothing to mute, so the button's picture
    // does not change either.
    if (VoiceOff()) return;
    isMuteTutorial = !isMuteTutorial;
    if (muteImage) muteImage->sprite = muteSprites[isMuteTutorial ? 1 : 0];
    if (voiceAudioSource) voiceAudioSource->mute = isMuteTutorial;
}

void TutorialGameManager::SetGateMaterials(int32_t size) {
    // A negative chapter is treated as chapter 0. A chapter without materials leaves the gates as
    // they are.
    const size_t chapter = static_cast<size_t>(chapterIdx < 0 ? 0 : chapterIdx);
    if (chapter >= ChapterGateMaterialsArr.size() || ChapterGateMaterialsArr[chapter].materials.empty())
        return;
    // A room size owns two gates next to each other in the list: size 1 means gates 2 and 3.
    // Entries that are out of range or unset are skipped.
    for (int32_t n = 2 * size; n <= 2 * size + 1; ++n) {
        if (n >= 0 && n < static_cast<int32_t>(gateMeshes.size()) && gateMeshes[static_cast<size_t>(n)])
            gateMeshes[static_cast<size_t>(n)]->SetSharedMaterial(
                ChapterGateMaterialsArr[chapter].materials[0]);
    }
}

void TutorialGameManager::SetGates(int32_t size, const char* trigger) {
    for (int32_t n = 2 * size; n <= 2 * size + 1; ++n) {
        if (n >= 0 && n < static_cast<int32_t>(gateAnimators.size()))
            Trigger(gateAnimators[static_cast<size_t>(n)].get(), trigger);
    }
}

void TutorialGameManager::IsClearStage() {
    // Without a current room the gates of size 1 are opened, the same pair that FirstFrame opens.
    SetGates(currentStageInfo ? currentStageInfo->size : 1, "Clear");
}

void TutorialGameManager::StopArrowAni() {
    Show(arrowParent.get(), false);
}

// ---- skip buttons ----

engine::Routine TutorialGameManager::SkipDelay(bool dash) {
    co_await engine::WaitForSeconds(kSkipButtonDelay);
    Show(dash ? skipDashTutorialButton.get() : skipUltimateTutorialButton.get(), true);
}

void TutorialGameManager::SkipDashDelay() {
    // Restarts the delay from zero, so an older wait cannot bring the button up early.
    StopCoroutine(dashSkipContainer_);
    dashSkipContainer_ = StartCoroutine(SkipDelay(true));
}

void TutorialGameManager::SkipUltimateDelay() {
    StopCoroutine(ultimateSkipContainer_);
    ultimateSkipContainer_ = StartCoroutine(SkipDelay(false));
}

void TutorialGameManager::StopSkipDashDelay() {
    // Stopping the wait is not enough: it may be over already, so the button is hidden as well.
    StopCoroutine(dashSkipContainer_);
    OffSkipDashTutoButton();
}

void TutorialGameManager::StopSkipUltimateDelay() {
    StopCoroutine(ultimateSkipContainer_);
    OffSkipUltimateTutoButton();
}

void TutorialGameManager::OffSkipDashTutoButton() {
    Show(skipDashTutorialButton.get(), false);
}

void TutorialGameManager::OffSkipUltimateTutoButton() {
    Show(skipUltimateTutorialButton.get(), false);
}

void TutorialGameManager::SetUseUltimateUI() {
    Show(ultiamteFire.get(), false);
    Show(ultimateCoolDownImage.get(), false);
    Show(ultimateGrayImage.get(), true);
    if (manaBar) {
        engine::Vector2 size = manaBar->sizeDelta();
        // Takes a fifth off the current width on each call: 500 becomes 400, and a second call
        // would make it 320.
        size.x *= 0.8f;
        manaBar->SetSizeDelta(size);
    }
}

// ---- stick hints ----

void TutorialGameManager::PlayerJoysticDragAni() {
    if (gameState == TutorialGameState::Act) {
        // The trigger is sent only when the hint comes up, so calling this every frame does not
        // restart the clip. A hint that is already visible is not replaced by another kind;
        // ResetJoysticAni has to hide it first. Between rooms, in MoveNextStage, the hint is left
        // alone.
        if (joystickHint && !joystickHint->activeSelf()) {
            joystickHint->SetActive(true);
            Trigger(joystickAnimator.get(), "Drag");
        }
    } else if (gameState == TutorialGameState::Explain) {
        ResetJoysticAni();
    }
}

void TutorialGameManager::PlayerJoysticDashAni() {
    if (gameState == TutorialGameState::Act) {
        if (joystickHint && !joystickHint->activeSelf()) {
            joystickHint->SetActive(true);
            Trigger(joystickAnimator.get(), "Dash");
        }
    } else if (gameState == TutorialGameState::Explain) {
        ResetJoysticAni();
    }
}

void TutorialGameManager::PlayerJoysticUltimateAni() {
    if (gameState == TutorialGameState::Act) {
        if (joystickHint && !joystickHint->activeSelf()) {
            joystickHint->SetActive(true);
            Trigger(joystickAnimator.get(), "Ultimate");
        }
    } else if (gameState == TutorialGameState::Explain) {
        ResetJoysticAni();
    }
}

void TutorialGameManager::ResetJoysticAni() {
    if (joystickHint && joystickHint->activeSelf()) {
        // The trigger is sent while the hint is still active, before it is hidden.
        Trigger(joystickAnimator.get(), "Reset");
        joystickHint->SetActive(false);
    }
}

// ---- room change ----

void TutorialGameManager::StartRoomChange() {
    // A change still under way is stopped, since two at once would both take a room from the list
    // and write the same fade.
    StopCoroutine(roomChange_);
    roomChange_ = StartCoroutine(RoomChange());
}

engine::Routine TutorialGameManager::RoomChange() {
    gameState = TutorialGameState::MoveNextStage;
    if (TutorialPlayerController* hero = playerController.get()) hero->PrepareForRoomChange();
    // Ends a drag that is still held, so it does not carry over into the next room.
    if (tutorialJoystick) tutorialJoystick->EndDrag();
    Show(fadePanel.get(), true);
    float alpha = 0.0f;
    auto apply = [&] {
        if (!fadePanelImage) return;
        engine::Color color = fadePanelImage->color;
        color.a = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha);
        fadePanelImage->color = color;
    };
    apply();
    // Runs until alpha has passed 1, about half a second, while apply clamps what is drawn. The
    // exact value is set afterwards, so the fade back starts from 1 and not from an overshoot.
    while (alpha <= 1.0f) {
        co_await engine::NextFrame{};
        alpha += engine::Time::deltaTime() * 2.0f;
        apply();
    }
    alpha = 1.0f;
    apply();

    // Close the room that is left.
    if (currentStage == 1) {
        SetGates(1, "Reset");
        if (stageUpWalls.size() > 1 && stageUpWalls[1]) stageUpWalls[1]->SetEnabled(true);
    } else if (StageInfo* left = currentStageInfo.get()) {
        SetGates(left->size, "Reset");
        left->gameObject()->SetActive(false);
        left->transform()->SetPosition(mapSpawnPos);
        if (left->size >= 0 && left->size < static_cast<int32_t>(stageUpWalls.size()) &&
            stageUpWalls[static_cast<size_t>(left->size)]) {
            stageUpWalls[static_cast<size_t>(left->size)]->SetEnabled(true);
        }
    }

    // Enter the next room.
    if (stageInfosIdx >= 0 && stageInfosIdx < static_cast<int32_t>(stageInfos.size())) {
        currentStageInfo = stageInfos[static_cast<size_t>(stageInfosIdx)];
    } else {
        engine::Platform::Services().log().Write("tutorial stage: no room left to enter (room " +
                                                 std::to_string(stageInfosIdx) + ")");
        // When the list is used up the change still runs to its end with no room, so the screen
        // does not stay black.
        currentStageInfo = nullptr;
    }
    ++stageInfosIdx;
    if (StageInfo* room = currentStageInfo.get()) {
        // The size picks the start position, map position, gates and camera area alike. A negative
        // size is taken as 0, and each list is checked before it is read.
        const size_t size = static_cast<size_t>(room->size < 0 ? 0 : room->size);
        engine::Vector3 start = size < startPos.size() ? startPos[size] : engine::Vector3::zero;
        // The ultimate exercise has a start position of its own, whatever the room's size.
        if (tutorialIdx == 10) start = ultimateStartPos;
        SetGateMaterials(static_cast<int32_t>(size));
        if (size < mapPos.size()) room->transform()->SetPosition(mapPos[size]);
        room->gameObject()->SetActive(true);
        if (TutorialPlayerController* hero = playerController.get()) {
            hero->transform()->SetPosition(start);
            hero->target = nullptr;
            // Takes the first listed enemy that has a status as the hero's target and then stops,
            // so later entries are not marked.
            for (const engine::Ref<BattleEnemy>& listed : room->enemyList) {
                EnemyStatus* enemy = EnemyStatus::Of(listed.get());
                if (!enemy) continue;
                hero->target = enemy;
                enemy->SetTargetMark();
                if (enemy->enemyController && enemy->enemyController->animator)
                    enemy->enemyController->animator->SetTrigger("Tutorial");
                break;
            }
        }
        if (mainCam && size < camAreas.size() && camAreas[size]) mainCam->SetCamArea(camAreas[size].get());
    }
    // Also undoes the lock that step 10 put on the hero, in case it is still set.
    if (TutorialPlayerController* hero = playerController.get()) hero->canMove = true;

    // The listed steps open with dialogue, and their first line starts to fade in while the screen
    // is still black. Step 12 is not among them: no line is shown, and it ends in Act below.
    switch (tutorialIdx) {
        case 2:
        case 4:
        case 6:
        case 8:
        case 10:
        case 13:
            ShowDialogue(true);
            TouchInputPanel();
            break;
        default:
            break;
    }
    TutorialPlayerController* hero = playerController.get();
    switch (tutorialIdx) {
        case 2:
            StopArrowAni();
            break;
        case 4:
        case 6:
            // Steps 4 and 6 share the position marker, but only step 6 changes the weapon first.
            if (tutorialIdx == 6 && hero) hero->SwapPlayerWeapon(0);
            Show(positionCollider ? positionCollider->gameObject() : nullptr, true);
            Trigger(positionAnimator.get(), "Position");
            if (positionCollider) {
                positionCollider->gameObject()->SetActive(true);
                // The collider is enabled separately, because switching on its object does not
                // turn a disabled component back on.
                positionCollider->SetEnabled(true);
            }
            break;
        case 8:
            if (hero) hero->SwapPlayerWeapon(1);
            Show(positionCollider ? positionCollider->gameObject() : nullptr, false);
            break;
        default:
            break;
    }

    co_await engine::WaitForSeconds(fadeDelay);
    // Mirrors the fade above: the loop ends once alpha is below 0, and the exact 0 is written
    // before the panel is hidden.
    while (alpha >= 0.0f) {
        co_await engine::NextFrame{};
        alpha -= engine::Time::deltaTime() * 2.0f;
        apply();
    }
    alpha = 0.0f;
    apply();
    Show(fadePanel.get(), false);
    // The state leaves MoveNextStage only here, after the fade, so the change counts as running
    // until the room is fully visible.
    gameState = tutorialIdx == 12 ? TutorialGameState::Act : TutorialGameState::Explain;
}
