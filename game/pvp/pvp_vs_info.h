#pragma once

// The opponent roster of the next PvP battle. Filled by the PvP matching reply; the player record only
// holds it until the battle starts.
struct PvpVsInfo {};
