/*
 * Turns a login reply into the player's account in two stages. The parse stage reads the members
 * through one strict reader into a plain value object, converts the backend's numbering and packed
 * bits to the record's forms, and gives nothing when a single read has failed. The apply stage
 * copies these values to the player record and the request service, then settles whether the daily
 * news counts as read. It also uses the service's server flags, which do not come from this reply
 * and must be filled beforehand to have an effect.
 */
#include "game/account/backend/login_reply.h"

#include <limits>
#include <string_view>
#include <utility>

#include "engine/storage/player_prefs.h"
#include "engine/text/time_span.h"
#include "game/account/backend/reply_reader.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"

namespace {

constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();

// Reads the count members named prefix, number, suffix, with numbers from 1, so entry 0 of the
// result holds number 1: prefix "achieve_", suffix "_clear" and count 14 read achieve_1_clear to
// achieve_14_clear. After a failed read the rest become 0 and the list keeps its full length, so
// the caller must check the reader.
std::vector<int32_t> NumberedInts(ReplyReader& read, const std::string& prefix, const std::string& suffix,
                                  int32_t count) {
    std::vector<int32_t> values;
    values.reserve(static_cast<size_t>(count));
    for (int32_t n = 1; n <= count; ++n) values.push_back(read.Int32(prefix + std::to_string(n) + suffix));
    return values;
}

// Bit list of a 64-bit member.
std::vector<bool> Bits64(ReplyReader& read, std::string_view key, int32_t width) {
    return ServerFunctionAccount::BitList(static_cast<uint64_t>(read.Int64(key)), 64, width);
}

// Bit list of the low 32 bits taken as a 32-bit number.
std::vector<bool> Bits32(ReplyReader& read, std::string_view key, int32_t width) {
    return ServerFunctionAccount::BitList(static_cast<uint32_t>(read.Int32(key)), 32, width);
}

// Bit list of the low 32 bits taken as a signed 32-bit number widened to 64 bits.
std::vector<bool> Bits32Widened(ReplyReader& read, std::string_view key, int32_t width) {
    // The assignment widens with the sign, so -1 becomes 64 set digits and 64 entries, where
    // Bits32 gives 32. A non-negative value gives the same list in both.
    const int64_t widened = read.Int32(key);
    return ServerFunctionAccount::BitList(static_cast<uint64_t>(widened), 64, width);
}

}  // namespace

