#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/account/backend/reply_callback.h"
#include "game/backend_api/records/box_draw_reply.h"
#include "game/backend_api/records/boxherooutput.h"
#include "game/backend_api/records/boxoutput.h"
#include "game/backend_api/server_function_game_core.h"

// The box draw requests: fourteen operations over four reply handlers (single and ten hero draws,
// single and ten item boxes). The handlers credit what was drawn and leave the details for the result
// panels in the reply caches; the callers take the price after success.
class ServerFunctionGameBoxes : public virtual ServerFunctionGameCore {
public:
    // The running request service's box draws (null when none runs).
    static ServerFunctionGameBoxes* Running();

    // Every draw (single or ten, hero draw or item box) answers with what it drew.
    using BoxDrawCallback = ReplyCallback<BoxDrawReply>;

    // ---- reply caches: each keeps its last value until a handler overwrites it ----
    int32_t buyBoxIdx = 0;
    int32_t buyHeroTokenCount = 0;
    std::map<int32_t, boxoutput> box10_output;
    std::map<int32_t, boxherooutput> boxhero10_output;

    void Buy_Box_Hero(int32_t user_index, BoxDrawCallback callback);
    void Buy_Box_Hero_Card(int32_t user_index, BoxDrawCallback callback);
    void Buy_Hero_Type(int32_t weapon_type, BoxDrawCallback callback);
    void Buy_Box_Hero_Pickup(int32_t user_index, int32_t pickup_index, BoxDrawCallback callback);
    void Buy_Box_Hero_Ads(int32_t user_index, BoxDrawCallback callback);
    void Buy_Box_Hero_10(int32_t user_index, BoxDrawCallback callback);
    void Buy_Box_Hero_10_Card(int32_t user_index, BoxDrawCallback callback);
    void Buy_Hero_Type_10(int32_t weapon_type, BoxDrawCallback callback);
    void Buy_Box_Hero_Pickup_10(int32_t user_index, int32_t pickup_index, BoxDrawCallback callback);
    void Buy_Box_Item(int32_t user_index, int32_t box_num, BoxDrawCallback callback);
    void Buy_Box_Item_Ads(int32_t user_index, int32_t box_num, BoxDrawCallback callback);
    void Buy_Box_Item_10(int32_t user_index, BoxDrawCallback callback);
    void Buy_Box_Item_10_Key(int32_t user_index, bool is_ruby_key, BoxDrawCallback callback);

private:
    // The four box handlers; the advertisement forms count no weekly mission and turn "NO" into "ERROR".
    std::string ApplyHeroDraw(const engine::HttpResponse& response, bool isAds);
    std::string ApplyHeroDraw10(const engine::HttpResponse& response);
    std::string ApplyItemBox(const engine::HttpResponse& response, bool isAds);
    std::string ApplyItemBox10(const engine::HttpResponse& response);
    // A single draw's reply record from its handler's code and the caches that handler wrote.
    BoxDrawReply DrawReply(const std::string& code, bool heroDraw) const;
    // A ten draw's reply record from its handler's code and the list that handler wrote.
    BoxDrawReply TenDrawReply(const std::string& code, bool heroDraw) const;
};
