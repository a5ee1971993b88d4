// The item requests of the smithy: equip, level-ups, fusion, disassembly, the full item list reload,
// the bookmark toggle and the two option rerolls. Prices and the fused or rerolled values are applied
// by the calling screens from the typed replies; the list reload rebuilds the bag here.
#include <array>
#include <set>
#include <utility>

#include "game/account/backend/reply_reader.h"
#include "game/account/record/player_info.h"
#include "game/account/record/record_screen_hooks.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/backend_api/server_function_game_items.h"
#include "game/foundation/design_data/data_manager.h"

namespace {
// Item requests go out with the caller's values, and the replies come back as a plain code or a
// typed record. Fusion and reroll handlers also copy their results into members of this class,
// which screens can read after the callback. Prices, refunds and new options are not applied to
// the bag here; the caller does that. Two handlers change the player record: the fusion counts a
// weekly mission, and the list reload replaces the whole bag. Handlers read every field they need
// before storing any, so a bad reply leaves no half result.
constexpr size_t kFusionWeeklyCounter = 6;
// Written to the reroll members at the start of each reroll reply, so that a failed one cannot
// leave an earlier reroll's option looking like a new result.
constexpr int32_t kNoOption = -1;
}  // namespace

// Only the code comes back. The record still shows the old equipment when the callback runs, so
// the caller has to change it after "OK".
void ServerFunctionGameItems::Equip_Item_New(int32_t user_index, int32_t hero_index, int32_t user_item_index,
                                             int32_t item_type, CodeCallback callback) {
    PostGame("/User/Equip_Item_New_2",
             {{"user_index", GameRequest::Int(user_index)},
              {"hero_index", GameRequest::Int(hero_index)},
              {"user_item_index", GameRequest::Int(user_item_index)},
              {"item_type", GameRequest::Int(item_type)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK"}));
             });
}

// Level, gold and scrolls in the record are left alone here; "GOLD", "SCROLL" and "MAX" reach the
// caller as they are.
void ServerFunctionGameItems::Upgrade_Item(int32_t user_index, int32_t user_item_index, int32_t item_type,
                                           bool ishighest, CodeCallback callback) {
    PostGame("/User/Upgrade_Item_New",
             {{"user_index", GameRequest::Int(user_index)},
              {"user_item_index", GameRequest::Int(user_item_index)},
              {"item_type", GameRequest::Int(item_type)},
              {"ishighest", GameRequest::Bool(ishighest)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "GOLD", "SCROLL", "MAX"}));
             });
}

// Takes the same codes as the single upgrade. The reply is not read for a number of levels, so the
// caller must remember the upgrade_level it asked for.
void ServerFunctionGameItems::Upgrade_Item_Multi(int32_t user_index, int32_t user_item_index,
                                                 int32_t item_type, bool ishighest, int32_t upgrade_level,
                                                 CodeCallback callback) {
    PostGame("/User/Upgrade_Item_Multi",
             {{"user_index", GameRequest::Int(user_index)},
              {"user_item_index", GameRequest::Int(user_item_index)},
              {"item_type", GameRequest::Int(item_type)},
              {"ishighest", GameRequest::Bool(ishighest)},
              {"upgrade_level", GameRequest::Int(upgrade_level)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "GOLD", "SCROLL", "MAX"}));
             });
}

