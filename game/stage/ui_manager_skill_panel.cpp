// The level-up skill choice of the stage interface: its opening (or its wait for a free screen), the one
// reroll per offer, the closing with its follow-ups, and the flash that names every skill taken.
#include <array>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/account/record/player_info.h"
#include "game/account/record/user_hero_info.h"
#include "game/battle_core/tower_stage_mode.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_buff_effect.h"
#include "game/hero/skill_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/ui/hero_condition_msg_manager.h"
#include "game/stage/ui/side_story_mode.h"
#include "game/stage/ui_manager.h"

namespace {

GameManager* Game() {
    return GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
}

template <typename Mode>
Mode* RunningMode() {
    return dynamic_cast<Mode*>(Game());
}

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void RecordSkillPanel(bool open, const std::array<int32_t, 3>& offers) {
    if (InGameSaveManager::instance)
        InGameSaveManager::instance->SaveSelectPanelOnOff(0, open, offers[0], offers[1], offers[2]);
}

// The current hero is hero 0 and the player's hero 0 wears skin 2: its first pick of a run comes twice.
bool HasExtraFirstPick() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player || player->Record().currentHeroIdx != 0) return false;
    const userHeroInfo* hero = player->Hero(0);
    return hero && hero->hasHero && hero->heroSkin == 2;
}

}  // namespace

bool UIManager::IsChoiceLessRoom(int32_t mode, int32_t room, bool dungeonBossNode) {
    switch (static_cast<GameMode>(mode)) {
        case GameMode::Normal:
            return room == 20;
        case GameMode::Event_Melee:
        case GameMode::Event_Range:
            return room == 30;
        case GameMode::Event_Boss:
            return room == 10;
        case GameMode::Dungeon:
            return dungeonBossNode;
        default:
            return false;
    }
}

void UIManager::OnSkillSelectPanel(bool _hasSaveData) {
    GameManager* game = Game();
    // 1. No choice in a mode's last room.
    const DungeonStageMode* dungeon = RunningMode<DungeonStageMode>();
    if (IsChoiceLessRoom(static_cast<int32_t>(GameModeManager::CurrentMode()), game ? game->currentStage : 0,
                         dungeon && dungeon->IsOnBossNode()))
        return;
    // 2. Another panel (or this one) is up: wait for the screen, then roll afresh.
    if (OnUIPanel) {
        StartCoroutine(WaitForSkillPanel());
        return;
    }
    SkillManager* skills = SkillManager::instance;
    // 3. A roll that finds nothing left to take opens no choice: a panel without an offer could not be
    // closed.
    if (!_hasSaveData && skills && skills->SetRandomSkills() == 0) return;
    // 4, 5.
    if (game) game->canResetSkill = true;
    RecordSkillPanel(true, skills ? skills->selectedRandomSkillIdx : std::array<int32_t, 3>{-1, -1, -1});
    // 6. The run's first pick has no level-up heading.
    const PlayerStatus* hero = PlayerStatus::instance;
    Show(skillLevelUpImgae, !(hero && hero->level == 1));
    // 7.
    Show(SkillSelectPanel, true);
    if (skillSelectAnimator) skillSelectAnimator->SetTrigger("On");
    // 8.
    if (game && game->joystick) game->joystick->EndDrag();
    SetPlayerCannotMove();
}

engine::Routine UIManager::WaitForSkillPanel() {
    while (OnUIPanel) co_await engine::NextFrame();
    OnSkillSelectPanel(false);
}

void UIManager::LoadSelectedSkillIdx(int32_t skill0, int32_t skill1, int32_t skill2) {
    if (SkillManager::instance) SkillManager::instance->LoadSelectedSkillIdx(skill0, skill1, skill2);
}

void UIManager::OnSkillResetButton() {
    if (!skillResetButton) return;
    const PlayerInfo* player = PlayerInfo::instance;
    const GameManager* game = Game();
    const bool shown = player && player->Record().skill_reset_ticket >= 1 && game && game->canResetSkill;
    skillResetButton->gameObject()->SetActive(shown);
}

void UIManager::OffSkillResetButton() {
    if (skillResetButton) skillResetButton->gameObject()->SetActive(false);
}

