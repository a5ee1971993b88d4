// The ranking requests: the tower, raid and PvP pages with their caches, the player's own rows, the PvP
// season summary, a ranked player's PvP roster, and the raid token shop.
#include <utility>
#include <vector>

#include "game/account/backend/reply_reader.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/backend_api/reply_array_reads.h"
#include "game/backend_api/server_function_game_rankings.h"
#include "game/foundation/design_data/data_manager.h"

namespace {
// Page loads send a request and let an Apply method check the reply, read the rows into a fresh
// list and copy them into a cache kept on this object. The caches have a fixed number of slots per
// list, and PageStart decides where a page goes, so a cache must be sized before its pages can be
// stored. Requests for the player's own rows write to PlayerInfo instead. The shop purchase
// changes counts in PlayerInfo and then calls the refresh hooks, while the roster of a ranked
// player goes to the callback alone.
constexpr int32_t kTopCategories = 3;

// The first slot of a page (counted from 1) and the number of rows the cache has from there; absent for
// a page before the first or past the cache.
std::optional<size_t> PageStart(int32_t page, size_t rowCount, size_t cacheSize) {
    // With R rows to a page, page 1 starts at slot 0 and page 3 at slot 2R, while page 0 comes out
    // negative and is refused. The page is widened first so that a huge number cannot overflow.
    const int64_t first = (static_cast<int64_t>(page) - 1) * ServerFunctionGameRankings::kRankingPageRows;
    // The test uses the rows received, so a short last page fits. In a cache of 100 slots, 10 rows
    // from slot 90 are accepted and 11 are refused.
    if (first < 0 || first + static_cast<int64_t>(rowCount) > static_cast<int64_t>(cacheSize))
        return std::nullopt;
    return static_cast<size_t>(first);
}

// The page's parallel arrays, read whole into fresh rows before any slot is written.
std::vector<Ranking_Top_Load_Output> ReadTopRows(ReplyReader& read, size_t first) {
    // The length of "user_index" sets the number of rows, and the other arrays are read at the
    // same positions. The list may be incomplete when a read fails, so the caller has to test the
    // reader before using it.
    const engine::Json& users = read.Array("user_index");
    const engine::Json& names = read.Array("user_nickname");
    const engine::Json& floors = read.Array("top_floor");
    const engine::Json& records = read.Array("top_record");
    const engine::Json& heroes = read.Array("top_character");
    const engine::Json& skins = read.Array("top_character_skin");
    const engine::Json& atks = read.Array("top_character_atk");
    const engine::Json& hps = read.Array("top_character_hp");
    const engine::Json& skills = read.Array("top_skill_list");
    const engine::Json& tags = read.Array("nametag");
    std::vector<Ranking_Top_Load_Output> rows;
    for (size_t i = 0; read.ok() && i < users.size(); ++i) {
        Ranking_Top_Load_Output row;
        // The rank comes from the position and not from the reply: the fifth row (i = 4) of a page
        // starting at slot 20 gets rank 25.
        row.ranking = static_cast<int32_t>(first + i + 1);
        row.user_index = read.Int32At(users, i, "user_index");
        row.user_nickname = ReplyArrayReads::TextAt(read, names, i, "user_nickname");
        row.top_floor = read.Int32At(floors, i, "top_floor");
        row.top_record = ReplyArrayReads::TextAt(read, records, i, "top_record");
        row.top_character = read.Int32At(heroes, i, "top_character");
        row.top_character_skin = read.Int32At(skins, i, "top_character_skin");
        row.top_character_atk = read.Int32At(atks, i, "top_character_atk");
        row.top_character_hp = read.Int32At(hps, i, "top_character_hp");
        row.top_skill_list = ReplyArrayReads::TextAt(read, skills, i, "top_skill_list");
        row.top_nametag = read.Int32At(tags, i, "nametag");
        rows.push_back(std::move(row));
    }
    return rows;
}

// The raid row's numbers, in the record's order after the nickname.
constexpr const char* kRaidKeys[] = {
    "nametag",     "raid_point",  "hero_index_1", "hero_index_2", "hero_index_3", "hero_skin_1",
    "hero_skin_2", "hero_skin_3", "hero_point_1", "hero_point_2", "hero_point_3", "hero_atk_1",
    "hero_atk_2",  "hero_atk_3",  "hero_hp_1",    "hero_hp_2",    "hero_hp_3"};

// Entry k points at the field named by kRaidKeys[k], so both lists must be changed together and in
// the same order. A key added without its field would leave a null pointer that the reading loops
// write through. The pointers refer to the row passed in and hold only while it stays in place.
std::array<int32_t*, std::size(kRaidKeys)> RaidFields(Ranking_Raid_Load_Output& row) {
    return {&row.nametag,      &row.raid_point,  &row.hero_index_1, &row.hero_index_2, &row.hero_index_3,
            &row.hero_skin_1,  &row.hero_skin_2, &row.hero_skin_3,  &row.hero_point_1, &row.hero_point_2,
            &row.hero_point_3, &row.hero_atk_1,  &row.hero_atk_2,   &row.hero_atk_3,   &row.hero_hp_1,
            &row.hero_hp_2,    &row.hero_hp_3};
}

// Compares as signed 64-bit numbers, so -1 is refused instead of turning into a huge unsigned
// index.
template <typename T>
bool HasIndex(const std::vector<T>& list, int64_t index) {
    return index >= 0 && index < static_cast<int64_t>(list.size());
}
}  // namespace

