// The golden carriage requests: the carriage's offers, an offer bought for ruby, and the free daily pack
// (paid by a watched advertisement). These handlers take the price and add the goods themselves.
#include <utility>
#include <vector>

#include "game/account/backend/reply_reader.h"
#include "game/account/record/player_info.h"
#include "game/account/record/record_screen_hooks.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/backend_api/server_function_game_golden_carriage.h"
#include "game/foundation/design_data/data_manager.h"

namespace {
// Four backend requests end here in reply handlers that touch the player record only after a reply
// has been read and accepted. The load copies offer flags and item indexes into a fresh record.
// The purchase joins the reply's item key and options to the slot and item index the caller passed
// in. Both daily pack requests finish in the same grant function. The purchase and pack handlers
// look up the player when the reply arrives, not when the request is sent, and run their refresh
// hooks before the callback, so the caller is told last.
constexpr int32_t kOptionScrollKind = 12;
constexpr int32_t kDailyPackGoldKeys = 3;
constexpr int32_t kDailyPackRuby = 300;

// The daily pack's goods: 3 gold keys, 300 ruby and one option scroll. False, with nothing changed, when
// the record refuses the option scroll (no scroll counts yet, or a count at the top of its range).
bool GrantDailyPack(PlayerInfo& player) {
    // One list serves both the check and the change, so what was approved is exactly what is
    // credited.
    const std::vector<PlayerInfo::ScrollChange> scroll = {{kOptionScrollKind, 1}};
    // This has to come before the keys and ruby are added: a refusal found later would leave half
    // a pack in the record while the caller hears "ERROR".
    if (player.CheckScrollChanges(scroll) != PlayerInfo::ScrollRefusal::None) return false;
    player.AddCount(PlayerInfo::Count::GoldKeys, kDailyPackGoldKeys);
    player.UpdateRuby(kDailyPackRuby, true);
    player.ChangeScrolls(scroll);
    return true;
}
}  // namespace

void ServerFunctionGameGoldenCarriage::Golden_Carriage_Load(int32_t user_index,
                                                            GoldenCarriageCallback callback) {
    PostGame("/User/Golden_Carriage_Load", {{"user_index", GameRequest::Int(user_index)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Callback_Golden_Carriage record;
                 // The record stays at "ERROR" until a separate one has been filled completely, so
                 // a single field that fails to read hands the caller no partly filled offers.
                 record.msg = "ERROR";
                 const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
                 // "NEW" is read exactly like "OK" and also reaches the caller as "OK".
                 if (reply && GameRequest::IsOneOf(reply->msg, {"OK", "NEW"})) {
                     ReplyReader read(reply->object);
                     Callback_Golden_Carriage filled;
                     filled.is_buy_free = read.Bool("is_buy_free");
                     filled.is_buy_unique = read.Bool("is_buy_unique");
                     filled.is_buy_rare_1 = read.Bool("is_buy_rare_1");
                     filled.is_buy_rare_2 = read.Bool("is_buy_rare_2");
                     filled.unique_item_index = read.Int32("unique_item_index");
                     filled.rare_item_index_1 = read.Int32("rare_item_index_1");
                     filled.rare_item_index_2 = read.Int32("rare_item_index_2");
                     filled.msg = "OK";
                     if (read.ok()) record = filled;
                 }
                 if (callback) callback(record);
             });
}

void ServerFunctionGameGoldenCarriage::Golden_Carriage_Buy_Item(int32_t user_index, int32_t index,
                                                                int32_t item_index, CodeCallback callback) {
    PostGame("/User/Golden_Carriage_Buy_Item",
             {{"user_index", GameRequest::Int(user_index)}, {"byte_index", GameRequest::Int(index)}},
             [index, item_index, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
                 // Any code but "OK" becomes "ERROR", so the caller does not learn the backend's
                 // own reason. Answer here also ends the handler.
                 if (!reply || reply->msg != "OK") return Answer(callback, "ERROR");
                 ReplyReader read(reply->object);
                 const int32_t key = read.Int32("item_user_index");
                 const int32_t option1 = read.Int32("item_option_1");
                 const int32_t option2 = read.Int32("item_option_2");
                 PlayerInfo* player = PlayerInfo::instance;
                 const DataManager* data = DataManager::instance;
                 if (!read.ok() || !player || !data) return Answer(callback, "ERROR");
                 InvenItem item;
                 // The reply supplies the bag key, while the item's design index is the one the
                 // caller passed, so the caller must pass the item shown in the slot it is buying.
                 item.invenIdx = key;
                 item.itemIdx = item_index;
                 // Checked before the ruby is taken: a refused item changes nothing.
                 if (player->CheckNewItem(item, data) != PlayerInfo::NewItemRefusal::None) {
                     return Answer(callback, "ERROR");
                 }
                 // The slot decides both price and grade: slot 2 takes 3000 ruby and gives grade
                 // 3, slot 0 takes 10000 and gives grade 4.
                 if (index == 1 || index == 2) {
                     player->UpdateRuby(-3000, true);
                     item.itemGrade = 3;
                 } else if (index == 0) {
                     player->UpdateRuby(-10000, true);
                     item.itemGrade = 4;
                 }
                 // The reply names two options; the third place is filled with 0.
                 item.randomOption = {option1, option2, 0};
                 item.itemLv = 1;
                 item.isNew = true;
                 player->AddNewItem(item, data);
                 // Both hooks follow AddNewItem, so the bag page is refreshed with the new item
                 // already in the record.
                 RecordScreenHooks::updateNewItemCount(1);
                 RefreshHooks::initInvenPage(true);
                 Answer(callback, "OK");
             });
}

void ServerFunctionGameGoldenCarriage::Golden_Carriage_Daily_Package(int32_t user_index,
                                                                     CodeCallback callback) {
    PostGame("/User/Golden_Carriage_Daily_Package", {{"user_index", GameRequest::Int(user_index)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 const std::string code = GameRequest::RawCode(response, {"OK"});
                 if (code != "OK") return Answer(callback, code);
                 PlayerInfo* player = PlayerInfo::instance;
                 // The pack is credited only after the backend's "OK". When the grant is refused,
                 // the record is as it was and the two refreshes below are skipped.
                 if (!player || !GrantDailyPack(*player)) return Answer(callback, "ERROR");
                 RefreshHooks::initShopBox();
                 RefreshHooks::initUserScroll();
                 Answer(callback, "OK");
             });
}

void ServerFunctionGameGoldenCarriage::Golden_Carriage_Daily_Ads(CodeCallback callback) {
    // This request takes the user index from OwnUserIndex, where the other three get it as a
    // parameter.
    PostGame("/User/Golden_Carriage_Daily_Ads", {{"user_index", GameRequest::Int(OwnUserIndex())}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 // "NO" is a known answer here, unlike in the request above, and is passed on with
                 // nothing granted.
                 const std::string code = GameRequest::RawCode(response, {"OK", "NO"});
                 if (code != "OK") return Answer(callback, code);
                 PlayerInfo* player = PlayerInfo::instance;
                 if (!player || !GrantDailyPack(*player)) return Answer(callback, "ERROR");
                 // The lobby mark is cleared only after the grant has succeeded, so a refused pack
                 // leaves it standing.
                 player->SetLobbyMark(PlayerInfo::LobbyMark::Golden, false);
                 RefreshHooks::afterDailyAdsPack();
                 RefreshHooks::initShopBox();
                 RefreshHooks::initUserScroll();
                 Answer(callback, "OK");
             });
}
