// The box draw requests: fourteen operations over four reply handlers (single and ten hero draws,
// single and ten item boxes). The handlers credit what was drawn and leave the details for the result
// panels in the reply caches; the callers take the price after success.
#include <map>
#include <utility>
#include <vector>

#include "game/account/backend/reply_reader.h"
#include "game/account/record/player_info.h"
#include "game/account/record/record_screen_hooks.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/backend_api/reward_grant.h"
#include "game/backend_api/server_function_game_boxes.h"
#include "game/foundation/design_data/data_manager.h"

namespace {

constexpr size_t kHeroDrawWeeklyCounter = 8;
constexpr int32_t kTenDrawWeeklyValue = 10;
constexpr int32_t kTopItemGrade = 6;

GameRequest::Params UserBody(int32_t user_index) {
    return {{"user_index", GameRequest::Int(user_index)}};
}

// The client grade of a single box's reply grade: one lower, except the box grades 10 and 30 (1), 40 (2)
// and 50 (3).
int32_t SingleBoxGrade(int32_t replyGrade) {
    switch (replyGrade) {
        case 10:
        case 30:
            return 1;
        case 40:
            return 2;
        case 50:
            return 3;
        default:
            return static_cast<int32_t>(static_cast<int64_t>(replyGrade) - 1);
    }
}

bool IsItemGrade(int32_t grade) {
    return grade >= 0 && grade <= kTopItemGrade;
}

}  // namespace

// ---- single hero draw ----

std::string ServerFunctionGameBoxes::ApplyHeroDraw(const engine::HttpResponse& response, bool isAds) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "SAME", "HERO", "NO"})) return "ERROR";
    if (reply->msg == "NO") return isAds ? "ERROR" : "NO";
    const bool isNew = reply->msg == "HERO";

    ReplyReader read(reply->object);
    const int32_t h = read.Int32("hero_index");
    const int32_t tokens = isNew ? 0 : read.Int32("hero_token");
    PlayerInfo* player = PlayerInfo::instance;
    if (!read.ok() || !player) return "ERROR";
    const int64_t k = static_cast<int64_t>(h) - 1;

    if (isNew) {
        const boxherooutput result{h, 0, 0};
        if (!RewardGrant::CanGrantHero(result, *player)) return "ERROR";
        RewardGrant::ApplyHero(result, *player, DataManager::instance);
    } else {
        if (k < 0 || k >= static_cast<int64_t>(player->userHeroTokenInfo.size())) return "ERROR";
        player->AddHeroTokens(k, tokens);
        buyHeroTokenCount = tokens;
    }
    buyBoxIdx = h;
    if (!isNew) RefreshHooks::updateHeroTokenSlot(static_cast<int32_t>(k));
    if (!isAds) {
        player->CountMission(PlayerInfo::Counter::Weekly, kHeroDrawWeeklyCounter);
        RefreshHooks::canRewardWeeklyMission();
    }
    return isNew ? "HERO" : "OK";
}

void ServerFunctionGameBoxes::Buy_Box_Hero(int32_t user_index, BoxDrawCallback callback) {
    PostGame("/User/Buy_Box_Hero_New_2", UserBody(user_index),
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const BoxDrawReply reply = DrawReply(ApplyHeroDraw(response, false), true);
                 if (callback) callback(reply);
             });
}

void ServerFunctionGameBoxes::Buy_Box_Hero_Card(int32_t user_index, BoxDrawCallback callback) {
    PostGame("/User/Buy_Box_Hero_Card_New_2", UserBody(user_index),
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const BoxDrawReply reply = DrawReply(ApplyHeroDraw(response, false), true);
                 if (callback) callback(reply);
             });
}

void ServerFunctionGameBoxes::Buy_Hero_Type(int32_t weapon_type, BoxDrawCallback callback) {
    PostGame(
        "/User/Buy_Hero_Type",
        {{"user_index", GameRequest::Int(OwnUserIndex())}, {"byte_index", GameRequest::Int(weapon_type)}},
        [this, callback = std::move(callback)](const engine::HttpResponse& response) {
            const BoxDrawReply reply = DrawReply(ApplyHeroDraw(response, false), true);
            if (callback) callback(reply);
        });
}

void ServerFunctionGameBoxes::Buy_Box_Hero_Pickup(int32_t user_index, int32_t pickup_index,
                                                  BoxDrawCallback callback) {
    PostGame("/User/Buy_Box_Hero_Pickup",
             {{"user_index", GameRequest::Int(user_index)}, {"pickup_index", GameRequest::Int(pickup_index)}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const BoxDrawReply reply = DrawReply(ApplyHeroDraw(response, false), true);
                 if (callback) callback(reply);
             });
}

void ServerFunctionGameBoxes::Buy_Box_Hero_Ads(int32_t user_index, BoxDrawCallback callback) {
    PostGame("/User/Buy_Box_Hero_Ads_New_2", UserBody(user_index),
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const BoxDrawReply reply = DrawReply(ApplyHeroDraw(response, true), true);
                 if (callback) callback(reply);
             });
}

