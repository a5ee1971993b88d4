// The box draw requests: fourteen operations over four reply handlers (single and ten hero draws,
// single and ten item boxes). Each handler reads the reply whole, then the record credits the purchase
// (what was drawn, the price, the mission counts) in one step.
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

// The weekly mission counter raised by hero draws, both single and ten; item boxes do not add to
// it here.
constexpr int32_t kHeroDrawWeeklyCounter = 8;
constexpr int32_t kTenDrawWeeklyValue = 10;
// The highest client grade, itself allowed: IsItemGrade accepts 0 to 6.
constexpr int32_t kTopItemGrade = 6;

GameRequest::Params UserBody(int32_t user_index) {
    return {{"user_index", GameRequest::Int(user_index)}};
}

// The client grade of a single box's reply grade: one lower, except the box grades 10 and 30 (1), 40 (2)
// and 50 (3).
int32_t SingleBoxGrade(int32_t replyGrade) {
    // For example, reply grade 7 becomes 6 and 1 becomes 0, while 30 becomes 1 and 40 becomes 2. A
    // reply grade of 0 becomes -1, which the caller's IsItemGrade check turns down.
    switch (replyGrade) {
        case 10:
        case 30:
            return 1;
        case 40:
            return 2;
        case 50:
            return 3;
        default:
            // Subtracting in 64 bits keeps the smallest int32 reply from overflowing.
            return static_cast<int32_t>(static_cast<int64_t>(replyGrade) - 1);
    }
}

// Both item box handlers run this on the converted grade, not on the grade in the reply.
bool IsItemGrade(int32_t grade) {
    return grade >= 0 && grade <= kTopItemGrade;
}

// Credits a purchase the reply confirmed; false (nothing changed) when its goods do not fit the record.
bool Credit(PlayerInfo& player, const PurchaseCredit& credit) {
    // The handlers put the price, the goods and the mission counts into one credit, so a refusal
    // here cannot leave a draw paid for but not received. Screen refreshes belong after this call
    // succeeds.
    return player.CreditPurchase(credit, DataManager::instance) == PlayerInfo::NewItemRefusal::None;
}

// The reply of a refused draw: its code, with nothing drawn.
BoxDrawReply Refused(std::string code) {
    // Only msg is filled in; callers should look at the drawn fields after a success code alone.
    BoxDrawReply reply;
    reply.msg = std::move(code);
    return reply;
}

}  // namespace

// ---- single hero draw ----

BoxDrawReply ServerFunctionGameBoxes::ApplyHeroDraw(const engine::HttpResponse& response, bool isAds,
                                                    PurchaseCredit charge) {
    // Handles the five single hero requests. "HERO" means a hero the player did not own; "OK" and
    // "SAME" both mean tokens for a hero, and both are answered as "OK".
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "SAME", "HERO", "NO"})) return Refused("ERROR");
    // An advertisement draw has no "NO" outcome for its caller, so the code is reported there as
    // "ERROR".
    if (reply->msg == "NO") return Refused(isAds ? "ERROR" : "NO");
    const bool isNew = reply->msg == "HERO";

    ReplyReader read(reply->object);
    const int32_t h = read.Int32("hero_index");
    // The token key is read only when tokens were drawn. Reading it for a new hero could fail the
    // whole reply over a key that does not matter there.
    const int32_t tokens = isNew ? 0 : read.Int32("hero_token");
    PlayerInfo* player = PlayerInfo::instance;
    if (!read.ok() || !player) return Refused("ERROR");
    // The zero-based index is formed in 64 bits because h has not been range checked yet.
    const int64_t k = static_cast<int64_t>(h) - 1;

    BoxDrawReply drawn;
    if (isNew) {
        // The hero is passed with a token count of 0, the same form in which the ten draw marks a
        // new hero. This check stands before h - 1 is used to look up the starting combat value.
        if (!RewardGrant::CanGrantHero(boxherooutput{h, 0, 0}, *player)) return Refused("ERROR");
        charge.heroes.push_back(
            {static_cast<int32_t>(k), RewardGrant::StartingCombat(h - 1, DataManager::instance)});
    } else {
        // The token list has one slot per hero counted from 0, so with 40 slots hero numbers 1 to
        // 40 pass, and 0 or 41 refuse the draw.
        if (k < 0 || k >= static_cast<int64_t>(player->Record().userHeroTokenInfo.size()))
            return Refused("ERROR");
        charge.tokens.push_back({static_cast<int32_t>(k), tokens});
        drawn.buyHeroTokenCount = tokens;
    }
    // A paid draw adds to the weekly mission and an advertisement draw does not; the matching
    // refresh below follows the same rule.
    if (!isAds) charge.missions.push_back({MissionCounter::Weekly, kHeroDrawWeeklyCounter});
    // From here on the record has changed, so nothing below may refuse the draw any more.
    if (!Credit(*player, charge)) return Refused("ERROR");
    if (isNew) {
        RewardGrant::AnnounceHero(h - 1, DataManager::instance);
    } else {
        // One hero's tokens changed, so only that slot is redrawn; the ten draw refreshes the
        // whole list instead.
        RefreshHooks::updateHeroTokenSlot(static_cast<int32_t>(k));
    }
    if (!isAds) RefreshHooks::canRewardWeeklyMission();
    drawn.msg = isNew ? "HERO" : "OK";
    // The caller gets the hero number counted from 1, as the server sent it.
    drawn.buyBoxIdx = h;
    return drawn;
}

