#include "game/stage/objects/encount_stage_room.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/game_state.h"
#include "game/battle_core/stage_info.h"
#include "game/stage/objects/encount_stage.h"
#include "game/stage/ui_manager.h"

void EncountStageRoom::Update() {
    if (ended) return;
    BattleStage* game = BattleStage::Current();
    if (!started) {
        // The room starts once the run has placed it as the current room and play goes on in it.
        if (game && stageInfo && game->currentStageInfo.get() == stageInfo.get() &&
            game->gameState == GameState::Start)
            StartRoom();
        return;
    }
    elapsed_ += engine::Time::deltaTime();
    const UIManager* ui = UIManager::instance;
    const EncountStageTimer* timer = ui ? ui->encountStageTimer.get() : nullptr;
    // The countdown on the HUD ends the room; without one (no interface) the room keeps its own time.
    const bool runOut = timer ? !timer->inStartTimer && timer->currentTime <= 0.0f : elapsed_ >= kRoomSeconds;
    if (runOut) EndRoom();
}

void EncountStageRoom::StartRoom() {
    started = true;
    elapsed_ = 0.0f;
    // The room itself counts as one of what must end before it is cleared.
    if (stageInfo) ++stageInfo->livingEnemyCount;
    if (goldSpawner) goldSpawner->SetEnabled(true);
    if (UIManager* ui = UIManager::instance) {
        ui->OnEncountTimerUI();
        if (EncountStageTimer* timer = ui->encountStageTimer.get()) timer->currentTime = kRoomSeconds;
    }
}

void EncountStageRoom::EndRoom() {
    if (!started || ended) return;
    ended = true;
    if (goldSpawner) goldSpawner->End();
    if (UIManager* ui = UIManager::instance) {
        if (EncountStageTimer* timer = ui->encountStageTimer.get()) timer->EndTime();
        ui->OffEncountTimerUI();
    }
    if (stageInfo && stageInfo->livingEnemyCount > 0) --stageInfo->livingEnemyCount;
    if (BattleStage* game = BattleStage::Current(); game && game->currentStageInfo.get() == stageInfo.get())
        game->IsClearStage();
}

void EncountStageRoom::OnDisable() {
    // A room put away while its countdown runs (the run ended in it) takes its countdown off the HUD.
    if (started && !ended) {
        if (UIManager* ui = UIManager::instance) ui->OffEncountTimerUI();
    }
}