// ---- ten hero draw ----

std::string ServerFunctionGameBoxes::ApplyHeroDraw10(const engine::HttpResponse& response) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "HERO", "NO"})) return "ERROR";
    if (reply->msg == "NO") return "NO";

    const DataManager* data = DataManager::instance;
    PlayerInfo* player = PlayerInfo::instance;
    if (!data || !player) return "ERROR";
    ReplyReader read(reply->object);
    const engine::Json& heroes = read.Array("hero_index");
    const engine::Json& tokens = read.Array("hero_token");
    if (!read.ok()) return "ERROR";
    // Every result is read and checked before anything is credited.
    std::map<int32_t, boxherooutput> results;
    for (size_t i = 0; i < heroes.size(); ++i) {
        boxherooutput result;
        result.hero_index = read.Int32At(heroes, i, "hero_index");
        result.hero_token = read.Int32At(tokens, i, "hero_token");
        if (!read.ok()) return "ERROR";
        const auto design =
            data->heroInfo.find(static_cast<int32_t>(static_cast<int64_t>(result.hero_index) - 1));
        if (result.hero_index < 1 || design == data->heroInfo.end()) return "ERROR";
        if (!RewardGrant::CanGrantHero(result, *player)) return "ERROR";
        result.hero_grade = design->second.heroGrade;
        results[static_cast<int32_t>(i)] = result;
    }

    for (const auto& [position, result] : results) RewardGrant::ApplyHero(result, *player, data);
    boxhero10_output = std::move(results);
    if (reply->msg == "HERO") RecordScreenHooks::canRewardAchieve();
    RefreshHooks::initUserHeroToken();
    // A ten draw completes the weekly draw mission outright.
    if (player->userWeeklyMissionInfo.size() > kHeroDrawWeeklyCounter) {
        player->SetMissionCount(PlayerInfo::Counter::Weekly, kHeroDrawWeeklyCounter, kTenDrawWeeklyValue);
    }
    RefreshHooks::canRewardWeeklyMission();
    return "OK";
}

void ServerFunctionGameBoxes::Buy_Box_Hero_10(int32_t user_index, BoxDrawCallback callback) {
    PostGame("/User/Buy_Box_Hero_10_New_2", UserBody(user_index),
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const BoxDrawReply reply = TenDrawReply(ApplyHeroDraw10(response), true);
                 if (callback) callback(reply);
             });
}

void ServerFunctionGameBoxes::Buy_Box_Hero_10_Card(int32_t user_index, BoxDrawCallback callback) {
    PostGame("/User/Buy_Box_Hero_10_Card", UserBody(user_index),
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const BoxDrawReply reply = TenDrawReply(ApplyHeroDraw10(response), true);
                 if (callback) callback(reply);
             });
}

void ServerFunctionGameBoxes::Buy_Hero_Type_10(int32_t weapon_type, BoxDrawCallback callback) {
    PostGame(
        "/User/Buy_Hero_Type_10",
        {{"user_index", GameRequest::Int(OwnUserIndex())}, {"byte_index", GameRequest::Int(weapon_type)}},
        [this, callback = std::move(callback)](const engine::HttpResponse& response) {
            const BoxDrawReply reply = TenDrawReply(ApplyHeroDraw10(response), true);
            if (callback) callback(reply);
        });
}

void ServerFunctionGameBoxes::Buy_Box_Hero_Pickup_10(int32_t user_index, int32_t pickup_index,
                                                     BoxDrawCallback callback) {
    PostGame("/User/Buy_Box_Hero_Pickup_10",
             {{"user_index", GameRequest::Int(user_index)}, {"pickup_index", GameRequest::Int(pickup_index)}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const BoxDrawReply reply = TenDrawReply(ApplyHeroDraw10(response), true);
                 if (callback) callback(reply);
             });
}

// ---- single item box ----

std::string ServerFunctionGameBoxes::ApplyItemBox(const engine::HttpResponse& response, bool isAds) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "NO"})) return "ERROR";
    if (reply->msg == "NO") return isAds ? "ERROR" : "NO";

    ReplyReader read(reply->object);
    const int32_t key = read.Int32("user_item_index");
    const int32_t itemIdx = read.Int32("item_index");
    const int32_t grade = SingleBoxGrade(read.Int32("item_grade"));
    // The options are read only for the slots the grade opens.
    const int32_t option1 = grade >= 1 ? read.Int32("item_option_1") : 0;
    const int32_t option2 = grade >= 2 ? read.Int32("item_option_2") : 0;
    PlayerInfo* player = PlayerInfo::instance;
    const DataManager* data = DataManager::instance;
    if (!read.ok() || !player || !data || !IsItemGrade(grade)) return "ERROR";
    InvenItem item;
    item.invenIdx = key;
    item.itemIdx = itemIdx;
    item.itemGrade = grade;
    item.randomOption = {option1, option2, 0};
    item.itemLv = 1;
    item.isNew = true;
    // An item the table lacks, or a bag index already taken, is refused and changes nothing.
    if (player->AddNewItem(item, data) != PlayerInfo::NewItemRefusal::None) return "ERROR";
    RecordScreenHooks::updateNewItemCount(1);
    buyBoxIdx = key;
    return "OK";
}

