// The special event requests: the event state at login, the seven-day attendance, the roulette and the
// token shop. The attendance, roulette and shop replies credit their whole reward here, before the
// callback; the event screen only shows it.
#include <utility>
#include <vector>

#include "game/account/backend/reply_reader.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/account/record/record_screen_hooks.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/backend_api/server_function_game_special.h"
#include "game/foundation/design_data/data_manager.h"

namespace {
// Tokens taken from the local record for one credited spin.
constexpr int32_t kRouletteCost = 20;

// A reply that hands nothing out: the code alone.
EventBoxReply Code(std::string msg) {
    // The item index keeps its default, so callers that have an item to show must set it on the
    // result afterwards.
    EventBoxReply reply;
    reply.msg = std::move(msg);
    return reply;
}

// Shared by roulette type 5 and shop row 6, which both hand out this scroll kind.
constexpr int32_t kOptionScrollKind = 12;
// Used only to refresh the display. The tickets themselves are kept as a counter, not as a scroll
// kind.
constexpr int32_t kClearTicketSlot = 15;
constexpr int32_t kFirstHeroTokenReward = 11;  // roulette reward types from 11 are hero tokens

template <typename T>
bool HasIndex(const std::vector<T>& list, int64_t index) {
    return index >= 0 && index < static_cast<int64_t>(list.size());
}

// The chroma of shop row 1 by event season; absent for a season without one.
std::optional<int32_t> SeasonChroma(int32_t season) {
    static constexpr int32_t kFirstSeason = 3;
    // One entry per season without gaps, starting at season 3: season 3 gives 28, season 4 gives
    // 32 and season 20, the last, gives 65. A new season must be appended at the end, or the later
    // ones shift.
    static constexpr int32_t kChroma[] = {28, 32, 36, 38, 42, 43, 44, 49, 50,
                                          51, 54, 55, 58, 59, 62, 63, 64, 65};
    // Widened before subtracting so that no season value can overflow. Season 0, which stands for
    // no account, gives -3 and therefore no chroma.
    const int64_t at = static_cast<int64_t>(season) - kFirstSeason;
    if (at < 0 || at >= static_cast<int64_t>(std::size(kChroma))) return std::nullopt;
    return kChroma[at];
}

// The chroma of shop row 2 by event season.
std::optional<int32_t> SecondSeasonChroma(int32_t season) {
    switch (season) {
        case 3:
            return 29;
        case 4:
            return 33;
        case 5:
            return 37;
        default:
            return std::nullopt;
    }
}
}  // namespace

int32_t ServerFunctionGameSpecial::SpecialEventSeason() {
    // Without an account the season is 0, which neither chroma lookup has an entry for.
    const ServerFunctionAccount* account = ServerFunctionAccount::instance;
    return account ? account->event_special_season : 0;
}