// Fills each category with default rows, which drops old entries and also sets the size that
// PageStart tests against. Page loads overwrite slots and do not grow the list.
void ServerFunctionGameRankings::ResetTopRankings() {
    Ranking_Top_Arr_1.assign(kRankingRows, Ranking_Top_Load_Output{});
    Ranking_Top_Arr_2.assign(kRankingRows, Ranking_Top_Load_Output{});
    Ranking_Top_Arr_3.assign(kRankingRows, Ranking_Top_Load_Output{});
}

// Every raid type has its own list, and all of them are cleared together.
void ServerFunctionGameRankings::ResetRaidRankings() {
    for (auto& grid : Ranking_Raid_Arr) grid.assign(kRankingRows, Ranking_Raid_Load_Output{});
}

// There is one PvP list for all seasons, so this is also what removes the rows of a season shown
// before.
void ServerFunctionGameRankings::ResetPvpRankings() {
    Ranking_PVP_Arr.assign(kRankingRows, Ranking_PVP_Load_Output{});
}

// Returns "OK", "NO" or "ERROR"; the cache is touched only after the whole page has been read. The
// category and page are those of the request, because the reply is not asked for them.
std::string ServerFunctionGameRankings::ApplyRankingTopPage(const engine::HttpResponse& response,
                                                            int32_t top_type, int32_t page) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "NO"})) return "ERROR";
    if (reply->msg == "NO") return "NO";
    std::vector<Ranking_Top_Load_Output>* cache = top_type == 1   ? &Ranking_Top_Arr_1
                                                  : top_type == 2 ? &Ranking_Top_Arr_2
                                                  : top_type == 3 ? &Ranking_Top_Arr_3
                                                                  : nullptr;
    // A category without a cache stores nothing.
    if (!cache) return "OK";
    ReplyReader read(reply->object);
    // The row count is needed before the rows are read, since the start slot depends on it and the
    // ranks depend on the start slot.
    const size_t count = read.Array("user_index").size();
    const std::optional<size_t> first = PageStart(page, count, cache->size());
    if (!read.ok() || !first) return "ERROR";
    std::vector<Ranking_Top_Load_Output> rows = ReadTopRows(read, *first);
    // The earlier check covered only "user_index"; this one covers the other arrays and each
    // entry.
    if (!read.ok()) return "ERROR";
    // Only the received rows are replaced. If a page brings 7 rows, the slots after the seventh
    // keep what they held before.
    for (size_t i = 0; i < rows.size(); ++i) (*cache)[*first + i] = std::move(rows[i]);
    return "OK";
}

// The category and page are captured by value, because the handler needs them to find the cache
// and the slots once the reply arrives.
void ServerFunctionGameRankings::Ranking_Top_Load(int32_t user_index, int32_t top_type, int32_t page,
                                                  CodeCallback callback) {
    PostGame("/Event/Ranking_Top_Load_New",
             {{"user_index", GameRequest::Int(user_index)},
              {"top_type", GameRequest::Int(top_type)},
              {"page", GameRequest::Int(page)}},
             [this, top_type, page, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, ApplyRankingTopPage(response, top_type, page));
             });
}

