#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "game/account/backend/reply_callback.h"
#include "game/backend_api/records/callback_season_pass.h"
#include "game/backend_api/server_function_game_core.h"

// The season pass requests: the season's reward table, the player's pass state, a reward claim, the
// daily ruby of the special and premium rows, and a level bought for ruby.
class ServerFunctionGameSeasonPass : public virtual ServerFunctionGameCore {
public:
    // The running request service's season pass requests (null when none runs).
    static ServerFunctionGameSeasonPass* Running();

    // ---- reply cache: the price in ruby the backend took for a season-pass level, when its reply names
    // it ----
    std::optional<int32_t> passLevelPrice;

    void Load_SeasonPass_Info(int32_t season, CodeCallback callback);
    void SeasonPass_Load(int32_t user_index, CodeCallback callback);
    using SeasonPassCallback = std::function<void(const Callback_SeasonPass&)>;
    // pass_index: the reward table key + 1; pass_grade 0 normal, 1 special, 2 premium.
    void SeasonPass_Reward(int32_t user_index, int32_t pass_index, int32_t pass_grade, bool pass_isitem,
                           SeasonPassCallback callback);
    void SeasonPass_Daily_Ruby(int32_t user_index, bool is_special, bool is_premium, CodeCallback callback);
    // Answers with the price the backend took, when it names one; a code callback gets the code.
    using SeasonPassLevelCallback = ReplyCallback<Callback_SeasonPass>;
    void SeasonPass_Level_Up(int32_t user_index, SeasonPassLevelCallback callback);

private:
    Callback_SeasonPass ApplyLevelUp(const engine::HttpResponse& response);
};
