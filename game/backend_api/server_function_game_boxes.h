#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/account/backend/reply_callback.h"
#include "game/account/record/purchase_credit.h"
#include "game/backend_api/records/box_draw_reply.h"
#include "game/backend_api/records/boxherooutput.h"
#include "game/backend_api/records/boxoutput.h"
#include "game/backend_api/server_function_game_core.h"

// The box draw requests: fourteen operations over four reply handlers (single and ten hero draws,
// single and ten item boxes). Each request takes the `charge` of the purchase (its price and mission
// counts, which the shop knows); the handler adds what the backend drew, the record credits the whole
// in one step, and the reply tells the result panels what was drawn. Nothing is kept between requests.
class ServerFunctionGameBoxes : public virtual ServerFunctionGameCore {
public:
    // The running request service's box draws (null when none runs).
    static ServerFunctionGameBoxes* Running();

    // Every draw (single or ten, hero draw or item box) answers with what it drew.
    using BoxDrawCallback = ReplyCallback<BoxDrawReply>;

    // The heroes of the last tutorial draw (ServerFunctionGameHeroStory), kept until it is confirmed.
    std::map<int32_t, boxherooutput> boxhero10_output;

    void Buy_Box_Hero(int32_t user_index, BoxDrawCallback callback, PurchaseCredit charge = {});
    void Buy_Box_Hero_Card(int32_t user_index, BoxDrawCallback callback, PurchaseCredit charge = {});
    void Buy_Hero_Type(int32_t weapon_type, BoxDrawCallback callback, PurchaseCredit charge = {});
    void Buy_Box_Hero_Pickup(int32_t user_index, int32_t pickup_index, BoxDrawCallback callback,
                             PurchaseCredit charge = {});
    void Buy_Box_Hero_Ads(int32_t user_index, BoxDrawCallback callback, PurchaseCredit charge = {});
    void Buy_Box_Hero_10(int32_t user_index, BoxDrawCallback callback, PurchaseCredit charge = {});
    void Buy_Box_Hero_10_Card(int32_t user_index, BoxDrawCallback callback, PurchaseCredit charge = {});
    void Buy_Hero_Type_10(int32_t weapon_type, BoxDrawCallback callback, PurchaseCredit charge = {});
    void Buy_Box_Hero_Pickup_10(int32_t user_index, int32_t pickup_index, BoxDrawCallback callback,
                                PurchaseCredit charge = {});
    void Buy_Box_Item(int32_t user_index, int32_t box_num, BoxDrawCallback callback,
                      PurchaseCredit charge = {});
    void Buy_Box_Item_Ads(int32_t user_index, int32_t box_num, BoxDrawCallback callback,
                          PurchaseCredit charge = {});
    void Buy_Box_Item_10(int32_t user_index, BoxDrawCallback callback, PurchaseCredit charge = {});
    void Buy_Box_Item_10_Key(int32_t user_index, bool is_ruby_key, BoxDrawCallback callback,
                             PurchaseCredit charge = {});

private:
    // The four box handlers: each reads the reply whole, credits `charge` with what was drawn, and
    // answers with the code and what was drawn ("ERROR" and nothing credited for a reply that does not
    // fit). The advertisement forms count no weekly mission and turn "NO" into "ERROR".
    BoxDrawReply ApplyHeroDraw(const engine::HttpResponse& response, bool isAds, PurchaseCredit charge);
    BoxDrawReply ApplyHeroDraw10(const engine::HttpResponse& response, PurchaseCredit charge);
    BoxDrawReply ApplyItemBox(const engine::HttpResponse& response, bool isAds, PurchaseCredit charge);
    BoxDrawReply ApplyItemBox10(const engine::HttpResponse& response, PurchaseCredit charge);
};
