// The mailbox, the daily tax income and the login boards of the local backend. Mails are kept per
// account with their claim state; a claim pays what the server's stored mail says, through the claim of
// the mail's family. The tax is priced from the server's own tables and the stored heroes. The login
// boards count one day per server day (UTC+9) and accept each day's claim once, in order, crediting the
// day's reward from the server's own tables; nothing a client sends is taken as an amount.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "tools/local_backend/design_table.h"
#include "tools/local_backend/local_backend.h"
#include "tools/local_backend/record_fields.h"

namespace local_backend {

namespace {

using fields::AppendItem;
using fields::MsgReply;
using fields::NextItemKey;
using fields::Stored;

using nlohmann::json;
using nlohmann::ordered_json;

constexpr int32_t kSpecialDays = 21;
constexpr int32_t kWeekDays = 7;
constexpr int32_t kFollowUpDays = 21;
constexpr const char* kScrollKeys[] = {
    "scroll_hero",      "scroll_sword",       "scroll_bow",     "scroll_magic",    "scroll_armor",
    "scroll_ring",      "scroll_bracelet",    "scroll_earring", "scroll_necklace", "scroll_skill_sword",
    "scroll_skill_bow", "scroll_skill_magic", "scroll_option"};
constexpr const char* kTaxReplyKeys[] = {
    "reward_scroll_hero",     "reward_scroll_sword",   "reward_scroll_bow",
    "reward_scroll_magic",    "reward_scroll_armor",   "reward_scroll_ring",
    "reward_scroll_bracelet", "reward_scroll_earring", "reward_scroll_necklace"};

std::optional<int64_t> IntOf(const json& request, const char* key) {
    const auto it = request.find(key);
    if (it == request.end() || !it->is_string()) return std::nullopt;
    const std::string& text = it->get_ref<const std::string&>();
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void Add32(ordered_json& record, const char* key, int64_t amount) {
    record[key] = std::clamp<int64_t>(Stored(record, key) + amount, std::numeric_limits<int32_t>::min(),
                                      std::numeric_limits<int32_t>::max());
}

void AddScrolls(ordered_json& record, std::initializer_list<int32_t> kinds, int64_t amount) {
    for (int32_t kind : kinds) Add32(record, kScrollKeys[kind], amount);
}

// Credits one reward of an ordinary mail; false for a kind no ordinary mail pays.
bool CreditMailReward(ordered_json& record, int32_t kind, int64_t amount, int32_t fullEnergy) {
    switch (kind) {
        case 0:
            return true;
        case 1:
            Add32(record, "gold", amount);
            return true;
        case 2:
            Add32(record, "ruby", amount);
            return true;
        case 3:
            Add32(record, "goldkey", amount);
            return true;
        case 4:
            Add32(record, "rubykey", amount);
            return true;
        case 5:
            Add32(record, "energy", amount);
            (void)fullEnergy;
            return true;
        case 6:
            AddScrolls(record, {1}, amount);
            return true;
        case 7:
            AddScrolls(record, {2}, amount);
            return true;
        case 8:
            AddScrolls(record, {3}, amount);
            return true;
        case 9:
            AddScrolls(record, {0}, amount);
            return true;
        case 10:
            AddScrolls(record, {12}, amount);
            return true;
        case 11:
            Add32(record, "clear_ticket", amount);
            return true;
        case 12:
            Add32(record, "summon_card", amount);
            return true;
        case 13:
            Add32(record, "mystic_cube", amount);
            return true;
        case 14:
            Add32(record, "raid_token", amount);
            return true;
        case 15:
            AddScrolls(record, {1, 2, 3}, amount);
            return true;
        case 16:
            AddScrolls(record, {4, 5, 6, 7, 8}, amount);
            return true;
        default:
            return false;
    }
}

bool IsTowerRanking(int32_t kind) {
    return kind >= 101 && kind <= 199;
}

bool IsPvpRanking(int32_t kind) {
    return kind >= 201;
}

// The attendance days whose special reward is an item, with the item's grade.
std::optional<int32_t> ItemDayGrade(int64_t day) {
    if (day == 3 || day == 8 || day == 13 || day == 18) return 2;
    if (day == 10) return 3;
    return std::nullopt;
}

// Credits special attendance day `day` (1 to 21, the item days excepted) to the record, as the reward
// popup shows it; false for a day without such a reward.
bool CreditSpecialDay(ordered_json& record, int64_t day) {
    switch (day) {
        case 1:
        case 6:
        case 11:
        case 16:
            Add32(record, "ruby", 1000);
            return true;
        case 2:
        case 12:
            Add32(record, "rubykey", 3);
            return true;
        case 4:
            Add32(record, "gold", 100000);
            return true;
        case 5:
            Add32(record, "summon_card", 10);
            return true;
        case 7:
        case 17:
            Add32(record, "goldkey", 5);
            return true;
        case 9:
            AddScrolls(record, {1, 2, 3}, 100);
            return true;
        case 14:
            AddScrolls(record, {0}, 100);
            return true;
        case 15:
            AddScrolls(record, {12}, 10);
            return true;
        case 19:
            AddScrolls(record, {4, 5, 6, 7, 8}, 100);
            return true;
        case 20:
            AddScrolls(record, {9, 10, 11}, 10);
            return true;
        case 21:
            return true;  // the attendance hero, credited by CreditAttendanceHero
        default:
            return false;
    }
}

// Credits regular attendance day `day` (22 to 41) to the record.
bool CreditRegularDay(ordered_json& record, int64_t day) {
    if (day < kSpecialDays + 1 || day > 41) return false;
    if (day == 26) {
        Add32(record, "rubykey", 3);
    } else if (day == 31) {
        AddScrolls(record, {12}, 5);
    } else if (day == 36) {
        Add32(record, "summon_card", 3);
    } else if (day == 41) {
        Add32(record, "clear_ticket", 10);
    } else {
        Add32(record, "ruby", day <= 25 ? 100 : day <= 30 ? 200 : day <= 35 ? 300 : 500);
    }
    return true;
}

// Credits board day `day` (1 to 21) of the new-player board and its follow-up.
bool CreditNewPlayerDay(ordered_json& record, int64_t day) {
    switch (day) {
        case 1:
            Add32(record, "ruby", 500);
            return true;
        case 2:
            AddScrolls(record, {1, 2, 3}, 50);
            return true;
        case 3:
            Add32(record, "gold", 50000);
            return true;
        case 4:
            AddScrolls(record, {4, 5, 6, 7, 8}, 50);
            return true;
        case 5:
            Add32(record, "goldkey", 5);
            return true;
        case 6:
            AddScrolls(record, {0}, 50);
            return true;
        case 7:
            Add32(record, "ruby", 1000);
            return true;
        case 8:
            Add32(record, "gold", 100000);
            return true;
        case 9:
            AddScrolls(record, {1, 2, 3}, 100);
            return true;
        case 10:
            Add32(record, "ruby", 1500);
            return true;
        case 11:
            AddScrolls(record, {4, 5, 6, 7, 8}, 100);
            return true;
        case 12:
            Add32(record, "rubykey", 3);
            return true;
        case 13:
            AddScrolls(record, {0}, 100);
            return true;
        case 14:
            AddScrolls(record, {9, 10, 11}, 10);
            return true;
        case 15:
            Add32(record, "gold", 10000);
            return true;
        case 16:
            Add32(record, "goldkey", 3);
            return true;
        case 17:
            AddScrolls(record, {1, 2, 3}, 10);
            return true;
        case 18:
            Add32(record, "ruby", 100);
            return true;
        case 19:
            AddScrolls(record, {0}, 20);
            return true;
        case 20:
            AddScrolls(record, {4, 5, 6, 7, 8}, 10);
            return true;
        case 21:
            Add32(record, "gold", 50000);
            Add32(record, "ruby", 100);
            Add32(record, "rubykey", 1);
            return true;
        default:
            return false;
    }
}

// The position of hero number `hero` in the record's hero arrays; nothing when it is not owned.
std::optional<size_t> HeroSlot(const ordered_json& record, int64_t hero) {
    const auto heroes = record.find("hero_index");
    if (heroes == record.end() || !heroes->is_array()) return std::nullopt;
    for (size_t k = 0; k < heroes->size(); ++k) {
        if ((*heroes)[k].is_number_integer() && (*heroes)[k].get<int64_t>() == hero) return k;
    }
    return std::nullopt;
}

int64_t HeroStars(const ordered_json& record, size_t slot) {
    const auto stars = record.find("hero_upgrade");
    if (stars == record.end() || !stars->is_array() || slot >= stars->size() ||
        !(*stars)[slot].is_number_integer())
        return 0;
    return (*stars)[slot].get<int64_t>();
}

// The attendance hero of day 21 (hero index 7, number 8): a new hero when not owned, else 40 of its
// tokens.
constexpr int64_t kAttendanceHeroNumber = 8;
constexpr int64_t kAttendanceHeroTokens = 40;

void CreditAttendanceHero(ordered_json& record) {
    if (HeroSlot(record, kAttendanceHeroNumber)) {
        ordered_json& tokens = record["hero_token"];
        if (!tokens.is_array()) tokens = ordered_json::array();
        while (tokens.size() < static_cast<size_t>(kAttendanceHeroNumber)) tokens.push_back(0);
        const size_t at = static_cast<size_t>(kAttendanceHeroNumber - 1);
        const int64_t held = tokens[at].is_number_integer() ? tokens[at].get<int64_t>() : 0;
        tokens[at] = std::min<int64_t>(held + kAttendanceHeroTokens, std::numeric_limits<int32_t>::max());
        return;
    }
    static constexpr std::pair<const char*, int64_t> kArrays[] = {{"hero_index", kAttendanceHeroNumber},
                                                                  {"hero_level", 1},
                                                                  {"hero_upgrade", 0},
                                                                  {"hero_skin", 0},
                                                                  {"hero_chroma", 0},
                                                                  {"hero_special", 0},
                                                                  {"hero_weapon", 0},
                                                                  {"hero_armor", 0},
                                                                  {"hero_ring", 0},
                                                                  {"hero_bracelet", 0},
                                                                  {"hero_earring", 0},
                                                                  {"hero_necklace", 0},
                                                                  {"hero_combat", 250}};
    for (const auto& [key, value] : kArrays) {
        if (!record[key].is_array()) record[key] = ordered_json::array();
        record[key].push_back(value);
    }
}

// The rubies and raid tokens of a tower-ranking mail by its rank (kind − 100).
std::pair<int64_t, int64_t> TowerRankingReward(int32_t kind) {
    const int32_t rank = kind - 100;
    if (rank == 1) return {3000, 30};
    if (rank <= 3) return {2000, 20};
    if (rank <= 10) return {1000, 10};
    return {500, 5};
}

}  // namespace

int64_t LocalBackend::PvpRankingRuby(int64_t score, int64_t rank) {
    if (score >= 2800) {
        if (rank == 1) return 30000;
        if (rank >= 2 && rank <= 5) return 25000;
        if (rank >= 6 && rank <= 10) return 20000;
        return 15000;
    }
    static constexpr std::pair<int64_t, int64_t> kSteps[] = {
        {2700, 12000}, {2600, 10000}, {2400, 9000}, {2300, 8000}, {2200, 7000}, {2000, 6000}, {1900, 5000},
        {1800, 4000},  {1600, 3500},  {1500, 3000}, {1400, 2500}, {1200, 2000}, {1100, 1500}};
    for (const auto& [from, ruby] : kSteps) {
        if (score >= from) return ruby;
    }
    return 1000;
}

int32_t LocalBackend::PvpRankingNametag(int64_t rank) {
    // The design's two PvP name tags: the champion's for the first place, the challenger's for the rest
    // of the top ten.
    if (rank == 1) return 9;
    if (rank >= 2 && rank <= 10) return 8;
    return -1;
}

std::string LocalBackend::ServerZoneText(int64_t utcSeconds) {
    const std::time_t seconds = static_cast<std::time_t>(utcSeconds + 9 * 3600);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

bool LocalBackend::RollTaxDay(ordered_json& record, const std::string& today) {
    const auto day = record.find("tax_day");
    if (day != record.end() && day->is_string() && day->get<std::string>() == today) return false;
    record["tax_day"] = today;
    record["is_got_tax"] = false;
    return true;
}

bool LocalBackend::RollLoginDay(ordered_json& record, const std::string& now) {
    const std::string today = now.substr(0, 10);
    const auto day = record.find("login_day");
    if (day != record.end() && day->is_string() && day->get<std::string>() == today) return false;
    record["login_day"] = today;
    RollTaxDay(record, today);
    const int64_t condition = Stored(record, "event_new_condition");
    const int64_t clear = Stored(record, "event_new_clear");
    if (condition < kSpecialDays) {
        record["event_new_condition"] = condition + 1;
    } else if (clear >= kSpecialDays) {
        // The regular week: a week whose seven days are all claimed starts again at its first day.
        if (condition >= kSpecialDays + kWeekDays && clear >= condition) {
            record["event_new_condition"] = kSpecialDays + 1;
            record["event_new_clear"] = kSpecialDays;
        } else if (condition < kSpecialDays + kWeekDays) {
            record["event_new_condition"] = condition + 1;
        }
    }
    // A special board with days left to claim waits at its last day.
    return true;
}

bool LocalBackend::LoadMailTables(const std::string& folder, std::string* error) {
    using design_table::Key;
    using design_table::NonNegative;
    using design_table::ReadColumns;
    std::vector<std::vector<int64_t>> chapters, heroes;
    if (!ReadColumns(folder + "/Tax_Chapter_Info.csv",
                     {Key("Tax_Stage", 0), NonNegative("Tax_Gold"), NonNegative("Tax_Scroll_Hero"),
                      NonNegative("Tax_Scroll_Sword"), NonNegative("Tax_Scroll_Bow"),
                      NonNegative("Tax_Scroll_Magic"), NonNegative("Tax_Scroll_Armor"),
                      NonNegative("Tax_Scroll_Ring"), NonNegative("Tax_Scroll_Bracelet"),
                      NonNegative("Tax_Scroll_Earring"), NonNegative("Tax_Scroll_Necklace")},
                     &chapters, error) ||
        !ReadColumns(folder + "/Tax_Hero_Info.csv",
                     {NonNegative("Reward_Type"), NonNegative("Reward_Type_Value_1"),
                      NonNegative("Reward_Type_Value_2")},
                     &heroes, error)) {
        return false;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    configuration_.taxRows.clear();
    configuration_.taxHeroes.clear();
    for (const auto& row : chapters) {
        Configuration::TaxRow tax;
        tax.gold = static_cast<int32_t>(row[1]);
        for (size_t k = 0; k < tax.scrolls.size(); ++k) tax.scrolls[k] = static_cast<int32_t>(row[2 + k]);
        configuration_.taxRows[static_cast<int32_t>(row[0])] = tax;
    }
    // Rows are by hero index; the server keys heroes by number (index + 1).
    for (size_t h = 0; h < heroes.size(); ++h) {
        configuration_.taxHeroes[static_cast<int32_t>(h) + 1] = {static_cast<int32_t>(heroes[h][0]),
                                                                 static_cast<int32_t>(heroes[h][1]),
                                                                 static_cast<int32_t>(heroes[h][2])};
    }
    return true;
}

std::optional<std::array<int64_t, 10>> LocalBackend::TaxIncomeOf(const ordered_json& record,
                                                                 bool boosted) const {
    const int64_t progress = Stored(record, "chapter_clear");
    if (progress < 20 || configuration_.taxRows.empty()) return std::nullopt;
    auto row = configuration_.taxRows.find(static_cast<int32_t>(progress / 20));
    if (row == configuration_.taxRows.end()) row = std::prev(configuration_.taxRows.end());
    float buff = 1.0f;
    std::array<int64_t, 10> amounts{};
    amounts[0] = 0;
    for (size_t k = 0; k < 9; ++k) amounts[1 + k] = row->second.scrolls[k];
    const auto heroes = record.find("hero_index");
    if (heroes != record.end() && heroes->is_array()) {
        for (size_t slot = 0; slot < heroes->size(); ++slot) {
            if (!(*heroes)[slot].is_number_integer()) continue;
            const int64_t hero = (*heroes)[slot].get<int64_t>();
            const int64_t stars = HeroStars(record, slot);
            const auto grade = configuration_.heroGrades.find(static_cast<int32_t>(hero));
            if (grade != configuration_.heroGrades.end())
                buff += static_cast<float>(grade->second - 2) * 0.02f * static_cast<float>(stars + 1);
            const auto bonus = configuration_.taxHeroes.find(static_cast<int32_t>(hero));
            if (bonus == configuration_.taxHeroes.end() || stars < 1) continue;
            const int64_t extra = bonus->second.first + (stars > 3 ? bonus->second.second : 0);
            if (bonus->second.rewardType == 99) {
                buff += static_cast<float>(extra) * 0.01f;
            } else if (bonus->second.rewardType >= 0 && bonus->second.rewardType < 9) {
                amounts[1 + static_cast<size_t>(bonus->second.rewardType)] += extra;
            }
        }
    }
    if (configuration_.seasonPassNow >= 1) buff += 0.1f;
    const float factor = boosted ? 1.5f : 1.0f;
    amounts[0] = static_cast<int64_t>(std::nearbyint(buff * static_cast<float>(row->second.gold) * factor));
    if (boosted) {
        for (size_t k = 1; k < amounts.size(); ++k)
            amounts[k] = static_cast<int64_t>(std::nearbyint(static_cast<float>(amounts[k]) * factor));
    }
    return amounts;
}

// An ordinary mail: "OK" with the two rewards paid; "TIME" past its end; "NO" for a mail that is not
// the account's, already claimed, or of a ranking family (those are paid by their own claim).
Reply LocalBackend::MailGet(const json& request) {
    const auto user = IntOf(request, "user_index");
    const auto index = IntOf(request, "int_index");
    if (!user || !index) return MsgReply("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    const std::optional<StoredMail> mail = store_.FindMail(*user, *index);
    if (!mail || mail->received) return MsgReply("NO");
    if (mail->mail.endDate <= ServerZoneNow()) return MsgReply("TIME");
    const Mail& m = mail->mail;
    if (IsTowerRanking(m.rewardType1) || IsPvpRanking(m.rewardType1) || m.rewardType1 == 100 ||
        m.rewardType1 == 200) {
        return MsgReply("NO");
    }
    ordered_json& record = account->record;
    if (!CreditMailReward(record, m.rewardType1, m.reward1, configuration_.fullEnergy) ||
        !CreditMailReward(record, m.rewardType2, m.reward2, configuration_.fullEnergy)) {
        return MsgReply("NO");
    }
    if (!store_.SetMailReceived(*user, *index) || !store_.SetRecord(*user, record)) return MsgReply("ERROR");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    // The client sets its energy to an energy reward's amount: it is sent as the total after the claim.
    body["mail_reward_type_1"] = m.rewardType1;
    body["mail_reward_1"] = m.rewardType1 == 5 ? Stored(record, "energy") : m.reward1;
    body["mail_reward_type_2"] = m.rewardType2;
    body["mail_reward_2"] = m.rewardType2 == 5 ? Stored(record, "energy") : m.reward2;
    return Reply{200, body.dump()};
}

// A ranking mail through its family's claim: the tower ranking pays rubies and raid tokens by rank, the
// PvP ranking rubies by score and rank and, to its top ten, a name tag, from the server's tables.
Reply LocalBackend::MailGetRanking(const json& request, bool pvp) {
    const auto user = IntOf(request, "user_index");
    const auto index = IntOf(request, "int_index");
    if (!user || !index) return MsgReply("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    const std::optional<StoredMail> mail = store_.FindMail(*user, *index);
    if (!mail || mail->received) return MsgReply("NO");
    if (mail->mail.endDate <= ServerZoneNow()) return MsgReply("TIME");
    const Mail& m = mail->mail;
    if (pvp ? !IsPvpRanking(m.rewardType1) : !IsTowerRanking(m.rewardType1)) return MsgReply("NO");
    ordered_json& record = account->record;
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    if (pvp) {
        const int64_t ruby = PvpRankingRuby(m.reward2, m.reward1);
        Add32(record, "ruby", ruby);
        // A top-ten place also brings its name tag, which the client reads from the owned bits at its
        // next login.
        const int32_t tag = PvpRankingNametag(m.reward1);
        if (tag >= 0) {
            const auto owned = record.find("mynametag");
            const int64_t bits =
                owned != record.end() && owned->is_number_integer() ? owned->get<int64_t>() : 0;
            record["mynametag"] = bits | (int64_t{1} << tag);
        }
        body["out_smallint"] = ruby;
    } else {
        const auto [ruby, tokens] = TowerRankingReward(m.rewardType1);
        Add32(record, "ruby", ruby);
        Add32(record, "raid_token", tokens);
        body["reward_ruby"] = ruby;
        body["reward_raid_token"] = tokens;
    }
    if (!store_.SetMailReceived(*user, *index) || !store_.SetRecord(*user, record)) return MsgReply("ERROR");
    return Reply{200, body.dump()};
}

// Today's tax: "GOT" once taken today; the amounts come from the server's tables and stored heroes.
Reply LocalBackend::TaxIncome(const json& request) {
    const auto user = IntOf(request, "user_index");
    const auto it = request.find("isbool");
    if (!user || it == request.end() || !it->is_string() || (*it != "True" && *it != "False"))
        return MsgReply("ERROR");
    const bool boosted = *it == "True";
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return MsgReply("ERROR");
    ordered_json& record = account->record;
    RollTaxDay(record, ServerZoneNow().substr(0, 10));
    if (record.value("is_got_tax", false)) return MsgReply("GOT");
    const std::optional<std::array<int64_t, 10>> amounts = TaxIncomeOf(record, boosted);
    if (!amounts) return MsgReply("ERROR");
    Add32(record, "gold", (*amounts)[0]);
    for (size_t k = 0; k < 9; ++k) Add32(record, kScrollKeys[k], (*amounts)[1 + k]);
    record["is_got_tax"] = true;
    if (boosted) CountMission(record, MissionAction::TaxByAdvert);
    if (!store_.SetRecord(*user, record)) return MsgReply("ERROR");
    ordered_json body = ordered_json::object();
    body["msg"] = "OK";
    body["reward_gold"] = (*amounts)[0];
    for (size_t k = 0; k < 9; ++k) body[kTaxReplyKeys[k]] = (*amounts)[1 + k];
    return Reply{200, body.dump()};
}

// An attendance day (board 0 the special days, 1 the special item days, 2 the regular week): only the
// next day to claim, once it is reached, and each day through its own request.
Reply LocalBackend::AttendReward(const json& request, int32_t board) {
    const auto user = IntOf(request, "user_index");
    const auto day = IntOf(request, "byte_index");
    const bool itemDay = board == 1;
    if (!user || !day) return itemDay ? MsgReply("ERROR") : Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return itemDay ? MsgReply("ERROR") : Raw("ERROR");
    ordered_json& record = account->record;
    const int64_t condition = Stored(record, "event_new_condition");
    const int64_t clear = Stored(record, "event_new_clear");
    const bool special = board != 2;
    const bool fits = *day == clear + 1 && *day <= condition &&
                      (special ? *day <= kSpecialDays : *day > kSpecialDays) &&
                      ItemDayGrade(*day).has_value() == itemDay;
    if (!fits) return itemDay ? MsgReply("NO") : Raw("NO");
    ordered_json body = ordered_json::object();
    if (itemDay) {
        const std::optional<int32_t> item = RollItem();
        if (!item) return MsgReply("ERROR");
        const int64_t key = NextItemKey(record);
        AppendItem(record, key, *item, *ItemDayGrade(*day));
        body["msg"] = "OK";
        body["item_user_index"] = key;
        body["item_index"] = *item;
        body["item_option_1"] = 0;
        body["item_option_2"] = 0;
    } else if (special) {
        if (!CreditSpecialDay(record, *day)) return Raw("NO");
        if (*day == kSpecialDays) CreditAttendanceHero(record);
    } else if (!CreditRegularDay(record, *day)) {
        return Raw("NO");
    }
    record["event_new_clear"] = clear + 1;
    if (!store_.SetRecord(*user, record)) return itemDay ? MsgReply("ERROR") : Raw("ERROR");
    return itemDay ? Reply{200, body.dump()} : Raw("OK");
}

// A day of the new-player board (1 to 14) or its follow-up (15 to 21): the next day to claim, once
// reached (days are claimed strictly in order, so the follow-up comes after the new-player board).
Reply LocalBackend::EventNewClear(const json& request) {
    const auto user = IntOf(request, "user_index");
    const auto day = IntOf(request, "byte_index");
    if (!user || !day) return Raw("ERROR");
    std::optional<Account> account = store_.FindByIndex(*user);
    if (!account) return Raw("ERROR");
    ordered_json& record = account->record;
    const int64_t condition = Stored(record, "event_new_condition");
    const int64_t clear = Stored(record, "event_new_clear");
    if (*day < 1 || *day > kFollowUpDays || *day != clear + 1 || *day > condition) return Raw("NO");
    if (!CreditNewPlayerDay(record, *day)) return Raw("NO");
    record["event_new_clear"] = clear + 1;
    return store_.SetRecord(*user, record) ? Raw("OK") : Raw("ERROR");
}

}  // namespace local_backend
