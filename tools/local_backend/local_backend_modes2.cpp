// The side stories' boards and results, the new-year board, the old stage-clear reward, the revive
// advertisement and the shop advertisement check, the item list reload and the lobby tutorial's free
// ten-hero draw.
//
// Everything an account holds here lives in its stored record, so a restart of the server forgets
// nothing:
// - each side story keeps its claimed steps (a bit per step), its tokens and, for the survival story,
//   whether the story was cleared. A result is accepted once for a started run of its story and adds
//   the tokens the run could have earned; a step is claimed once when its token milestone is reached.
// - the new-year board counts one day per server day (UTC+9) on which it is opened, up to seven, and
//   pays each reached day once.
// - the tutorial draw is rolled and held here, at most ten times; the confirm grants the latest draw
//   once and closes the draw for good.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/local_backend/local_backend.h"
#include "tools/local_backend/record_fields.h"

namespace local_backend {

namespace {

using fields::Add32;
using fields::ArrayOf;
using fields::Clamp32;
using fields::Flag;
using fields::MsgReply;
using fields::Number;
using fields::Stored;

using nlohmann::json;
using nlohmann::ordered_json;

std::string StoredText(const ordered_json& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

constexpr const char* kHeroArrays[] = {"hero_level",    "hero_upgrade", "hero_skin",     "hero_chroma",
                                       "hero_special",  "hero_weapon",  "hero_armor",    "hero_ring",
                                       "hero_bracelet", "hero_earring", "hero_necklace", "hero_combat"};

std::optional<size_t> HeroPosition(const ordered_json& record, int64_t hero) {
    const auto it = record.find("hero_index");
    if (it == record.end() || !it->is_array()) return std::nullopt;
    for (size_t k = 0; k < it->size(); ++k) {
        if ((*it)[k].is_number_integer() && (*it)[k].get<int64_t>() == hero) return k;
    }
    return std::nullopt;
}

// Makes a hero owned at level 1 with empty slots and `combat` as its combat power (nothing when it
// already is).
void AddHero(ordered_json& record, int64_t hero, int64_t combat) {
    if (HeroPosition(record, hero)) return;
    ArrayOf(record, "hero_index").push_back(hero);
    for (const char* key : kHeroArrays) {
        const std::string_view name(key);
        ArrayOf(record, key).push_back(name == "hero_level" ? 1 : name == "hero_combat" ? combat : 0);
    }
}

void AddHeroTokens(ordered_json& record, int64_t hero, int64_t tokens, int32_t heroCount) {
    LocalBackend::PadHeroTokens(record, std::max<int32_t>(heroCount, static_cast<int32_t>(hero)));
    ordered_json& held = record["hero_token"];
    const size_t at = static_cast<size_t>(hero - 1);
    held[at] = Clamp32((held[at].is_number_integer() ? held[at].get<int64_t>() : 0) + tokens);
}

bool HasSkin(const ordered_json& record, int32_t skin) {
    return ((static_cast<uint64_t>(Stored(record, "myskin")) >> skin) & 1U) != 0;
}

// ---- the side stories ----

// The hero and the skin of the side-story board, and the tokens its first step gives an owner of the
// hero instead of the hero. The record numbers heroes from 1: the board's hero is the client's hero 13
// (counted from 0, as its design table is), stored as 14, which the login reads back as hero 13.
constexpr int64_t kBoardHero = 14;
constexpr int32_t kBoardSkin = 22;
constexpr int64_t kBoardHeroTokens = 50;
// Steps 0 to 11 of the board: step 0 the hero, step 1 the skin (once the story is cleared), step i from
// 2 on once the story's tokens reach 100 * i - 100.
constexpr int64_t kBoardSteps = 12;
// What one run can bring: a dungeon run up to this many floors, each worth at most this many tokens; a
// survival run at most this many tokens.
constexpr int64_t kDungeonFloors = 30;
constexpr int64_t kDungeonTokensPerFloor = 10;
constexpr int64_t kSurvivalRunTokens = 100;
constexpr int32_t kDungeonRunType = LocalBackend::kDungeonRunType;
constexpr int32_t kSurvivalRunType = LocalBackend::kSurvivalRunType;
// The dungeon story's daily bonus, as a mail reward kind (1 gold) and amount.
constexpr int32_t kBonusKind = 1;
constexpr int64_t kBonusGold = 10000;

struct SideStoryKeys {
    int32_t runType;
    const char* clear;  // claimed steps, bit per step
    const char* token;  // tokens earned
    const char* story;  // the story cleared
};
constexpr SideStoryKeys kDungeon{kDungeonRunType, "side_dungeon_clear", "side_dungeon_token",
                                 LocalBackend::kDungeonStoryKey};
constexpr SideStoryKeys kSurvival{kSurvivalRunType, "side_survival_clear", "side_survival_token",
                                  LocalBackend::kSurvivalStoryKey};

struct Grant {
    const char* key;
    int64_t amount;
};

// What steps 2 to 11 pay, as the board shows them.
std::vector<Grant> StepGrants(int64_t step) {
    switch (step) {
        case 2:
            return {{"ruby", 1000}};
        case 3:
            return {{"summon_card", 10}};
        case 4:
            return {{"scroll_hero", 500}};
        case 5:
            return {{"gold", 1000000}};
        case 6:
            return {{"goldkey", 10}};
        case 7:
            return {{"scroll_sword", 300}, {"scroll_bow", 300}, {"scroll_magic", 300}};
        case 8:
            return {{"ruby", 2000}};
        case 9:
            return {{"rubykey", 10}};
        case 10:
            return {{"scroll_armor", 300},
                    {"scroll_ring", 300},
                    {"scroll_bracelet", 300},
                    {"scroll_earring", 300},
                    {"scroll_necklace", 300}};
        case 11:
            return {{"ruby", 3000}};
        default:
            return {};
    }
}

// ---- the new-year board ----

constexpr int64_t kNewYearDays = 7;

std::vector<Grant> NewYearGrants(int64_t day) {
    switch (day) {
        case 1:
            return {{"rubykey", 10}};
        case 2:
            return {{"scroll_hero", 100}, {"scroll_sword", 100}, {"scroll_bow", 100}, {"scroll_magic", 100}};
        case 3:
            return {{"gold", 100000}};
        case 4:
            return {{"summon_card", 10}};
        case 5:
            return {{"scroll_armor", 100},
                    {"scroll_ring", 100},
                    {"scroll_bracelet", 100},
                    {"scroll_earring", 100},
                    {"scroll_necklace", 100}};
        case 6:
            return {{"scroll_option", 10}};
        case 7:
            return {{"mystic_cube", 10}};
        default:
            return {};
    }
}

// Counts today (server zone) as one more day of the board, once per day, up to its seven days. True
// when the record changed.
bool RollNewYearDay(ordered_json& record, const std::string& today) {
    if (StoredText(record, "new_year_day") == today) return false;
    record["new_year_day"] = today;
    record["new_year_days"] = std::min<int64_t>(Stored(record, "new_year_days") + 1, kNewYearDays);
    return true;
}

// ---- advertisements ----

// Revive advertisements counted towards the missions in one server day.
constexpr int64_t kReviveAdsPerDay = 20;
// The shop's advertisement boxes (0 gold, 1 ruby, 2 hero) come back after these many seconds.
constexpr std::array<int64_t, 3> kAdsBoxSeconds = {24 * 3600, 72 * 3600, 168 * 3600};

// Seconds since the epoch of a "yyyy-MM-dd HH:mm:ss" text (read as UTC); nullopt when it is not one.
std::optional<int64_t> SecondsOf(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    if (text.size() != 19 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) {
        return std::nullopt;
    }
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    // Days from the civil date (proleptic Gregorian).
    const int64_t yy = y - (mo <= 2 ? 1 : 0);
    const int64_t era = (yy >= 0 ? yy : yy - 399) / 400;
    const int64_t yoe = yy - era * 400;
    const int64_t doy = (153 * (mo + (mo > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t days = era * 146097 + doe - 719468;
    return days * 86400 + h * 3600 + mi * 60 + s;
}

// ---- the tutorial draw ----

constexpr int64_t kTutorialDraws = 10;
constexpr int64_t kTutorialDrawSize = 10;
constexpr int64_t kTutorialDrawStep = 6;
constexpr int64_t kDuplicateTokens = 5;

}  // namespace

// ---- the side stories ----

Reply LocalBackend::SideStoryLoad(const json& request, bool survival) {
    const auto user = Number(request, "user_index");
    if (!user) return MsgReply("ERROR");
    const std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    const SideStoryKeys& keys = survival ? kSurvival : kDungeon;
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body[survival ? "sub_clear" : "anniversary_clear"] = Stored(account->record, keys.clear);
    body[survival ? "sub_token" : "anniversary_token"] = Clamp32(Stored(account->record, keys.token));
    if (survival) {
        const auto story = account->record.find(keys.story);
        body["sub_is_story"] = story != account->record.end() && story->is_boolean() && story->get<bool>();
    }
    return Reply{200, body.dump()};
}

bool LocalBackend::SideStoryInReach(bool survival, int64_t elapsed, int64_t floors, int64_t tokens,
                                    bool cleared) const {
    if (elapsed < 0) return false;
    if (survival) {
        const int64_t clock = std::max<int64_t>(configuration_.survivalSeconds, 1);
        if (cleared && elapsed < clock) return false;
        return tokens <= std::min<int64_t>(kSurvivalRunTokens, 2 * kSurvivalRunTokens * elapsed / clock);
    }
    // A dungeon clear shows the whole story: at least the floors of the shortest way to the boss, and
    // the time the shortest clear takes. A clear of fewer floors is no clear at all.
    if (cleared && (floors < kDungeonClearFloors || elapsed < configuration_.dungeonClearSeconds))
        return false;
    const int64_t perFloor = configuration_.dungeonSecondsPerFloor;
    return perFloor <= 0 || floors <= elapsed / perFloor;
}

// A side story counts as cleared by one rule, whichever route asks (its results, its reward skin, its
// board's step): a clear already established, or one the evidence the server holds shows now. Survival
// sends its run's result, which establishes the clear only when it shows the whole clock since its start
// (SideStoryInReach). The dungeon's client sends no result, only the reward request of a cleared story,
// so for the dungeon the evidence is its start: at least the shortest clear's time back.
bool LocalBackend::SideStoryCleared(const ordered_json& record, bool survival) const {
    const auto story = record.find(survival ? kSurvivalStoryKey : kDungeonStoryKey);
    if (story != record.end() && story->is_boolean() && story->get<bool>()) return true;
    if (survival) return false;
    const auto started = record.find("side_start_dungeon");
    return started != record.end() && started->is_number_integer() &&
           ResultClock() - started->get<int64_t>() >= configuration_.dungeonClearSeconds;
}

// The dungeon's results answer in JSON with the energy, the survival story's with a bare code.
Reply LocalBackend::SideStoryResult(const json& request, bool survival, bool first) {
    const auto refuse = [survival](const char* code) { return survival ? Raw(code) : MsgReply(code); };
    const auto user = Number(request, "user_index");
    const auto tokens = Number(request, "result_token");
    const auto floors = survival ? std::optional<int64_t>(0) : Number(request, "clear_stage");
    const auto cleared = survival || first ? Flag(request, "is_clear") : std::optional<bool>(false);
    if (!user || !tokens || !floors || !cleared) return refuse("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return refuse("ERROR");
    if (account->banned) return refuse("BAN");
    const SideStoryKeys& keys = survival ? kSurvival : kDungeon;
    const std::optional<int64_t> start = store_.OpenRunStart(*user, keys.runType);
    if (!start) return refuse("NO");
    const int64_t cap = survival ? kSurvivalRunTokens : kDungeonTokensPerFloor * *floors;
    if (*floors < 0 || *floors > kDungeonFloors || *tokens < 0 || *tokens > cap) return refuse("NO");
    ordered_json& record = account->record;
    // What the time since the start could have earned. A result out of that reach ends the run with
    // nothing paid: its start is closed, so it cannot be sent again once the time has passed. (The start
    // time stays for the story's reward, which is bounded by it too.)
    const auto started = record.find(std::string("side_start_") + (survival ? "survival" : "dungeon"));
    const int64_t elapsed = started != record.end() && started->is_number_integer()
                                ? std::max<int64_t>(ResultClock() - started->get<int64_t>(), 0)
                                : -1;
    if (!SideStoryInReach(survival, elapsed, *floors, *tokens, *cleared)) {
        const std::string refused = refuse("NO").body;
        if (!store_.FinishRun(*user, *start, "side-" + std::to_string(*start), refused, record))
            return refuse("ERROR");
        return Reply{200, refused};
    }
    Add32(record, keys.token, *tokens);
    if (*cleared) record[keys.story] = true;
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["my_energy"] = Clamp32(Stored(record, "energy"));
    const std::string reply = survival ? Raw("OK").body : body.dump();
    // Each start finishes once: its key is the start itself.
    if (!store_.FinishRun(*user, *start, "side-" + std::to_string(*start), reply, record))
        return refuse("ERROR");
    return Reply{200, reply};
}

Reply LocalBackend::SideStoryStepReward(const json& request, bool survival) {
    const auto user = Number(request, "user_index");
    const auto step = Number(request, "byte_index");
    if (!user || !step) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    if (*step < 0 || *step >= kBoardSteps) return Raw("NO");
    const SideStoryKeys& keys = survival ? kSurvival : kDungeon;
    ordered_json& record = account->record;
    const uint64_t claimed = static_cast<uint64_t>(Stored(record, keys.clear));
    const uint64_t bit = uint64_t{1} << *step;
    if ((claimed & bit) != 0) return Raw("GOT");
    const char* code = "OK";
    if (*step == 0) {
        // The board's hero, or tokens of it for an owner.
        if (HeroPosition(record, kBoardHero)) {
            AddHeroTokens(record, kBoardHero, kBoardHeroTokens, HeroCount());
        } else {
            AddHero(record, kBoardHero, StartingCombatOf(kBoardHero));
            code = "HERO";
        }
    } else if (*step == 1) {
        if (!SideStoryCleared(record, survival)) return Raw("NO");
        // An owner of the skin (the story's own reward) has nothing left to get from this step.
        if (HasSkin(record, kBoardSkin)) return Raw("GOT");
        record["myskin"] = static_cast<int64_t>(static_cast<uint64_t>(Stored(record, "myskin")) |
                                                (uint64_t{1} << kBoardSkin));
    } else {
        if (Stored(record, keys.token) < 100 * *step - 100) return Raw("NO");
        for (const Grant& grant : StepGrants(*step)) Add32(record, grant.key, grant.amount);
    }
    record[keys.clear] = static_cast<int64_t>(claimed | bit);
    return store_.SetRecord(*user, record) ? Raw(code) : Raw("ERROR");
}

Reply LocalBackend::SideStoryBonus(const json& request) {
    const auto user = Number(request, "user_index");
    if (!user) return MsgReply("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    ordered_json& record = account->record;
    const std::string today = ServerZoneNow().substr(0, 10);
    if (StoredText(record, "side_dungeon_bonus_day") == today) return MsgReply("GOT");
    record["side_dungeon_bonus_day"] = today;
    Add32(record, "gold", kBonusGold);
    if (!store_.SetRecord(*user, record)) return MsgReply("ERROR");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["reward_type"] = kBonusKind;
    body["reward_amount"] = kBonusGold;
    return Reply{200, body.dump()};
}

// ---- the new-year board ----

Reply LocalBackend::NewYearLoad(const json& request) {
    const auto user = Number(request, "user_index");
    if (!user) return MsgReply("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    ordered_json& record = account->record;
    if (RollNewYearDay(record, ServerZoneNow().substr(0, 10)) && !store_.SetRecord(*user, record))
        return MsgReply("ERROR");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["reward_type"] = Stored(record, "new_year_days");
    body["reward_amount"] = Stored(record, "new_year_claimed");
    return Reply{200, body.dump()};
}

Reply LocalBackend::NewYearReward(const json& request) {
    const auto user = Number(request, "user_index");
    const auto day = Number(request, "byte_index");
    if (!user || !day) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    ordered_json& record = account->record;
    RollNewYearDay(record, ServerZoneNow().substr(0, 10));
    if (*day < 1 || *day > kNewYearDays) return Raw("NO");
    const int64_t claimed = Stored(record, "new_year_claimed");
    const int64_t bit = int64_t{1} << (*day - 1);
    if ((claimed & bit) != 0) return Raw("GOT");
    if (*day > Stored(record, "new_year_days")) return Raw("NO");
    for (const Grant& grant : NewYearGrants(*day)) Add32(record, grant.key, grant.amount);
    record["new_year_claimed"] = claimed | bit;
    return store_.SetRecord(*user, record) ? Raw("OK") : Raw("ERROR");
}

// ---- the old stage-clear reward ----

// The stage reward of chapter select in its older form: "reward_index" is the stage's position over all
// chapters (chapter * 5 + stage, both from 0) and "game_type" 1 the hell difficulty. It shares the claim
// and the payment of the current form, so a stage is paid once whichever form claims it.
Reply LocalBackend::RewardGameClear(const json& request) {
    const auto user = Number(request, "user_index");
    const auto type = Number(request, "game_type");
    const auto index = Number(request, "reward_index");
    if (!user || !type || !index || (*type != 0 && *type != 1) || *index < 0 || *index >= 8 * 5)
        return MsgReply("ERROR");
    json renewal = json::object();
    renewal["user_index"] = std::to_string(*user);
    renewal["game_type"] = *type == 1 ? "True" : "False";
    renewal["chapter"] = std::to_string(*index / 5);
    renewal["stage"] = std::to_string(*index % 5 + 1);
    const Reply answer = RewardStageClear(renewal);
    if (answer.body == "\"NO\"") return MsgReply("NO");
    if (answer.body == "\"GOT\"") return MsgReply("GOT");
    if (answer.body != "\"OK\"") return MsgReply("ERROR");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["byte_parameter"] = *index;
    return Reply{200, body.dump()};
}

// ---- advertisements ----

// A watched revive advertisement: the revive itself happened in the run; the server counts the
// advertisement towards the missions, a bounded number of times a day.
Reply LocalBackend::WatchAds(const json& request) {
    const auto user = Number(request, "user_index");
    if (!user) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    ordered_json& record = account->record;
    const std::string today = ServerZoneNow().substr(0, 10);
    if (StoredText(record, "revive_ads_day") != today) {
        record["revive_ads_day"] = today;
        record["revive_ads"] = 0;
    }
    const int64_t watched = std::max<int64_t>(Stored(record, "revive_ads"), 0);
    if (watched >= kReviveAdsPerDay) return Raw("NO");
    record["revive_ads"] = watched + 1;
    CountShopMission(record, ShopMission::Advert);
    return store_.SetRecord(*user, record) ? Raw("OK") : Raw("ERROR");
}

// Whether the shop's advertisement box (0 gold, 1 ruby, 2 hero) may be taken now; nothing is stamped.
Reply LocalBackend::WatchAdsShopCheck(const json& request) {
    const auto user = Number(request, "user_index");
    const auto box = Number(request, "byte_index");
    if (!user || !box || *box < 0 || *box >= static_cast<int64_t>(kAdsBoxSeconds.size())) return Raw("ERROR");
    if (!store_.ViewByIndex(*user)) return Raw("ERROR");
    const AdsTimes times = store_.AdsTimesOf(*user);
    const std::string& stamp = *box == 0 ? times.gold : *box == 1 ? times.ruby : times.hero;
    const std::optional<int64_t> now = SecondsOf(ServerZoneNow());
    const std::optional<int64_t> last = SecondsOf(stamp);
    if (!now) return Raw("ERROR");
    if (last && *now - *last < kAdsBoxSeconds[static_cast<size_t>(*box)]) return Raw("TIME");
    return Raw("OK");
}

// ---- the item list ----

// The account's items as parallel arrays; "NO" when the stored lists do not line up.
Reply LocalBackend::ItemLoad(const json& request) {
    const auto user = Number(request, "user_index");
    if (!user) return MsgReply("ERROR");
    const std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    constexpr const char* kKeys[] = {"user_item_index", "item_index",    "item_grade",   "item_level",
                                     "item_option_1",   "item_option_2", "item_option_3"};
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    std::optional<size_t> count;
    for (const char* key : kKeys) {
        const auto it = account->record.find(key);
        ordered_json list = it != account->record.end() && it->is_array() ? *it : ordered_json::array();
        for (const auto& value : list) {
            if (!value.is_number_integer()) return MsgReply("NO");
        }
        if (count && *count != list.size()) return MsgReply("NO");
        count = list.size();
        body[key] = std::move(list);
    }
    return Reply{200, body.dump()};
}

// ---- the tutorial draw ----

Reply LocalBackend::TutorialDrawCheck(const json& request) {
    const auto user = Number(request, "user_index");
    if (!user) return MsgReply("ERROR");
    const std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    const ordered_json& record = account->record;
    const int64_t draws = Stored(record, "tutorial_draw_count");
    if (record.value("tutorial_draw_done", false) || draws >= kTutorialDraws ||
        Stored(record, "tutorial_index") >= kTutorialDrawStep) {
        return MsgReply("NO");
    }
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["byte_parameter"] = draws;
    return Reply{200, body.dump()};
}

// A draw of ten heroes from every hero, held until the confirm: it replaces the previous draw and
// grants nothing yet. A hero is shown as new unless the account owns it or it came earlier in the same
// draw; each duplicate shows the tokens it would give.
Reply LocalBackend::TutorialDraw(const json& request) {
    const auto user = Number(request, "user_index");
    if (!user) return MsgReply("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    ordered_json& record = account->record;
    const int64_t draws = Stored(record, "tutorial_draw_count");
    if (record.value("tutorial_draw_done", false) || draws >= kTutorialDraws ||
        Stored(record, "tutorial_index") >= kTutorialDrawStep) {
        return MsgReply("NO");
    }
    ordered_json heroes = ordered_json::array();
    ordered_json tokens = ordered_json::array();
    std::vector<int32_t> seen;
    bool anyNew = false;
    for (int64_t n = 0; n < kTutorialDrawSize; ++n) {
        const std::optional<int32_t> hero = RollHero(0, 0);
        if (!hero || *hero < 1) return MsgReply("ERROR");
        const bool owned = HeroPosition(record, *hero).has_value() ||
                           std::find(seen.begin(), seen.end(), *hero) != seen.end();
        seen.push_back(*hero);
        anyNew = anyNew || !owned;
        heroes.push_back(*hero);
        tokens.push_back(owned ? kDuplicateTokens : 0);
    }
    record["tutorial_draw_hero"] = heroes;
    record["tutorial_draw_token"] = tokens;
    record["tutorial_draw_count"] = draws + 1;
    if (!store_.SetRecord(*user, record)) return MsgReply("ERROR");
    ordered_json body = ordered_json::object();
    body["msg"] = anyNew ? "HERO" : "OK";
    body["hero_index"] = heroes;
    body["hero_token"] = tokens;
    return Reply{200, body.dump()};
}

// Grants the held draw as it was shown, once; the draw is then closed.
Reply LocalBackend::TutorialDrawConfirm(const json& request) {
    const auto user = Number(request, "user_index");
    if (!user) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    ordered_json& record = account->record;
    const auto heroes = record.find("tutorial_draw_hero");
    const auto tokens = record.find("tutorial_draw_token");
    if (record.value("tutorial_draw_done", false) || heroes == record.end() || tokens == record.end() ||
        !heroes->is_array() || !tokens->is_array() || heroes->size() != tokens->size() || heroes->empty()) {
        return Raw("NO");
    }
    const ordered_json drawnHeroes = *heroes;
    const ordered_json drawnTokens = *tokens;
    const int32_t heroCount = HeroCount();
    for (size_t k = 0; k < drawnHeroes.size(); ++k) {
        if (!drawnHeroes[k].is_number_integer() || !drawnTokens[k].is_number_integer()) return Raw("NO");
        const int64_t hero = drawnHeroes[k].get<int64_t>();
        const int64_t given = drawnTokens[k].get<int64_t>();
        if (hero < 1 || hero > std::max<int32_t>(heroCount, 1) || given < 0) return Raw("NO");
        if (given > 0) {
            AddHeroTokens(record, hero, given, heroCount);
        } else {
            AddHero(record, hero, StartingCombatOf(hero));
        }
    }
    record.erase("tutorial_draw_hero");
    record.erase("tutorial_draw_token");
    record["tutorial_draw_done"] = true;
    return store_.SetRecord(*user, record) ? Raw("OK") : Raw("ERROR");
}

}  // namespace local_backend