// The caller prepares the charge, and it waits in the lambda until the reply comes. Nothing is
// taken from the record before then, so a failed request costs the player nothing locally.
void ServerFunctionGameBoxes::Buy_Box_Hero(int32_t user_index, BoxDrawCallback callback,
                                           PurchaseCredit charge) {
    PostGame("/User/Buy_Box_Hero_New_2", UserBody(user_index),
             [this, callback = std::move(callback),
              charge = std::move(charge)](const engine::HttpResponse& response) {
                 // ApplyHeroDraw takes the charge by value and adds the drawn goods to its own
                 // copy; the captured one is const in this lambda and stays as the caller built
                 // it.
                 const BoxDrawReply reply = ApplyHeroDraw(response, false, charge);
                 if (callback) callback(reply);
             });
}

// The card variant differs only in its endpoint and in what the caller put into the charge; the
// reply is handled like that of Buy_Box_Hero.
void ServerFunctionGameBoxes::Buy_Box_Hero_Card(int32_t user_index, BoxDrawCallback callback,
                                                PurchaseCredit charge) {
    PostGame("/User/Buy_Box_Hero_Card_New_2", UserBody(user_index),
             [this, callback = std::move(callback),
              charge = std::move(charge)](const engine::HttpResponse& response) {
                 const BoxDrawReply reply = ApplyHeroDraw(response, false, charge);
                 if (callback) callback(reply);
             });
}

// Draws for one weapon type, sent as byte_index, for the service's own user.
void ServerFunctionGameBoxes::Buy_Hero_Type(int32_t weapon_type, BoxDrawCallback callback,
                                            PurchaseCredit charge) {
    PostGame(
        "/User/Buy_Hero_Type",
        {{"user_index", GameRequest::Int(OwnUserIndex())}, {"byte_index", GameRequest::Int(weapon_type)}},
        [this, callback = std::move(callback),
         charge = std::move(charge)](const engine::HttpResponse& response) {
            const BoxDrawReply reply = ApplyHeroDraw(response, false, charge);
            if (callback) callback(reply);
        });
}

// The pickup index goes only to the server; the handler trusts the hero number in the reply and
// does not compare it with the pickup.
void ServerFunctionGameBoxes::Buy_Box_Hero_Pickup(int32_t user_index, int32_t pickup_index,
                                                  BoxDrawCallback callback, PurchaseCredit charge) {
    PostGame("/User/Buy_Box_Hero_Pickup",
             {{"user_index", GameRequest::Int(user_index)}, {"pickup_index", GameRequest::Int(pickup_index)}},
             [this, callback = std::move(callback),
              charge = std::move(charge)](const engine::HttpResponse& response) {
                 const BoxDrawReply reply = ApplyHeroDraw(response, false, charge);
                 if (callback) callback(reply);
             });
}

void ServerFunctionGameBoxes::Buy_Box_Hero_Ads(int32_t user_index, BoxDrawCallback callback,
                                               PurchaseCredit charge) {
    PostGame("/User/Buy_Box_Hero_Ads_New_2", UserBody(user_index),
             [this, callback = std::move(callback),
              charge = std::move(charge)](const engine::HttpResponse& response) {
                 // Passing true turns "NO" into "ERROR" and skips the weekly mission count and its
                 // refresh. The charge is still credited as the caller built it.
                 const BoxDrawReply reply = ApplyHeroDraw(response, true, charge);
                 if (callback) callback(reply);
             });
}

// ---- ten hero draw ----

