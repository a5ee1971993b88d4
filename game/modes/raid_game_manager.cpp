#include "game/modes/raid_game_manager.h"