void UIManager::ResetSkill() {
    // 1. Chapter and event runs only, once per offer.
    const int32_t mode = static_cast<int32_t>(GameModeManager::CurrentMode());
    GameManager* game = Game();
    if (mode < 0 || mode > 3 || !game || !game->canResetSkill) return;
    // 2.
    game->canResetSkill = false;
    OffSkillResetButton();
    if (SkillManager* skills = SkillManager::instance) {
        skills->OffSkillDetail();
        skills->EndSelect();
        // 3. The ticket is spent: a roll that finds nothing new keeps the offers shown.
        const std::array<int32_t, 3> before = skills->selectedRandomSkillIdx;
        if (skills->SetRandomSkills() == 0) skills->LoadSelectedSkillIdx(before[0], before[1], before[2]);
        RecordSkillPanel(true, skills->selectedRandomSkillIdx);
    }
    // 4. The opening plays again; its end makes the offers selectable, the reroll button stays hidden.
    Show(SkillSelectPanel, true);
    if (skillSelectAnimator) skillSelectAnimator->SetTrigger("On");
}

void UIManager::OffSkillSelectPanel(int32_t _skillIdx) {
    // 1 to 3.
    RecordSkillPanel(false, {-1, -1, -1});
    OnSelectedSkillText(_skillIdx);
    Show(SkillSelectPanel, false);
    if (SkillManager::instance) SkillManager::instance->OffSkillDetail();
    OnUIPanel = false;
    // 4. A jump-attack hero's pending jump ends.
    const PlayerInfo* player = PlayerInfo::instance;
    if (player && player->Record().playerAttackType == 1 && playerCtrl) playerCtrl->EndJumpAttack();
    // 5. Hero 0 in skin 2 gets its first pick twice, once a run.
    const GameMode mode = GameModeManager::CurrentMode();
    const PlayerStatus* hero = PlayerStatus::instance;
    const bool firstPick = hero && hero->level == 1;
    if (firstPick && HasExtraFirstPick()) {
        if (mode == GameMode::Event_Top || mode == GameMode::Event_Top_Path) {
            TowerStageMode* tower = RunningMode<TowerStageMode>();
            if (tower && !tower->HeroSkinEffect2()) {
                tower->SetHeroSkinEffect2(true);
                OnSkillSelectPanel(false);
                return;
            }
        } else if (engine::PlayerPrefs::GetInt("heroSkinEffect2", 0) == 0) {
            OnSkillSelectPanel(false);
            engine::PlayerPrefs::SetInt("heroSkinEffect2", 1);
            return;
        }
    }
    // 6. The modes that start after the first pick.
    if (mode == GameMode::Survival && firstPick) {
        if (SurvivalStageMode* survival = RunningMode<SurvivalStageMode>()) survival->StartSpawn();
    } else if (mode == GameMode::Event_Top_Path) {
        TowerPathStageMode* path = RunningMode<TowerPathStageMode>();
        if (path && path->CurrentFloor() == 0) path->InitPath();
    }
}

std::string UIManager::SelectedSkillLine(const std::string& language, const std::string& getWord,
                                         const std::string& skillName) {
    if (language == "EN") return getWord + " " + skillName;
    return skillName + " " + getWord;
}

void UIManager::OnSelectedSkillText(int32_t _skillIdx) {
    // 1. Only a skill of the table.
    const SkillManager* skills = SkillManager::instance;
    if (!skills || _skillIdx < 0 || _skillIdx >= static_cast<int32_t>(skills->skillInfoes.size())) return;
    // 2, 3.
    LocalizationService* texts = LocalizationService::Instance();
    acquiredS = texts ? texts->GetTextByKey("Common_Button_Get") : std::string("Common_Button_Get");
    const std::string language = DataManager::instance ? DataManager::instance->csv_Lang : std::string("EN");
    const std::string line = SelectedSkillLine(language, acquiredS, skills->RandomSkillName(_skillIdx));
    if (selectedSkillText) selectedSkillText->text = line;
    // 4.
    if (selectedSkillTextAnimator) selectedSkillTextAnimator->SetTrigger("On");
    // 5. The hero's line for a newly taken skill.
    if (const GameManager* game = Game(); game && game->heroConditionMsgManager)
        game->heroConditionMsgManager->PlayMessage(3);
    // 6. The pick aura on the hero.
    if (PlayerStatus* hero = PlayerStatus::instance; hero && hero->skillBuffEffect)
        hero->skillBuffEffect->InitEffect(_skillIdx);
}
