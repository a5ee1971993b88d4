/*
 * Writes the record's level, then that level plus one, so the record must still hold the old level
 * when both events fire.
 */
#include "game/lobby/widgets/level_up_manager.h"

#include <string>

#include "game/account/record/player_info.h"

void LevelUpManager::Anim_Init_Level() {
    if (levelText && PlayerInfo::instance)
        levelText->text = std::to_string(PlayerInfo::instance->Record().userLevel);
}

void LevelUpManager::Anim_Change_Level() {
    if (levelText && PlayerInfo::instance)
        levelText->text = std::to_string(PlayerInfo::instance->Record().userLevel + 1);
}
