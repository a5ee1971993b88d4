#pragma once

#include <string>
#include <vector>

#include "game/backend_api/refresh_hooks.h"
#include "tests/support/hook_scope.h"

namespace backend_api_test {

// Records the shop, hero token slot and carriage refreshes by name, next to the fixture's own hooks.
inline void RecordEventHooks(test_support::HookScope& hooks, std::vector<std::string>& calls) {
    hooks.Set(RefreshHooks::initShopBox, [&calls] { calls.push_back("InitShopBox"); });
    hooks.Set(RefreshHooks::updateHeroTokenSlot,
              [&calls](int32_t h) { calls.push_back("UpdateHeroTokenSlot(" + std::to_string(h) + ")"); });
    hooks.Set(RefreshHooks::afterDailyAdsPack, [&calls] { calls.push_back("After_Daily_Ads_Pack"); });
}

}  // namespace backend_api_test