BoxDrawReply ServerFunctionGameBoxes::ApplyHeroDraw10(const engine::HttpResponse& response,
                                                      PurchaseCredit charge) {
    // Handles the ten draw requests. The results come as parallel arrays, and one bad entry
    // refuses the whole draw, since nothing is credited inside the loop. "SAME" is not an accepted
    // code here.
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "HERO", "NO"})) return Refused("ERROR");
    if (reply->msg == "NO") return Refused("NO");

    // The design table is required here, because each result's grade comes from it and not from
    // the reply.
    const DataManager* data = DataManager::instance;
    PlayerInfo* player = PlayerInfo::instance;
    if (!data || !player) return Refused("ERROR");
    ReplyReader read(reply->object);
    const engine::Json& heroes = read.Array("hero_index");
    const engine::Json& tokens = read.Array("hero_token");
    if (!read.ok()) return Refused("ERROR");
    // Every result is read and checked before anything is credited.
    BoxDrawReply drawn;
    // The hero array sets the number of results; the code does not insist on ten. Tokens are taken
    // from the same position i.
    for (size_t i = 0; i < heroes.size(); ++i) {
        boxherooutput result;
        result.hero_index = read.Int32At(heroes, i, "hero_index");
        result.hero_token = read.Int32At(tokens, i, "hero_token");
        if (!read.ok()) return Refused("ERROR");
        const auto design =
            data->heroInfo.find(static_cast<int32_t>(static_cast<int64_t>(result.hero_index) - 1));
        // Hero number 0 would look up key -1, so the lower bound is tested as well as the lookup.
        // Past this line hero_index - 1 is a valid design key.
        if (result.hero_index < 1 || design == data->heroInfo.end()) return Refused("ERROR");
        if (!RewardGrant::CanGrantHero(result, *player)) return Refused("ERROR");
        result.hero_grade = design->second.heroGrade;
        const int32_t h = result.hero_index - 1;
        // The token count decides the kind of result: hero 12 with 5 tokens adds 5 tokens at index
        // 11, while hero 12 with 0 tokens adds the hero itself with its starting combat value.
        if (result.hero_token != 0) {
            charge.tokens.push_back({h, result.hero_token});
        } else {
            charge.heroes.push_back({h, RewardGrant::StartingCombat(h, data)});
        }
        // Results are filed under their position in the reply, so the screen can show them in
        // drawing order, starting at 0.
        drawn.boxhero10_output[static_cast<int32_t>(i)] = result;
    }
    // A ten draw completes the weekly draw mission outright.
    charge.missions.push_back({MissionCounter::Weekly, kHeroDrawWeeklyCounter, kTenDrawWeeklyValue, true});
    if (!Credit(*player, charge)) return Refused("ERROR");
    // Announced only after the credit, from the list of new heroes; results that gave tokens are
    // covered by the list refresh below.
    for (const PurchaseCredit::Hero& hero : charge.heroes) RewardGrant::AnnounceHero(hero.hero, data);
    if (reply->msg == "HERO") RecordScreenHooks::canRewardAchieve();
    RefreshHooks::initUserHeroToken();
    RefreshHooks::canRewardWeeklyMission();
    // Answers "OK" even when the reply said "HERO", unlike the single draw. The caller finds new
    // heroes by their token count of 0 in boxhero10_output.
    drawn.msg = "OK";
    return drawn;
}

// The price of all ten draws has to be in the charge already; the handler adds only goods and the
// mission entry.
void ServerFunctionGameBoxes::Buy_Box_Hero_10(int32_t user_index, BoxDrawCallback callback,
                                              PurchaseCredit charge) {
    PostGame("/User/Buy_Box_Hero_10_New_2", UserBody(user_index),
             [this, callback = std::move(callback),
              charge = std::move(charge)](const engine::HttpResponse& response) {
                 const BoxDrawReply reply = ApplyHeroDraw10(response, charge);
                 if (callback) callback(reply);
             });
}

void ServerFunctionGameBoxes::Buy_Box_Hero_10_Card(int32_t user_index, BoxDrawCallback callback,
                                                   PurchaseCredit charge) {
    PostGame("/User/Buy_Box_Hero_10_Card", UserBody(user_index),
             [this, callback = std::move(callback),
              charge = std::move(charge)](const engine::HttpResponse& response) {
                 const BoxDrawReply reply = ApplyHeroDraw10(response, charge);
                 if (callback) callback(reply);
             });
}

