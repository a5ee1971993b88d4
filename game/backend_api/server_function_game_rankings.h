#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/account/backend/reply_callback.h"
#include "game/account/record/ranking_raid_load_output.h"
#include "game/account/record/ranking_top_load_output.h"
#include "game/backend_api/records/callback_pvp.h"
#include "game/backend_api/records/callback_pvp_ranking_detail.h"
#include "game/backend_api/records/raid_shop_reply.h"
#include "game/backend_api/records/ranking_pvp_load_output.h"
#include "game/backend_api/server_function_game_core.h"

// The ranking requests: the tower, raid and PvP pages with their caches, the player's own rows, the PvP
// season summary, a ranked player's PvP roster, and the raid token shop.
class ServerFunctionGameRankings : public virtual ServerFunctionGameCore {
public:
    // The running request service's ranking requests (null when none runs).
    static ServerFunctionGameRankings* Running();

    static constexpr int32_t kRankingRows = 100;
    static constexpr int32_t kRankingPageRows = 10;

    // ---- reply caches: each keeps its last value until a handler overwrites it ----
    int32_t raid_shop_token = 0;
    std::vector<Ranking_Top_Load_Output> Ranking_Top_Arr_1 =
        std::vector<Ranking_Top_Load_Output>(kRankingRows);
    std::vector<Ranking_Top_Load_Output> Ranking_Top_Arr_2 =
        std::vector<Ranking_Top_Load_Output>(kRankingRows);
    std::vector<Ranking_Top_Load_Output> Ranking_Top_Arr_3 =
        std::vector<Ranking_Top_Load_Output>(kRankingRows);
    std::array<std::vector<Ranking_Raid_Load_Output>, 2> Ranking_Raid_Arr{
        std::vector<Ranking_Raid_Load_Output>(kRankingRows),
        std::vector<Ranking_Raid_Load_Output>(kRankingRows)};
    std::vector<Ranking_PVP_Load_Output> Ranking_PVP_Arr = std::vector<Ranking_PVP_Load_Output>(kRankingRows);

    using PvpCallback = std::function<void(const Callback_PVP&)>;
    using RaidShopCallback = ReplyCallback<RaidShopReply>;
    using PvpRankingDetailCallback = std::function<void(const Callback_PVP_Ranking_Detail&)>;
    // A ranking slot holds a row once a page load filled it (its rank is then 1 or more).
    static bool HasRankingRow(const Ranking_Top_Load_Output& row) { return row.ranking > 0; }
    static bool HasRankingRow(const Ranking_Raid_Load_Output& row) { return row.ranking > 0; }
    static bool HasRankingRow(const Ranking_PVP_Load_Output& row) { return row.ranking > 0; }
    // Fresh empty caches, as the ranking screens ask for when they are created.
    void ResetTopRankings();
    void ResetRaidRankings();
    void ResetPvpRankings();
    // top_type: tower category 1 to 3; page: 1 to 10.
    void Ranking_Top_Load(int32_t user_index, int32_t top_type, int32_t page, CodeCallback callback);
    void Ranking_Top_Load_My(int32_t user_index, CodeCallback callback);
    // raid_type: 0 or 1 (sent one higher).
    void Ranking_Raid_Load(int32_t user_index, int32_t raid_type, int32_t page, CodeCallback callback);
    void Ranking_Raid_Load_My(int32_t user_index, int32_t raid_type, CodeCallback callback);
    // shop_index: the raid shop row, 1 to 10.
    void Ranking_Raid_Shop(int32_t user_index, int32_t shop_index, RaidShopCallback callback);
    void PVP_Load(PvpCallback callback);
    void PVP_Load_Ranking(int32_t user_index, int32_t season, int32_t page, CodeCallback callback);
    // user_index: the ranked player whose roster is wanted.
    void PVP_Load_Ranking_Detail(int32_t user_index, PvpRankingDetailCallback callback);

private:
    std::string ApplyRankingTopPage(const engine::HttpResponse& response, int32_t top_type, int32_t page);
    std::string ApplyRankingRaidPage(const engine::HttpResponse& response, int32_t raid_type, int32_t page);
    std::string ApplyRankingPvpPage(const engine::HttpResponse& response, int32_t page);
    RaidShopReply ApplyRaidShop(const engine::HttpResponse& response, int32_t shop_index);
};
