#pragma once

// The running stage mode is shared with the services below the stage, which read it through the mode
// holder's hooks.
#include "game/foundation/scenes/game_mode.h"
