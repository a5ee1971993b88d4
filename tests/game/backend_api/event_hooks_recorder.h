#pragma once

#include <string>
#include <vector>

#include "game/backend_api/lobby_refresh_hooks.h"

namespace backend_api_test {

// Records the shop, hero token slot and carriage refreshes by name, next to the fixture's own hooks.
template <typename Owner>
void RecordEventHooks(Owner&, LobbyRefreshHooks& hooks, std::vector<std::string>& calls) {
    hooks.InitShopBox = [&calls] { calls.push_back("InitShopBox"); };
    hooks.UpdateHeroTokenSlot = [&calls](int32_t h) {
        calls.push_back("UpdateHeroTokenSlot(" + std::to_string(h) + ")");
    };
    hooks.After_Daily_Ads_Pack = [&calls] { calls.push_back("After_Daily_Ads_Pack"); };
}

}  // namespace backend_api_test