// Loads the player's row in each tower category from parallel arrays with one entry per category.
// The rows reach PlayerInfo in a single step after every read has succeeded.
void ServerFunctionGameRankings::Ranking_Top_Load_My(int32_t user_index, CodeCallback callback) {
    PostGame("/Event/Ranking_Top_Load_My_New", {{"user_index", GameRequest::Int(user_index)}},
             [user_index, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
                 if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "NO"}))
                     return Answer(callback, "ERROR");
                 // Returning here leaves the rows stored earlier in place.
                 if (reply->msg == "NO") return Answer(callback, "NO");
                 PlayerInfo* player = PlayerInfo::instance;
                 // The record is required before the loop, because the nickname of each row is
                 // taken from it.
                 if (!player) return Answer(callback, "ERROR");
                 ReplyReader read(reply->object);
                 const engine::Json& types = read.Array("top_type");
                 const engine::Json& ranks = read.Array("top_ranking");
                 const engine::Json& floors = read.Array("top_floor");
                 const engine::Json& records = read.Array("top_record");
                 const engine::Json& heroes = read.Array("top_character");
                 const engine::Json& skins = read.Array("top_character_skin");
                 const engine::Json& atks = read.Array("top_character_atk");
                 const engine::Json& hps = read.Array("top_character_hp");
                 const engine::Json& skills = read.Array("top_skill_list");
                 std::array<std::optional<TopRankingInfo>, kTopCategories> own;
                 // Each entry gets a value up front, so the loop can dereference it, and a
                 // category the reply does not name is stored as a default row.
                 for (auto& entry : own) entry = TopRankingInfo{};
                 // A category number outside 1 to 3 writes into the entry chosen before it.
                 size_t target = 0;
                 // The count is fixed at three and not taken from the reply, so entries beyond the
                 // third are ignored.
                 for (size_t i = 0; read.ok() && i < kTopCategories; ++i) {
                     const int32_t type = read.Int32At(types, i, "top_type");
                     // Rows are placed by category and not by position: the types 2, 1, 3 fill the
                     // entries 1, 0 and 2.
                     if (type >= 1 && type <= kTopCategories) target = static_cast<size_t>(type - 1);
                     TopRankingInfo& row = *own[target];
                     row.ranking = read.Int32At(ranks, i, "top_ranking");
                     // The user number and nickname are filled in locally, as the reply is read
                     // only for the run itself.
                     row.user_index = user_index;
                     row.user_nickname = player->Record().userNickname;
                     row.top_floor = read.Int32At(floors, i, "top_floor");
                     row.top_record = ReplyArrayReads::TextAt(read, records, i, "top_record");
                     row.top_character = read.Int32At(heroes, i, "top_character");
                     row.top_character_skin = read.Int32At(skins, i, "top_character_skin");
                     row.top_character_atk = read.Int32At(atks, i, "top_character_atk");
                     row.top_character_hp = read.Int32At(hps, i, "top_character_hp");
                     row.top_skill_list = ReplyArrayReads::TextAt(read, skills, i, "top_skill_list");
                 }
                 if (!read.ok()) return Answer(callback, "ERROR");
                 player->SetMyRanking(std::move(own));
                 Answer(callback, "OK");
             });
}

// Works like the tower page, but picks the cache by an index that counts from 0 and reads the
// numeric columns through kRaidKeys.
std::string ServerFunctionGameRankings::ApplyRankingRaidPage(const engine::HttpResponse& response,
                                                             int32_t raid_type, int32_t page) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "NO"})) return "ERROR";
    if (reply->msg == "NO") return "NO";
    // Tested after "NO", so that answer is returned even for a raid type without a cache; for "OK"
    // an unknown type is an error, unlike in the tower page.
    if (raid_type < 0 || raid_type >= static_cast<int32_t>(Ranking_Raid_Arr.size())) return "ERROR";
    std::vector<Ranking_Raid_Load_Output>& cache = Ranking_Raid_Arr[static_cast<size_t>(raid_type)];
    ReplyReader read(reply->object);
    const engine::Json& users = read.Array("user_index");
    const engine::Json& names = read.Array("user_nickname");
    std::array<const engine::Json*, std::size(kRaidKeys)> columns{};
    // The columns are looked up once, in key order, and point into the parsed reply, which must
    // therefore live until the rows are read.
    for (size_t k = 0; k < std::size(kRaidKeys); ++k) columns[k] = &read.Array(kRaidKeys[k]);
    const std::optional<size_t> first = PageStart(page, users.size(), cache.size());
    if (!read.ok() || !first) return "ERROR";
    std::vector<Ranking_Raid_Load_Output> rows;
    for (size_t i = 0; read.ok() && i < users.size(); ++i) {
        Ranking_Raid_Load_Output row;
        row.ranking = static_cast<int32_t>(*first + i + 1);
        row.user_index = read.Int32At(users, i, "user_index");
        row.user_nickname = ReplyArrayReads::TextAt(read, names, i, "user_nickname");
        const auto fields = RaidFields(row);
        // Key, column and field share the index k: k = 2 reads "hero_index_1" into
        // row.hero_index_1. The row is moved into the list only afterwards, while the field
        // pointers are no longer needed.
        for (size_t k = 0; k < fields.size(); ++k) *fields[k] = read.Int32At(*columns[k], i, kRaidKeys[k]);
        rows.push_back(std::move(row));
    }
    // A failure in any row drops the whole page, so the cache does not end up with a mix of new
    // and old rows from a broken reply.
    if (!read.ok()) return "ERROR";
    for (size_t i = 0; i < rows.size(); ++i) cache[*first + i] = std::move(rows[i]);
    return "OK";
}

