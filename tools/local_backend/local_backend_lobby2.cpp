// Chapter select's claims and sweeps, and the captain.
//
// A stage's ruby reward is paid once per difficulty, only for a stage the account has cleared, and its
// amount is the server's: 100 rubies per chapter number in normal, 200 in hell. A chapter's name tag is
// paid once, after the whole chapter is cleared in normal.
//
// A sweep (clear ticket) replays a cleared stage without playing it: it takes one ticket and the stage's
// energy and pays the stage's rewards, which the server rolls from its own design tables (the client's
// scroll counts of an upgrade sweep are not used); the reply names everything credited so the client
// shows exactly that. Experience that passes a level raises the level as a run result does ("LV").
//
// The captain may only be a hero the account owns.
#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "tools/local_backend/design_table.h"
#include "tools/local_backend/local_backend.h"
#include "tools/local_backend/record_fields.h"

namespace local_backend {

namespace {

using fields::Add32;
using fields::AppendItem;
using fields::Clamp32;
using fields::Flag;
using fields::JsonReply;
using fields::NextItemKey;
using fields::Number;
using fields::Rng;
using fields::Stored;

using nlohmann::json;
using nlohmann::ordered_json;

constexpr int64_t kChapters = 8;
constexpr int64_t kStages = 5;
constexpr int64_t kChapterSweepEnergy = 5;
constexpr int64_t kEventSweepEnergy = 10;
// Special-event tokens per sweep: a chapter stage, the gold and upgrade events, the elite event.
constexpr int64_t kChapterSweepTokens = 10;
constexpr int64_t kEventSweepTokens = 15;
constexpr int64_t kEliteSweepTokens = 20;
// The record's scroll counts by scroll kind (0 hero, 1 to 8 the item types, 9 to 11 masteries, 12 option).
constexpr const char* kScrollKeys[] = {
    "scroll_hero",      "scroll_sword",       "scroll_bow",     "scroll_magic",    "scroll_armor",
    "scroll_ring",      "scroll_bracelet",    "scroll_earring", "scroll_necklace", "scroll_skill_sword",
    "scroll_skill_bow", "scroll_skill_magic", "scroll_option"};
constexpr int64_t kScrollKinds = static_cast<int64_t>(std::size(kScrollKeys));
// The upgrade sweep's scroll names in the reply, item types 1 to 8.
constexpr const char* kUpgradeScrollNames[] = {
    "result_scroll_sword", "result_scroll_bow",      "result_scroll_magic",   "result_scroll_armor",
    "result_scroll_ring",  "result_scroll_bracelet", "result_scroll_earring", "result_scroll_necklace"};
constexpr const char* kItemArrays[] = {"user_item_index", "item_index",    "item_grade",    "item_level",
                                       "item_option_1",   "item_option_2", "item_option_3", "item_bookmark"};

bool Owns(const ordered_json& record, int64_t heroNumber) {
    const auto it = record.find("hero_index");
    if (it == record.end() || !it->is_array()) return false;
    return std::any_of(it->begin(), it->end(), [heroNumber](const ordered_json& v) {
        return v.is_number_integer() && v.get<int64_t>() == heroNumber;
    });
}

int64_t Roll(int64_t low, int64_t high) {
    return std::uniform_int_distribution<int64_t>(low, high)(Rng());
}

Reply Code(const char* code) {
    ordered_json body = ordered_json::object();
    body["msg"] = code;
    return JsonReply(body);
}

}  // namespace

int32_t LocalBackend::ChapterNametag(int64_t chapter) {
    if (chapter >= 0 && chapter < 7) return static_cast<int32_t>(chapter + 6);
    return chapter == 7 ? 19 : 0;
}

bool LocalBackend::LoadLobby2Tables(const std::string& folder, std::string* error) {
    std::vector<std::vector<int64_t>> stages;
    using design_table::NonNegative;
    if (!design_table::ReadColumns(
            folder + "/Stage_Info.csv",
            {NonNegative("Monster_Gold"), NonNegative("Monster_Exp"), NonNegative("Boss_Gold"),
             NonNegative("Boss_Exp"), NonNegative("Scroll_Type_1"), NonNegative("Scroll_Type_2"),
             NonNegative("Scroll_Amount"), NonNegative("Scroll_Drop"), NonNegative("Item_Drop")},
            &stages, error)) {
        return false;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    configuration_.sweepStages.clear();
    // The chapter result's bounds read the same rows, keyed by stage (row position): each stage is bounded
    // by its own gold, experience and drops, and credits the scroll kinds it drops.
    configuration_.stageEarnings.clear();
    configuration_.stageScrollKinds.clear();
    for (size_t r = 0; r < stages.size(); ++r) {
        const auto& row = stages[r];
        const int32_t key = static_cast<int32_t>(std::min<size_t>(r, std::numeric_limits<int32_t>::max()));
        Configuration::StageEarnings earnings;
        earnings.monsterGold = static_cast<int32_t>(Clamp32(row[0]));
        earnings.monsterExp = static_cast<int32_t>(Clamp32(row[1]));
        earnings.bossGold = static_cast<int32_t>(Clamp32(row[2]));
        earnings.bossExp = static_cast<int32_t>(Clamp32(row[3]));
        earnings.scrollAmount = static_cast<int32_t>(Clamp32(row[6]));
        earnings.scrollDrop = static_cast<int32_t>(Clamp32(row[7]));
        earnings.itemDrop = static_cast<int32_t>(Clamp32(row[8]));
        configuration_.stageEarnings[key] = earnings;
        configuration_.stageScrollKinds[key] = {static_cast<int32_t>(Clamp32(row[4])),
                                                static_cast<int32_t>(Clamp32(row[5]))};
    }
    for (const auto& row : stages) {
        Configuration::SweepStage s;
        s.monsterGold = row[0];
        s.monsterExp = row[1];
        s.bossGold = row[2];
        s.bossExp = row[3];
        s.scrollKind1 = row[4];
        s.scrollKind2 = row[5];
        s.scrolls = row[6] * row[7];
        s.itemDrop = row[8];
        configuration_.sweepStages.push_back(s);
    }
    return true;
}

Reply LocalBackend::RewardStageClear(const json& request) {
    const auto user = Number(request, "user_index");
    const auto hell = Flag(request, "game_type");
    const auto chapter = Number(request, "chapter");
    const auto stage = Number(request, "stage");
    if (!user || !hell || !chapter || !stage) return Raw("ERROR");
    if (*chapter < 0 || *chapter >= kChapters || *stage < 1 || *stage > kStages) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    ordered_json& record = account->record;
    // Cleared means the progress has reached the stage after it.
    const int64_t progress = Stored(record, *hell ? "hell_clear" : "chapter_clear");
    if (progress < 100 * *chapter + 20 * *stage) return Raw("NO");
    const char* bitsKey = *hell ? "hell_reward_bit" : "chapter_reward_bit";
    const uint64_t bits = static_cast<uint64_t>(Stored(record, bitsKey));
    const uint64_t bit = uint64_t{1} << (kStages * *chapter + *stage - 1);
    if ((bits & bit) != 0) return Raw("GOT");
    record[bitsKey] = static_cast<int64_t>(bits | bit);
    Add32(record, "ruby", (*chapter + 1) * (*hell ? 200 : 100));
    return store_.SetRecord(*user, record) ? Raw("OK") : Raw("ERROR");
}

Reply LocalBackend::RewardChapterNametag(const json& request) {
    const auto user = Number(request, "user_index");
    const auto chapterNumber = Number(request, "byte_index");
    if (!user || !chapterNumber || *chapterNumber < 1 || *chapterNumber > kChapters) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    ordered_json& record = account->record;
    const int64_t chapter = *chapterNumber - 1;
    if (Stored(record, "chapter_clear") < 100 * chapter + 100) return Raw("NO");
    const uint64_t tags = static_cast<uint64_t>(Stored(record, "mynametag"));
    const uint64_t bit = uint64_t{1} << ChapterNametag(chapter);
    if ((tags & bit) != 0) return Raw("GOT");
    record["mynametag"] = static_cast<int64_t>(tags | bit);
    return store_.SetRecord(*user, record) ? Raw("OK") : Raw("ERROR");
}

Reply LocalBackend::ChangeCaptain(const json& request) {
    const auto user = Number(request, "user_index");
    const auto hero = Number(request, "byte_index");
    if (!user || !hero) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account || !Owns(account->record, *hero)) return Raw("NO");
    account->record["captain_hero"] = *hero;
    return store_.SetRecord(*user, account->record) ? Raw("OK") : Raw("ERROR");
}

// Takes the ticket and the energy, credits gold, experience (with its level-ups), energy and the
// special-event tokens, and writes the record's parts of the reply ("msg", "energy"). False when the record
// could not be stored.
bool LocalBackend::SettleSweep(Account& account, int64_t energyCost, int64_t gold, int64_t exp,
                               int64_t tokens, ordered_json& body) {
    if (!CreditSpecialTokens(account.userIndex, tokens)) return false;
    ordered_json& record = account.record;
    record["clear_ticket"] = Stored(record, "clear_ticket") - 1;
    const int64_t energy = Stored(record, "energy");
    const int64_t left = energy - energyCost;
    record["energy"] = Clamp32(left);
    if (energy >= configuration_.fullEnergy && left < configuration_.fullEnergy)
        record["energy_date"] = ServerZoneNow();
    record["gold"] = Stored(record, "gold") + gold;
    int64_t level = Stored(record, "player_level");
    int64_t score = Clamp32(Stored(record, "score") + exp);
    bool levelUp = false;
    while (level < configuration_.maxLevel) {
        const auto need = configuration_.levelExp.find(static_cast<int32_t>(Clamp32(level)));
        if (need == configuration_.levelExp.end() || need->second <= 0 || score < need->second) break;
        score -= need->second;
        ++level;
        levelUp = true;
        Add32(record, "ruby", configuration_.levelUpRuby);
    }
    record["score"] = score;
    record["player_level"] = level;
    body["msg"] = levelUp ? "LV" : "OK";
    body["reward_gold"] = Clamp32(gold);
    body["reward_exp"] = Clamp32(exp);
    body["energy"] = Clamp32(left);
    return store_.SetRecord(account.userIndex, record);
}

// New items of random design numbers, grade 1 as stored, level 1, numbered after the highest; their keys
// and numbers go into the reply. False when no item can be had.
bool LocalBackend::GrantSweepItems(ordered_json& record, int64_t count, ordered_json& body) {
    body["user_item_index"] = ordered_json::array();
    body["item_index"] = ordered_json::array();
    if (count <= 0) return true;
    for (const char* key : kItemArrays) {
        if (!record.contains(key) || !record[key].is_array()) record[key] = ordered_json::array();
    }
    int64_t next = NextItemKey(record);
    if (next + count > std::numeric_limits<int32_t>::max()) return false;
    for (int64_t k = 0; k < count; ++k) {
        const std::optional<int32_t> item = RollItem();
        if (!item) return false;
        AppendItem(record, next, *item, 1);
        body["user_item_index"].push_back(next);
        body["item_index"].push_back(*item);
        ++next;
    }
    return true;
}

Reply LocalBackend::ChapterSweep(const json& request) {
    const auto user = Number(request, "user_index");
    const auto hell = Flag(request, "mode");
    const auto chapter = Number(request, "chapter");
    const auto stage = Number(request, "stage");
    if (!user || !hell || !chapter || !stage || *chapter < 1 || *chapter > kChapters || *stage < 1 ||
        *stage > kStages) {
        return Code("ERROR");
    }
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Code("ERROR");
    ordered_json& record = account->record;
    const size_t row = static_cast<size_t>((*chapter - 1) * kStages + *stage - 1);
    if (row >= configuration_.sweepStages.size()) return Code("ERROR");
    const Configuration::SweepStage& s = configuration_.sweepStages[row];
    if (s.scrollKind1 < 0 || s.scrollKind1 >= kScrollKinds || s.scrollKind2 < 0 ||
        s.scrollKind2 >= kScrollKinds)
        return Code("ERROR");
    if (Stored(record, *hell ? "hell_clear" : "chapter_clear") < 100 * (*chapter - 1) + 20 * *stage)
        return Code("CHAP");
    if (Stored(record, "clear_ticket") < 1) return Code("NO");
    if (Stored(record, "energy") < kChapterSweepEnergy) return Code("NEED");

    const int64_t factor = *hell ? 2 : 1;
    // The stage's scrolls fall one by one on the hero scroll or one of the stage's two kinds.
    std::array<int64_t, 3> scrolls{};
    for (int64_t k = 0; k < std::min<int64_t>(s.scrolls * factor, 10000); ++k) ++scrolls[Roll(0, 2)];
    ordered_json body = ordered_json::object();
    if (!GrantSweepItems(record, s.itemDrop / 10 + Roll(0, 1), body)) return Code("ERROR");
    Add32(record, kScrollKeys[0], scrolls[0]);
    Add32(record, kScrollKeys[s.scrollKind1], scrolls[1]);
    Add32(record, kScrollKeys[s.scrollKind2], scrolls[2]);
    body["scroll_amount_hero"] = scrolls[0];
    body["scroll_amount_1"] = scrolls[1];
    body["scroll_amount_2"] = scrolls[2];
    const int64_t gold = factor * (s.bossGold + 100 * s.monsterGold);
    const int64_t exp = factor * (s.bossExp + 100 * s.monsterExp);
    if (!SettleSweep(*account, kChapterSweepEnergy, gold, exp, kChapterSweepTokens, body))
        return Code("ERROR");
    return JsonReply(body);
}

Reply LocalBackend::EventSweep(const json& request, int32_t type) {
    const auto user = Number(request, "user_index");
    const auto level = Number(request, "stage_level");
    if (!user || !level) return Code("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Code("ERROR");
    if (*level < 1 || *level > static_cast<int64_t>(configuration_.eventStages.size())) return Code("OVER");
    const Configuration::EventStageRow& e = configuration_.eventStages[static_cast<size_t>(*level - 1)];
    ordered_json& record = account->record;
    if (Stored(record, "clear_ticket") < 1) return Code("NO");
    if (Stored(record, "energy") < kEventSweepEnergy) return Code("NEED");

    ordered_json body = ordered_json::object();
    int64_t gold = 0, exp = 0;
    const int64_t drops = 4 * (e.dropMin + e.dropMax);
    if (type == 1) {
        gold = 15 * e.bossGold + 875 * e.enemyGold;
        exp = 350 * e.enemyExp + 6 * e.bossExp;
    } else if (type == 2) {
        gold = 3 * e.bossGold + 130 * e.enemyGold;
        exp = 3 * e.bossExp + 130 * e.enemyExp;
        // Four draws of an item type, each worth the stage's two drop bounds.
        std::array<int64_t, 8> counts{};
        for (int k = 0; k < 4; ++k) counts[static_cast<size_t>(Roll(0, 7))] += e.dropMin + e.dropMax;
        for (size_t k = 0; k < counts.size(); ++k) {
            Add32(record, kScrollKeys[k + 1], counts[k]);
            body[kUpgradeScrollNames[k]] = counts[k];
        }
    } else {
        gold = 10 * e.bossGold;
        exp = 10 * e.bossExp;
        Add32(record, kScrollKeys[0], drops);
        body["reward_scroll_hero"] = drops;
        if (!GrantSweepItems(record, Roll(0, 5), body)) return Code("ERROR");
    }
    const int64_t tokens = type == 3 ? kEliteSweepTokens : kEventSweepTokens;
    if (!SettleSweep(*account, kEventSweepEnergy, gold, exp, tokens, body)) return Code("ERROR");
    return JsonReply(body);
}

}  // namespace local_backend
