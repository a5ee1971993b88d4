/*
 * Closes a dungeon story panel: it clears the flags that hold the game during a story, gives the
 * hero back control, and then lets the panel's index decide whether play starts, the boss room
 * comes back or the run ends.
 */
#include "engine/core/game_object.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_hp_bar.h"
#include "game/hero/player_status.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/run/stage_info.h"
#include "game/stage/ui_manager.h"
#include "game/story/dungeon/dungeon_story_panel.h"

void UIManager::OffStoryPanel_Dungeon(int32_t idx) {
    GameManager* game = GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
    // Both pointers may be null and are tested at each use, so the flags are reset even without a
    // running game.
    DungeonStoryPanel* dungeon = DungeonStoryPanel::instance;
    // The flags go first: the follow-ups (play begins, the boss fight resumes) read them.
    OnUIPanel = false;
    isStoryBossStop = false;
    dungeonStoryIdx.reset();
    if (game && game->playerController) {
        PlayerController* hero = game->playerController.get();
        hero->canMove = true;
        hero->canRotate = true;
        hero->useUltimate = false;
    }
    // Index 0 leads into play, 1 and 2 lead back to the boss room, and 4 ends the run. Another
    // index, 3 included, does no more than the resets above.
    switch (idx) {
        case 0:
            if (dungeon) dungeon->OffSubStoryPanel();
            if (ScenesManager::instance) ScenesManager::instance->InitInGame();
            break;
        case 1:
        case 2:
            if (PlayerStatus* status = PlayerStatus::instance; status && status->myHpBar)
                status->myHpBar->gameObject()->SetActive(true);
            if (dungeon) {
                dungeon->OffSubStoryPanel();
                dungeon->OffBossAppearStory();
            }
            if (game && game->currentStageInfo) game->currentStageInfo->gameObject()->SetActive(true);
            break;
        case 4:
            if (game) game->EndGame(true);
            break;
        default:
            break;
    }
}