// The backend gets the raid type counted from 1, but the handler keeps the original one, which
// indexes the cache directly: type 0 is sent as 1 and stored in list 0.
void ServerFunctionGameRankings::Ranking_Raid_Load(int32_t user_index, int32_t raid_type, int32_t page,
                                                   CodeCallback callback) {
    PostGame("/Event/Ranking_Raid_Load_New",
             {{"user_index", GameRequest::Int(user_index)},
              {"raid_type", GameRequest::Int(stat_math::Add(raid_type, 1))},
              {"page", GameRequest::Int(page)}},
             [this, raid_type, page, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, ApplyRankingRaidPage(response, raid_type, page));
             });
}

// Fetches the player's row for one raid type and stores it in PlayerInfo, not in the page cache.
void ServerFunctionGameRankings::Ranking_Raid_Load_My(int32_t user_index, int32_t raid_type,
                                                      CodeCallback callback) {
    PostGame("/Event/Ranking_Raid_Load_My_New",
             {{"user_index", GameRequest::Int(user_index)},
              {"raid_type", GameRequest::Int(stat_math::Add(raid_type, 1))}},
             [user_index, raid_type, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
                 if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "NO"}))
                     return Answer(callback, "ERROR");
                 PlayerInfo* player = PlayerInfo::instance;
                 // The raid type is checked when the reply arrives, so an unknown one is still
                 // sent and then answered with "ERROR".
                 if (!player || raid_type < 0 ||
                     raid_type >= static_cast<int32_t>(player->Record().my_ranking_raid.size())) {
                     return Answer(callback, "ERROR");
                 }
                 // "OK" and "NO" both replace the own row with the values the reply carries.
                 ReplyReader read(reply->object);
                 RaidRankingInfo row;
                 row.ranking = read.Int32("ranking");
                 row.user_index = user_index;
                 row.user_nickname = player->Record().userNickname;
                 const auto fields = RaidFields(row);
                 // Starts at 1 because entry 0 is the name tag, which is filled from the local
                 // record below; the ranking is read on its own since it is not among the keys.
                 for (size_t k = 1; k < fields.size(); ++k) *fields[k] = read.Int32(kRaidKeys[k]);
                 if (!read.ok()) return Answer(callback, "ERROR");
                 row.nametag = player->Record().nametag;
                 player->SetMyRaidRanking(static_cast<size_t>(raid_type), std::move(row));
                 // The received code is passed on, so the caller can tell "NO" from "OK" although
                 // both stored a row.
                 Answer(callback, reply->msg);
             });
}

