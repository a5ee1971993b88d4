/*
 * Decides from the running mode's number whether a run is saved.
 */
#include "game/battle_core/run_save.h"

#include "game/battle_core/battle_stage.h"

bool RunSave::ModeSaves() {
    const int32_t mode = static_cast<int32_t>(BattleStage::Mode());
    // Bits 4, 5, 6, 8 and 10 of 0x570 mark the modes that do not save; the range check keeps the
    // shift valid, and numbers outside 0 to 15 count as saving.
    return mode < 0 || mode > 15 || ((0x570 >> mode) & 1) == 0;
}
