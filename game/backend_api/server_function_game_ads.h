#pragma once

#include <cstdint>
#include <string>

#include "game/backend_api/server_function_game_core.h"

// The advert reward requests: the revive advertisement report (posted in the background), the in-stage
// ruby box, the free daily package, the advertisement cool-down dates of the login and the unused shop
// advertisement check.
class ServerFunctionGameAds : public virtual ServerFunctionGameCore {
public:
    // The running request service's advert reward requests (null when none runs).
    static ServerFunctionGameAds* Running();

    void Watch_Ads(int32_t user_index, CodeCallback callback);
    void Watch_Ads_RubyBox(int32_t user_index, CodeCallback callback);
    void Ads_Time_Load(int32_t user_index, CodeCallback callback);
    void Watch_Ads_Shop_Check(int32_t user_index, int32_t type, CodeCallback callback);
    void Daily_Free_Package(CodeCallback callback);

private:
    std::string ApplyRubyBox(const engine::HttpResponse& response);
    std::string ApplyAdsTimeLoad(const engine::HttpResponse& response);
    std::string ApplyDailyFreePackage(const engine::HttpResponse& response);
};