void ServerFunctionGameBoxes::Buy_Box_Item(int32_t user_index, int32_t box_num, BoxDrawCallback callback) {
    PostGame("/User/Buy_Box_Item",
             {{"user_index", GameRequest::Int(user_index)}, {"box_num", GameRequest::Int(box_num)}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const BoxDrawReply reply = DrawReply(ApplyItemBox(response, false), false);
                 if (callback) callback(reply);
             });
}

void ServerFunctionGameBoxes::Buy_Box_Item_Ads(int32_t user_index, int32_t box_num,
                                               BoxDrawCallback callback) {
    PostGame("/User/Buy_Box_Item_Ads",
             {{"user_index", GameRequest::Int(user_index)}, {"box_num", GameRequest::Int(box_num)}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const BoxDrawReply reply = DrawReply(ApplyItemBox(response, true), false);
                 if (callback) callback(reply);
             });
}

BoxDrawReply ServerFunctionGameBoxes::DrawReply(const std::string& code, bool heroDraw) const {
    BoxDrawReply reply;
    reply.msg = code;
    // A success wrote the drawn hero or item (and a hero drawn again its tokens) into the caches.
    if (code == "OK" || code == "HERO") {
        reply.buyBoxIdx = buyBoxIdx;
        if (heroDraw && code == "OK") reply.buyHeroTokenCount = buyHeroTokenCount;
    }
    return reply;
}

BoxDrawReply ServerFunctionGameBoxes::TenDrawReply(const std::string& code, bool heroDraw) const {
    BoxDrawReply reply;
    reply.msg = code;
    // A success wrote the whole list of what was drawn into the cache it keeps for the result panels.
    if (code == "OK") {
        if (heroDraw) {
            reply.boxhero10_output = boxhero10_output;
        } else {
            reply.box10_output = box10_output;
        }
    }
    return reply;
}

// ---- ten item box ----

std::string ServerFunctionGameBoxes::ApplyItemBox10(const engine::HttpResponse& response) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "NO"})) return "ERROR";
    if (reply->msg == "NO") return "NO";

    PlayerInfo* player = PlayerInfo::instance;
    const DataManager* data = DataManager::instance;
    if (!player || !data) return "ERROR";
    ReplyReader read(reply->object);
    const engine::Json& keys = read.Array("user_item_index");
    const engine::Json& itemIndexes = read.Array("item_index");
    const engine::Json& grades = read.Array("item_grade");
    const engine::Json& options1 = read.Array("item_option_1");
    if (!read.ok()) return "ERROR";

    std::vector<InvenItem> items;
    std::map<int32_t, boxoutput> records;
    for (size_t i = 0; i < keys.size(); ++i) {
        InvenItem item;
        item.invenIdx = read.Int32At(keys, i, "user_item_index");
        item.itemIdx = read.Int32At(itemIndexes, i, "item_index");
        const int32_t r = read.Int32At(grades, i, "item_grade");
        // Box grades 5 to 7 stand for 2 to 4.
        const int64_t a = r < 5 ? r : static_cast<int64_t>(r) - 3;
        item.itemGrade = static_cast<int32_t>(a - 1);
        item.randomOption = {read.Int32At(options1, i, "item_option_1"), 0, 0};
        if (a >= 3) item.randomOption[1] = read.Int32At(read.Array("item_option_2"), i, "item_option_2");
        if (!read.ok() || !IsItemGrade(item.itemGrade)) return "ERROR";
        item.itemLv = 1;
        item.isNew = true;
        records[static_cast<int32_t>(i)] = boxoutput{item.itemIdx, item.itemGrade};
        items.push_back(item);
    }

    // All ten or none: an unknown item or a taken (or repeated) bag index refuses the whole box.
    const size_t count = items.size();
    if (player->AddNewItems(std::move(items), data) != PlayerInfo::NewItemRefusal::None) return "ERROR";
    for (size_t i = 0; i < count; ++i) RecordScreenHooks::updateNewItemCount(1);
    box10_output = std::move(records);
    return "OK";
}

void ServerFunctionGameBoxes::Buy_Box_Item_10(int32_t user_index, BoxDrawCallback callback) {
    PostGame("/User/Buy_Box_Item_10", UserBody(user_index),
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const BoxDrawReply reply = TenDrawReply(ApplyItemBox10(response), false);
                 if (callback) callback(reply);
             });
}

void ServerFunctionGameBoxes::Buy_Box_Item_10_Key(int32_t user_index, bool is_ruby_key,
                                                  BoxDrawCallback callback) {
    PostGame("/User/Buy_Box_Item_10_Key",
             {{"user_index", GameRequest::Int(user_index)}, {"isbool", GameRequest::Bool(is_ruby_key)}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const BoxDrawReply reply = TenDrawReply(ApplyItemBox10(response), false);
                 if (callback) callback(reply);
             });
}