// Depends on the kept item's grade as it was before the fusion, because that grade decides which
// fields are read and which announcement is made. The bag must therefore still hold the unraised
// item when the reply arrives; the caller raises it in the callback, which runs after this.
CombineItemReply ServerFunctionGameItems::ApplyCombineItem(const engine::HttpResponse& response,
                                                           int32_t user_item_index) {
    CombineItemReply result;
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "GRADE"})) return result;
    // A "GRADE" answer returns before the bag is looked at, and leaves the cached option and
    // refunds at their earlier values.
    if (reply->msg == "GRADE") {
        result.msg = "GRADE";
        return result;
    }

    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return result;
    // The screen keeps the kept item in the bag while the fusion is in flight; without it the caller
    // has nothing to raise, so the reply does not fit.
    const auto kept = player->Record().invenItems.find(user_item_index);
    if (kept == player->Record().invenItems.end()) return result;
    const int32_t grade = kept->second.itemGrade;
    // Only these grades have an option in the reply. For an item of grade 2, 3 or 4 "new_option"
    // is not even read, so its absence does not fail the reply.
    const bool opensOption = grade == 0 || grade == 1 || grade == 5;

    ReplyReader read(reply->object);
    // The 0 merely fills the variable for grades without a new option; the same flag keeps it from
    // being stored below.
    const int32_t newOption = opensOption ? read.Int32("new_option") : 0;
    const int32_t gold = read.Int32("refund_gold");
    const int32_t scroll = read.Int32("refund_scroll");
    if (!read.ok()) return result;

    // For the other grades newRandomOptionIdx keeps the value of an earlier fusion, so check the
    // grade before using it.
    if (opensOption) {
        newRandomOptionIdx = newOption;
        result.newRandomOptionIdx = newOption;
    }
    const int32_t itemIdx = kept->second.itemIdx;
    // Announces by the grade before the fusion: 3, 4 and 5 each have their own chat hook, and
    // lower grades are fused without a message. This waits until the reply has been read in full,
    // so a bad one is not announced.
    switch (grade) {
        case 3:
            RecordScreenHooks::systemChatItem(itemIdx);
            break;
        case 4:
            RecordScreenHooks::systemChatItemLegend(itemIdx);
            break;
        case 5:
            RecordScreenHooks::systemChatItemEpic(itemIdx);
            break;
        default:
            break;
    }
    // The refund is stored in the members and in the result but not added to the player's gold or
    // scrolls.
    refundGold = gold;
    refundScroll = scroll;
    result.refundGold = gold;
    result.refundScroll = scroll;
    // Counted before the refresh, so the weekly mission check already includes this fusion.
    player->CountMission(PlayerInfo::Counter::Weekly, kFusionWeeklyCounter);
    RefreshHooks::canRewardWeeklyMission();
    // Set last, so each earlier return for a missing player, a missing item or a bad field keeps
    // the result's initial code.
    result.msg = "OK";
    return result;
}

// user_item_index is captured as well as sent, because the handler must find the kept item in the
// bag again. The other two item indexes are only sent, and their items are not removed here.
void ServerFunctionGameItems::Combine_Item(int32_t user_index, int32_t user_item_index, int32_t item_type,
                                           int32_t item_option_type, int32_t user_item_index_2,
                                           int32_t user_item_index_3, CombineItemCallback callback) {
    PostGame("/User/Combine_Item_New_2",
             {{"user_index", GameRequest::Int(user_index)},
              {"user_item_index", GameRequest::Int(user_item_index)},
              {"item_type", GameRequest::Int(item_type)},
              {"item_option_type", GameRequest::Int(item_option_type)},
              {"user_item_index_2", GameRequest::Int(user_item_index_2)},
              {"user_item_index_3", GameRequest::Int(user_item_index_3)}},
             [this, user_item_index, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const CombineItemReply reply = ApplyCombineItem(response, user_item_index);
                 if (callback) callback(reply);
             });
}

// Builds the totals of a disassembly without touching the record: neither the items nor the gold
// and scrolls change in the bag here.
Disassemble_Output ServerFunctionGameItems::ApplyDisassemble(const engine::HttpResponse& response) {
    Disassemble_Output record;
    record.callback_msg = "ERROR";
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply) return record;
    // Any code passes; only "OK" carries the totals.
    if (reply->msg != "OK") {
        record.callback_msg = reply->msg;
        return record;
    }
    ReplyReader read(reply->object);
    const int32_t gold = read.Int32("accumulated_gold");
    std::array<int32_t, 8> scrolls{};
    // The reply numbers its scroll fields from 1 and the array starts at 0, so
    // "accumulated_scroll_3" lands in scrolls[2] and "accumulated_scroll_8" in scrolls[7].
    for (size_t k = 1; k <= scrolls.size(); ++k) {
        scrolls[k - 1] = read.Int32("accumulated_scroll_" + std::to_string(k));
    }
    // One check covers the gold and all eight scroll totals. If any failed to read, the record
    // goes back as "ERROR" without the ones that did.
    if (!read.ok()) return record;
    record.callback_msg = "OK";
    record.accumulated_gold = gold;
    record.accumulated_scrolls = scrolls;
    return record;
}