// Everything that can refuse the purchase is tested first, then the raid tokens are taken and the
// goods credited, so a refusal leaves the player's counts as they were. The refusing returns hand
// back the result as constructed.
RaidShopReply ServerFunctionGameRankings::ApplyRaidShop(const engine::HttpResponse& response,
                                                        int32_t shop_index) {
    RaidShopReply result;
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "NO"})) return result;
    if (reply->msg == "NO") {
        result.msg = "NO";
        return result;
    }
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return result;
    // Prices in raid tokens, found at shop_index - 1: row 1 costs 300, row 8 costs 30 and row 10
    // costs 500. A new row needs a price here and a credit below.
    static constexpr int32_t kPrices[] = {300, 300, 300, 300, 200, 200, 100, 30, 200, 500};
    // A row the shop does not have is passed on as sold, with nothing credited.
    if (shop_index < 1 || shop_index > static_cast<int32_t>(std::size(kPrices))) {
        result.msg = "OK";
        return result;
    }
    const int32_t price = kPrices[shop_index - 1];

    int64_t scrollKind = -1;
    int64_t hero = -1;
    // Rows 1, 2 and 3 give scroll kinds 9, 10 and 11, and row 5 gives kind 12. For the other rows
    // the kind stays -1, which means no scroll.
    if (shop_index >= 1 && shop_index <= 3) scrollKind = 8 + shop_index;
    if (shop_index == 5) scrollKind = 12;
    std::vector<PlayerInfo::ScrollChange> scrolls;
    if (scrollKind >= 0) scrolls.push_back({static_cast<int32_t>(scrollKind), 1});
    // Asked before the tokens are taken, so a refused scroll costs nothing. For rows without a
    // scroll the list is empty.
    if (player->CheckScrollChanges(scrolls) != PlayerInfo::ScrollRefusal::None) return result;
    if (shop_index == 4) {
        // The reply's "ranking" carries the hero number of the tokens; a hero outside the hero table
        // credits nothing.
        ReplyReader read(reply->object);
        // The hero number counts from 1 and the lists from 0, so 3 becomes index 2 and 0 becomes
        // -1, which HasIndex refuses.
        hero = static_cast<int64_t>(read.Int32("ranking")) - 1;
        const DataManager* data = DataManager::instance;
        // Without loaded design data this test passes, and the size of the player's token list
        // alone decides.
        const bool inTable = !data || hero < static_cast<int64_t>(data->heroInfo.size());
        if (!read.ok() || !inTable || !HasIndex(player->Record().userHeroTokenInfo, hero)) return result;
    }

    // No return between here and the end refuses the purchase, so a new check belongs above this
    // line.
    player->AddCount(PlayerInfo::Count::RaidTokens, -price);
    if (scrollKind >= 0) {
        // Applies the same list that was checked above, and the scroll display is refreshed once
        // the change has been made.
        player->ChangeScrolls(scrolls);
        RefreshHooks::initUserScroll();
    }
    // Rows 1, 2, 3 and 5 were credited as scrolls above and fall through to the default.
    switch (shop_index) {
        case 4: {
            // The cast loses nothing, as the index has passed the bounds test. The value stays on
            // this object until row 4 is bought again, and the reply carries a copy for the
            // caller.
            raid_shop_token = static_cast<int32_t>(hero);
            result.raid_shop_token = raid_shop_token;
            // One purchase gives five tokens of the hero named by the reply; the slot is refreshed
            // after they are added so that it can show the new count.
            player->AddHeroTokens(hero, 5);
            RefreshHooks::updateHeroTokenSlot(raid_shop_token);
            break;
        }
        case 6:
            player->AddCount(PlayerInfo::Count::SummonCards, 1);
            RefreshHooks::initShopBox();
            break;
        case 7:
            player->AddCount(PlayerInfo::Count::RubyKeys, 1);
            RefreshHooks::initShopBox();
            break;
        case 8:
            // Two gold keys per purchase, whereas the card and the ruby key of the rows before
            // come singly.
            player->AddCount(PlayerInfo::Count::GoldKeys, 2);
            RefreshHooks::initShopBox();
            break;
        case 9:
            player->UpdateUserGold(100000, true);
            break;
        case 10:
            player->UpdateUserGold(300000, true);
            break;
        default:
            break;
    }
    result.msg = "OK";
    return result;
}

// The handler keeps the shop row, because price and goods are chosen from it and not from the
// reply.
void ServerFunctionGameRankings::Ranking_Raid_Shop(int32_t user_index, int32_t shop_index,
                                                   RaidShopCallback callback) {
    PostGame("/Event/Ranking_Raid_Shop_New",
             {{"user_index", GameRequest::Int(user_index)}, {"byte_index", GameRequest::Int(shop_index)}},
             [this, shop_index, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const RaidShopReply reply = ApplyRaidShop(response, shop_index);
                 if (callback) callback(reply);
             });
}

// Any code other than "OK" reaches the callback as "ERROR", and so does a missing player record.
// The summary is handed over whole, but only the points are kept in PlayerInfo.
void ServerFunctionGameRankings::PVP_Load(PvpCallback callback) {
    PostGame("/Event/PVP_Load", {{"user_index", GameRequest::Int(OwnUserIndex())}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Callback_PVP record;
                 record.msg = "ERROR";
                 const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
                 PlayerInfo* player = PlayerInfo::instance;
                 if (reply && reply->msg == "OK" && player) {
                     ReplyReader read(reply->object);
                     Callback_PVP filled;
                     filled.season = read.Int32("season");
                     filled.ranking = read.Int32("ranking");
                     filled.point = read.Int32("point");
                     filled.win = read.Int32("win");
                     filled.lose = read.Int32("lose");
                     filled.draw = read.Int32("draw");
                     filled.msg = "OK";
                     // The record and the stored points change together, so a summary with one
                     // unreadable number alters neither.
                     if (read.ok()) {
                         record = filled;
                         player->SetPvpPoint(filled.point);
                     }
                 }
                 if (callback) callback(record);
             });
}

