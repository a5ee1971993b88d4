#include "game/backend_api/lobby_refresh_hooks.h"

#include "game/account/record/record_screen_hooks.h"
#include "game/account/record/top_bar_view.h"

LobbyRefreshHooks LobbyRefreshHooks::Defaults() {
    LobbyRefreshHooks hooks;
    hooks.UpdateEnergyUI = [] {
        if (TopBarView* bar = TopBarView::current) bar->UpdateEnergyUI();
    };
    hooks.UpdateNewItemCount = [](int32_t value) { RecordScreenHooks::updateNewItemCount(value); };
    hooks.UpdateNewHeroCount = [](int32_t value) { RecordScreenHooks::updateNewHeroCount(value); };
    hooks.CanRewardAchieve = [] { RecordScreenHooks::canRewardAchieve(); };
    hooks.StartEnergyTimer = [] { RecordScreenHooks::startEnergyTimer(); };
    hooks.StartAdTimer = [] { RecordScreenHooks::startAdTimer(); };
    // The inventory's bag and scroll redraws, the lobby chat and the weekly mission check have no screen
    // yet: their hooks stay empty until those screens plug in.
    return hooks;
}
