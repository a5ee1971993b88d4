// The shop and box requests of the local backend: gold, energy and the daily diamond for ruby, the item
// and hero boxes for ruby, keys and summon cards, and the advertisement boxes with their cool-downs.
// Prices come from the tables below, never from the request; every draw is rolled here; the balances
// and the drawn items and heroes are stored with the account before the reply goes out.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tools/local_backend/local_backend.h"
#include "tools/local_backend/record_fields.h"

namespace local_backend {

namespace {

using fields::AppendItem;
using fields::ArrayOf;
using fields::JsonReply;
using fields::MsgReply;
using fields::NextItemKey;
using fields::Number;
using fields::Rng;
using fields::Roll;
using fields::Stored;

using nlohmann::json;
using nlohmann::ordered_json;

// Ruby and gold of the six gold offers.
constexpr std::array<int64_t, 6> kGoldOfferRuby = {50, 100, 250, 500, 1000, 3000};
// Paired with kGoldOfferRuby by position: offer 0 costs 50 ruby and gives 8000 gold, offer 5 costs
// 3000 and gives 1000000. Both tables must keep the same length and order, because BuyGold checks
// the index against the ruby table only.
constexpr std::array<int64_t, 6> kGoldOfferGold = {8000, 20000, 55000, 120000, 280000, 1000000};
constexpr int64_t kEnergyRuby = 100;
constexpr int64_t kEnergyBought = 20;
constexpr int64_t kEnergyByAdvert = 5;
constexpr int64_t kAdvertEnergySeconds = 5 * 60;
constexpr int64_t kDiamondOneRuby = 300;
constexpr int64_t kGoldBoxRuby = 60;
constexpr int64_t kRubyBoxRuby = 300;
// Ten at once is cheaper than ten single boxes: 2700 instead of 10 * 300 = 3000. The two ten-hero
// prices below follow the same pattern, with 4500 against 5000 and 7200 against 8000.
constexpr int64_t kTenRubyBoxesRuby = 2700;
constexpr int64_t kHeroBoxRuby = 500;
constexpr int64_t kTenHeroBoxesRuby = 4500;
constexpr int64_t kHeroTypeRuby = 800;
constexpr int64_t kTenHeroTypeRuby = 7200;
constexpr int64_t kDuplicateTokens = 5;
// Cool-downs of one, three and seven days, in seconds so that they compare directly with a
// difference of two SecondsOf results.
constexpr int64_t kGoldAdsSeconds = 24 * 3600;
constexpr int64_t kRubyAdsSeconds = 72 * 3600;
constexpr int64_t kHeroAdsSeconds = 168 * 3600;
constexpr int32_t kTen = 10;
// A pick-up draw gives the pick-up hero this often, in percent.
constexpr int32_t kPickupPercent = 20;

// Per-hero arrays that run parallel to hero_index: position k in each of them belongs to the hero
// at hero_index[k]. GrantHero appends to all of them together; a name left out here would shift
// the later heroes' values in that array. hero_token is not listed because it is addressed by hero
// number instead.
constexpr const char* kHeroArrays[] = {"hero_level",    "hero_upgrade", "hero_skin",     "hero_chroma",
                                       "hero_special",  "hero_weapon",  "hero_armor",    "hero_ring",
                                       "hero_bracelet", "hero_earring", "hero_necklace", "hero_combat"};

// Request numbers arrive as JSON strings, so a missing key or a bare JSON number gives nullopt,
// which the callers turn into an error reply.
std::optional<int64_t> IntField(const json& request, const char* key) {
    const auto it = request.find(key);
    if (it == request.end() || !it->is_string()) return std::nullopt;
    return Number(it->get_ref<const std::string&>());
}

// A missing key or a value that is not a boolean reads as false, so a record without the flag
// counts as not yet set.
bool StoredFlag(const ordered_json& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_boolean() && it->get<bool>();
}

// Clamps instead of wrapping: 4294967297 becomes 2147483647, where a plain cast would give 1.
// Balances therefore stop at the 32-bit limit, and an oversized hero number cannot turn into a
// small valid one.
int32_t To32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Seconds since 0001-01-01 of a "yyyy-MM-dd HH:mm:ss" text; absent when it is not one.
std::optional<int64_t> SecondsOf(const std::string& text) {
    // The result counts from 1 March of year 0. The callers only subtract one result from another,
    // so the starting point cancels out; do not compare it with a time counted from another epoch.
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6) return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || y < 1) return std::nullopt;
    // Days from the civil date (proleptic Gregorian).
    const int64_t yy = y - (mo <= 2 ? 1 : 0);
    // The Gregorian calendar repeats every 400 years, which is 146097 days. The year is taken to
    // start in March, so January and February belong to the year before and a leap day falls at
    // the very end.
    const int64_t era = yy / 400;
    const int64_t yoe = yy - era * 400;
    // Day within the March-based year: 1 March gives 0, and 29 February gives 337 + 28 = 365. The
    // factor 153 / 5 reproduces the run of 31 and 30 day months in integer arithmetic.
    const int64_t doy = (153 * (mo + (mo > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 2000-03-01 the era is 5 and doe is 0, giving 730485 days; 2000-02-29 gives 4 * 146097 +
    // 146096 = 730484, exactly one day less.
    const int64_t days = era * 146097 + doe;
    return days * 86400 + h * 3600 + mi * 60 + s;
}

// ---- items ----

// The grade (counted from 0) of an item from a box: the gold box mostly plain and green, the ruby box
// green to purple.
int32_t RollItemGrade(bool rubyBox) {
    // One roll is compared with cumulative limits. A gold box gives grade 0 for 0 to 59 (60%),
    // grade 1 for 60 to 94 (35%) and grade 2 for the last 5%; a ruby box gives grades 1, 2 and 3
    // at 50%, 40% and 10%.
    const int32_t r = Roll(100);
    if (!rubyBox) return r < 60 ? 0 : r < 95 ? 1 : 2;
    return r < 50 ? 1 : r < 90 ? 2 : 3;
}

// What a box reply needs to know about an item already added to the record. The grade here counts
// from 0, while the record and the replies count from 1.
struct DrawnItem {
    int64_t userItemIndex = 0;
    int32_t itemIndex = 0;
    int32_t grade = 0;
};

// Adds one item to the record's inventory arrays; its key is one above the highest in use.
DrawnItem AddItem(ordered_json& record, int32_t itemIndex, int32_t grade) {
    // The key is taken from the record itself, so within a ten box each item must be appended
    // before the next key is asked for, or two items would share one.
    const int64_t next = NextItemKey(record);
    AppendItem(record, next, itemIndex, grade + 1);
    return DrawnItem{next, itemIndex, grade};
}

// ---- heroes ----

std::optional<size_t> HeroPosition(const ordered_json& record, int32_t hero) {
    // Returns the position in hero_index, which is also the position in the parallel hero arrays.
    // A missing or malformed array reads as owning no heroes.
    const auto it = record.find("hero_index");
    if (it == record.end() || !it->is_array()) return std::nullopt;
    for (size_t k = 0; k < it->size(); ++k) {
        if ((*it)[k].is_number_integer() && (*it)[k].get<int64_t>() == hero) return k;
    }
    return std::nullopt;
}

// Result of one draw. The token count doubles as the marker for a new hero, so kDuplicateTokens
// must stay above zero.
struct DrawnHero {
    int32_t hero = 0;
    int64_t tokens = 0;  // 0: the hero is new
};

// Gives the hero: tokens when the account owns it, else the hero itself at level 1 with empty slots and
// the starting combat power of its grade.
DrawnHero GrantHero(ordered_json& record, int32_t hero, int32_t heroCount, int64_t startingCombat) {
    // Ownership is looked up in the record being changed, so within one ten draw a hero that comes
    // up twice is new the first time and pays 5 tokens the second time.
    if (HeroPosition(record, hero)) {
        // Padding comes before the access because hero_token may be shorter than the hero number;
        // the caller passes a heroCount of at least hero, so hero - 1 is then a valid index.
        LocalBackend::PadHeroTokens(record, heroCount);
        ordered_json& tokens = record["hero_token"];
        // Tokens sit at hero number minus one, not at the hero's position in hero_index. Hero 7
        // uses slot 6 even when it was the second hero obtained, so the number must be at least 1.
        const size_t at = static_cast<size_t>(hero - 1);
        const int64_t held = tokens[at].is_number_integer() ? tokens[at].get<int64_t>() : 0;
        tokens[at] = held + kDuplicateTokens;
        return DrawnHero{hero, kDuplicateTokens};
    }
    // The hero number and its entry in each parallel array are appended in the same call, which
    // keeps all of them the same length.
    ArrayOf(record, "hero_index").push_back(hero);
    for (const char* key : kHeroArrays) {
        const std::string_view name(key);
        ArrayOf(record, key).push_back(name == "hero_level" ? 1 : name == "hero_combat" ? startingCombat : 0);
    }
    return DrawnHero{hero, 0};
}

}  // namespace

// Only ever lengthens the array, filling with zeros; existing token counts stay, and a negative
// count is treated as 0.
void LocalBackend::PadHeroTokens(ordered_json& record, int32_t heroCount) {
    ordered_json& tokens = ArrayOf(record, "hero_token");
    while (tokens.size() < static_cast<size_t>(std::max(heroCount, 0))) tokens.push_back(0);
}

// Gives the highest hero number, not the number of entries: heroes 1, 2 and 7 give 7. That is the
// size hero_token needs, since it is indexed by hero number. No configured heroes gives 0.
int32_t LocalBackend::HeroCount() const {
    int32_t count = 0;
    for (const auto& [hero, weapon] : configuration_.heroWeapons) count = std::max(count, hero);
    return count;
}

// A weaponType of 0 admits every hero to the pool and a pickup of 0 means no pick-up hero. Each
// hero in the pool is equally likely.
std::optional<int32_t> LocalBackend::RollHero(int32_t weaponType, int32_t pickup) {
    std::vector<int32_t> pool;
    for (const auto& [hero, weapon] : configuration_.heroWeapons) {
        if (weaponType == 0 || weapon == weaponType) pool.push_back(hero);
    }
    // The pick-up hero also stays in the normal pool, so its total chance is above 20%: with ten
    // heroes it is 20% + 80% / 10 = 28%.
    if (pickup > 0 && Roll(100) < kPickupPercent) return pickup;
    // A weapon type that no configured hero has leaves the pool empty; returning here avoids
    // rolling over zero entries.
    if (pool.empty()) return std::nullopt;
    return pool[static_cast<size_t>(Roll(static_cast<int32_t>(pool.size())))];
}

std::optional<int32_t> LocalBackend::RollItem() {
    if (configuration_.itemTypes.empty()) return std::nullopt;
    auto it = configuration_.itemTypes.begin();
    // Every configured item is equally likely. The container is walked to the rolled position, and
    // the key found there is the item index.
    std::advance(it, Roll(static_cast<int32_t>(configuration_.itemTypes.size())));
    return it->first;
}

// ---- gold, energy, the daily diamond ----

Reply LocalBackend::BuyGold(const json& request) {
    // The request supplies only the account and the offer number. Replies are bare words: ERROR
    // for bad input, an unknown account or a failed store, NEED for too little ruby, OK once
    // stored.
    const auto user = IntField(request, "user_index");
    const auto offer = IntField(request, "byte_index");
    if (!user || !offer || *offer < 0 || *offer >= static_cast<int64_t>(kGoldOfferRuby.size()))
        return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    ordered_json& record = account->record;
    const size_t k = static_cast<size_t>(*offer);
    // The balance is checked before anything is changed, so it cannot go negative; a balance equal
    // to the price is enough.
    const int64_t ruby = Stored(record, "ruby");
    if (ruby < kGoldOfferRuby[k]) return Raw("NEED");
    record["ruby"] = ruby - kGoldOfferRuby[k];
    record["gold"] = Stored(record, "gold") + kGoldOfferGold[k];
    CountMission(record, MissionAction::ShopPurchase);
    return store_.SetRecord(*user, std::move(record)) ? Raw("OK") : Raw("ERROR");
}

Reply LocalBackend::BuyEnergy(const json& request) {
    // Way 0 pays with ruby, way 1 with an advertisement limited by a cool-down. Both end in the
    // same store call and reply.
    const auto user = IntField(request, "user_index");
    const auto way = IntField(request, "int_index");
    if (!user || !way || (*way != 0 && *way != 1)) return MsgReply("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    ordered_json& record = account->record;
    // The time is read once, so the cool-down check, the stored stamp and now_date in the reply
    // all agree.
    const std::string now = ServerZoneNow();
    if (*way == 0) {
        const int64_t ruby = Stored(record, "ruby");
        if (ruby < kEnergyRuby) return MsgReply("NEED");
        record["ruby"] = ruby - kEnergyRuby;
        record["energy"] = To32(Stored(record, "energy") + kEnergyBought);
        CountMission(record, MissionAction::ShopPurchase);
    } else {
        const auto last = record.contains("ads_date") && record["ads_date"].is_string()
                              ? SecondsOf(record["ads_date"].get<std::string>())
                              : std::nullopt;
        const auto nowSeconds = SecondsOf(now);
        // An advertisement 299 seconds after the last one gets TIME, one after 300 seconds is
        // granted. A missing or unreadable ads_date counts as never used.
        if (last && nowSeconds && *nowSeconds - *last < kAdvertEnergySeconds) return MsgReply("TIME");
        record["energy"] = To32(Stored(record, "energy") + kEnergyByAdvert);
        record["ads_date"] = now;
        CountShopMission(record, ShopMission::Advert);
    }
    if (!store_.SetRecord(*user, record)) return MsgReply("ERROR");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["energy"] = record["energy"];
    // An account that has never used the advertisement has no stamp, so the reply carries a fixed
    // early date in the same format.
    body["ads_date"] = record.contains("ads_date") ? record["ads_date"] : ordered_json("2000-01-01 00:00:00");
    body["now_date"] = now;
    return JsonReply(body);
}

Reply LocalBackend::BuyDiamondOne(const json& request) {
    const auto user = IntField(request, "user_index");
    if (!user) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    ordered_json& record = account->record;
    // The flag is tested before the ruby, so a repeated purchase gets NO whatever the balance. It
    // is stored together with the payment and the diamond.
    if (StoredFlag(record, "is_buy_dia")) return Raw("NO");
    const int64_t ruby = Stored(record, "ruby");
    if (ruby < kDiamondOneRuby) return Raw("NEED");
    record["ruby"] = ruby - kDiamondOneRuby;
    record["diamond"] = To32(Stored(record, "diamond") + 1);
    record["is_buy_dia"] = true;
    CountMission(record, MissionAction::ShopPurchase);
    return store_.SetRecord(*user, record) ? Raw("OK") : Raw("ERROR");
}

// ---- advertisement cool-downs ----

bool LocalBackend::TakeAdsBox(int64_t user, int32_t box) {
    // Box 0 is gold, 1 is ruby and any other value is hero. Each has its own stamp and cool-down,
    // so using one does not delay the others. A true result means the new stamp has already been
    // stored, so call this only when the box is about to be given.
    AdsTimes times = store_.AdsTimesOf(user);
    std::string* stamp = box == 0 ? &times.gold : box == 1 ? &times.ruby : &times.hero;
    const int64_t coolDown = box == 0 ? kGoldAdsSeconds : box == 1 ? kRubyAdsSeconds : kHeroAdsSeconds;
    const std::string now = ServerZoneNow();
    const auto last = SecondsOf(*stamp);
    const auto nowSeconds = SecondsOf(now);
    if (!nowSeconds) return false;
    // A stamp that cannot be read as a date counts as never used, so the first box is granted at
    // once.
    if (last && *nowSeconds - *last < coolDown) return false;
    *stamp = now;
    return store_.SetAdsTimes(user, times);
}

// ---- item boxes ----

Reply LocalBackend::BuyBoxItem(const json& request, bool byAdvert) {
    // Kinds 1 and 2 are the gold and ruby box for ruby, 3 and 4 the same boxes for a gold or ruby
    // key. By advertisement only 1 and 2 are allowed.
    const auto user = IntField(request, "user_index");
    const auto kind = IntField(request, "box_num");
    if (!user || !kind || *kind < 1 || *kind > (byAdvert ? 2 : 4)) return MsgReply("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    ordered_json& record = account->record;
    // The item is drawn before any payment, so an empty item table ends the request before
    // TakeAdsBox starts a cool-down.
    const std::optional<int32_t> item = RollItem();
    if (!item) return MsgReply("ERROR");
    if (byAdvert) {
        // Box kinds count from 1 and advertisement boxes from 0, hence the minus one.
        if (!TakeAdsBox(*user, static_cast<int32_t>(*kind - 1))) return MsgReply("NO");
    } else if (*kind <= 2) {
        const int64_t price = *kind == 1 ? kGoldBoxRuby : kRubyBoxRuby;
        const int64_t ruby = Stored(record, "ruby");
        if (ruby < price) return MsgReply("NO");
        record["ruby"] = ruby - price;
    } else {
        const char* key = *kind == 3 ? "goldkey" : "rubykey";
        const int64_t keys = Stored(record, key);
        if (keys < 1) return MsgReply("NO");
        record[key] = keys - 1;
    }
    const bool rubyBox = *kind == 2 || *kind == 4;
    const DrawnItem drawn = AddItem(record, *item, RollItemGrade(rubyBox));
    // The gold or ruby box mission counts however the box was paid for; an advertisement box adds
    // the Advert mission on top.
    CountShopMission(record, rubyBox ? ShopMission::RubyBox : ShopMission::GoldBox);
    CountMission(record, MissionAction::ShopPurchase);
    if (byAdvert) CountShopMission(record, ShopMission::Advert);
    if (!store_.SetRecord(*user, record)) return MsgReply("ERROR");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["user_item_index"] = drawn.userItemIndex;
    body["item_index"] = drawn.itemIndex;
    // A single box's reply counts grades from 1.
    body["item_grade"] = drawn.grade + 1;
    body["item_option_1"] = 0;
    body["item_option_2"] = 0;
    return JsonReply(body);
}

Reply LocalBackend::BuyBoxItem10(const json& request, bool withKeys) {
    const auto user = IntField(request, "user_index");
    if (!user) return MsgReply("ERROR");
    // With keys, isbool selects the key type and must be exactly "True" or "False". Without keys
    // the ten boxes are ruby boxes paid in ruby.
    bool rubyKeys = false;
    if (withKeys) {
        const auto it = request.find("isbool");
        if (it == request.end() || !it->is_string() || (*it != "True" && *it != "False"))
            return MsgReply("ERROR");
        rubyKeys = *it == "True";
    }
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    ordered_json& record = account->record;
    if (withKeys) {
        const char* key = rubyKeys ? "rubykey" : "goldkey";
        const int64_t keys = Stored(record, key);
        if (keys < kTen) return MsgReply("NO");
        record[key] = keys - kTen;
    } else {
        const int64_t ruby = Stored(record, "ruby");
        if (ruby < kTenRubyBoxesRuby) return MsgReply("NO");
        record["ruby"] = ruby - kTenRubyBoxesRuby;
    }
    const bool rubyBox = !withKeys || rubyKeys;
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    // The reply holds five parallel arrays; entry n of each describes the n-th item, so every draw
    // must append to all five.
    for (const char* key : {"user_item_index", "item_index", "item_grade", "item_option_1", "item_option_2"})
        body[key] = ordered_json::array();
    for (int32_t n = 0; n < kTen; ++n) {
        const std::optional<int32_t> item = RollItem();
        // The price has been taken only from the local copy of the account. Returning before
        // SetRecord leaves the stored balance and inventory untouched.
        if (!item) return MsgReply("ERROR");
        const DrawnItem drawn = AddItem(record, *item, RollItemGrade(rubyBox));
        body["user_item_index"].push_back(drawn.userItemIndex);
        body["item_index"].push_back(drawn.itemIndex);
        // A ten box's reply counts grades from 1, with 8 for the pink grade.
        body["item_grade"].push_back(drawn.grade <= 3 ? drawn.grade + 1 : 8);
        body["item_option_1"].push_back(0);
        body["item_option_2"].push_back(0);
    }
    CountShopMission(record, rubyBox ? ShopMission::TenRubyBoxes : ShopMission::TenGoldBoxes);
    CountMission(record, MissionAction::ShopPurchase);
    if (!store_.SetRecord(*user, record)) return MsgReply("ERROR");
    return JsonReply(body);
}

// ---- hero boxes ----

Reply LocalBackend::BuyBoxHero(const json& request, HeroPrice price, bool ten) {
    const auto user = IntField(request, "user_index");
    if (!user) return MsgReply("ERROR");
    // Zero means no restriction in RollHero, so for the other prices both values stay 0 and the
    // draw covers all heroes.
    int32_t weaponType = 0;
    int32_t pickup = 0;
    if (price == HeroPrice::WeaponType) {
        const auto weapon = IntField(request, "byte_index");
        if (!weapon || *weapon < 1 || *weapon > 3) return MsgReply("ERROR");
        weaponType = static_cast<int32_t>(*weapon);
    }
    if (price == HeroPrice::Pickup) {
        const auto hero = IntField(request, "pickup_index");
        // The pick-up hero must be a configured one, because RollHero can return it without
        // looking it up in the pool.
        if (!hero || configuration_.heroWeapons.count(To32(*hero)) == 0) return MsgReply("ERROR");
        pickup = static_cast<int32_t>(*hero);
    }
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    ordered_json& record = account->record;
    const int32_t draws = ten ? kTen : 1;
    switch (price) {
        case HeroPrice::Advert:
            if (!TakeAdsBox(*user, 2)) return MsgReply("NO");
            break;
        case HeroPrice::Card: {
            // One summon card pays for one draw, so ten draws need 10 cards, with no discount.
            const int64_t cards = Stored(record, "summon_card");
            if (cards < draws) return MsgReply("NO");
            record["summon_card"] = cards - draws;
            break;
        }
        default: {
            // Pick-up draws land here too and cost the same as an ordinary hero box; only the
            // weapon type draw has its own price.
            int64_t cost = ten ? kTenHeroBoxesRuby : kHeroBoxRuby;
            if (price == HeroPrice::WeaponType) cost = ten ? kTenHeroTypeRuby : kHeroTypeRuby;
            const int64_t ruby = Stored(record, "ruby");
            if (ruby < cost) return MsgReply("NO");
            record["ruby"] = ruby - cost;
            break;
        }
    }
    const int32_t heroCount = HeroCount();
    std::vector<DrawnHero> drawn;
    for (int32_t n = 0; n < draws; ++n) {
        const std::optional<int32_t> hero = RollHero(weaponType, pickup);
        // Hero numbers start at 1; GrantHero subtracts one to find the token slot, so a lower
        // number must not reach it.
        if (!hero || *hero < 1) return MsgReply("ERROR");
        drawn.push_back(GrantHero(record, *hero, std::max(heroCount, *hero), StartingCombatOf(*hero)));
        // Counted per draw, so a ten draw with three new heroes advances this mission three times,
        // while the summon mission below is counted once per request.
        if (drawn.back().tokens == 0) CountShopMission(record, ShopMission::NewHero);
    }
    CountShopMission(record, ten ? ShopMission::TenSummons : ShopMission::HeroSummon);
    CountMission(record, MissionAction::ShopPurchase);
    if (price == HeroPrice::Advert) CountShopMission(record, ShopMission::Advert);
    if (!store_.SetRecord(*user, record)) return MsgReply("ERROR");
    bool anyNew = false;
    for (const DrawnHero& d : drawn) anyNew = anyNew || d.tokens == 0;
    ordered_json body = ordered_json::object();
    if (ten) {
        // A ten draw answers HERO when at least one hero is new, and hero_token then tells them
        // apart: 0 marks a new hero, 5 a duplicate.
        body["msg"] = anyNew ? "HERO" : "OK";
        body["hero_index"] = ordered_json::array();
        body["hero_token"] = ordered_json::array();
        for (const DrawnHero& d : drawn) {
            body["hero_index"].push_back(d.hero);
            body["hero_token"].push_back(d.tokens);
        }
        return JsonReply(body);
    }
    body["msg"] = anyNew ? "HERO" : "SAME";
    body["hero_index"] = drawn.front().hero;
    // The single reply carries plain values instead of arrays, and hero_token is present only with
    // SAME.
    if (!anyNew) body["hero_token"] = drawn.front().tokens;
    return JsonReply(body);
}

}  // namespace local_backend