// item_lists is sent as it comes, under the key "string_text". Nothing here parses it, so the
// caller must already have it in the form the backend expects.
void ServerFunctionGameItems::Disassemble_Item(int32_t user_index, const std::string& item_lists,
                                               DisassembleCallback callback) {
    PostGame("/User/Disassemble_Items",
             {{"user_index", GameRequest::Int(user_index)}, {"string_text", item_lists}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const Disassemble_Output record = ApplyDisassemble(response);
                 if (callback) callback(record);
             });
}

std::string ServerFunctionGameItems::ApplyItemLoad(const engine::HttpResponse& response) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "NO"})) return "ERROR";
    // "NO" returns before the bag is rebuilt, so the present items stay as they are.
    if (reply->msg == "NO") return "NO";

    PlayerInfo* player = PlayerInfo::instance;
    const DataManager* data = DataManager::instance;
    if (!player || !data) return "ERROR";
    ReplyReader read(reply->object);
    // The reply holds one list per field instead of one object per item: position 4 in all seven
    // lists describes the same item. The list of keys sets how many items are read.
    const engine::Json& keys = read.Array("user_item_index");
    const engine::Json& itemIndexes = read.Array("item_index");
    const engine::Json& grades = read.Array("item_grade");
    const engine::Json& levels = read.Array("item_level");
    const engine::Json& options1 = read.Array("item_option_1");
    const engine::Json& options2 = read.Array("item_option_2");
    const engine::Json& options3 = read.Array("item_option_3");
    if (!read.ok()) return "ERROR";

    // The whole list is built aside and replaces the bag only when every item fits.
    std::map<int32_t, InvenItem> bag;
    for (size_t i = 0; i < keys.size(); ++i) {
        InvenItem item;
        item.invenIdx = read.Int32At(keys, i, "user_item_index");
        item.itemIdx = read.Int32At(itemIndexes, i, "item_index");
        // The server counts grades from 1.
        item.itemGrade = read.RangedInt32At(grades, i, "item_grade", 1, InvenItem::kTopGrade + 1) - 1;
        // The level is stored as sent; only the grade is shifted. A server grade of 1 becomes 0,
        // and the highest accepted, kTopGrade + 1, becomes kTopGrade.
        item.itemLv = read.Int32At(levels, i, "item_level");
        item.randomOption = {read.Int32At(options1, i, "item_option_1"),
                             read.Int32At(options2, i, "item_option_2"),
                             read.Int32At(options3, i, "item_option_3")};
        // Tested before the design lookup, so that an index that failed to read is not used as a
        // key.
        if (!read.ok()) return "ERROR";
        const auto design = data->itemInfo.find(item.itemIdx);
        // An item without a design, or a bag key listed twice, rejects the whole list. Without the
        // second test the later item would silently replace the earlier one.
        if (design == data->itemInfo.end() || bag.count(item.invenIdx) != 0) return "ERROR";
        // The type is filled in from the design because the reply has no field for it.
        item.itemType = design->second.itemType;
        bag[item.invenIdx] = item;
    }
    // The record can still refuse the finished bag, and the caller then gets "ERROR". An empty
    // list is not an error here: it offers the record an empty bag.
    if (!player->ReplaceInvenItems(std::move(bag))) return "ERROR";
    return "OK";
}

void ServerFunctionGameItems::Item_Load(int32_t user_index, CodeCallback callback) {
    PostGame("/User/Item_Load", {{"user_index", GameRequest::Int(user_index)}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, ApplyItemLoad(response));
             });
}

