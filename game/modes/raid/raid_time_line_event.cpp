/*
 * Passes the cut-scene's events on to the interface or to the raid manager, which is looked up
 * afresh for each event.
 */
#include "game/modes/raid/raid_time_line_event.h"

#include "game/modes/raid/raid_game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/ui_manager.h"

namespace {
RaidGameManager* Raid() {
    // Null without a mode manager or a registered raid manager; the callers then drop the event.
    GameModeManager* modes = GameModeManager::instance;
    return modes ? modes->raidGameManager.get() : nullptr;
}
}  // namespace

void RaidTimeLineEvent::OnRaidBossApearPanel() {
    if (UIManager* ui = UIManager::instance) ui->OnRaidBossAppear();
}

void RaidTimeLineEvent::EndStartTimeLine() {
    if (RaidGameManager* raid = Raid()) raid->EndStartTimeLine();
}

void RaidTimeLineEvent::PlayRaidSound0() {
    if (RaidGameManager* raid = Raid()) raid->PlayTimeLineSound0();
}

void RaidTimeLineEvent::PlayRaidSound1() {
    if (RaidGameManager* raid = Raid()) raid->PlayTimeLineSound1();
}
