#pragma once

#include "game/account/record/callback_pvp_start.h"

// The opponent of the next PvP battle, as the PvP matching reply drew it; the player record only holds
// it until the battle starts.
using PvpVsInfo = Callback_PVP_Start;