// The request names no wanted state, so the reply code is the only sign of which way the bookmark
// went. Here "NO" is a result, not a refusal, and the caller must act on both codes.
void ServerFunctionGameItems::Item_Bookmark(int32_t user_index, int32_t user_item_index,
                                            CodeCallback callback) {
    PostGame("/User/Item_Bookmark",
             {{"user_index", GameRequest::Int(user_index)}, {"int_index", GameRequest::Int(user_item_index)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 // "OK": the bookmark is now set; "NO": it is now cleared.
                 Answer(callback, GameRequest::RawCode(response, {"OK", "NO"}));
             });
}

// Reads the single rerolled option. The old option stays in the bag, because only the member and
// the result receive the new one.
CombineItemReply ServerFunctionGameItems::ApplyOptionReroll(const engine::HttpResponse& response) {
    CombineItemReply result;
    newOptionIdx = kNoOption;
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "NEED"})) return result;
    // "NEED" returns with newOptionIdx already at -1, so nothing from an earlier reroll can be
    // taken for this one.
    if (reply->msg == "NEED") {
        result.msg = "NEED";
        return result;
    }
    ReplyReader read(reply->object);
    const int32_t option = read.Int32("item_option_index");
    if (!read.ok()) return result;
    newOptionIdx = option;
    result.msg = "OK";
    result.newOptionIdx = option;
    return result;
}

// The reply names the new option but not its place, so the caller must keep the option_order it
// sent to know which option to replace.
void ServerFunctionGameItems::Buy_Option_Reroll(int32_t user_index, int32_t user_item_index,
                                                int32_t hero_index, int32_t option_order, int32_t option_type,
                                                OptionRerollCallback callback) {
    PostGame("/User/Buy_Option_Reroll_New",
             {{"user_index", GameRequest::Int(user_index)},
              {"user_item_index", GameRequest::Int(user_item_index)},
              {"hero_index", GameRequest::Int(hero_index)},
              {"item_option_order", GameRequest::Int(option_order)},
              {"item_option_type", GameRequest::Int(option_type)}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const CombineItemReply reply = ApplyOptionReroll(response);
                 if (callback) callback(reply);
             });
}

// Works like ApplyOptionReroll but for three options at once. All three members are cleared first
// and set only when all three fields have been read, so they hold either a full set or -1
// throughout.
CombineItemReply ServerFunctionGameItems::ApplyOptionRerollRuby(const engine::HttpResponse& response) {
    CombineItemReply result;
    newOptionIdx_1 = kNoOption;
    newOptionIdx_2 = kNoOption;
    newOptionIdx_3 = kNoOption;
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "NEED", "NO"})) return result;
    // "NEED" and "NO" are passed on alike, without reading any options.
    if (reply->msg != "OK") {
        result.msg = reply->msg;
        return result;
    }
    ReplyReader read(reply->object);
    const int32_t option1 = read.Int32("item_option_index_1");
    const int32_t option2 = read.Int32("item_option_index_2");
    const int32_t option3 = read.Int32("item_option_index_3");
    if (!read.ok()) return result;
    newOptionIdx_1 = option1;
    newOptionIdx_2 = option2;
    newOptionIdx_3 = option3;
    result.msg = "OK";
    result.newOptionIdx_1 = option1;
    result.newOptionIdx_2 = option2;
    result.newOptionIdx_3 = option3;
    return result;
}

// The grade counts from 0 here and from 1 on the server, so grade 3 is sent as 4, the reverse of
// the shift made in ApplyItemLoad. No option_order is sent, since this reroll returns all three
// options.
void ServerFunctionGameItems::Buy_Option_Reroll_Ruby(int32_t user_index, int32_t user_item_index,
                                                     int32_t hero_index, int32_t option_type,
                                                     int32_t item_grade, OptionRerollCallback callback) {
    PostGame("/User/Buy_Option_Reroll_Ruby_New",
             {{"user_index", GameRequest::Int(user_index)},
              {"user_item_index", GameRequest::Int(user_item_index)},
              {"hero_index", GameRequest::Int(hero_index)},
              {"item_option_type", GameRequest::Int(option_type)},
              {"item_grade", GameRequest::Int(stat_math::Add(item_grade, 1))}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const CombineItemReply reply = ApplyOptionRerollRuby(response);
                 if (callback) callback(reply);
             });
}