// The ten draw counterpart of Buy_Hero_Type: the weapon type goes out as byte_index for the
// service's own user.
void ServerFunctionGameBoxes::Buy_Hero_Type_10(int32_t weapon_type, BoxDrawCallback callback,
                                               PurchaseCredit charge) {
    PostGame(
        "/User/Buy_Hero_Type_10",
        {{"user_index", GameRequest::Int(OwnUserIndex())}, {"byte_index", GameRequest::Int(weapon_type)}},
        [this, callback = std::move(callback),
         charge = std::move(charge)](const engine::HttpResponse& response) {
            const BoxDrawReply reply = ApplyHeroDraw10(response, charge);
            if (callback) callback(reply);
        });
}

void ServerFunctionGameBoxes::Buy_Box_Hero_Pickup_10(int32_t user_index, int32_t pickup_index,
                                                     BoxDrawCallback callback, PurchaseCredit charge) {
    PostGame("/User/Buy_Box_Hero_Pickup_10",
             {{"user_index", GameRequest::Int(user_index)}, {"pickup_index", GameRequest::Int(pickup_index)}},
             [this, callback = std::move(callback),
              charge = std::move(charge)](const engine::HttpResponse& response) {
                 const BoxDrawReply reply = ApplyHeroDraw10(response, charge);
                 if (callback) callback(reply);
             });
}

// ---- single item box ----

BoxDrawReply ServerFunctionGameBoxes::ApplyItemBox(const engine::HttpResponse& response, bool isAds,
                                                   PurchaseCredit charge) {
    // Handles the single item box, paid or by advertisement. The advertisement flag only changes
    // how "NO" is reported.
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "NO"})) return Refused("ERROR");
    if (reply->msg == "NO") return Refused(isAds ? "ERROR" : "NO");

    ReplyReader read(reply->object);
    const int32_t key = read.Int32("user_item_index");
    const int32_t itemIdx = read.Int32("item_index");
    // The grade is converted before the options are read because it decides which are needed:
    // reply grade 40 becomes 2 and reads both, 30 becomes 1 and reads the first, and 1 becomes 0
    // and reads neither.
    const int32_t grade = SingleBoxGrade(read.Int32("item_grade"));
    // The options are read only for the slots the grade opens.
    const int32_t option1 = grade >= 1 ? read.Int32("item_option_1") : 0;
    const int32_t option2 = grade >= 2 ? read.Int32("item_option_2") : 0;
    PlayerInfo* player = PlayerInfo::instance;
    const DataManager* data = DataManager::instance;
    // One check covers every read above. The grade must be tested too, because a readable number
    // can still convert to something outside 0 to 6.
    if (!read.ok() || !player || !data || !IsItemGrade(grade)) return Refused("ERROR");
    InvenItem item;
    item.invenIdx = key;
    item.itemIdx = itemIdx;
    item.itemGrade = grade;
    // Slots the grade does not open stay 0, and so does the third slot.
    item.randomOption = {option1, option2, 0};
    item.itemLv = 1;
    item.isNew = true;
    charge.items.push_back(item);
    // An item the table lacks, or a bag index already taken, refuses the purchase and changes nothing.
    if (!Credit(*player, charge)) return Refused("ERROR");
    RecordScreenHooks::updateNewItemCount(1);
    BoxDrawReply drawn;
    drawn.msg = "OK";
    // For item boxes buyBoxIdx is the new item's bag index, not its table index, so the caller can
    // find the item in the bag.
    drawn.buyBoxIdx = key;
    return drawn;
}

// The box number only selects the box on the server; the drawn item is taken entirely from the
// reply.
void ServerFunctionGameBoxes::Buy_Box_Item(int32_t user_index, int32_t box_num, BoxDrawCallback callback,
                                           PurchaseCredit charge) {
    PostGame("/User/Buy_Box_Item",
             {{"user_index", GameRequest::Int(user_index)}, {"box_num", GameRequest::Int(box_num)}},
             [this, callback = std::move(callback),
              charge = std::move(charge)](const engine::HttpResponse& response) {
                 const BoxDrawReply reply = ApplyItemBox(response, false, charge);
                 if (callback) callback(reply);
             });
}

void ServerFunctionGameBoxes::Buy_Box_Item_Ads(int32_t user_index, int32_t box_num, BoxDrawCallback callback,
                                               PurchaseCredit charge) {
    PostGame("/User/Buy_Box_Item_Ads",
             {{"user_index", GameRequest::Int(user_index)}, {"box_num", GameRequest::Int(box_num)}},
             [this, callback = std::move(callback),
              charge = std::move(charge)](const engine::HttpResponse& response) {
                 const BoxDrawReply reply = ApplyItemBox(response, true, charge);
                 if (callback) callback(reply);
             });
}

