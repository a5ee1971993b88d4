// The small services a run offers the stage interface: the pause on focus loss, the ticket-paid reroll
// of the level-up choice, one-line controls and the developer room skips.
#include <algorithm>
#include <string>

#include "engine/ui/button.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_runs.h"
#include "game/battle_core/hp_bar.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_manager.h"
#include "game/stage/game_manager.h"
#include "game/stage/ui/hero_condition_msg_manager.h"
#include "game/stage/ui/stage_pause_panel.h"
#include "game/stage/ui/text_manager.h"
#include "game/stage/ui_manager.h"

namespace {

// Without a UI manager this does nothing. The reroll shuts the pause with false while it runs, so
// each way out of it has to come back here with true, or the player could no longer open the
// pause.
void AllowPause(bool allowed) {
    if (UIManager::instance) UIManager::instance->canOpenPause = allowed;
}

// A reroll that did not happen: the choice's offers, locked when the reroll was asked for, can be taken
// again, and the reroll button shows again when the offer may still be rerolled.
void UnlockChoice() {
    if (SkillManager::instance) SkillManager::instance->EndAni();
    if (UIManager::instance) UIManager::instance->OnSkillResetButton();
}

}  // namespace

// Acts only when focus is lost while isOption_focus is on. A missing UI manager or pause panel
// counts as no pause shown, so TouchPauseButton is still called then.
void GameManager::OnApplicationFocus(bool focus) {
    if (focus || !isOption_focus) return;
    const UIManager* ui = UIManager::instance;
    const bool pauseShown = ui && ui->stagePausePanel && ui->stagePausePanel->gameObject()->activeSelf();
    if (!pauseShown) TouchPauseButton();
}

// ---- the level-up reroll ----

void GameManager::CanResetSkill() {
    // The pending flag makes a second tap do nothing while a reroll is under way. Without it two
    // taps could start two probes and spend two tickets.
    if (resetSkillPending_) return;
    AllowPause(false);
    // The choice is locked before the checks below, so the refusal branch has to undo both this
    // and the shut pause.
    if (SkillManager::instance) SkillManager::instance->EndSelect();
    const PlayerInfo* player = PlayerInfo::instance;
    if (!canResetSkill || !player || player->Record().skill_reset_ticket <= 0) {
        AllowPause(true);
        UnlockChoice();
        return;
    }
    // Set before the probe because the answer can arrive inside that call. It stays set through a
    // failed probe and its retries, until the backend answers the ticket use or the player closes
    // the retry panel.
    resetSkillPending_ = true;
    ProbeResetSkill();
}

// Tests the connection before a ticket is spent. "OK" goes on to UseSkillReset_Server; any other
// code shows the retry panel with its button enabled, while the pause stays shut and the reroll
// stays pending.
void GameManager::ProbeResetSkill() {
    engine::Ref<GameManager> self(this);
    const auto answer = [self](const std::string& code) {
        if (!self) return;
        if (code == "OK") {
            self->UseSkillReset_Server();
            return;
        }
        if (self->recheckConnectButton_ResetSkill) self->recheckConnectButton_ResetSkill->interactable = true;
        if (self->recheckConnectPanel_ResetSkill) self->recheckConnectPanel_ResetSkill->SetActive(true);
    };
    // With no account server the same handler gets "ERROR" at once, so the player lands on the
    // retry panel instead of waiting for an answer that cannot come.
    if (ServerFunctionAccount* server = ServerFunctionAccount::instance)
        server->Server_Connect(answer);
    else
        answer("ERROR");
}

void GameManager::TouchRecheckResetSkill() {
    AllowPause(false);
    // Button and panel are put away before the probe, since a failed probe may answer immediately
    // and show them again. Hiding them afterwards would remove the panel just opened.
    if (recheckConnectButton_ResetSkill) recheckConnectButton_ResetSkill->interactable = false;
    if (recheckConnectPanel_ResetSkill) recheckConnectPanel_ResetSkill->SetActive(false);
    ProbeResetSkill();
}

void GameManager::TouchCloseResetSkill() {
    // Giving up ends the pending reroll, so CanResetSkill accepts a new tap. No ticket has been
    // spent on this path.
    resetSkillPending_ = false;
    AllowPause(true);
    if (recheckConnectButton_ResetSkill) recheckConnectButton_ResetSkill->interactable = false;
    if (SkillManager::instance) SkillManager::instance->EndAni();
    if (recheckConnectPanel_ResetSkill) recheckConnectPanel_ResetSkill->SetActive(false);
}

void GameManager::UseSkillReset_Server() {
    ServerFunctionGameRuns* server = ServerFunctionGameRuns::Running();
    if (!server) {
        resetSkillPending_ = false;
        AllowPause(true);
        UnlockChoice();
        return;
    }
    engine::Ref<GameManager> self(this);
    server->Use_Skill_Reset([self](const std::string& code) {
        // The pause flag lives on the UI manager, so it is released before the check on self.
        // Returning first would leave the pause shut when this manager is gone.
        AllowPause(true);
        if (!self) return;
        self->resetSkillPending_ = false;
        if (code != "OK") {
            // Refused: the offers stay as they were and can be taken (or rerolled) again.
            UnlockChoice();
            return;
        }
        // The backend took the ticket: the count follows it even if the choice closed meanwhile.
        if (PlayerInfo* player = PlayerInfo::instance)
            player->SetCount(PlayerInfo::Count::SkillResetTickets,
                             std::max(player->Record().skill_reset_ticket - 1, 0));
        // The count is already lowered here, 3 to 2 for example, and never below 0. Only the new
        // offers are dropped when the choice no longer allows a reroll.
        if (!self->canResetSkill) return;
        if (SkillManager::instance) SkillManager::instance->EndSelect();
        if (UIManager::instance) UIManager::instance->ResetSkill();
        self->canResetSkill = false;
    });
}

// ---- one-line controls ----

void GameManager::SetSkill() {
    if (UIManager::instance) UIManager::instance->OnSkillSelectPanel(false);
}

void GameManager::UltimateExplain() {
    const PlayerStatus* hero = PlayerStatus::instance;
    if (TextManager::instance && hero)
        TextManager::instance->SetNormalText(hero->transform()->position(), 0, 5);
    if (heroConditionMsgManager) heroConditionMsgManager->PlayMessage(0);
}

void GameManager::TouchDashButton() {
    if (playerController) playerController->StartDash();
}

// ---- developer room skips ----

void GameManager::SkipRoomEnemies() {
    // Runs before the early returns, so experience balls are reset even in rooms 0, 10 and 20,
    // where the enemies are left alone.
    ResetExpBall();
    if (currentStage == 0 || currentStage % 10 == 0) return;
    StageInfo* room = currentStageInfo.get();
    if (!room || room->livingEnemyCount <= 0) return;
    // Only the health bars are released; the enemies and livingEnemyCount stay as they are.
    // Clearing the pointer keeps a second skip from resetting the same bar again.
    for (const auto& enemy : room->enemyList) {
        if (!enemy || !enemy->myHpBar) continue;
        enemy->myHpBar->ResetHpBar();
        enemy->myHpBar = nullptr;
    }
}

void GameManager::PushNextStage() {
    SkipRoomEnemies();
    MoveToNextStage();
}

void GameManager::PushBossStage() {
    SkipRoomEnemies();
    // Jumps to the ninth room of the current block of ten: 13 becomes 10 + 9 = 19, and 19 stays
    // 19. The enemies are skipped before this, because SkipRoomEnemies tests the old room number
    // and would no longer recognise room 10 once it had become 19.
    currentStage = currentStage - currentStage % 10 + 9;
    MoveToNextStage();
}