// The season is not passed in, so pages of whichever season was requested are written to the same
// list.
std::string ServerFunctionGameRankings::ApplyRankingPvpPage(const engine::HttpResponse& response,
                                                            int32_t page) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "NO"})) return "ERROR";
    if (reply->msg == "NO") return "NO";
    ReplyReader read(reply->object);
    const engine::Json& users = read.Array("user_index");
    const engine::Json& names = read.Array("user_nickname");
    const engine::Json& points = read.Array("pvp_point");
    const engine::Json& tags = read.Array("nametag");
    // The start slot is found before the rows are read, since each rank is counted from it; a page
    // that does not fit the list is refused as a whole.
    const std::optional<size_t> first = PageStart(page, users.size(), Ranking_PVP_Arr.size());
    if (!read.ok() || !first) return "ERROR";
    std::vector<Ranking_PVP_Load_Output> rows;
    for (size_t i = 0; read.ok() && i < users.size(); ++i) {
        Ranking_PVP_Load_Output row;
        row.ranking = static_cast<int32_t>(*first + i + 1);
        row.user_index = read.Int32At(users, i, "user_index");
        row.user_nickname = ReplyArrayReads::TextAt(read, names, i, "user_nickname");
        row.pvp_point = read.Int32At(points, i, "pvp_point");
        row.pvp_nametag = read.Int32At(tags, i, "nametag");
        rows.push_back(std::move(row));
    }
    if (!read.ok()) return "ERROR";
    // Slots past the last received row keep their earlier content until they are overwritten or
    // ResetPvpRankings runs.
    for (size_t i = 0; i < rows.size(); ++i) Ranking_PVP_Arr[*first + i] = std::move(rows[i]);
    return "OK";
}

// The season goes only into the request; the handler needs just the page to place the rows.
void ServerFunctionGameRankings::PVP_Load_Ranking(int32_t user_index, int32_t season, int32_t page,
                                                  CodeCallback callback) {
    PostGame("/Event/PVP_Load_Ranking",
             {{"user_index", GameRequest::Int(user_index)},
              {"season", GameRequest::Int(season)},
              {"page", GameRequest::Int(page)}},
             [this, page, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, ApplyRankingPvpPage(response, page));
             });
}

// Here user_index is sent as given and not taken from OwnUserIndex, so the caller chooses whose
// roster is loaded.
void ServerFunctionGameRankings::PVP_Load_Ranking_Detail(int32_t user_index,
                                                         PvpRankingDetailCallback callback) {
    PostGame("/Event/PVP_Load_Ranking_Detail", {{"user_index", GameRequest::Int(user_index)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Callback_PVP_Ranking_Detail record;
                 record.msg = "ERROR";
                 const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
                 if (reply && reply->msg == "OK") {
                     ReplyReader read(reply->object);
                     const engine::Json& heroes = read.Array("hero_index");
                     const engine::Json& skins = read.Array("hero_skin");
                     const engine::Json& chromas = read.Array("hero_chroma");
                     const engine::Json& combats = read.Array("hero_combat");
                     // The hero array sets the count, and the others may be longer, their extra
                     // entries being ignored. ApplyPvpStart is stricter and wants equal lengths.
                     const size_t n = heroes.size();
                     std::vector<int32_t> hero(n), skin(n), chroma(n), combat(n);
                     for (size_t i = 0; read.ok() && i < n; ++i) {
                         hero[i] = read.Int32At(heroes, i, "hero_index");
                         skin[i] = read.Int32At(skins, i, "hero_skin");
                         chroma[i] = read.Int32At(chromas, i, "hero_chroma");
                         combat[i] = read.Int32At(combats, i, "hero_combat");
                     }
                     // The lists move into the record only after every entry has been read, so
                     // "ERROR" comes with empty additions from this reply and "OK" with four lists
                     // of equal length.
                     if (read.ok()) {
                         record.hero_index = std::move(hero);
                         record.hero_skin = std::move(skin);
                         record.hero_chroma = std::move(chroma);
                         record.hero_combat = std::move(combat);
                         record.msg = "OK";
                     }
                 }
                 if (callback) callback(record);
             });
}
