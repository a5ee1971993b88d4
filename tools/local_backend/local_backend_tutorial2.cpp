// The first-lobby tutorial's saves and the result of the first chapter run it leads into.
//
// A save moves the account's tutorial step forward, never back; a save of the step the account already
// holds is a resend and is answered "OK" without doing anything again. The steps that change the
// account do so once, when the step is first reached: step 1 wears the chosen weapon, step 2 opens the
// tutorial run (the stage sends it instead of a game start), step 3 gives the gold box's armor, step 4
// raises that armor one level (counted as an item level-up of the day and as the highest item level
// reached, as any item level-up is) and step 5 wears it. Wearing moves the hero's combat power as any
// equip does.
//
// The tutorial run's result finishes that run: it credits the run's gold within what the run could have
// earned, the experience of account level 2, full energy for the next runs, the chapter progress and the
// result's mission counters. A result without its run is refused; the same result sent again gets the
// first reply and credits nothing more.
#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string>

#include "tools/local_backend/local_backend.h"
#include "tools/local_backend/record_fields.h"

namespace local_backend {

namespace {

using fields::AppendItem;
using fields::Clamp32;
using fields::Number;
using fields::PositionOf;
using fields::Stored;

using nlohmann::json;
using nlohmann::ordered_json;

// A number from `low` to `high`.
std::optional<int64_t> Ranged(const json& request, const char* key, int64_t low, int64_t high) {
    const std::optional<int64_t> value = Number(request, key);
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

// The arrays of the record's items, parallel, one element per item.
constexpr const char* kItemArrays[] = {"user_item_index", "item_index",    "item_grade",    "item_level",
                                       "item_option_1",   "item_option_2", "item_option_3", "item_bookmark"};

bool ItemArraysSound(const ordered_json& record) {
    size_t size = 0;
    for (const char* key : kItemArrays) {
        const auto it = record.find(key);
        if (it == record.end() || !it->is_array()) return false;
        if (key == kItemArrays[0]) size = it->size();
        if (it->size() != size) return false;
    }
    return true;
}

// The tutorial's steps: 1 weapon worn ... 6 lobby tutorial done; the click and battle tutorials follow
// up to 9.
constexpr int64_t kLastStep = 9;
constexpr int64_t kWeaponStep = 1;
constexpr int64_t kRunStep = 2;
constexpr int64_t kBoxStep = 3;
constexpr int64_t kLevelUpStep = 4;
constexpr int64_t kArmorStep = 5;

// The gold box of the tutorial always holds the same armor, kept under user item index 4. Its grade is
// the client's grade 1; stored grades count from 1.
constexpr int64_t kBoxItemKey = 4;
constexpr int64_t kBoxItemNumber = 7;
constexpr int64_t kBoxItemGrade = 2;
constexpr int64_t kBoxItemOption = 42;

// The tutorial run in the store of starts and results: a game type of its own, and the fixed key its one
// result is kept under.
constexpr int32_t kTutorialRunType = 100;
constexpr const char* kTutorialRunKey = "tutorial-run";

// The energy the tutorial run's result leaves, and the account level whose experience it gives.
constexpr int64_t kResultEnergy = 60;
constexpr int32_t kExperienceLevel = 2;

// Which worn slot a weapon (types 1 to 3) or the armor (type 4) fills.
constexpr const char* kWeaponSlot = "hero_weapon";
constexpr const char* kArmorSlot = "hero_armor";

// Whether the record has the starting hero's `slot` (the first hero of the record, the one a new account
// has) to wear an item in.
bool HasStartingSlot(const ordered_json& record, const char* slot) {
    const auto it = record.find(slot);
    return it != record.end() && it->is_array() && !it->empty();
}

}  // namespace

Reply LocalBackend::TutorialSave(const json& request) {
    const auto user = Number(request, "user_index");
    const auto step = Ranged(request, "tutorial_index", 0, kLastStep);
    const auto param = Ranged(request, "tutorial_param", std::numeric_limits<int32_t>::min(),
                              std::numeric_limits<int32_t>::max());
    if (!user || !step || !param) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    ordered_json& record = account->record;
    const int64_t stored = Stored(record, "tutorial_index");
    if (*step == stored) return Raw("OK");
    if (*step < stored) return Raw("NO");

    if (*step == kWeaponStep) {
        // The weapon must be one of the account's weapons.
        const std::optional<size_t> at = PositionOf(record, "user_item_index", *param);
        if (!at || !record["item_index"].is_array() || *at >= record["item_index"].size() ||
            !record["item_index"][*at].is_number_integer()) {
            return Raw("NO");
        }
        const auto type = configuration_.itemTypes.find(
            static_cast<int32_t>(Clamp32(record["item_index"][*at].get<int64_t>())));
        if (type == configuration_.itemTypes.end() || type->second < 1 || type->second > 3) return Raw("NO");
        if (!HasStartingSlot(record, kWeaponSlot)) return Raw("ERROR");
        WearItem(record, 0, kWeaponSlot, *param);
    }
    if (*step == kBoxStep) {
        if (!ItemArraysSound(record) || PositionOf(record, "user_item_index", kBoxItemKey))
            return Raw("ERROR");
        AppendItem(record, kBoxItemKey, kBoxItemNumber, kBoxItemGrade, kBoxItemOption);
        CountShopMission(record, ShopMission::GoldBox);
    }
    if (*step == kLevelUpStep || *step == kArmorStep) {
        // Both need the box's armor, which step 3 gave.
        const std::optional<size_t> at = PositionOf(record, "user_item_index", kBoxItemKey);
        if (!at || !ItemArraysSound(record)) return Raw("NO");
        if (*step == kLevelUpStep) {
            ordered_json& level = record["item_level"][*at];
            level = Clamp32((level.is_number_integer() ? level.get<int64_t>() : 1) + 1);
            CountMission(record, MissionAction::ItemLevelUp, level.get<int64_t>());
        } else if (!HasStartingSlot(record, kArmorSlot)) {
            return Raw("ERROR");
        } else {
            WearItem(record, 0, kArmorSlot, kBoxItemKey);
        }
    }
    record["tutorial_index"] = *step;
    if (*step == kRunStep) {
        // The stage's save stands for the tutorial run's start; its result must finish it.
        if (!store_.SetRecord(*user, record)) return Raw("ERROR");
        if (!store_.OpenRunStart(*user, kTutorialRunType) &&
            !store_.AddRunStart(*user, kTutorialRunType, ServerZoneNow())) {
            return Raw("ERROR");
        }
        return Raw("OK");
    }
    return store_.SetRecord(*user, record) ? Raw("OK") : Raw("ERROR");
}

Reply LocalBackend::TutorialRunResult(const json& request) {
    constexpr int64_t kMax32 = std::numeric_limits<int32_t>::max();
    const auto user = Number(request, "user_index");
    const auto cleared = Ranged(request, "clear_stage", 0, kMax32);
    const auto kills = Ranged(request, "monster_kill", 0, kMax32);
    const auto gold = Ranged(request, "result_gold", 0, kMax32);
    const auto weapon = Ranged(request, "weapon_type", std::numeric_limits<int32_t>::min(), kMax32);
    if (!user || !cleared || !kills || !gold || !weapon) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    if (account->banned) return Raw("BAN");
    if (const std::optional<std::string> first = store_.RunResultReply(*user, kTutorialRunKey))
        return Reply{200, *first};
    const std::optional<int64_t> start = store_.OpenRunStart(*user, kTutorialRunType);
    if (!start) return Raw("NO");

    // What the run could have earned: the first stage of chapter 1, twenty rooms, a boss every tenth.
    if (*cleared > 20 || *kills > (*cleared + 1) * configuration_.maxKillsPerRoom) return Raw("NO");
    const auto earnings = configuration_.stageEarnings.find(0);
    const Configuration::StageEarnings& per =
        earnings != configuration_.stageEarnings.end() ? earnings->second : configuration_.anyStageEarnings;
    const int64_t bosses = std::min<int64_t>(*cleared / 10, *kills);
    const int64_t goldCap = 5 * 3 * ((per.monsterGold + 1LL) * *kills + (per.bossGold + 1LL) * bosses);
    if (*gold > goldCap) return Raw("NO");

    ordered_json& record = account->record;
    record["gold"] = Stored(record, "gold") + *gold;  // 64-bit; both parts fit in 32 bits
    record["energy"] = kResultEnergy;
    // The experience of account level 2, then the level-ups it pays for (each with its rubies).
    const auto reward = configuration_.levelExp.find(kExperienceLevel);
    int64_t score =
        Clamp32(Stored(record, "score") + (reward != configuration_.levelExp.end() ? reward->second : 0));
    int64_t level = Stored(record, "player_level");
    const int64_t levelBefore = level;
    while (level < configuration_.maxLevel) {
        const auto need = configuration_.levelExp.find(static_cast<int32_t>(Clamp32(level)));
        if (need == configuration_.levelExp.end() || need->second <= 0 || score < need->second) break;
        score -= need->second;
        ++level;
        record["ruby"] = Clamp32(Stored(record, "ruby") + configuration_.levelUpRuby);
    }
    record["score"] = score;
    record["player_level"] = level;
    CountChapterResult(record, *weapon, level - levelBefore);
    // Chapter 1, stage 1: the progress is the rooms cleared.
    record["chapter_clear"] = std::max(Stored(record, "chapter_clear"), *cleared);

    const std::string reply = Raw("OK").body;
    if (!store_.FinishRun(*user, *start, kTutorialRunKey, reply, record)) return Raw("ERROR");
    return Reply{200, reply};
}

}  // namespace local_backend
