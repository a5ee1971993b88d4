#pragma once

#include <cstdint>
#include <string>

#include "game/account/backend/reply_callback.h"
#include "game/account/record/purchase_credit.h"
#include "game/backend_api/records/buy_energy_reply.h"
#include "game/backend_api/server_function_game_core.h"

// The shop purchase requests, each settled here, price and goods, before the shop hears of it. Energy and
// gold take the `charge` of the purchase from the shop (its price, and the gold an offer sells), which the
// record credits in one step with what the reply confirmed.
class ServerFunctionGameShop : public virtual ServerFunctionGameCore {
public:
    // The running request service's shop requests (null when none runs).
    static ServerFunctionGameShop* Running();

    using BuyEnergyCallback = ReplyCallback<BuyEnergyReply>;

    // type: 1 paid by a watched advertisement (which starts the advertisement timer), else by ruby.
    void Buy_Energy(int32_t user_index, int32_t type, BuyEnergyCallback callback, PurchaseCredit charge = {});
    void Buy_Gold(int32_t user_index, int32_t type, CodeCallback callback, PurchaseCredit charge = {});
    void Buy_Diamond_1(int32_t user_index, CodeCallback callback);
    void Diamond_Shop(int32_t user_index, int32_t shop_index, CodeCallback callback);

private:
    BuyEnergyReply ApplyBuyEnergy(const engine::HttpResponse& response, int32_t type, PurchaseCredit charge);
    std::string ApplyBuyGold(const engine::HttpResponse& response, const PurchaseCredit& charge);
    std::string ApplyBuyDiamondOne(const engine::HttpResponse& response);
    std::string ApplyDiamondShop(const engine::HttpResponse& response, int32_t shop_index);
};