// Reads on after a failure, since the reader then hands out defaults, and tests for it in the
// loops that follow the reply's data and once at the end. The order of the reads decides which
// problem of a reply the error names.
std::optional<LoginReply> LoginReply::Parse(const engine::Json& reply, std::string* error) {
    ReplyReader read(reply);
    LoginReply r;

    r.userID = read.Int32("user_index");
    r.userNickname = read.Text("nickname");
    r.userLevel = read.Int32("player_level");
    r.userExp = read.Int32("score");
    r.userEnergy = read.Int32("energy");
    r.userGold = read.Int64("gold");
    r.userRuby = read.Int64("ruby");
    r.userDiamond = read.Int32("diamond");
    r.userRaidToken = read.Int32("raid_token");
    r.goldKeyCount = read.Int32("goldkey");
    r.rubyKeyCount = read.Int32("rubykey");
    r.summonCard = read.Int32("summon_card");
    r.userMysticCube = read.Int32("mystic_cube");
    for (const char* key :
         {"scroll_hero", "scroll_sword", "scroll_bow", "scroll_magic", "scroll_armor", "scroll_ring",
          "scroll_bracelet", "scroll_earring", "scroll_necklace", "scroll_skill_sword", "scroll_skill_bow",
          "scroll_skill_magic", "scroll_option"}) {
        r.userScrollInfo.push_back(read.Int32(key));
        // The record refuses a negative count, so the login refuses it here, before anything is set.
        if (r.userScrollInfo.back() < 0) read.Fail(std::string(key) + ": negative count");
    }
    const engine::Json& tokens = read.Array("hero_token");
    for (size_t i = 0; i < tokens.size(); ++i)
        r.userHeroTokenInfo.push_back(read.Int32At(tokens, i, "hero_token"));

    const engine::Json& talents = read.Object("talents");
    {
        // A second reader with its own error serves the nested object, so its failure must be
        // carried over to the outer reader; without that, a missing talent would pass as level 0.
        ReplyReader inner(talents);
        if (read.ok()) {
            r.userAbilityLevelInfo = NumberedInts(inner, "ability_", "", 9);
            r.userMasteryLevelInfo = NumberedInts(inner, "mastery_", "", 12);
            if (!inner.ok()) read.Fail("talents: " + inner.error());
        }
    }

    r.userAchieveRewardInfo = NumberedInts(read, "achieve_", "_clear", 14);
    r.userAchieveInfo = NumberedInts(read, "achieve_", "_my", 14);
    r.userDailyMissionClear = read.Int32("daily_clear");
    r.userDailyMissionExp = read.Int32("daily_exp");
    for (int32_t n = 1; n <= 15; ++n) {
        const std::string key = "daily_" + std::to_string(n);
        // The keys count from 1 and DailyMissionIsFlag from 0, so daily_1 asks about mission 0. A
        // flag mission must arrive as true or false and is kept as 1 or 0; the others must be
        // numbers.
        const bool isFlag = PlayerInfo::DailyMissionIsFlag(n - 1);
        r.userDailyMissionInfo.push_back(isFlag ? (read.Bool(key) ? 1 : 0) : read.Int32(key));
    }
    for (const char* key : {"reward_20", "reward_40", "reward_60", "reward_80", "reward_100"}) {
        r.userDailyMissionRewardInfo.push_back(read.Bool(key));
    }
    r.userWeeklyMissionClear = read.Int32("weekly_clear");
    r.userWeeklyMissionExp = read.Int32("weekly_exp");
    r.userWeeklyMissionInfo = NumberedInts(read, "weekly_", "", 10);
    for (const char* key : {"weekly_reward_1", "weekly_reward_3", "weekly_reward_5", "weekly_reward_7"}) {
        r.userWeeklyMissionRewardInfo.push_back(read.Bool(key));
    }
    r.lastLoginTime = read.Date("last_date");
    r.countStartTime = read.Date("energy_date");
    r.lastAdsTime = read.Date("ads_date");
    r.serverTime = read.Date("now_date");
    r.attend_condition = read.Int32("event_new_condition");
    r.attend_clear = read.Int32("event_new_clear");
    r.package = read.Int32("package");
    r.clear_ticket = read.Int32("clear_ticket");
    r.skill_reset_ticket = read.Int32("skill_reset_ticket");
    for (const char* key : {"event_1", "event_2", "event_3"}) r.eventModeCounts.push_back(read.Int32(key));
    for (const char* key : {"raid_cnt", "raid_cnt_2"}) r.raidModeCounts.push_back(read.Int32(key));
    r.pvpModeCount = read.Int32("pvp_cnt");
    r.tutorial_index = read.Int32("tutorial_index");
    r.captain_hero_index = read.Int32("captain_hero");
    r.nametag = read.Int32("nametag");

    // The package member was also kept above as a plain number; here its digits become switches. A
    // value of 5 gives 31 entries with 0 and 2 true.
    r.packageFlags = Bits32(read, "package", 31);
    r.packageFlags_2 = Bits32(read, "package_2", 31);
    r.chapter_clear = read.Int32("chapter_clear");
    r.hell_clear = read.Int32("hell_clear");
    r.chapter_reward_bit = Bits64(read, "chapter_reward_bit", 63);
    r.hell_reward_bit = Bits64(read, "hell_reward_bit", 63);
    r.chapter_special_bit = Bits32Widened(read, "chapter_special_bit", 31);
    r.hell_special_bit = Bits32Widened(read, "hell_special_bit", 31);

    // Inventory: the element count of "user_item_index" decides the number of items.
    const engine::Json& itemKeys = read.Array("user_item_index");
    // The parallel arrays are matched by position. One shorter than user_item_index fails the
    // reply at its first missing element, while surplus elements of a longer one are not read.
    const engine::Json& itemIndex = read.Array("item_index");
    const engine::Json& itemGrade = read.Array("item_grade");
    const engine::Json& itemLevel = read.Array("item_level");
    const engine::Json& option1 = read.Array("item_option_1");
    const engine::Json& option2 = read.Array("item_option_2");
    const engine::Json& option3 = read.Array("item_option_3");
    const engine::Json& bookmark = read.Array("item_bookmark");
    for (size_t k = 0; read.ok() && k < itemKeys.size(); ++k) {
        InvenItem item;
        item.invenIdx = read.Int32At(itemKeys, k, "user_item_index");
        item.itemIdx = read.Int32At(itemIndex, k, "item_index");
        // The backend counts grades from 1.
        item.itemGrade = read.RangedInt32At(itemGrade, k, "item_grade", 1, InvenItem::kTopGrade + 1) - 1;
        item.itemLv = read.Int32At(itemLevel, k, "item_level");
        item.randomOption = {read.Int32At(option1, k, "item_option_1"),
                             read.Int32At(option2, k, "item_option_2"),
                             read.Int32At(option3, k, "item_option_3")};
        item.isNew = false;
        item.isBookmark = read.BoolAt(bookmark, k, "item_bookmark");
        if (!read.ok()) break;
        // emplace leaves an existing entry as it is and reports false, which is how a repeated key
        // is found.
        if (!r.invenItems.emplace(item.invenIdx, item).second) {
            read.Fail("user item index " + std::to_string(item.invenIdx) + " occurs twice");
        }
    }

    // Heroes: the backend numbers them from 1, the record from 0.
    const char* heroArrays[] = {"hero_index",   "hero_level",    "hero_upgrade", "hero_skin", "hero_chroma",
                                "hero_special", "hero_weapon",   "hero_armor",   "hero_ring", "hero_bracelet",
                                "hero_earring", "hero_necklace", "hero_combat"};
    std::vector<const engine::Json*> hero;
    for (const char* key : heroArrays) hero.push_back(&read.Array(key));
    for (size_t k = 0; read.ok() && k < hero[0]->size(); ++k) {
        ::userHeroInfo info;
        // Hero numbers start at 1; skin and chroma 0 stand for none (-1 in the record).
        const int32_t backendIndex = read.RangedInt32At(*hero[0], k, "hero_index", 1, kInt32Max);
        info.heroIdx = backendIndex - 1;
        info.heroLevel = read.Int32At(*hero[1], k, "hero_level");
        info.heroStar = read.Int32At(*hero[2], k, "hero_upgrade");
        // With 0 as the lowest accepted value, the result is -1 or more; a reply value of 3 is
        // kept as 2.
        info.heroSkin = read.RangedInt32At(*hero[3], k, "hero_skin", 0, kInt32Max) - 1;
        info.hero_chroma = read.RangedInt32At(*hero[4], k, "hero_chroma", 0, kInt32Max) - 1;
        info.heroSpecial = read.Int32At(*hero[5], k, "hero_special");
        info.hasHero = true;
        // Slot s takes the array at 6 + s, so slot 0 reads hero_weapon. The names in heroArrays
        // from there on must stay in slot order, with hero_combat after them at 12.
        for (int32_t s = 0; s < ::userHeroInfo::kSlotCount; ++s) {
            *info.Slot(s) = read.Int32At(*hero[6 + static_cast<size_t>(s)], k, heroArrays[6 + s]);
        }
        info.hero_combat = read.Int32At(*hero[12], k, "hero_combat");
        if (!read.ok()) break;
        if (!r.heroes.emplace(info.heroIdx, info).second) {
            read.Fail("hero index " + std::to_string(backendIndex) + " occurs twice");
        }
    }

    for (const char* key : {"top_1", "top_2", "top_3"}) r.topModeCounts.push_back(read.Int32(key));
    r.isGotTax = read.Bool("is_got_tax");
    r.ingame_ads_rubybox = read.Int32("ingame_ads");
    r.isBuyDia = read.Bool("is_buy_dia");
    r.isGotEnergy = read.Bool("is_got_energy");
    r.isDailyRuby = read.Bool("is_daily_ruby");
    r.isDailyDia = read.Bool("is_daily_dia");
    r.isDailyFreePack = read.Bool("is_daily_free_pack");

    r.my_chroma = Bits64(read, "mychroma", 63);
    const std::vector<bool> chroma2 = Bits64(read, "mychroma_2", 63);
    // For a non-negative mychroma the first list has 63 entries, so digit 0 of mychroma_2 becomes
    // entry 63 of the joined list.
    r.my_chroma.insert(r.my_chroma.end(), chroma2.begin(), chroma2.end());
    r.my_skin = Bits64(read, "myskin", 31);
    // Only the last 20 digits of the name-tag list count: keys 0 to 19.
    const std::vector<bool> nametags = Bits64(read, "mynametag", 31);
    for (int32_t key = 0; key < 20; ++key) r.my_nametag[key] = nametags[static_cast<size_t>(key)];

    if (!read.ok()) {
        if (error) *error = read.error();
        return std::nullopt;
    }
    return r;
}