// Reads all five members before touching the player, so a reply with one bad member leaves both
// the token and the login state as they were.
void ServerFunctionGameSpecial::Special_Load(int32_t user_index, CodeCallback callback) {
    PostGame("/Event/Special_Load", {{"user_index", GameRequest::Int(user_index)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
                 if (!reply || reply->msg != "OK") return Answer(callback, "ERROR");
                 ReplyReader read(reply->object);
                 const int32_t token = read.Int32("token");
                 const int32_t today = read.Int32("token_today");
                 const int32_t logins = read.Int32("login_cnt");
                 const int32_t cleared = read.Int32("login_clear");
                 const int64_t flags = read.Int64("shop_flag");
                 PlayerInfo* player = PlayerInfo::instance;
                 if (!read.ok() || !player) return Answer(callback, "ERROR");
                 player->SetSpecialTokens(token, today);
                 // The shop flags arrive packed in one 64-bit number and are unpacked by BitList
                 // into the list form that the record takes.
                 player->SetSpecialLogin(logins, cleared, GameRequest::BitList(flags));
                 Answer(callback, "OK");
             });
}

// Turns an attendance reply into record changes. Everything that can refuse comes first and the
// credits follow, so an "ERROR" or "NO" answer means that nothing was added.
EventBoxReply ServerFunctionGameSpecial::ApplySpecialAttend(const engine::HttpResponse& response,
                                                            int32_t day) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "NO"})) return Code("ERROR");
    if (reply->msg == "NO") return Code("NO");
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return Code("ERROR");
    // The hero days name their hero; one the record has no token slot for is not credited.
    int64_t hero = -1;
    if (day == 3 || day == 6) {
        ReplyReader read(reply->object);
        // The reply counts heroes from 1 and the record from 0, so a reward of 7 is slot 6. A
        // reward of 0 becomes -1 and is refused by HasIndex.
        hero = static_cast<int64_t>(read.Int32("reward")) - 1;
        if (!read.ok() || !HasIndex(player->Record().userHeroTokenInfo, hero)) return Code("ERROR");
    }
    // A day outside 1 to 7 has no reward here; it answers "OK" and changes nothing.
    if (day < 1 || day > 7) return Code("OK");
    // Event tokens come on top of the day's own reward: day 1 gives 50 tokens and 500 ruby, day 7
    // gives 100 tokens, 1000 ruby and 10 clear tickets.
    player->AddSpecialTokens(day == 7 ? 100 : 50);
    switch (day) {
        case 1:
            player->UpdateRuby(500, true);
            break;
        case 2:
            player->AddCount(PlayerInfo::Count::GoldKeys, 5);
            RefreshHooks::initShopBox();
            break;
        case 3:
        case 6:
            player->AddHeroTokens(hero, 10);
            // The hero slot is stored in the service's own member as well as in the returned
            // reply; both are written on hero days only.
            event_box_item_index = static_cast<int32_t>(hero);
            RefreshHooks::updateHeroTokenSlot(static_cast<int32_t>(hero));
            break;
        case 4:
            player->UpdateUserGold(100000, true);
            break;
        case 5:
            player->AddCount(PlayerInfo::Count::RubyKeys, 5);
            RefreshHooks::initShopBox();
            break;
        // Only day 7 can arrive here, because the range test above has already sent every other
        // unlisted day away.
        default:  // day 7
            player->UpdateRuby(1000, true);
            player->AddCount(PlayerInfo::Count::ClearTickets, 10);
            RefreshHooks::updateScrollSlotSpecial(kClearTicketSlot);
            break;
    }
    EventBoxReply result = Code("OK");
    // On the other days the index keeps its default, since there is no hero to show.
    if (day == 3 || day == 6) result.event_box_item_index = static_cast<int32_t>(hero);
    return result;
}

void ServerFunctionGameSpecial::Special_Event_Attend(int32_t user_index, int32_t day,
                                                     EventBoxCallback callback) {
    PostGame("/Event/Special_Attend",
             {{"user_index", GameRequest::Int(user_index)}, {"byte_index", GameRequest::Int(day)}},
             [this, day, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const EventBoxReply reply = ApplySpecialAttend(response, day);
                 if (callback) callback(reply);
             });
}

