// The missions and the season pass of the local backend: daily and weekly mission claims and their
// chests, achievement tiers, the pass's rewards, its daily ruby and a level bought for ruby. The server
// keeps the progress, the claim marks and the pass itself, checks every claim against what it holds and
// credits from its own tables; the client's sums are never taken. Daily counters start afresh on the
// first request of a new day (UTC+9), weekly counters on the first of a new week. All three rows of the
// pass and both daily rubies are open to every account.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/local_backend/design_table.h"
#include "tools/local_backend/local_backend.h"
#include "tools/local_backend/record_fields.h"

namespace local_backend {

namespace {

using fields::AppendItem;
using fields::MsgReply;
using fields::NextItemKey;
using fields::Number;

using nlohmann::json;
using nlohmann::ordered_json;

std::optional<int64_t> IntField(const json& request, const char* key) {
    const auto it = request.find(key);
    if (it == request.end() || !it->is_string()) return std::nullopt;
    return Number(it->get_ref<const std::string&>());
}

std::optional<bool> BoolField(const json& request, const char* key) {
    const auto it = request.find(key);
    if (it == request.end() || !it->is_string()) return std::nullopt;
    const std::string& text = it->get_ref<const std::string&>();
    if (text == "True") return true;
    if (text == "False") return false;
    return std::nullopt;
}

int64_t Stored(const ordered_json& record, const std::string& key) {
    const auto it = record.find(key);
    if (it == record.end()) return 0;
    if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
    return it->is_number_integer() ? it->get<int64_t>() : 0;
}

int32_t To32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Adds to a 32-bit member of the record, clamped.
void Add32(ordered_json& record, const std::string& key, int64_t amount) {
    record[key] = To32(Stored(record, key) + amount);
}

// Adds to a 64-bit balance (gold, ruby), kept from passing the 64-bit range.
void Add64(ordered_json& record, const char* key, int64_t amount) {
    const int64_t held = Stored(record, key);
    record[key] = held > std::numeric_limits<int64_t>::max() - amount ? std::numeric_limits<int64_t>::max()
                                                                      : held + amount;
}

using design_table::Key;
using design_table::NonNegative;
using design_table::ReadColumns;
using design_table::SplitLine;

std::string DailyKey(int32_t k) {
    return "daily_" + std::to_string(k + 1);
}
std::string WeeklyKey(int32_t k) {
    return "weekly_" + std::to_string(k + 1);
}
std::string AchieveKey(int32_t k) {
    return "achieve_" + std::to_string(k + 1) + "_my";
}
std::string AchievePaidKey(int32_t k) {
    return "achieve_" + std::to_string(k + 1) + "_clear";
}

// The daily counters the login reply carries as counts; the others are 0/1 flags.
bool DailyIsCount(int32_t k) {
    return k == 1 || k == 2 || k == 9 || k == 10 || k == 11;
}

void SetDaily(ordered_json& record, int32_t k, int64_t value) {
    if (DailyIsCount(k)) {
        record[DailyKey(k)] = To32(value);
    } else {
        record[DailyKey(k)] = value != 0;
    }
}

constexpr const char* kDailyChestKeys[] = {"reward_20", "reward_40", "reward_60", "reward_80", "reward_100"};
constexpr int32_t kDailyChestNeed[] = {20, 40, 60, 80, 100};
constexpr const char* kWeeklyChestKeys[] = {"weekly_reward_1", "weekly_reward_3", "weekly_reward_5",
                                            "weekly_reward_7"};
constexpr int32_t kDailyMissions = 15;
constexpr int32_t kWeeklyMissions = 10;
constexpr int32_t kAchievements = 14;
constexpr int32_t kPassLevels = 30;
constexpr int32_t kPassExpPerLevel = 50;
constexpr int32_t kWeeklyMissionRuby = 50;
// The achievements that are never claimable (they have no counter in the client).
bool HiddenAchievement(int32_t k) {
    return k == 0 || k == 1 || k == 9 || k == 10;
}

// Days since 1970-01-01 in the server zone (UTC+9).
int64_t ZoneDay() {
    const auto now = std::chrono::system_clock::now();
    const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    return (seconds + 9 * 3600) / 86400;
}

// The pass after `points` daily points: one level at most for a single claim; every whole 50 for a
// claim-all, with the experience past level 30 kept.
void CreditPass(SeasonPassState& pass, int64_t points, bool claimAll) {
    const int64_t total = static_cast<int64_t>(pass.exp) + points;
    if (!claimAll) {
        if (pass.level < kPassLevels && total >= kPassExpPerLevel) {
            pass.level += 1;
            pass.exp = To32(total - kPassExpPerLevel);
        } else {
            pass.exp = To32(total);
        }
        return;
    }
    if (pass.level > kPassLevels - 1 || total < kPassExpPerLevel) {
        pass.exp = To32(total);
        return;
    }
    const int64_t reached = pass.level + total / kPassExpPerLevel;
    if (reached < kPassLevels) {
        pass.level = static_cast<int32_t>(reached);
        pass.exp = static_cast<int32_t>(total % kPassExpPerLevel);
    } else {
        pass.level = kPassLevels;
        pass.exp = To32((reached - kPassLevels) * kPassExpPerLevel + total % kPassExpPerLevel);
    }
}

}  // namespace

bool LocalBackend::LoadMissionTables(const std::string& folder, std::string* error) {
    std::vector<std::vector<int64_t>> daily, weekly, achieve, levels;
    if (!ReadColumns(folder + "/Daily_Info.csv",
                     {Key("Daily_Index", 0), NonNegative("Daily_Exp"), NonNegative("Daily_Condition")},
                     &daily, error) ||
        !ReadColumns(folder + "/Weekly_Info.csv", {Key("Weekly_Index", 0), NonNegative("Weekly_Condition")},
                     &weekly, error) ||
        !ReadColumns(folder + "/Achieve_Info.csv",
                     {Key("Achieve_Index", 0), NonNegative("Achieve_Reward"), NonNegative("Achieve_Unit")},
                     &achieve, error) ||
        !ReadColumns(folder + "/Level_Info.csv",
                     {Key("level_index", 0), NonNegative("level_daily_3"), NonNegative("level_exp")}, &levels,
                     error)) {
        return false;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    Configuration& c = configuration_;
    c.dailyMissions.clear();
    c.weeklyMissions.clear();
    c.achievements.clear();
    c.levelDailyExp.clear();
    c.levelExp.clear();
    for (const auto& row : daily) c.dailyMissions.push_back({To32(row[0]), To32(row[1]), To32(row[2])});
    for (const auto& row : weekly) c.weeklyMissions.push_back({To32(row[0]), 0, To32(row[1])});
    for (const auto& row : achieve) c.achievements.push_back({To32(row[0]), To32(row[1]), To32(row[2])});
    // The experience each level takes to leave, as the client's level table counts it: without it a
    // result would raise the client's level and never the stored one.
    for (const auto& row : levels) {
        c.levelDailyExp[To32(row[0])] = To32(row[1]);
        c.levelExp[To32(row[0])] = To32(row[2]);
    }
    return true;
}

bool LocalBackend::RollMissionDay(ordered_json& record) const {
    const int64_t today = ZoneDay();
    // Weeks start on Monday: day 0 (1970-01-01) was a Thursday.
    const int64_t week = (today + 3) / 7;
    bool changed = false;
    // The week first, so that the first day of a new week counts towards the new week's login days.
    if (Stored(record, "mission_week") != week) {
        for (int32_t k = 0; k < kWeeklyMissions; ++k) record[WeeklyKey(k)] = 0;
        record["weekly_clear"] = 0;
        record["weekly_exp"] = 0;
        for (const char* key : kWeeklyChestKeys) record[key] = false;
        record["mission_week"] = week;
        changed = true;
    }
    if (Stored(record, "mission_day") != today) {
        for (int32_t k = 0; k < kDailyMissions; ++k) SetDaily(record, k, 0);
        // Logging in is the first daily mission, one more login day of the week's first mission, and one
        // more day of the cube board's login mission.
        SetDaily(record, 0, 1);
        Add32(record, WeeklyKey(0), 1);
        CountCubeMission(record, CubeMission::Login);
        record["daily_clear"] = 0;
        record["daily_exp"] = 0;
        for (const char* key : kDailyChestKeys) record[key] = false;
        record["mission_day"] = today;
        changed = true;
    }
    return changed;
}

void LocalBackend::RollPassDay(int64_t userIndex, ordered_json& record) {
    if (configuration_.seasonPassNow < 1) return;
    const int64_t today = ZoneDay();
    if (Stored(record, "pass_day") == today) return;
    std::optional<SeasonPassState> pass = store_.SeasonPassOf(userIndex, configuration_.seasonPassNow);
    if (!pass) return;
    // Today's daily ruby and the free extra entries of the modes start unused.
    pass->dailyFlags = 0;
    if (store_.SetSeasonPass(userIndex, configuration_.seasonPassNow, *pass)) record["pass_day"] = today;
}

void LocalBackend::CountChapterResult(ordered_json& record, int64_t attackType, int64_t levelsGained) const {
    // Daily mission 1 and weekly mission 1 count chapter results; daily 12 to 14 the hero's attack type;
    // the cube board's story mission counts them too.
    SetDaily(record, 1, Stored(record, DailyKey(1)) + 1);
    CountCubeMission(record, CubeMission::Story);
    Add32(record, WeeklyKey(1), 1);
    if (attackType >= 1 && attackType <= 3) SetDaily(record, static_cast<int32_t>(11 + attackType), 1);
    if (levelsGained > 0) Add32(record, AchieveKey(2), levelsGained);
}

void LocalBackend::CountShopMission(ordered_json& record, ShopMission what) {
    switch (what) {
        case ShopMission::GoldBox:
            SetDaily(record, 7, 1);
            break;
        case ShopMission::RubyBox:
            SetDaily(record, 8, 1);
            Add32(record, WeeklyKey(7), 1);
            break;
        case ShopMission::TenRubyBoxes:
            SetDaily(record, 8, 1);
            record[WeeklyKey(7)] = std::max<int64_t>(Stored(record, WeeklyKey(7)), 10);
            break;
        case ShopMission::TenGoldBoxes:
            SetDaily(record, 7, 1);
            record[WeeklyKey(7)] = std::max<int64_t>(Stored(record, WeeklyKey(7)), 10);
            break;
        case ShopMission::HeroSummon:
            Add32(record, WeeklyKey(8), 1);
            break;
        case ShopMission::TenSummons:
            record[WeeklyKey(8)] = std::max<int64_t>(Stored(record, WeeklyKey(8)), 10);
            break;
        case ShopMission::Advert:
            SetDaily(record, 9, Stored(record, DailyKey(9)) + 1);
            SetDaily(record, 10, Stored(record, DailyKey(10)) + 1);
            Add32(record, WeeklyKey(9), 1);
            break;
        case ShopMission::NewHero:
            Add32(record, AchieveKey(7), 1);
            break;
    }
}

void LocalBackend::CountMission(ordered_json& record, MissionAction action, int64_t reached) {
    // An achievement that keeps the highest value reached.
    const auto raiseTo = [&record](int32_t k, int64_t value) {
        record[AchieveKey(k)] = To32(std::max(Stored(record, AchieveKey(k)), value));
    };
    switch (action) {
        case MissionAction::EventStageResult:
        case MissionAction::TowerResult:
            // Daily 2 counts event, tower and raid results; daily 12 to 14 the hero's attack type.
            SetDaily(record, 2, Stored(record, DailyKey(2)) + 1);
            if (reached >= 1 && reached <= 3) SetDaily(record, static_cast<int32_t>(11 + reached), 1);
            Add32(record, WeeklyKey(action == MissionAction::TowerResult ? 3 : 2), 1);
            break;
        case MissionAction::RaidResult:
            SetDaily(record, 2, Stored(record, DailyKey(2)) + 1);
            Add32(record, WeeklyKey(4), 1);
            break;
        case MissionAction::ItemLevelUp:
            SetDaily(record, 3, 1);
            raiseTo(3, reached);
            break;
        case MissionAction::HeroLevelUp:
            SetDaily(record, 4, 1);
            raiseTo(6, reached);
            break;
        case MissionAction::TalentLevelUp:
            SetDaily(record, 5, 1);
            raiseTo(4, reached);
            break;
        case MissionAction::MasteryLevelUp:
            SetDaily(record, 6, 1);
            Add32(record, AchieveKey(5), 1);
            break;
        case MissionAction::HeroStarUp:
            raiseTo(8, reached);
            break;
        case MissionAction::HeroMade:
            Add32(record, AchieveKey(7), 1);
            break;
        case MissionAction::TaxByAdvert:
            Add32(record, WeeklyKey(5), 1);
            CountShopMission(record, ShopMission::Advert);
            break;
        case MissionAction::ShopPurchase:
            SetDaily(record, 11, Stored(record, DailyKey(11)) + 1);
            break;
        case MissionAction::FreeDailyPack:
            // Taken after an advertisement; it counts towards the weekly summons as well.
            Add32(record, WeeklyKey(8), 1);
            CountShopMission(record, ShopMission::Advert);
            break;
    }
}

void LocalBackend::CountEventStageResult(ordered_json& record, int32_t kind, int64_t level, bool complete,
                                         int64_t attackType) {
    CountMission(record, MissionAction::EventStageResult, attackType);
    if (kind < 1 || kind > 3) return;
    // Achievements 11 to 13 hold the cleared difficulties of each event; only the next one raises them, so
    // a replayed difficulty counts once.
    const int32_t k = 10 + kind;
    if (complete && Stored(record, AchieveKey(k)) == level - 1) Add32(record, AchieveKey(k), 1);
}

// The account of a mission request with its day rolled over; "CHECK" (the client's copy is of another
// day) when the roll changed it.
std::optional<Account> LocalBackend::MissionAccount(const json& request, Reply* refusal, bool raw) {
    const auto user = IntField(request, "user_index");
    std::optional<Account> account = user ? store_.FindByIndex(*user) : std::nullopt;
    if (!account) {
        *refusal = raw ? Raw("ERROR") : MsgReply("ERROR");
        return std::nullopt;
    }
    if (RollMissionDay(account->record)) {
        RollPassDay(account->userIndex, account->record);
        store_.SetRecord(account->userIndex, account->record);
        *refusal = raw ? Raw("CHECK") : MsgReply("CHECK");
        return std::nullopt;
    }
    return account;
}

// A mission's table row by its id, with its position k; absent for an id the table lacks.
std::optional<std::pair<int32_t, LocalBackend::Configuration::MissionRow>> LocalBackend::MissionById(
    const std::vector<Configuration::MissionRow>& table, int64_t id, int32_t count) {
    for (size_t k = 0; k < table.size() && static_cast<int32_t>(k) < count; ++k) {
        if (table[k].id == id) return std::make_pair(static_cast<int32_t>(k), table[k]);
    }
    return std::nullopt;
}

void LocalBackend::PassDailyPoints(int64_t userIndex, int64_t points, bool claimAll) {
    if (configuration_.seasonPassNow < 1 || points <= 0) return;
    std::optional<SeasonPassState> pass = store_.SeasonPassOf(userIndex, configuration_.seasonPassNow);
    if (!pass) return;
    CreditPass(*pass, points, claimAll);
    store_.SetSeasonPass(userIndex, configuration_.seasonPassNow, *pass);
}

Reply LocalBackend::ClearDaily(const json& request) {
    const auto id = IntField(request, "byte_index");
    if (!id) return Raw("ERROR");
    Reply refusal;
    std::optional<Account> account = MissionAccount(request, &refusal, true);
    if (!account) return refusal;
    ordered_json& record = account->record;
    const auto mission = MissionById(configuration_.dailyMissions, *id, kDailyMissions);
    if (!mission) return Raw("ERROR");
    const auto [k, row] = *mission;
    const int64_t clear = Stored(record, "daily_clear");
    if (((clear >> k) & 1) != 0 || Stored(record, DailyKey(k)) < row.condition) return Raw("PASS");
    record["daily_clear"] = To32(clear | (int64_t{1} << k));
    Add32(record, "daily_exp", row.points);
    if (!store_.SetRecord(account->userIndex, record)) return Raw("ERROR");
    PassDailyPoints(account->userIndex, row.points, false);
    return Raw("OK");
}

// Claims every finished mission the server holds unclaimed; the reply names the claimed set afterwards.
Reply LocalBackend::ClearDailyAll(const json& request) {
    Reply refusal;
    std::optional<Account> account = MissionAccount(request, &refusal, false);
    if (!account) return refusal;
    ordered_json& record = account->record;
    int64_t clear = Stored(record, "daily_clear");
    int64_t points = 0;
    bool any = false;
    const auto& table = configuration_.dailyMissions;
    for (int32_t k = 0; k < kDailyMissions && static_cast<size_t>(k) < table.size(); ++k) {
        if (((clear >> k) & 1) != 0 || Stored(record, DailyKey(k)) < table[static_cast<size_t>(k)].condition)
            continue;
        clear |= int64_t{1} << k;
        points += table[static_cast<size_t>(k)].points;
        any = true;
    }
    if (!any) return MsgReply("PASS");
    record["daily_clear"] = To32(clear);
    Add32(record, "daily_exp", points);
    if (!store_.SetRecord(account->userIndex, record)) return MsgReply("ERROR");
    PassDailyPoints(account->userIndex, points, true);
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["daily_clear"] = To32(clear);
    return Reply{200, body.dump()};
}

// A daily chest (byte_index 20, 40, 60, 80, 100): gold, player experience, ruby or gold keys. "LEVEL" when
// the experience raised the level (with the energy the account holds); "HACK" for a chest already taken or
// not reached.
Reply LocalBackend::RewardDaily(const json& request) {
    const auto id = IntField(request, "byte_index");
    if (!id) return MsgReply("ERROR");
    Reply refusal;
    std::optional<Account> account = MissionAccount(request, &refusal, false);
    if (!account) return refusal;
    ordered_json& record = account->record;
    int32_t c = -1;
    for (int32_t i = 0; i < 5; ++i) {
        if (kDailyChestNeed[i] == *id) c = i;
    }
    if (c < 0) return MsgReply("ERROR");
    if (Stored(record, kDailyChestKeys[c]) != 0 || Stored(record, "daily_exp") < kDailyChestNeed[c])
        return MsgReply("HACK");
    record[kDailyChestKeys[c]] = true;
    bool levelUp = false;
    switch (c) {
        case 0:
            Add64(record, "gold", 10000);
            break;
        case 1: {
            const auto exp = configuration_.levelDailyExp.find(To32(Stored(record, "player_level")));
            int64_t level = Stored(record, "player_level");
            int64_t score =
                Stored(record, "score") + (exp != configuration_.levelDailyExp.end() ? exp->second : 0);
            while (level < configuration_.maxLevel) {
                const auto need = configuration_.levelExp.find(To32(level));
                if (need == configuration_.levelExp.end() || need->second <= 0 || score < need->second) break;
                score -= need->second;
                ++level;
                levelUp = true;
                Add64(record, "ruby", configuration_.levelUpRuby);
                Add32(record, AchieveKey(2), 1);
            }
            record["score"] = To32(score);
            record["player_level"] = level;
            break;
        }
        case 2:
            Add64(record, "gold", 50000);
            break;
        case 3:
            Add64(record, "ruby", 100);
            break;
        default:
            Add32(record, "goldkey", 3);
            break;
    }
    if (!store_.SetRecord(account->userIndex, record)) return MsgReply("ERROR");
    if (!levelUp) return MsgReply("OK");
    ordered_json body = ordered_json::object();
    body["msg"] = "LEVEL";
    body["energy"] = To32(Stored(record, "energy"));
    return Reply{200, body.dump()};
}

Reply LocalBackend::ClearWeekly(const json& request) {
    const auto id = IntField(request, "byte_index");
    if (!id) return Raw("ERROR");
    Reply refusal;
    std::optional<Account> account = MissionAccount(request, &refusal, true);
    if (!account) return refusal;
    ordered_json& record = account->record;
    const auto mission = MissionById(configuration_.weeklyMissions, *id, kWeeklyMissions);
    if (!mission) return Raw("ERROR");
    const auto [k, row] = *mission;
    const int64_t clear = Stored(record, "weekly_clear");
    if (((clear >> k) & 1) != 0 || Stored(record, WeeklyKey(k)) < row.condition) return Raw("PASS");
    record["weekly_clear"] = To32(clear | (int64_t{1} << k));
    Add32(record, "weekly_exp", 1);
    Add64(record, "ruby", kWeeklyMissionRuby);
    return store_.SetRecord(account->userIndex, record) ? Raw("OK") : Raw("ERROR");
}

// A weekly chest (byte_index 1, 3, 5, 7): gold, option scrolls, ruby or five tokens of a hero the server
// picks among the account's heroes (its number in "byte_parameter").
Reply LocalBackend::RewardWeekly(const json& request) {
    const auto id = IntField(request, "byte_index");
    if (!id || (*id != 1 && *id != 3 && *id != 5 && *id != 7)) return MsgReply("ERROR");
    Reply refusal;
    std::optional<Account> account = MissionAccount(request, &refusal, false);
    if (!account) return refusal;
    ordered_json& record = account->record;
    const int32_t c = static_cast<int32_t>(*id / 2);
    if (Stored(record, kWeeklyChestKeys[c]) != 0 || Stored(record, "weekly_exp") < *id)
        return MsgReply("HACK");
    record[kWeeklyChestKeys[c]] = true;
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["byte_parameter"] = 0;
    switch (c) {
        case 0:
            Add64(record, "gold", 100000);
            break;
        case 1:
            Add32(record, "scroll_option", 5);
            break;
        case 2:
            Add64(record, "ruby", 1000);
            break;
        default: {
            const auto heroes = record.find("hero_index");
            int64_t hero = 1;
            if (heroes != record.end() && heroes->is_array() && !heroes->empty() &&
                (*heroes)[0].is_number_integer()) {
                hero = (*heroes)[0].get<int64_t>();
            }
            if (hero < 1 || hero > HeroCount()) hero = 1;
            PadHeroTokens(record, std::max<int32_t>(HeroCount(), static_cast<int32_t>(hero)));
            ordered_json& tokens = record["hero_token"];
            const size_t at = static_cast<size_t>(hero - 1);
            tokens[at] = To32((tokens[at].is_number_integer() ? tokens[at].get<int64_t>() : 0) + 5);
            body["byte_parameter"] = hero;
            break;
        }
    }
    if (!store_.SetRecord(account->userIndex, record)) return MsgReply("ERROR");
    return Reply{200, body.dump()};
}

// One tier of an achievement: its ruby from the server's table, the paid-out progress raised by a unit.
Reply LocalBackend::ClearAchieve(const json& request) {
    const auto id = IntField(request, "byte_index");
    if (!id) return MsgReply("ERROR");
    const auto user = IntField(request, "user_index");
    std::optional<Account> account = user ? store_.FindByIndex(*user) : std::nullopt;
    if (!account) return MsgReply("ERROR");
    ordered_json& record = account->record;
    const auto achievement = MissionById(configuration_.achievements, *id, kAchievements);
    if (!achievement) return MsgReply("NO");
    const auto [k, row] = *achievement;
    const int64_t paid = Stored(record, AchievePaidKey(k));
    if (HiddenAchievement(k) || row.condition <= 0 || Stored(record, AchieveKey(k)) < paid + row.condition)
        return MsgReply("NO");
    record[AchievePaidKey(k)] = To32(paid + row.condition);
    Add64(record, "ruby", row.points);
    if (!store_.SetRecord(account->userIndex, record)) return MsgReply("ERROR");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["reward"] = row.points;
    return Reply{200, body.dump()};
}

// A pass reward (pass_index 1 to 90, key + 1; pass_grade the row): reached levels only, once each. The
// server credits the reward from its own table; items come back as "OK2" with the new item, hero tokens of
// a hero the server picks as "TOKEN" with the hero's number.
Reply LocalBackend::SeasonPassReward(const json& request) {
    const auto user = IntField(request, "user_index");
    const auto index = IntField(request, "pass_index");
    const auto grade = IntField(request, "pass_grade");
    if (!user || !index || !grade || !BoolField(request, "pass_isitem")) return MsgReply("ERROR");
    if (*index < 1 || *index > 3 * kPassLevels || *grade < 0 || *grade > 2 ||
        (*index - 1) / kPassLevels != *grade)
        return MsgReply("NO");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account || configuration_.seasonPassNow < 1) return MsgReply("NO");
    std::optional<SeasonPassState> pass = store_.SeasonPassOf(*user, configuration_.seasonPassNow);
    if (!pass) return MsgReply("ERROR");
    const int32_t level = static_cast<int32_t>((*index - 1) % kPassLevels);
    if (level >= pass->level) return MsgReply("NO");
    int64_t& claimed = *grade == 0 ? pass->normal : *grade == 1 ? pass->special : pass->premium;
    if (((claimed >> level) & 1) != 0) return MsgReply("GOT");

    const std::vector<std::pair<int32_t, int32_t>> table = SeasonPassTable(configuration_.seasonPassNow);
    const auto [type, amount] = table[static_cast<size_t>(*index - 1)];
    ordered_json& record = account->record;
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    static constexpr const char* kScrolls[] = {
        "scroll_hero",      "scroll_sword",       "scroll_bow",     "scroll_magic",    "scroll_armor",
        "scroll_ring",      "scroll_bracelet",    "scroll_earring", "scroll_necklace", "scroll_skill_sword",
        "scroll_skill_bow", "scroll_skill_magic", "scroll_option"};
    switch (type) {
        case 0:
            Add64(record, "gold", amount);
            break;
        case 1:
            Add64(record, "ruby", amount);
            break;
        case 2:
            Add32(record, "goldkey", amount);
            break;
        case 3:
            Add32(record, "rubykey", amount);
            break;
        case 4:
            Add32(record, kScrolls[0], amount);
            break;
        case 5:
            for (int32_t s = 1; s <= 3; ++s) Add32(record, kScrolls[s], amount);
            break;
        case 6:
            for (int32_t s = 4; s <= 8; ++s) Add32(record, kScrolls[s], amount);
            break;
        case 7:
            Add32(record, kScrolls[12], amount);
            break;
        case 8:
        case 9:
        case 10:
            Add32(record, kScrolls[type + 1], amount);
            break;
        case 11:
        case 12:
        case 13:
        case 14: {
            const std::optional<int32_t> item = RollItem();
            if (!item) return MsgReply("ERROR");
            const int64_t next = NextItemKey(record);
            AppendItem(record, next, *item, type - 10 + 1);  // stored grades count from 1
            body["msg"] = "OK2";
            body["reward_item_user_index"] = next;
            body["reward_item_index"] = *item;
            body["reward_item_option_1"] = 0;
            body["reward_item_option_2"] = 0;
            break;
        }
        case 15:
            Add32(record, "clear_ticket", amount);
            break;
        case 16:
            Add32(record, "skill_reset_ticket", amount);
            break;
        case 17:
            Add32(record, "diamond", amount);
            break;
        default:
            if (type == 90 || (type >= 98 && type <= 100) || type >= 101) {
                const std::optional<int32_t> rolled =
                    type >= 101 ? std::optional<int32_t>(type - 100) : RollHero(0, 0);
                if (!rolled || *rolled < 1 || *rolled > HeroCount()) return MsgReply("ERROR");
                PadHeroTokens(record, HeroCount());
                ordered_json& tokens = record["hero_token"];
                const size_t at = static_cast<size_t>(*rolled - 1);
                tokens[at] = To32((tokens[at].is_number_integer() ? tokens[at].get<int64_t>() : 0) + amount);
                if (type < 101) {
                    body["msg"] = "TOKEN";
                    body["reward_item_index"] = *rolled;
                }
            }
            break;
    }
    claimed |= int64_t{1} << level;
    if (!store_.SetRecord(*user, record) || !store_.SetSeasonPass(*user, configuration_.seasonPassNow, *pass))
        return MsgReply("ERROR");
    return Reply{200, body.dump()};
}

// Today's ruby of the special (100) and premium (300) rows, each once a day.
Reply LocalBackend::SeasonPassDailyRuby(const json& request) {
    const auto user = IntField(request, "user_index");
    const auto special = BoolField(request, "is_special");
    const auto premium = BoolField(request, "is_premium");
    if (!user || !special || !premium) return Raw("ERROR");
    if (!*special && !*premium) return Raw("NO");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account || configuration_.seasonPassNow < 1) return Raw("NO");
    const int32_t season = configuration_.seasonPassNow;
    RollPassDay(*user, account->record);
    std::optional<SeasonPassState> pass = store_.SeasonPassOf(*user, season);
    if (!pass) return Raw("ERROR");
    if (*special && (pass->dailyFlags & 1) != 0) return Raw("GOT1");
    if (*premium && (pass->dailyFlags & 2) != 0) return Raw("GOT2");
    int64_t ruby = 0;
    if (*special) {
        pass->dailyFlags |= 1;
        ruby += 100;
    }
    if (*premium) {
        pass->dailyFlags |= 2;
        ruby += 300;
    }
    Add64(account->record, "ruby", ruby);
    if (!store_.SetRecord(*user, account->record) || !store_.SetSeasonPass(*user, season, *pass)) {
        return Raw("ERROR");
    }
    return Raw("OK");
}

// The next pass level for ruby at the server's price (100 less 2 per point of the experience it holds);
// the reply names the price taken.
Reply LocalBackend::SeasonPassLevelUp(const json& request) {
    const auto user = IntField(request, "user_index");
    if (!user) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account || configuration_.seasonPassNow < 1) return Raw("NO");
    std::optional<SeasonPassState> pass = store_.SeasonPassOf(*user, configuration_.seasonPassNow);
    if (!pass) return Raw("ERROR");
    if (pass->level >= kPassLevels) return Raw("NO");
    const int64_t price = std::max<int64_t>(0, 100 - 2 * static_cast<int64_t>(std::max(pass->exp, 0)));
    const int64_t ruby = Stored(account->record, "ruby");
    if (ruby < price) return Raw("RUBY");
    account->record["ruby"] = ruby - price;
    pass->level += 1;
    pass->exp = 0;
    if (!store_.SetRecord(*user, account->record) ||
        !store_.SetSeasonPass(*user, configuration_.seasonPassNow, *pass)) {
        return Raw("ERROR");
    }
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["price"] = price;
    return Reply{200, body.dump()};
}

}  // namespace local_backend
