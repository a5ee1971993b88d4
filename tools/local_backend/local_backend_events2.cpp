// The lobby's timed events on the local backend: the daily energy gift, the event draw, the bingo, the
// special event's attendance and roulette, and the golden carriage. The server keeps each event's state
// in the account's record with its daily resets (UTC+9), decides every hero a card names, every bingo
// cell, every roulette prize and the carriage's offers, checks counts and prices against what it holds
// and credits from its own tables; a client's sums are never taken.
#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tools/local_backend/local_backend.h"
#include "tools/local_backend/record_fields.h"
#include "tools/local_backend/skin_records.h"

namespace local_backend {

namespace {
using fields::AppendItem;
using fields::ArrayOf;
using fields::MsgReply;
using fields::NextItemKey;
using fields::Rng;
using fields::Roll;

using nlohmann::json;
using nlohmann::ordered_json;

// The number of draw cards, indexed 0 to 29. CreditCard turns cards from 21 upwards into
// kScrollKeys[card - 21], so raising this count without changing that function would shift the
// last cards onto other scroll kinds and then past the end of the table.
constexpr int32_t kDrawCards = 30;
constexpr int32_t kBingoCells = 36;
constexpr int32_t kLineRuby = 100;
constexpr int32_t kEnergyGift = 20;
constexpr int32_t kSpinCost = 20;
// Prices of the carriage's offers in rubies: the first for offer 0, the second for offers 1 and 2.
constexpr int64_t kUniquePrice = 10000;
constexpr int64_t kRarePrice = 3000;

// The position in this table is the scroll kind used across the events: cards, bingo cells, shop
// rows and roulette slots pick entries by number. Inserting or reordering entries would silently
// change what those rewards credit, so new kinds belong at the end.
constexpr const char* kScrollKeys[] = {
    "scroll_hero",      "scroll_sword",       "scroll_bow",     "scroll_magic",    "scroll_armor",
    "scroll_ring",      "scroll_bracelet",    "scroll_earring", "scroll_necklace", "scroll_skill_sword",
    "scroll_skill_bow", "scroll_skill_magic", "scroll_option"};

// Reads a request field that must be a JSON string holding one whole decimal number. "12" gives 12
// and "-3" gives -3, while "", "12a", "+5", a value past 64 bits, a missing field or a bare JSON
// number all give nullopt. Range checks are left to the callers.
std::optional<int64_t> IntField(const json& request, const char* key) {
    const auto it = request.find(key);
    if (it == request.end() || !it->is_string()) return std::nullopt;
    const std::string& text = it->get_ref<const std::string&>();
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use without reporting an error, so the end
    // pointer has to be compared too; otherwise "12a" would pass as 12.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Reads a flag or count leniently: a missing key or a value of another type reads as 0, and a
// boolean as 0 or 1. This lets the handlers test claim flags such as reward_10 that have not been
// written yet.
int64_t Stored(const ordered_json& record, const char* key) {
    const auto it = record.find(key);
    if (it == record.end()) return 0;
    if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
    return it->is_number_integer() ? it->get<int64_t>() : 0;
}

// Adds to a count of the record, kept between 0 and the 32-bit top.
void Add(ordered_json& record, const char* key, int64_t amount) {
    // The sum is made in 64 bits before clamping, so a count near the 32-bit top stops at
    // 2147483647 instead of wrapping. A negative result becomes 0, which means this function can't
    // report that a count was too small to pay from.
    record[key] = std::clamp<int64_t>(Stored(record, key) + amount, 0, std::numeric_limits<int32_t>::max());
}

// Adds to a 64-bit balance (gold, ruby), kept from passing the 64-bit range.
void Add64(ordered_json& record, const char* key, int64_t amount) {
    // The limit is compared by subtraction because held + amount could itself overflow. This holds
    // for amounts of zero or more, since subtracting a negative amount from the maximum would
    // overflow; spending is therefore done by the caller and not through this function.
    const int64_t held = Stored(record, key);
    record[key] = held > std::numeric_limits<int64_t>::max() - amount ? std::numeric_limits<int64_t>::max()
                                                                      : held + amount;
}

// Gives a reference into the record, so changes made through it are part of what SetRecord later
// stores. A missing value, or one that is not an object, is replaced by an empty object.
ordered_json& ObjectOf(ordered_json& record, const char* key) {
    if (!record.contains(key) || !record[key].is_object()) record[key] = ordered_json::object();
    return record[key];
}

// The server's calendar day as text, the first ten characters of its time. The events store this
// text and compare it for inequality, so any different day starts the daily state afresh.
std::string Today() {
    return LocalBackend::ServerZoneNow().substr(0, 10);
}

// Adds tokens to hero `hero` (counted from 1), growing the record's token list as needed.
void AddHeroTokens(ordered_json& record, int32_t hero, int64_t amount) {
    if (hero < 1) return;
    // Slot hero - 1 holds the tokens of hero number hero. For hero 3 and a list with one entry,
    // two zeros are appended and the amount goes to index 2. An entry that is not an integer
    // counts as 0.
    ordered_json& tokens = ArrayOf(record, "hero_token");
    while (tokens.size() < static_cast<size_t>(hero)) tokens.push_back(0);
    ordered_json& slot = tokens[static_cast<size_t>(hero - 1)];
    slot = std::clamp<int64_t>((slot.is_number_integer() ? slot.get<int64_t>() : 0) + amount, 0,
                               std::numeric_limits<int32_t>::max());
}

// Positions outside 0 to 62 read as unset, which keeps the shift in range and leaves the sign bit
// out.
bool Bit(int64_t bits, int32_t k) {
    return k >= 0 && k < 63 && ((static_cast<uint64_t>(bits) >> k) & 1U) != 0;
}

// Unlike Bit, this does not check k: a shift by 64 or more is undefined, so the caller must pass a
// valid position. Here those are cards 0 to 29, bingo cells 0 to 35 and shop flags 0 to 10.
int64_t WithBit(int64_t bits, int32_t k) {
    return static_cast<int64_t>(static_cast<uint64_t>(bits) | (uint64_t{1} << k));
}

// The draw's state, its day counters started afresh on a new server day.
ordered_json& DrawState(ordered_json& record) {
    ordered_json& draw = ObjectOf(record, "event_draw");
    // A missing seed marks an account that has not used the draw yet. The opened cards and the
    // total are set up only here, so they carry over from day to day, unlike the counters below.
    if (!draw.contains("random_seed")) {
        draw["random_seed"] = Roll(std::numeric_limits<int32_t>::max());
        draw["reward_bit"] = 0;
        draw["draw_total"] = 0;
    }
    // The day is stored together with the counters it covers, so a second request on the same day
    // finds them untouched. The reset is part of the record and lasts only once the caller stores
    // it.
    if (!draw.contains("day") || draw["day"] != Today()) {
        draw["day"] = Today();
        draw["draw_today"] = 0;
        draw["is_watch_ad"] = false;
    }
    return draw;
}

// The bingo's state, its missions started afresh on a new server day.
ordered_json& BingoState(ordered_json& record) {
    ordered_json& bingo = ObjectOf(record, "event_bingo");
    // Set up once per account. Unspent tokens, the open cells, the line count and the total
    // outlast the day; the claim flags reward_1 to reward_3 are not created here and read as 0
    // until they are claimed.
    if (!bingo.contains("reward_bit")) {
        bingo["reward_bit"] = 0;
        bingo["bingo_token"] = 0;
        bingo["bingo_row_cnt"] = 0;
        bingo["bingo_total"] = 0;
    }
    if (!bingo.contains("day") || bingo["day"] != Today()) {
        bingo["day"] = Today();
        // Clearing these four flags lets each mission and the advertisement pay its token again,
        // so a day can bring at most four tokens.
        for (const char* key : {"mission_1", "mission_2", "mission_3", "mission_ad"}) bingo[key] = false;
    }
    return bingo;
}

// Credits a draw card's reward (hero cards to `hero`, counted from 1).
void CreditCard(ordered_json& record, int32_t card, int32_t hero) {
    // The ranges are tested in rising order, so each test relies on the ones before it. Card 8,
    // for example, fails the tests up to 7 and gets 500 rubies from the test for 9.
    if (card == 0) return Add(record, "rubykey", 3);
    if (card <= 2) return Add(record, "goldkey", 3);
    if (card <= 5) return AddHeroTokens(record, hero, 5);
    if (card <= 7) return Add64(record, "ruby", 700);
    if (card <= 9) return Add64(record, "ruby", 500);
    if (card <= 11) return Add64(record, "ruby", 300);
    if (card <= 14) return Add64(record, "gold", 100000);
    if (card <= 17) return Add64(record, "gold", 50000);
    if (card <= 20) return Add64(record, "gold", 30000);
    // The cards left are 21 to 29, which map to kinds 0 to 8: card 21 gives 50 hero scrolls and
    // card 29 gives 50 necklace scrolls. The caller must have checked that the card is below
    // kDrawCards.
    Add(record, kScrollKeys[card - 21], 50);
}

bool IsOneOf(int32_t cell, std::initializer_list<int32_t> cells) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// Credits a bingo cell's reward (hero cells to `hero`, counted from 1).
void CreditCell(ordered_json& record, int32_t cell, int32_t hero) {
    // These three cells must match the list in EventBingo that decides when a hero is rolled. A
    // hero cell missing there would arrive with hero 0, and AddHeroTokens credits nothing for
    // that.
    if (IsOneOf(cell, {0, 5, 30})) return AddHeroTokens(record, hero, 5);
    if (IsOneOf(cell, {1, 16, 19, 29, 33})) return Add(record, "goldkey", 1);
    if (IsOneOf(cell, {7, 10, 25})) return Add(record, "rubykey", 1);
    if (IsOneOf(cell, {2, 17})) return Add64(record, "gold", 10000);
    if (IsOneOf(cell, {3, 26, 34})) return Add64(record, "gold", 30000);
    if (cell == 28) return Add64(record, "gold", 50000);
    if (cell == 35) return Add64(record, "gold", 100000);
    // Pairs of cell and index in kScrollKeys. Together with the cells tested above, these 18 cover
    // all 36 cells once each, so a cell moved between the lists must be taken out of its old
    // place.
    static constexpr std::array<std::pair<int32_t, int32_t>, 18> kScrollCells{{{4, 0},
                                                                               {32, 0},
                                                                               {6, 1},
                                                                               {31, 1},
                                                                               {8, 2},
                                                                               {27, 2},
                                                                               {9, 3},
                                                                               {24, 3},
                                                                               {11, 4},
                                                                               {23, 4},
                                                                               {12, 5},
                                                                               {22, 5},
                                                                               {13, 6},
                                                                               {21, 6},
                                                                               {14, 7},
                                                                               {20, 7},
                                                                               {15, 8},
                                                                               {18, 8}}};
    for (const auto& [c, kind] : kScrollCells) {
        if (c == cell) Add(record, kScrollKeys[kind], 30);
    }
}

// The six cells of bingo line k: 0..5 the columns, 6..11 the rows, 12 and 13 the diagonals.
std::array<int32_t, 6> LineCells(int32_t line) {
    std::array<int32_t, 6> cells{};
    for (int32_t k = 0; k < 6; ++k) {
        cells[static_cast<size_t>(k)] = line < 6     ? 6 * line + k
                                        : line < 12  ? (line - 6) + 6 * k
                                        : line == 12 ? 7 * k
                                                     : 5 * (k + 1);
    }
    return cells;
}

// Counts the full lines of a board from its bits alone, from 0 to 14. EventBingo calls it before
// and after opening a cell and takes the difference as the newly completed lines.
int32_t CompletedLines(int64_t bits) {
    int32_t lines = 0;
    for (int32_t line = 0; line < 14; ++line) {
        bool full = true;
        for (int32_t cell : LineCells(line)) full = full && Bit(bits, cell);
        if (full) ++lines;
    }
    return lines;
}

// The colour variant of the special shop's first and second rows by event season; -1 for none.
int32_t SeasonChroma(int64_t season, bool second) {
    static constexpr int32_t kFirst[] = {28, 32, 36, 38, 42, 43, 44, 49, 50,
                                         51, 54, 55, 58, 59, 62, 63, 64, 65};
    // Only seasons 3 to 5 have a second variant. The first row's table starts at season 3, so
    // season 3 gives 28 and season 20, the last entry, gives 65; a season outside the table gives
    // -1, and the shop then refuses the row.
    if (second) return season == 3 ? 29 : season == 4 ? 33 : season == 5 ? 37 : -1;
    return season >= 3 && season < 3 + static_cast<int64_t>(std::size(kFirst)) ? kFirst[season - 3] : -1;
}

// Appends a new item of `grade` (0..4) to the record's inventory and gives its inventory key.
int64_t AddItem(ordered_json& record, int64_t item, int32_t grade) {
    // The key is taken before the item is appended and is handed back so that the reply can name
    // the new item to the client.
    const int64_t next = NextItemKey(record);
    AppendItem(record, next, item, grade + 1);  // stored grades count from 1
    return next;
}

}  // namespace

// ---- handlers ----

bool LocalBackend::EnergyGiftTaken(const ordered_json& record) {
    const auto day = record.find("energy_gift_day");
    // A missing or non-text day counts as not taken, so an account that never had the gift can
    // claim it.
    return day != record.end() && day->is_string() && day->get<std::string>() == Today();
}

// The day's energy gift, once per server day; the login tells the client whether it is taken.
Reply LocalBackend::EventEnergy(const json& request) {
    const auto user = IntField(request, "user_index");
    std::optional<Account> account = user ? store_.FindByIndex(*user) : std::nullopt;
    if (!account) return MsgReply("ERROR");
    ordered_json& record = account->record;
    // The gift is refused before anything changes. Day and energy are then set in the same record
    // and stored by one call, so the claim and its energy are kept together.
    if (EnergyGiftTaken(record)) return MsgReply("NO");
    record["energy_gift_day"] = Today();
    Add(record, "energy", kEnergyGift);
    if (!store_.SetRecord(*user, record)) return MsgReply("ERROR");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["my_energy"] = Stored(record, "energy");
    return Reply{200, body.dump()};
}

// Serves the draw's requests. Each card can be opened once, with two draws a day, the second only
// after an advertisement. Paths other than the three named ones answer with the current state.
// Changes are made to the loaded record and reach the store through SetRecord, so an early return
// keeps none of them.
Reply LocalBackend::EventDraw(const std::string& path, const json& request) {
    const auto user = IntField(request, "user_index");
    std::optional<Account> account = user ? store_.FindByIndex(*user) : std::nullopt;
    if (!account) return MsgReply("ERROR");
    ordered_json& record = account->record;
    ordered_json& draw = DrawState(record);
    ordered_json body = ordered_json::object();
    const char* code = "OK";
    if (path == "/Event/Draw_Reward") {
        const auto card = IntField(request, "byte_index");
        if (!card || *card < 0 || *card >= kDrawCards) return MsgReply("ERROR");
        const int64_t today = Stored(draw, "draw_today");
        const int64_t bits = Stored(draw, "reward_bit");
        // An opened card is refused before the day's limit is looked at, so the client gets SAME
        // for it even when no draw is left today.
        if (Bit(bits, static_cast<int32_t>(*card))) return MsgReply("SAME");
        // The first draw of the day is free and the second needs is_watch_ad. With draw_today at 1
        // and no advertisement the answer is ADS; with 2 it is NO whether or not one was watched.
        if (today >= 2 || (today == 1 && !Stored(draw, "is_watch_ad")))
            return MsgReply(today >= 2 ? "NO" : "ADS");
        int32_t hero = 0;
        // Only cards 3 to 5 pay hero tokens, so a hero is rolled just for them and hero_index
        // stays 0 for the rest. Without heroes the request fails before the card is marked, so the
        // card and the day's draw are not used up.
        if (*card >= 3 && *card <= 5) {
            const int32_t heroes = HeroCount();
            if (heroes < 1) return MsgReply("ERROR");
            hero = 1 + Roll(heroes);
        }
        CreditCard(record, static_cast<int32_t>(*card), hero);
        draw["reward_bit"] = WithBit(bits, static_cast<int32_t>(*card));
        draw["draw_today"] = today + 1;
        draw["draw_total"] = Stored(draw, "draw_total") + 1;
        body["hero_index"] = hero;
    } else if (path == "/Event/Draw_Reward_Once") {
        const auto threshold = IntField(request, "byte_index");
        if (!threshold || (*threshold != 10 && *threshold != 20 && *threshold != 30))
            return Reply{200, "\"ERROR\""};
        const std::string key = "reward_" + std::to_string(*threshold);
        // The total counts draws over all days and is not lowered by a claim, so someone with 20
        // draws can claim both the 10 and the 20 reward, each once.
        if (Stored(draw, key.c_str()) || Stored(draw, "draw_total") < *threshold) return Raw("NO");
        draw[key] = true;
        if (*threshold == 10) Add64(record, "gold", 500000);
        if (*threshold == 20) Add64(record, "ruby", 2000);
        if (*threshold == 30) Add(record, "diamond", 10);
        return store_.SetRecord(*user, record) ? Raw("OK") : Raw("ERROR");
    } else if (path == "/Event/Draw_Watch_Ad") {
        // The advertisement counts only between the first and second draw of a day. Before the
        // first draw, after the second, or when already watched, the answer is NO and no shop
        // mission is counted.
        if (Stored(draw, "is_watch_ad") || Stored(draw, "draw_today") != 1) return Raw("NO");
        draw["is_watch_ad"] = true;
        CountShopMission(record, ShopMission::Advert);
        return store_.SetRecord(*user, record) ? Raw("OK") : Raw("ERROR");
    } else {
        for (const char* key : {"draw_today", "draw_total", "reward_bit", "random_seed"})
            body[key] = Stored(draw, key);
        body["is_watch_ad"] = Stored(draw, "is_watch_ad") != 0;
        for (const char* key : {"reward_10", "reward_20", "reward_30"}) body[key] = Stored(draw, key) != 0;
    }
    // Loading stores the record as well, because DrawState may just have created the seed or reset
    // the day. Without this a new account would be given a different seed on the next load.
    if (!store_.SetRecord(*user, record)) return MsgReply("ERROR");
    body["msg"] = code;
    return Reply{200, body.dump()};
}

// Serves the bingo's requests. Missions and the advertisement earn tokens, a token opens one
// random closed cell, finished lines pay rubies and raise bingo_row_cnt, and that count unlocks
// three one-time rewards. BingoState runs first, so each branch sees flags that belong to the
// current day.
Reply LocalBackend::EventBingo(const std::string& path, const json& request) {
    const auto user = IntField(request, "user_index");
    std::optional<Account> account = user ? store_.FindByIndex(*user) : std::nullopt;
    if (!account) return MsgReply("ERROR");
    ordered_json& record = account->record;
    ordered_json& bingo = BingoState(record);
    // Replies that go with a change pass through here, so the client hears of success only after
    // the record is stored. The reply's text is already built by then.
    const auto save = [&](Reply reply) { return store_.SetRecord(*user, record) ? reply : Raw("ERROR"); };
    if (path == "/Event/Bingo_Load") {
        int64_t bits = Stored(bingo, "reward_bit");
        // A board with every cell open starts again empty; the line count and the line rewards stay.
        if (bits == static_cast<int64_t>((uint64_t{1} << kBingoCells) - 1)) bingo["reward_bit"] = bits = 0;
        ordered_json body = ordered_json::object();
        body["msg"] = "OK";
        for (const char* key : {"bingo_token", "bingo_total", "bingo_row_cnt", "reward_bit"})
            body[key] = Stored(bingo, key);
        for (const char* key :
             {"mission_1", "mission_2", "mission_3", "mission_ad", "reward_1", "reward_2", "reward_3"}) {
            body[key] = Stored(bingo, key) != 0;
        }
        body["random_seed"] = 0;
        return save(Reply{200, body.dump()});
    }
    if (path == "/Event/Bingo_Reward") {
        if (Stored(bingo, "bingo_token") < 1) return MsgReply("NO");
        const int64_t bits = Stored(bingo, "reward_bit");
        std::vector<int32_t> closed;
        for (int32_t cell = 0; cell < kBingoCells; ++cell) {
            if (!Bit(bits, cell)) closed.push_back(cell);
        }
        if (closed.empty()) return MsgReply("NO");
        // The roll runs over the closed cells only, so a spent token opens a new cell each time.
        // With cells 4 and 9 left, the list is {4, 9} and the roll picks index 0 or 1.
        const int32_t cell = closed[static_cast<size_t>(Roll(static_cast<int32_t>(closed.size())))];
        int32_t hero = 0;
        if (IsOneOf(cell, {0, 5, 30})) {
            const int32_t heroes = HeroCount();
            if (heroes < 1) return MsgReply("ERROR");
            hero = 1 + Roll(heroes);
        }
        const int64_t after = WithBit(bits, cell);
        // One cell can finish several lines at once. If cell 0 is the last one missing in its
        // column, its row and its diagonal, this gives 3, and the player gets 300 rubies on top of
        // the cell's own reward.
        const int32_t newLines = CompletedLines(after) - CompletedLines(bits);
        CreditCell(record, cell, hero);
        Add64(record, "ruby", static_cast<int64_t>(kLineRuby) * newLines);
        bingo["reward_bit"] = after;
        bingo["bingo_token"] = Stored(bingo, "bingo_token") - 1;
        bingo["bingo_total"] = Stored(bingo, "bingo_total") + 1;
        // The count adds up over successive boards and is not reduced when a board is emptied, so
        // lines from an earlier board still count towards the line rewards.
        bingo["bingo_row_cnt"] = Stored(bingo, "bingo_row_cnt") + newLines;
        ordered_json body = ordered_json::object();
        body["msg"] = newLines > 0 ? "NEW" : "OK";
        body["new_bingo_cnt"] = newLines;
        body["hero_index"] = hero;
        body["bingo_index"] = cell;
        return save(Reply{200, body.dump()});
    }
    if (path == "/Event/Bingo_Reward_Once") {
        const auto reward = IntField(request, "byte_index");
        if (!reward || *reward < 1 || *reward > 3) return Raw("ERROR");
        // Lines needed for rewards 1, 2 and 3. A full board has 14 lines, so one completed board
        // is enough for the last.
        static constexpr int64_t kNeeds[] = {3, 7, 14};
        const std::string key = "reward_" + std::to_string(*reward);
        if (Stored(bingo, key.c_str()) || Stored(bingo, "bingo_row_cnt") < kNeeds[*reward - 1])
            return Raw("NO");
        bingo[key] = true;
        if (*reward == 1) Add64(record, "gold", 500000);
        if (*reward == 2) Add64(record, "ruby", 2000);
        if (*reward == 3) Add(record, "diamond", 10);
        return save(Raw("OK"));
    }
    if (path == "/Event/Bingo_Mission_Clear") {
        const auto mission = IntField(request, "byte_index");
        if (!mission || *mission < 1 || *mission > 3) return Raw("ERROR");
        const std::string key = "mission_" + std::to_string(*mission);
        if (Stored(bingo, key.c_str())) return Raw("NO");
        // Progress is read from counters in the account's own record, so the client only names the
        // mission it claims. The third mission takes both raid counters together, so one raid of
        // either kind is enough.
        const bool reached = *mission == 1   ? Stored(record, "daily_exp") >= 100
                             : *mission == 2 ? Stored(record, "daily_2") >= 3
                                             : Stored(record, "raid_cnt") + Stored(record, "raid_cnt_2") >= 1;
        if (!reached) return Raw("NEED");
        bingo[key] = true;
        bingo["bingo_token"] = Stored(bingo, "bingo_token") + 1;
        return save(Raw("OK"));
    }
    if (path == "/Event/Bingo_Watch_Ad") {
        if (Stored(bingo, "mission_ad")) return Raw("NO");
        bingo["mission_ad"] = true;
        bingo["bingo_token"] = Stored(bingo, "bingo_token") + 1;
        // The watched advertisement counts towards the advertisement missions, as the client counts it on
        // this answer; a mission claim is no advertisement.
        CountShopMission(record, ShopMission::Advert);
        return save(Raw("OK"));
    }
    return MsgReply("ERROR");
}

// Grants special event tokens up to 100 a day. It returns true also when there is nothing to
// grant, because the amount is not positive, the switch bit is set or the day's limit is reached;
// false means the state could not be read or stored.
bool LocalBackend::CreditSpecialTokens(int64_t userIndex, int64_t amount) {
    constexpr int32_t kSpecialSwitch = 26;
    constexpr int32_t kDailyTokens = 100;
    if (amount <= 0 || ((configuration_.serverFlags >> kSpecialSwitch) & 1) != 0) return true;
    std::optional<SpecialEventState> state =
        store_.SpecialEventVisit(userIndex, configuration_.specialSeason, Today());
    if (!state) return false;
    const int64_t room = std::max<int64_t>(0, kDailyTokens - state->tokenToday);
    // With 80 tokens already earned today and 50 more offered, the room is 20 and only 20 are
    // granted; the rest is dropped and not kept for the next day.
    const int64_t granted = std::min(amount, room);
    if (granted == 0) return true;
    state->token = static_cast<int32_t>(
        std::min<int64_t>(int64_t{state->token} + granted, std::numeric_limits<int32_t>::max()));
    // This counter measures the daily limit. Attendance tokens are added to the balance in
    // SpecialEvent without raising it, so they don't use up the day's room.
    state->tokenToday = static_cast<int32_t>(state->tokenToday + granted);
    return store_.SetSpecialEvent(userIndex, configuration_.specialSeason, *state);
}

// Serves attendance, the event shop and the roulette. Tokens, attendance and shop flags live in
// the special event's state for the configured season, while the goods go to the account's record,
// so each successful request has to store both. Error and refusal replies inside the branches come
// before either is stored.
Reply LocalBackend::SpecialEvent(const std::string& path, const json& request) {
    const auto user = IntField(request, "user_index");
    if (!user || !store_.ViewByIndex(*user)) return MsgReply("ERROR");
    std::optional<SpecialEventState> state =
        store_.SpecialEventVisit(*user, configuration_.specialSeason, Today());
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!state || !account) return MsgReply("ERROR");
    ordered_json& record = account->record;
    if (path == "/Event/Special_Attend") {
        const auto day = IntField(request, "byte_index");
        if (!day || *day < 1 || *day > 7) return MsgReply("ERROR");
        // Days are claimed in order, each once it is reached.
        if (*day != state->loginClear + 1 || *day > state->loginCount) return MsgReply("NO");
        ordered_json body = ordered_json::object();
        body["msg"] = "OK";
        // Changes the loaded copy only. If the hero roll below fails, the handler returns before
        // storing, so these tokens are not granted and the day can be claimed again.
        state->token += *day == 7 ? 100 : 50;
        switch (*day) {
            case 1:
                Add64(record, "ruby", 500);
                break;
            case 2:
                Add(record, "goldkey", 5);
                break;
            case 3:
            case 6: {
                const int32_t heroes = HeroCount();
                if (heroes < 1) return MsgReply("ERROR");
                const int32_t hero = 1 + Roll(heroes);
                AddHeroTokens(record, hero, 10);
                body["reward"] = hero;
                break;
            }
            case 4:
                Add64(record, "gold", 100000);
                break;
            case 5:
                Add(record, "rubykey", 5);
                break;
            default:
                Add64(record, "ruby", 1000);
                Add(record, "clear_ticket", 10);
                break;
        }
        ++state->loginClear;
        if (!store_.SetRecord(*user, record) ||
            !store_.SetSpecialEvent(*user, configuration_.specialSeason, *state)) {
            return MsgReply("ERROR");
        }
        return Reply{200, body.dump()};
    }
    if (path == "/Event/Special_Event_Shop") {
        const auto row = IntField(request, "byte_index");
        if (!row) return MsgReply("ERROR");
        // Price and one-time flag (-1: any number of times) of each row.
        int32_t price = 0;
        int32_t flag = -1;
        static constexpr int32_t kPrices[] = {500, 500, 300, 300, 300, 300, 300, 200, 100, 400, 200};
        if (*row >= 1 && *row <= 11) {
            price = kPrices[*row - 1];
            // Rows 1 to 11 can be bought once each, with row r using bit r - 1 of shopFlags: row
            // 10 uses bit 9. Rows 101 to 104 leave the flag at -1 and skip that check.
            flag = static_cast<int32_t>(*row - 1);
        } else if (*row == 101 || *row == 102) {
            price = 30;
        } else if (*row == 103) {
            price = 20;
        } else if (*row == 104) {
            price = 50;
        } else {
            return MsgReply("ERROR");
        }
        if (flag >= 0 && Bit(state->shopFlags, flag)) return MsgReply("NO");
        if (state->token < price) return MsgReply("NO");
        ordered_json body = ordered_json::object();
        body["msg"] = "OK";
        // What was rolled for the buyer, sent as goods_type: the hero counted from 1, the item's
        // index or the scroll kind counted from 1. It stays 0 for rows whose goods are fixed.
        int64_t goods = 0;
        if (*row == 1 || *row == 2) {
            const int32_t chroma = SeasonChroma(configuration_.specialSeason, *row == 2);
            // A season without a variant for the row, or a grant that is refused, ends the
            // purchase before tokens are taken or the one-time flag is set.
            if (chroma < 0 || !skin_records::GrantChroma(record, chroma)) return MsgReply("ERROR");
        } else if (*row >= 3 && *row <= 5) {
            // Rows 3 to 5 map to kinds 9 to 11, the three skill scrolls.
            Add(record, kScrollKeys[*row + 6], 5);
        } else if (*row == 6) {
            Add(record, kScrollKeys[12], 10);
        } else if (*row >= 7 && *row <= 9) {
            const int32_t heroes = HeroCount();
            if (heroes < 1) return MsgReply("ERROR");
            goods = 1 + Roll(heroes);
            AddHeroTokens(record, static_cast<int32_t>(goods), *row == 7 ? 10 : *row == 8 ? 15 : 20);
        } else if (*row == 10 || *row == 11) {
            std::vector<int32_t> items;
            for (const auto& [item, type] : configuration_.itemTypes) items.push_back(item);
            if (items.empty()) return MsgReply("ERROR");
            goods = items[static_cast<size_t>(Roll(static_cast<int32_t>(items.size())))];
            body["item_user_index"] = AddItem(record, goods, *row == 10 ? 4 : 3);
            body["item_option_1"] = 0;
            body["item_option_2"] = 0;
        } else if (*row == 101) {
            Add64(record, "gold", 50000);
        } else if (*row == 102) {
            // Rolls one of the first nine kinds, leaving out the skill and option scrolls. Kind 0,
            // the hero scroll, is reported as 1.
            const int32_t kind = Roll(9);
            goods = kind + 1;
            Add(record, kScrollKeys[kind], 30);
        } else if (*row == 103) {
            Add(record, "goldkey", 1);
        } else {
            Add(record, "rubykey", 1);
        }
        body["goods_type"] = goods;
        // Payment follows the goods, so each failed roll or grant above leaves the balance as it
        // was. The earlier check that token is at least price keeps it from going below zero.
        state->token -= price;
        if (flag >= 0) state->shopFlags = WithBit(state->shopFlags, flag);
        if (!store_.SetRecord(*user, record) ||
            !store_.SetSpecialEvent(*user, configuration_.specialSeason, *state)) {
            return MsgReply("ERROR");
        }
        return Reply{200, body.dump()};
    }
    // The roulette: 20 tokens a spin, the prize rolled here.
    if (state->token < kSpinCost) return MsgReply("NO");
    // Amounts for rolls 0 to 8. Roll 9 has no entry and is handled apart, so it must not be used
    // as an index here.
    static constexpr int32_t kAmounts[] = {50000, 10, 10, 1, 5, 300, 5, 30, 1};
    const int32_t roll = Roll(10);
    int32_t type = roll + 1;
    int32_t amount = 0;
    if (roll == 9) {
        // The tenth slot gives tokens of a hero the server picks.
        const int32_t heroes = HeroCount();
        if (heroes < 1) return MsgReply("ERROR");
        const int32_t hero = Roll(heroes);
        // Heroes are rolled from 0 here, while AddHeroTokens counts from 1. A roll of 4 is
        // reported as type 15 and credits hero 5; type 10 is not used in replies.
        type = 11 + hero;
        amount = 10;
        AddHeroTokens(record, hero + 1, amount);
    } else {
        amount = kAmounts[roll];
        switch (type) {
            case 1:
                Add64(record, "gold", amount);
                break;
            case 2:
                // The amount applies to each scroll kind: this slot gives 10 sword, 10 bow and 10
                // magic scrolls, while reward_amount reports 10. Slot 7 works the same way with 5
                // of each of its five kinds.
                for (int32_t kind : {1, 2, 3}) Add(record, kScrollKeys[kind], amount);
                break;
            case 3:
                Add(record, "diamond", amount);
                break;
            case 4:
                Add(record, "goldkey", amount);
                break;
            case 5:
                Add(record, kScrollKeys[12], amount);
                break;
            case 6:
                Add64(record, "ruby", amount);
                break;
            case 7:
                for (int32_t kind : {4, 5, 6, 7, 8}) Add(record, kScrollKeys[kind], amount);
                break;
            case 8:
                Add(record, kScrollKeys[0], amount);
                break;
            default:
                Add(record, "rubykey", amount);
                break;
        }
    }
    state->token -= kSpinCost;
    if (!store_.SetRecord(*user, record) ||
        !store_.SetSpecialEvent(*user, configuration_.specialSeason, *state)) {
        return MsgReply("ERROR");
    }
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["reward_type"] = type;
    body["reward_amount"] = amount;
    return Reply{200, body.dump()};
}

// Serves the carriage: one unique and two rare items for rubies, each sold once, and a free gift
// once per server day. Stock and day state are prepared before the path is looked at, so a
// purchase also works without a load before it.
Reply LocalBackend::GoldenCarriage(const std::string& path, const json& request) {
    const auto user = IntField(request, "user_index");
    std::optional<Account> account = user ? store_.FindByIndex(*user) : std::nullopt;
    if (!account) return MsgReply("ERROR");
    ordered_json& record = account->record;
    ordered_json& carriage = ObjectOf(record, "golden_carriage");
    // The season's stock: one unique and two rare items, chosen once from the item table.
    if (!carriage.contains("unique_item_index")) {
        std::vector<int32_t> items;
        for (const auto& [item, type] : configuration_.itemTypes) items.push_back(item);
        if (items.empty()) return MsgReply("ERROR");
        // The three rolls are independent of each other, so the same item may turn up in more than
        // one offer.
        carriage["unique_item_index"] = items[static_cast<size_t>(Roll(static_cast<int32_t>(items.size())))];
        carriage["rare_item_index_1"] = items[static_cast<size_t>(Roll(static_cast<int32_t>(items.size())))];
        carriage["rare_item_index_2"] = items[static_cast<size_t>(Roll(static_cast<int32_t>(items.size())))];
        for (const char* key : {"is_buy_unique", "is_buy_rare_1", "is_buy_rare_2"}) carriage[key] = false;
    }
    // Only the free gift follows the day; the sold flags of the three items are left alone.
    if (!carriage.contains("free_day") || carriage["free_day"] != Today()) {
        carriage["free_day"] = Today();
        carriage["is_buy_free"] = false;
    }
    const auto save = [&](Reply reply) { return store_.SetRecord(*user, record) ? reply : Raw("ERROR"); };
    if (path == "/User/Golden_Carriage_Load") {
        ordered_json body = ordered_json::object();
        body["msg"] = "OK";
        for (const char* key : {"is_buy_free", "is_buy_unique", "is_buy_rare_1", "is_buy_rare_2"}) {
            body[key] = Stored(carriage, key) != 0;
        }
        for (const char* key : {"unique_item_index", "rare_item_index_1", "rare_item_index_2"}) {
            body[key] = Stored(carriage, key);
        }
        return save(Reply{200, body.dump()});
    }
    if (path == "/User/Golden_Carriage_Buy_Item") {
        const auto offer = IntField(request, "byte_index");
        // The offer indexes both tables below and must stay within 0 to 2: 0 is the unique item, 1
        // and 2 are the rare ones.
        if (!offer || *offer < 0 || *offer > 2) return MsgReply("ERROR");
        static constexpr const char* kBought[] = {"is_buy_unique", "is_buy_rare_1", "is_buy_rare_2"};
        static constexpr const char* kItems[] = {"unique_item_index", "rare_item_index_1",
                                                 "rare_item_index_2"};
        if (Stored(carriage, kBought[*offer])) return MsgReply("NO");
        const int64_t price = *offer == 0 ? kUniquePrice : kRarePrice;
        // The balance has to be checked before the subtraction, since nothing below stops it from
        // going negative. With 9999 rubies the unique item gets NEED, while a rare one is sold and
        // leaves 6999.
        if (Stored(record, "ruby") < price) return MsgReply("NEED");
        record["ruby"] = Stored(record, "ruby") - price;
        carriage[kBought[*offer]] = true;
        // The item comes from the stored stock and not from the request, so the client can choose
        // only which of the three offers it buys. The unique item is added with grade 4, the rare
        // ones with grade 3.
        const int64_t next = AddItem(record, Stored(carriage, kItems[*offer]), *offer == 0 ? 4 : 3);
        ordered_json body = ordered_json::object();
        body["msg"] = "OK";
        body["item_user_index"] = next;
        body["item_option_1"] = 0;
        body["item_option_2"] = 0;
        return save(Reply{200, body.dump()});
    }
    if (path == "/User/Golden_Carriage_Daily_Ads" || path == "/User/Golden_Carriage_Daily_Package") {
        // Both paths share this flag, so taking the gift through one of them closes the other
        // until the next server day.
        if (Stored(carriage, "is_buy_free")) return Raw("NO");
        carriage["is_buy_free"] = true;
        // The advertisement form counts like the free daily package; the paid package does not.
        if (path == "/User/Golden_Carriage_Daily_Ads") CountMission(record, MissionAction::FreeDailyPack);
        Add(record, "goldkey", 3);
        Add64(record, "ruby", 300);
        Add(record, kScrollKeys[12], 1);
        return save(Raw("OK"));
    }
    return MsgReply("ERROR");
}

}  // namespace local_backend