// The server picks the reward type and amount; this handler checks that the record can hold it,
// takes the cost, credits it and then reports it. No check comes after the first change, so a
// refused reward costs no tokens.
void ServerFunctionGameSpecial::Special_Roulette(int32_t user_index, ServerCallbackCallback callback) {
    PostGame("/Event/Special_Roulette", {{"user_index", GameRequest::Int(user_index)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 ServerCallback record;
                 record.msg = "ERROR";
                 // Holding the callback by reference is fine because this helper is used only
                 // inside the handler that owns it.
                 const auto answer = [&callback](const ServerCallback& r) {
                     if (callback) callback(r);
                 };
                 const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
                 if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "NO"})) return answer(record);
                 if (reply->msg == "NO") {
                     record.msg = "NO";
                     return answer(record);
                 }
                 ReplyReader read(reply->object);
                 const int32_t t = read.Int32("reward_type");
                 const int32_t v = read.Int32("reward_amount");
                 PlayerInfo* player = PlayerInfo::instance;
                 if (!read.ok() || !player) return answer(record);

                 // Every scroll kind or hero the reward names must have its slot in the record.
                 std::vector<int64_t> scrolls;
                 // Maps the reward type to scroll kinds, each of which receives the full amount.
                 // Type 2 with amount 5 adds 5 to each of kinds 1, 2 and 3, 15 scrolls in all.
                 // Other types leave the list empty.
                 switch (t) {
                     case 2:
                         scrolls = {1, 2, 3};
                         break;
                     case 5:
                         scrolls = {kOptionScrollKind};
                         break;
                     case 7:
                         scrolls = {4, 5, 6, 7, 8};
                         break;
                     case 8:
                         scrolls = {0};
                         break;
                     default:
                         break;
                 }
                 std::vector<PlayerInfo::ScrollChange> scrollChanges;
                 for (int64_t kind : scrolls) scrollChanges.push_back({static_cast<int32_t>(kind), v});
                 // The whole batch is tested at once, before the cost is taken, so a bundle is
                 // never credited in part.
                 if (player->CheckScrollChanges(scrollChanges) != PlayerInfo::ScrollRefusal::None)
                     return answer(record);
                 // Type 11 is hero slot 0, type 13 is slot 2. For lower types the result is
                 // negative and goes unused.
                 const int64_t hero = static_cast<int64_t>(t) - kFirstHeroTokenReward;
                 if (t >= kFirstHeroTokenReward && !HasIndex(player->Record().userHeroTokenInfo, hero))
                     return answer(record);

                 // Type 10 and types below 1 hand out nothing, so they take no tokens either,
                 // though the callback still gets "OK".
                 const bool credited = (t >= 1 && t <= 9) || t >= kFirstHeroTokenReward;
                 if (credited) player->AddSpecialTokens(-kRouletteCost);
                 // Covers the currencies and keys only. Scroll types 2, 5, 7 and 8 and the hero
                 // types fall to the default and are credited below.
                 switch (t) {
                     case 1:
                         player->UpdateUserGold(v, true);
                         break;
                     case 3:
                         player->AddDiamonds(v);
                         break;
                     case 4:
                         player->AddCount(PlayerInfo::Count::GoldKeys, v);
                         RefreshHooks::initShopBox();
                         break;
                     case 6:
                         player->UpdateRuby(v, true);
                         break;
                     case 9:
                         player->AddCount(PlayerInfo::Count::RubyKeys, v);
                         RefreshHooks::initShopBox();
                         break;
                     default:
                         break;
                 }
                 if (!scrolls.empty()) {
                     player->ChangeScrolls(scrollChanges);
                     RefreshHooks::initUserScroll();
                 }
                 if (t >= kFirstHeroTokenReward) {
                     player->AddHeroTokens(hero, v);
                     RefreshHooks::updateHeroTokenSlot(static_cast<int32_t>(hero));
                 }
                 // Reported from 0 while the server counts from 1, so type 1 becomes index 0 and
                 // type 11 becomes index 10.
                 record.idx = stat_math::Add(t, -1);
                 record.value = v;
                 record.msg = "OK";
                 answer(record);
             });
}

