/*
 * Adds up the frame time while the game is started and the hero lives, and shows the total as
 * clock text.
 */
#include "game/modes/tower/top_timer.h"

#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/hero/player_status.h"
#include "game/modes/tower/tower_rules.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"

void TopTimer::Update() {
    const GameManager* game =
        GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
    const PlayerStatus* hero = PlayerStatus::instance;
    // Any other state freezes the clock without resetting it.
    if (!game || game->gameState != GameState::Start || !hero || !hero->living) return;
    currentTime += engine::Time::deltaTime();
    if (timerText) timerText->text = tower_rules::ClockText(currentTime);
}