void LoginReply::Apply(PlayerInfo& player, ServerFunctionAccount& server, int32_t heroTableCount) const {
    server.packageFlags = packageFlags;
    server.packageFlags_2 = packageFlags_2;

    // A list too short to hold the asked entry counts as switched off, so flags that have not
    // arrived give false.
    const auto flag = [](const std::vector<bool>& list, size_t entry) {
        return entry < list.size() && list[entry];
    };
    PlayerInfo::LoginSwitches switches;
    switches.plainSkins = flag(server.serverFlags, 3);
    switches.tutorialAtLeastFive = flag(server.serverFlags, 5);
    switches.tutorialPastFive = flag(server.serverFlags_2, 17);
    player.FillFromLogin(*this, heroTableCount, switches);

    // Daily news: the not-again-today tick holds for the calendar day (server zone) of the last login.
    const int64_t today = ServerFunctionAccount::ServerNow().Date().Ticks();
    const int64_t lastDay = lastLoginTime.Date().Ticks();
    // Both sides are midnights, so the division gives whole calendar days: a last login at 23:50
    // and a present time of 00:10 the next day give 1. A last login dated later than today gives a
    // negative number and counts as the same day.
    const int64_t days = (today - lastDay) / engine::TimeSpan::TicksPerDay;
    if (days < 1) {
        // The stored tick decides within the same day: missing or 0 means unread, 1 means read,
        // and another value leaves is_news_read as it was.
        const int32_t once = engine::PlayerPrefs::GetInt("News_Once", 0);
        if (once == 0) server.is_news_read = false;
        if (once == 1) server.is_news_read = true;
    } else {
        // On a new day the stored tick is cleared too, otherwise the next login of that day would
        // find the old 1 and take the news as read.
        engine::PlayerPrefs::SetInt("News_Once", 0);
        server.is_news_read = false;
        engine::PlayerPrefs::Save();
    }
}