// Works in three stages: the switch describes the row, the checks compare it with the record, and
// only then are tokens spent and goods credited. A new row must have its checks in the middle
// stage, or a refusal could follow the spending.
EventBoxReply ServerFunctionGameSpecial::ApplySpecialShop(const engine::HttpResponse& response,
                                                          int32_t shop_index) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "ITEM", "NO", "HERO"})) return Code("ERROR");
    // Both refusals go to the caller unchanged. "ITEM" instead takes the same path as "OK" and is
    // answered as "OK".
    if (reply->msg == "NO" || reply->msg == "HERO") return Code(reply->msg);
    ReplyReader read(reply->object);
    // Read for every row, even those that sell plain currency, so a reply without it is always
    // refused. Its meaning depends on the row: a hero number, a scroll number or an item index.
    const int32_t g = read.Int32("goods_type");
    PlayerInfo* player = PlayerInfo::instance;
    if (!read.ok() || !player) return Code("ERROR");
    // The zero-based form of the goods number, used as hero slot in rows 7 to 9 and as scroll kind
    // in row 102. Goods number 4 means slot or kind 3.
    const int64_t h = static_cast<int64_t>(g) - 1;

    // The row's price, the one-time flag it sets (-1 none) and what it needs of the record, checked whole
    // before anything is spent.
    int32_t price = 0;
    int32_t flag = -1;
    std::optional<int32_t> chroma;
    int64_t scrollKind = -1;
    int32_t scrollAmount = 0;
    int32_t heroTokens = 0;
    int32_t itemGrade = 0;
    switch (shop_index) {
        case 1:
            // The chroma depends on the season. When the lookup has none, the optional stays empty
            // and both the chroma check and the grant are skipped.
            price = 500, flag = 0, chroma = SeasonChroma(SpecialEventSeason());
            break;
        case 2:
            price = 500, flag = 1, chroma = SecondSeasonChroma(SpecialEventSeason());
            break;
        case 3:
        case 4:
        case 5:
            // Flag and kind are derived from the row: row 3 sets flag 2 and gives kind 9, row 4
            // flag 3 and kind 10, row 5 flag 4 and kind 11.
            price = 300, flag = shop_index - 1, scrollKind = shop_index + 6, scrollAmount = 5;
            break;
        case 6:
            price = 300, flag = 5, scrollKind = kOptionScrollKind, scrollAmount = 10;
            break;
        case 7:
            price = 300, flag = 6, heroTokens = 10;
            break;
        case 8:
            price = 200, flag = 7, heroTokens = 15;
            break;
        case 9:
            price = 100, flag = 8, heroTokens = 20;
            break;
        case 10:
            // A grade other than 0 is what marks a row as selling an item and triggers the extra
            // reads and checks below.
            price = 400, flag = 9, itemGrade = 4;
            break;
        case 11:
            price = 200, flag = 10, itemGrade = 3;
            break;
        case 101:
            // Rows 101, 103 and 104 set only a price here; their goods are credited in the second
            // switch, after the tokens are spent.
            price = 30;
            break;
        case 102:
            // The buyer's choice arrives as the goods number, so goods number 1 gives 30 scrolls
            // of kind 0. No flag is set, so the purchase leaves no one-time mark.
            price = 30, scrollKind = h, scrollAmount = 30;
            break;
        case 103:
            price = 20;
            break;
        case 104:
            price = 50;
            break;
        default:
            // An unknown row answers "OK" without spending or crediting anything.
            return Code("OK");
    }
    if (flag >= 0 && !HasIndex(player->Record().special_shop_flags, flag)) return Code("ERROR");
    if (chroma && !HasIndex(player->Record().my_chroma, *chroma)) return Code("ERROR");
    std::vector<PlayerInfo::ScrollChange> scrolls;
    // The amount, not the kind, decides whether the row sells scrolls. Other rows pass an empty
    // list to the check.
    if (scrollAmount != 0) scrolls.push_back({static_cast<int32_t>(scrollKind), scrollAmount});
    if (player->CheckScrollChanges(scrolls) != PlayerInfo::ScrollRefusal::None) return Code("ERROR");
    if (heroTokens != 0 && !HasIndex(player->Record().userHeroTokenInfo, h)) return Code("ERROR");
    InvenItem item;
    if (itemGrade != 0) {
        const int32_t key = read.Int32("item_user_index");
        const int32_t option1 = read.Int32("item_option_1");
        const int32_t option2 = read.Int32("item_option_2");
        const DataManager* data = DataManager::instance;
        if (!read.ok() || !data) return Code("ERROR");
        // The bag index comes from the server, so the local item carries the same key as the
        // server's copy.
        item.invenIdx = key;
        item.itemIdx = g;
        item.itemGrade = itemGrade;
        item.randomOption = {option1, option2, 0};
        item.itemLv = 1;
        item.isNew = true;
        // Checked before the tokens are spent: an unknown item or a taken bag index changes nothing.
        if (player->CheckNewItem(item, data) != PlayerInfo::NewItemRefusal::None) return Code("ERROR");
    }

    // The first change; every refusal lies above this point.
    event_box_item_index = g;
    player->AddSpecialTokens(-price);
    if (chroma) player->GrantChroma(*chroma);
    if (scrollAmount != 0) {
        player->ChangeScrolls(scrolls);
        RefreshHooks::initUserScroll();
    }
    if (heroTokens != 0) {
        player->AddHeroTokens(h, heroTokens);
        RefreshHooks::updateHeroTokenSlot(static_cast<int32_t>(h));
    }
    if (itemGrade != 0) {
        // Uses the same item and design data that CheckNewItem accepted above, so the two calls
        // must be kept in step.
        player->AddNewItem(item, DataManager::instance);
        RecordScreenHooks::updateNewItemCount(1);
        RefreshHooks::initInvenPage(true);
    }
    switch (shop_index) {
        case 101:
            player->UpdateUserGold(50000, true);
            break;
        case 103:
            player->AddCount(PlayerInfo::Count::GoldKeys, 1);
            RefreshHooks::initShopBox();
            break;
        case 104:
            player->AddCount(PlayerInfo::Count::RubyKeys, 1);
            RefreshHooks::initShopBox();
            break;
        default:
            break;
    }
    // Rows 101 to 104 keep the flag at -1 and skip this.
    if (flag >= 0) player->MarkSpecialShopFlag(flag);
    EventBoxReply result = Code("OK");
    result.event_box_item_index = g;
    return result;
}

void ServerFunctionGameSpecial::Special_Event_Shop(int32_t user_index, int32_t shop_index,
                                                   EventBoxCallback callback) {
    PostGame("/Event/Special_Event_Shop",
             {{"user_index", GameRequest::Int(user_index)}, {"byte_index", GameRequest::Int(shop_index)}},
             [this, shop_index, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const EventBoxReply reply = ApplySpecialShop(response, shop_index);
                 if (callback) callback(reply);
             });
}
