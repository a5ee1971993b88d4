// The shop purchase requests, each settled here, price and goods, before the shop hears of it.
#include <utility>
#include <vector>

#include "game/account/backend/reply_reader.h"
#include "game/account/record/player_info.h"
#include "game/account/record/record_screen_hooks.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/backend_api/server_function_game_shop.h"
#include "game/foundation/design_data/data_manager.h"

namespace {

constexpr int32_t kEnergyByAdvert = 1;
// Taken off the local ruby balance by ApplyBuyDiamondOne. The reply names no price, so this number
// has to match what the backend charges.
constexpr int32_t kDiamondOneRubyPrice = 300;
constexpr int32_t kDiamondPopupFamily = 0;
constexpr int32_t kDiamondPopupIndex = 100;
constexpr int32_t kClearTicketSlot = 15;

// One product of the diamond shop: its price, the scroll counters it fills and by how much, or clear
// tickets instead.
struct DiamondProduct {
    // Charged in diamonds, since ApplyDiamondShop passes it negated to AddDiamonds.
    int32_t price = 0;
    std::vector<size_t> scrolls;
    // Added to each listed scroll counter in full, not shared out among them, or to the clear
    // tickets when clearTickets is set.
    int32_t amount = 0;
    bool clearTickets = false;
};

// Maps a shop index to what the record must lose and gain, because the backend's reply is only a
// code. Index 7, for example, costs 30 diamonds and adds 100 to each of the counters 1, 2, 3 and
// 4. Prices and amounts have to agree with the backend's.
std::optional<DiamondProduct> DiamondProductOf(int32_t shop_index) {
    switch (shop_index) {
        case 1:
            return DiamondProduct{50, {9}, 10, false};
        case 2:
            return DiamondProduct{50, {10}, 10, false};
        case 3:
            return DiamondProduct{50, {11}, 10, false};
        case 4:
            return DiamondProduct{30, {12}, 10, false};
        case 5:
            // The one product with no scroll counters: its 10 goes to the clear tickets instead.
            return DiamondProduct{30, {}, 10, true};
        case 6:
            return DiamondProduct{10, {0}, 100, false};
        case 7:
            return DiamondProduct{30, {1, 2, 3, 4}, 100, false};
        case 8:
            return DiamondProduct{30, {5, 6, 7, 8}, 100, false};
        default:
            return std::nullopt;
    }
}

}  // namespace

// Settles an energy purchase. NEED and TIME are handed back with the record untouched. For OK all
// three fields must read and a player must exist; otherwise the default result is returned and
// nothing is charged or credited.
BuyEnergyReply ServerFunctionGameShop::ApplyBuyEnergy(const engine::HttpResponse& response, int32_t type,
                                                      PurchaseCredit charge) {
    BuyEnergyReply result;
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "NEED", "TIME"})) return result;
    if (reply->msg != "OK") {
        result.msg = reply->msg;
        return result;
    }
    ReplyReader read(reply->object);
    const int32_t energy = read.Int32("energy");
    const engine::DateTime adsDate = read.Date("ads_date");
    const engine::DateTime nowDate = read.Date("now_date");
    PlayerInfo* player = PlayerInfo::instance;
    if (!read.ok() || !player) return result;
    player->SetLastAdsTime(adsDate);
    player->SetServerTime(nowDate);
    // The charge is this method's own copy, so the confirmed energy can be written into it and
    // credited together with the price the shop had put there.
    charge.energy = energy;
    player->CreditPurchase(charge, DataManager::instance);
    // Only a purchase by advertisement starts the timer, and it does so after the new
    // advertisement and server times are in the record.
    if (type == kEnergyByAdvert) RecordScreenHooks::startAdTimer();
    result.msg = "OK";
    result.buyEnergy = energy;
    return result;
}

// The charge travels inside the reply handler, so the price is settled when the backend confirms,
// not when the request is sent. The type is kept as well, to tell an advertisement from a ruby
// purchase.
void ServerFunctionGameShop::Buy_Energy(int32_t user_index, int32_t type, BuyEnergyCallback callback,
                                        PurchaseCredit charge) {
    PostGame("/User/Buy_Energy",
             {{"user_index", GameRequest::Int(user_index)}, {"int_index", GameRequest::Int(type)}},
             [this, type, callback = std::move(callback),
              charge = std::move(charge)](const engine::HttpResponse& response) {
                 const BuyEnergyReply reply = ApplyBuyEnergy(response, type, charge);
                 if (callback) callback(reply);
             });
}