// ---- ten item box ----

BoxDrawReply ServerFunctionGameBoxes::ApplyItemBox10(const engine::HttpResponse& response,
                                                     PurchaseCredit charge) {
    // Handles both ten box requests. It gathers all items into the charge first, so a bad entry
    // halfway through leaves the bag and the price untouched.
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "NO"})) return Refused("ERROR");
    if (reply->msg == "NO") return Refused("NO");

    PlayerInfo* player = PlayerInfo::instance;
    const DataManager* data = DataManager::instance;
    if (!player || !data) return Refused("ERROR");
    ReplyReader read(reply->object);
    // Four arrays must be present in every reply. The array of second options is not fetched here,
    // because a box without high grades does not need it.
    const engine::Json& keys = read.Array("user_item_index");
    const engine::Json& itemIndexes = read.Array("item_index");
    const engine::Json& grades = read.Array("item_grade");
    const engine::Json& options1 = read.Array("item_option_1");
    if (!read.ok()) return Refused("ERROR");

    BoxDrawReply drawn;
    // The bag index array sets how many items are read; the other arrays are read at the same
    // position.
    for (size_t i = 0; i < keys.size(); ++i) {
        InvenItem item;
        item.invenIdx = read.Int32At(keys, i, "user_item_index");
        item.itemIdx = read.Int32At(itemIndexes, i, "item_index");
        const int32_t r = read.Int32At(grades, i, "item_grade");
        // Box grades 5 to 7 stand for 2 to 4.
        const int64_t a = r < 5 ? r : static_cast<int64_t>(r) - 3;
        // The value a still counts from 1, so the client grade is one lower: reply grade 3 gives
        // 2, 5 gives 1 and 7 gives 3. This mapping differs from SingleBoxGrade, so the two are not
        // interchangeable.
        item.itemGrade = static_cast<int32_t>(a - 1);
        item.randomOption = {read.Int32At(options1, i, "item_option_1"), 0, 0};
        // The test uses a, not the client grade: 3 here means client grade 2, the same threshold
        // as in the single box. The first option, by contrast, is read for every item whatever its
        // grade.
        if (a >= 3) item.randomOption[1] = read.Int32At(read.Array("item_option_2"), i, "item_option_2");
        // Checked inside the loop so that no item built from a failed read gets into the charge.
        if (!read.ok() || !IsItemGrade(item.itemGrade)) return Refused("ERROR");
        item.itemLv = 1;
        item.isNew = true;
        // The screen gets the table index and client grade of each result; the bag index stays in
        // the credited item only.
        drawn.box10_output[static_cast<int32_t>(i)] = boxoutput{item.itemIdx, item.itemGrade};
        charge.items.push_back(item);
    }

    // All ten or none: an unknown item or a taken (or repeated) bag index refuses the whole box.
    const size_t count = charge.items.size();
    if (!Credit(*player, charge)) return Refused("ERROR");
    // The badge is raised by one per item, and only after the credit, so a refused box adds no new
    // item marks.
    for (size_t i = 0; i < count; ++i) RecordScreenHooks::updateNewItemCount(1);
    drawn.msg = "OK";
    return drawn;
}

// Sends only the user; the price sits in the charge and is applied when the reply confirms the
// box.
void ServerFunctionGameBoxes::Buy_Box_Item_10(int32_t user_index, BoxDrawCallback callback,
                                              PurchaseCredit charge) {
    PostGame("/User/Buy_Box_Item_10", UserBody(user_index),
             [this, callback = std::move(callback),
              charge = std::move(charge)](const engine::HttpResponse& response) {
                 const BoxDrawReply reply = ApplyItemBox10(response, charge);
                 if (callback) callback(reply);
             });
}

// The flag tells the server which key pays. The handler never sees it, so the charge must already
// take the matching key from the record.
void ServerFunctionGameBoxes::Buy_Box_Item_10_Key(int32_t user_index, bool is_ruby_key,
                                                  BoxDrawCallback callback, PurchaseCredit charge) {
    PostGame("/User/Buy_Box_Item_10_Key",
             {{"user_index", GameRequest::Int(user_index)}, {"isbool", GameRequest::Bool(is_ruby_key)}},
             [this, callback = std::move(callback),
              charge = std::move(charge)](const engine::HttpResponse& response) {
                 const BoxDrawReply reply = ApplyItemBox10(response, charge);
                 if (callback) callback(reply);
             });
}
