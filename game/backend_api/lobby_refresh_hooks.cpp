#include "game/backend_api/lobby_refresh_hooks.h"

#include "game/events/mission_manager.h"
#include "game/lobby/tap_manager.h"
#include "game/lobby/upper_ui_manager.h"

LobbyRefreshHooks LobbyRefreshHooks::Defaults() {
    LobbyRefreshHooks hooks;
    hooks.UpdateEnergyUI = [] {
        if (UpperUIManager::instance) UpperUIManager::instance->UpdateEnergyUI();
    };
    hooks.UpdateNewItemCount = [](int32_t value) {
        if (TapManager::instance) TapManager::instance->UpdateNewItemCount(value);
    };
    hooks.CanRewardAchieve = [] {
        if (Mission_Manager::instance) Mission_Manager::instance->CanRewardAchieve();
    };
    // The energy timer, the inventory's bag and scroll redraws, the new-hero count, the lobby chat and
    // the weekly mission check have no screen yet: their hooks stay empty until those screens plug in.
    return hooks;
}