std::string ServerFunctionGameShop::ApplyBuyGold(const engine::HttpResponse& response,
                                                 const PurchaseCredit& charge) {
    const std::string code = GameRequest::RawCode(response, {"OK", "NEED"});
    PlayerInfo* player = PlayerInfo::instance;
    // The reply is a bare code without amounts, so the charge is credited just as the shop filled
    // it in. Any code but OK leaves the record alone.
    if (code == "OK" && player) player->CreditPurchase(charge, DataManager::instance);
    return code;
}

void ServerFunctionGameShop::Buy_Gold(int32_t user_index, int32_t type, CodeCallback callback,
                                      PurchaseCredit charge) {
    PostGame("/User/Buy_Gold",
             {{"user_index", GameRequest::Int(user_index)}, {"byte_index", GameRequest::Int(type)}},
             [this, callback = std::move(callback), charge = std::move(charge)](
                 const engine::HttpResponse& response) { Answer(callback, ApplyBuyGold(response, charge)); });
}

// Trades ruby for one diamond in the record: after OK the diamonds go up by 1 and the ruby down by
// 300, and then the reward panel opens. NEED and NO are returned unchanged, and an unknown reply
// becomes ERROR.
std::string ServerFunctionGameShop::ApplyBuyDiamondOne(const engine::HttpResponse& response) {
    const std::optional<std::string> code = GameRequest::MatchRaw(response, {"OK", "NEED", "NO"});
    if (!code) return "ERROR";
    if (*code != "OK") return *code;
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return "ERROR";
    player->AddDiamonds(1);
    player->UpdateRuby(-kDiamondOneRubyPrice, true);
    RefreshHooks::openRewardPanel(kDiamondPopupFamily, kDiamondPopupIndex, 1);
    return "OK";
}

void ServerFunctionGameShop::Buy_Diamond_1(int32_t user_index, CodeCallback callback) {
    PostGame("/User/Buy_Diamond_1", {{"user_index", GameRequest::Int(user_index)}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, ApplyBuyDiamondOne(response));
             });
}

// Settles a diamond shop purchase from the product table. For index 7 the record loses 30 diamonds
// and gets four scroll changes of 100; for index 5 the change list is empty and 10 clear tickets
// are added.
std::string ServerFunctionGameShop::ApplyDiamondShop(const engine::HttpResponse& response,
                                                     int32_t shop_index) {
    const std::optional<std::string> code = GameRequest::MatchRaw(response, {"OK", "NO"});
    if (!code) return "ERROR";
    if (*code != "OK") return *code;
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return "ERROR";
    const std::optional<DiamondProduct> product = DiamondProductOf(shop_index);
    // A product the shop does not list costs and gives nothing.
    if (!product) return "OK";
    std::vector<PlayerInfo::ScrollChange> scrolls;
    for (size_t slot : product->scrolls) scrolls.push_back({static_cast<int32_t>(slot), product->amount});
    // Checked before the diamonds are taken, because a refusal after that would leave the price
    // paid and no scrolls given.
    if (player->CheckScrollChanges(scrolls) != PlayerInfo::ScrollRefusal::None) return "ERROR";

    player->AddDiamonds(-product->price);
    player->ChangeScrolls(scrolls);
    if (product->clearTickets) player->AddCount(PlayerInfo::Count::ClearTickets, product->amount);
    // The refresh hooks run last, when the counters already hold their new values. The
    // clear-ticket slot has a hook of its own, called only for the product that sells tickets.
    RefreshHooks::initUserScroll();
    if (product->clearTickets) RefreshHooks::updateScrollSlotSpecial(kClearTicketSlot);
    return "OK";
}

// The index is kept for the reply handler because the reply does not say which product was bought.
void ServerFunctionGameShop::Diamond_Shop(int32_t user_index, int32_t shop_index, CodeCallback callback) {
    PostGame("/User/Diamond_Shop",
             {{"user_index", GameRequest::Int(user_index)}, {"shop_index", GameRequest::Int(shop_index)}},
             [this, shop_index, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, ApplyDiamondShop(response, shop_index));
             });
}
