// The record's plain steps: the screens' selections, the counted goods and what the backend replied with.
#include <algorithm>
#include <utility>

#include "game/account/record/player_info.h"
#include "game/account/record/record_lists.h"
#include "game/account/record/stat_math.h"

using record_lists::AddAt;
using record_lists::MarkAt;
using record_lists::MarkGrowing;

// ---- the hero in play and what the screens select ----

void PlayerInfo::SelectHero(int32_t hero_index) {
    // Changes the index only. The slots still hold the former hero's values until InitPlayerStatus
    // rebuilds them, or until SetHeroStatusBasic and UpdateHeroUnlockIndividual bring them up to
    // date.
    record_.currentHeroIdx = hero_index;
}

// Kept apart from currentHeroIdx, but GetHeroMaxHp resets currentHeroIdx to this value, so the two
// should agree before it is called.
void PlayerInfo::SetSelectedHeroIndex(int32_t hero_index) {
    record_.selected_hero_index = hero_index;
}

// Stores the pair as given, without checking that the two fit together. Weapon type 3, for
// example, belongs with attack type 2, as in DefaultWeaponClass.
void PlayerInfo::SetWeaponClass(int32_t attackType, int32_t weaponType) {
    record_.playerAttackType = attackType;
    record_.playerWeaponType = weaponType;
}

void PlayerInfo::SetAttackType(int32_t attackType) {
    record_.playerAttackType = attackType;
}

// Leaves the attack type as it was; SetPlayerAttackType derives the matching one from the new
// weapon type.
void PlayerInfo::SetWeaponType(int32_t weaponType) {
    record_.playerWeaponType = weaponType;
}

void PlayerInfo::SetEquippedSlot(int32_t slot, int32_t user_item_index, int32_t slotCount) {
    // Checked against slotCount before the resize, so the index below always lies within the
    // resized list and a bad slot changes nothing.
    if (slot < 0 || slot >= slotCount) return;
    // Fills new places with 0 and cuts off any beyond slotCount. Setting slot 2 of 6 on an empty
    // list leaves the other five at 0. The item's stats are not applied here.
    record_.equippedItemInvenIdx.resize(static_cast<size_t>(slotCount), 0);
    record_.equippedItemInvenIdx[static_cast<size_t>(slot)] = user_item_index;
}

void PlayerInfo::ClearEquippedSlots() {
    // Leaves exactly six empty slots, whatever the length was before. Stats already added by
    // ApplyItemStatus stay on the slots.
    record_.equippedItemInvenIdx.assign(6, 0);
}

void PlayerInfo::MarkEquipmentApplied() {
    record_.isFirst = false;
}

void PlayerInfo::SelectChapter(int32_t chapterIdx, int32_t difficulty) {
    record_.selectedChapterIdx = chapterIdx;
    record_.selectedChapterDifficulty = difficulty;
}

void PlayerInfo::SelectGameMode(int32_t mode) {
    record_.selectedGameMode = mode;
}

void PlayerInfo::SelectEventDifficulty(int32_t difficulty) {
    record_.selectedEventDifficulty = difficulty;
}

// Replaces the whole selection; the list is taken by value so that a caller can move its own in
// without a copy.
void PlayerInfo::SelectRaidHeroes(std::vector<int32_t> heroes) {
    record_.selectedRaidHeroIdx = std::move(heroes);
}

void PlayerInfo::SetTutorialIndex(int32_t step) {
    record_.tutorial_index = step;
}

// ---- counted goods ----

namespace {

int32_t& CountField(PlayerInfo::Count count, int32_t& goldKeys, int32_t& rubyKeys, int32_t& summonCards,
                    int32_t& clearTickets, int32_t& skillResetTickets, int32_t& raidTokens,
                    int32_t& mysticCubes) {
    // Returns a reference to the chosen field, so AddCount and SetCount share one mapping. All
    // parameters have the same type, so the compiler will not notice swapped arguments: both call
    // sites must keep this exact order.
    switch (count) {
        case PlayerInfo::Count::GoldKeys:
            return goldKeys;
        case PlayerInfo::Count::RubyKeys:
            return rubyKeys;
        case PlayerInfo::Count::SummonCards:
            return summonCards;
        case PlayerInfo::Count::ClearTickets:
            return clearTickets;
        case PlayerInfo::Count::SkillResetTickets:
            return skillResetTickets;
        case PlayerInfo::Count::RaidTokens:
            return raidTokens;
        case PlayerInfo::Count::MysticCubes:
            // Leaves the switch for the return below, which gives the function a result on every
            // path.
            break;
    }
    return mysticCubes;
}

}  // namespace

// A negative amount spends goods. Nothing here compares it with what is held, so check the balance
// before calling.
void PlayerInfo::AddCount(Count count, int32_t amount) {
    int32_t& held = CountField(count, record_.goldKeyCount, record_.rubyKeyCount, record_.summonCard,
                               record_.clear_ticket, record_.skill_reset_ticket, record_.userRaidToken,
                               record_.userMysticCube);
    held = stat_math::Add(held, amount);
}

// Overwrites the held count through the returned reference, for totals that are already known in
// full.
void PlayerInfo::SetCount(Count count, int32_t value) {
    CountField(count, record_.goldKeyCount, record_.rubyKeyCount, record_.summonCard, record_.clear_ticket,
               record_.skill_reset_ticket, record_.userRaidToken, record_.userMysticCube) = value;
}

void PlayerInfo::AddHeroTokens(int64_t hero, int32_t amount) {
    AddAt(record_.userHeroTokenInfo, hero, amount);
}

// The talent number is the ability index used by InitPlayerStatusInfo, and the slots change only
// with the next rebuild. Talent 7 scales item values, so take equipment off before raising it and
// put it back on afterwards, or removal will not match what was added.
void PlayerInfo::RaiseTalentLevel(int32_t talent) {
    AddAt(record_.userAbilityLevelInfo, talent, 1);
}

// Raises only the stored level; the slot gets its new percentage from a rebuild or from
// SetPlayerStatusMastery.
void PlayerInfo::RaiseMasteryLevel(int32_t mastery) {
    AddAt(record_.userMasteryLevelInfo, mastery, 1);
}

void PlayerInfo::SetMysticCubePity(int32_t count) {
    record_.userMysticCube_pity = count;
}

void PlayerInfo::SetPvpPoint(int32_t point) {
    record_.pvp_point = point;
}

// ---- the hero map ----

void PlayerInfo::GrantHero(int32_t hero_index, std::optional<int32_t> combat) {
    ::userHeroInfo& hero = record_.userHeroInfo[hero_index];
    // The lookup above creates the entry if there was none, so its key is copied into the hero. An
    // existing hero keeps its level and stars, and its hero_combat too when no value is given.
    hero.heroIdx = hero_index;
    hero.hasHero = true;
    if (combat) hero.hero_combat = *combat;
}

bool PlayerInfo::LendVisitorHero(int32_t hero_index, int32_t level, int32_t star) {
    // Any existing entry refuses the loan, even one whose hasHero is false, so a lent hero never
    // overwrites the player's own data.
    if (record_.userHeroInfo.count(hero_index) != 0) return false;
    ::userHeroInfo& hero = record_.userHeroInfo[hero_index];
    // From here on the lent hero counts as owned, so a rebuild includes its bonuses as well.
    hero.hasHero = true;
    hero.heroIdx = hero_index;
    hero.heroLevel = level;
    hero.heroStar = star;
    return true;
}

// Returns false when the hero has no entry. Follow each raise with one UpdateHeroUnlock, which
// tests for the exact milestone level and would miss one if two raises came before it.
bool PlayerInfo::RaiseHeroLevel(int32_t hero_index) {
    ::userHeroInfo* hero = MutableHero(hero_index);
    if (!hero) return false;
    hero->heroLevel = stat_math::Add(hero->heroLevel, 1);
    return true;
}

// Does not touch the slots: UpdateHeroStar3 or UpdateHeroStar5 adds the bonus once the third or
// fifth star is reached.
bool PlayerInfo::RaiseHeroStar(int32_t hero_index) {
    ::userHeroInfo* hero = MutableHero(hero_index);
    if (!hero) return false;
    hero->heroStar = stat_math::Add(hero->heroStar, 1);
    return true;
}

// Changes only what the hero wears. The skin's stat bonus depends on my_skin, so it is the same
// before and after.
bool PlayerInfo::SetHeroSkin(int32_t hero_index, int32_t skin) {
    ::userHeroInfo* hero = MutableHero(hero_index);
    if (!hero) return false;
    hero->heroSkin = skin;
    return true;
}

bool PlayerInfo::SetHeroChroma(int32_t hero_index, int32_t chroma) {
    ::userHeroInfo* hero = MutableHero(hero_index);
    if (!hero) return false;
    hero->hero_chroma = chroma;
    return true;
}

// Sets the star count outright instead of raising it, and star bonuses on the slots do not follow
// until a rebuild.
bool PlayerInfo::SetHeroLook(int32_t hero_index, int32_t skin, int32_t star) {
    ::userHeroInfo* hero = MutableHero(hero_index);
    if (!hero) return false;
    hero->heroSkin = skin;
    hero->heroStar = star;
    return true;
}

bool PlayerInfo::AdvanceHeroSpecial(int32_t hero_index, int32_t from) {
    ::userHeroInfo* hero = MutableHero(hero_index);
    if (!hero) return false;
    // Counts on from the value passed in, not from the one held: a from of 3 gives 4 every time,
    // so repeating the same call does not advance twice.
    hero->heroSpecial = stat_math::Add(from, 1);
    return true;
}

// ---- what the backend replied with ----

void PlayerInfo::ReplaceMail(std::map<int32_t, Mail> mailbox) {
    // Replaces the whole mailbox, so a mark set by MarkMailReceived lasts only if the new list
    // carries it too.
    record_.userMail = std::move(mailbox);
}

void PlayerInfo::MarkMailReceived(int32_t mail_index) {
    // Uses find because operator[] would create an empty mail for an unknown index. A received
    // mail stays in the map and is only marked.
    const auto found = record_.userMail.find(mail_index);
    if (found != record_.userMail.end()) found->second.isGet = true;
}

// Ranking rows hold their own copy of the name, so NameOwnTopRankings and NameOwnRaidRankings have
// to run after this.
void PlayerInfo::SetNickname(std::string nickname) {
    record_.userNickname = std::move(nickname);
}

void PlayerInfo::SetCaptainHero(int32_t hero_index) {
    record_.captain_hero_index = hero_index;
}

void PlayerInfo::SetNametag(int32_t nametag) {
    record_.nametag = nametag;
}

void PlayerInfo::GrantNametag(int32_t key) {
    record_.my_nametag[key] = true;
}

void PlayerInfo::GrantChroma(int32_t chroma) {
    MarkAt(record_.my_chroma, chroma);
}

void PlayerInfo::GrantChromaGrowing(int32_t chroma) {
    MarkGrowing(record_.my_chroma, chroma);
}

// Ownership alone earns the skin's bonus if its hero is owned too, but the slots show it only
// after the next InitPlayerStatusInfo.
void PlayerInfo::MarkSkinOwned(int32_t skin) {
    MarkGrowing(record_.my_skin, skin);
}

void PlayerInfo::SetSeasonPass(int32_t level, int32_t exp, std::vector<bool> normal,
                               std::vector<bool> special, std::vector<bool> premium,
                               const std::array<bool, 5>& daily) {
    record_.seasonPass_Level = level;
    record_.seasonPass_Exp = exp;
    record_.seasonPass_Normal = std::move(normal);
    record_.seasonPass_Special = std::move(special);
    record_.seasonPass_Premium = std::move(premium);
    // The order of the array is fixed: special, premium, adventure, top, raid. All five are plain
    // bools, so a changed order would compile and mix up the marks.
    record_.seasonPass_daily_special = daily[0];
    record_.seasonPass_daily_premium = daily[1];
    record_.seasonPass_daily_adventure = daily[2];
    record_.seasonPass_daily_top = daily[3];
    record_.seasonPass_daily_raid = daily[4];
}

// Leaves the reward lists and the daily marks alone, unlike SetSeasonPass, which replaces
// everything.
void PlayerInfo::SetSeasonPassProgress(int32_t level, int32_t exp) {
    record_.seasonPass_Level = level;
    record_.seasonPass_Exp = exp;
}

void PlayerInfo::MarkSeasonPassReward(int32_t row, int32_t entry) {
    // Rows 0, 1 and 2 pick the normal, special and premium lists; any other row gives a null list
    // and the call does nothing.
    std::vector<bool>* list = row == 0   ? &record_.seasonPass_Normal
                              : row == 1 ? &record_.seasonPass_Special
                              : row == 2 ? &record_.seasonPass_Premium
                                         : nullptr;
    if (list) MarkGrowing(*list, entry);
}

// Changes one of the five marks that SetSeasonPass sets together, and can also clear it.
void PlayerInfo::SetPassDaily(PassDaily mark, bool taken) {
    switch (mark) {
        case PassDaily::Special:
            record_.seasonPass_daily_special = taken;
            return;
        case PassDaily::Premium:
            record_.seasonPass_daily_premium = taken;
            return;
        case PassDaily::Adventure:
            record_.seasonPass_daily_adventure = taken;
            return;
        case PassDaily::Top:
            record_.seasonPass_daily_top = taken;
            return;
        case PassDaily::Raid:
            record_.seasonPass_daily_raid = taken;
            return;
    }
}

void PlayerInfo::SetDailyFlag(DailyFlag flag, bool set) {
    switch (flag) {
        case DailyFlag::BuyDia:
            record_.isBuyDia = set;
            return;
        case DailyFlag::GotEnergy:
            record_.isGotEnergy = set;
            return;
        case DailyFlag::FreePack:
            record_.isDailyFreePack = set;
            return;
    }
}

void PlayerInfo::ReceiveTax(std::span<const int32_t> counts) {
    // Copies only as far as both lists reach: three counts for a list of five leave the last two
    // as they were, and surplus counts are dropped.
    for (size_t i = 0; i < counts.size() && i < record_.userTaxRewardCount.size(); ++i)
        record_.userTaxRewardCount[i] = counts[i];
    // Set even when no counts came, so an empty reply still marks the tax as taken.
    record_.isGotTax = true;
}

void PlayerInfo::SetTopRewardCounts(std::span<const int32_t> counts) {
    // Bounded by both lengths in the same way as ReceiveTax, but without setting any mark.
    for (size_t i = 0; i < counts.size() && i < record_.userTopRewardCount.size(); ++i)
        record_.userTopRewardCount[i] = counts[i];
}

void PlayerInfo::SetSpecialLogin(int32_t logins, int32_t cleared, std::vector<bool> shopFlags) {
    record_.special_login_cnt = logins;
    record_.special_login_clear = cleared;
    record_.special_shop_flags = std::move(shopFlags);
}

// Moves the local count on by one between two calls of SetSpecialLogin, which overwrites it.
void PlayerInfo::CountSpecialLoginClear() {
    ++record_.special_login_clear;
}

void PlayerInfo::MarkSpecialShopFlag(int32_t flag) {
    MarkAt(record_.special_shop_flags, flag);
}

void PlayerInfo::SetAttendCondition(int32_t condition) {
    record_.attend_condition = condition;
}

void PlayerInfo::CountAttendClear() {
    record_.attend_clear += 1;
}

void PlayerInfo::CountIngameAdsRubyBox() {
    ++record_.ingame_ads_rubybox;
}

void PlayerInfo::SetIngameRubyReward(int32_t amount) {
    record_.ingameRubyReward = amount;
}

void PlayerInfo::SetAdsTime(AdsKind kind, const engine::DateTime& time) {
    switch (kind) {
        case AdsKind::Gold:
            record_.ads_time_gold = time;
            return;
        case AdsKind::Ruby:
            record_.ads_time_ruby = time;
            return;
        case AdsKind::Hero:
            record_.ads_time_hero = time;
            return;
    }
}

void PlayerInfo::SetLastAdsTime(const engine::DateTime& time) {
    record_.lastAdsTime = time;
}

void PlayerInfo::SetCountStartTime(const engine::DateTime& time) {
    record_.countStartTime = time;
}

void PlayerInfo::SetTopRanking(size_t slot, int32_t ranking, int32_t floor) {
    // The slot indexes both lists without a check, so it has to be valid in each of them.
    record_.top_ranking[slot] = ranking;
    record_.top_floor[slot] = floor;
}

// Replaces the rows of all three boards at once; an empty entry means there is no row of one's own
// on that board.
void PlayerInfo::SetMyRanking(std::array<std::optional<TopRankingInfo>, 3> rows) {
    record_.my_ranking = std::move(rows);
}

// Fills one board and leaves the others alone. The board must be 0, 1 or 2, since it is not
// checked.
void PlayerInfo::SetMyTopRanking(size_t board, const TopRankingInfo& row) {
    record_.my_ranking[board] = row;
}

// An empty row clears the board, after which MarkRaidRankingPlayed would build a new one.
void PlayerInfo::SetMyRaidRanking(size_t board, std::optional<RaidRankingInfo> row) {
    record_.my_ranking_raid[board] = std::move(row);
}

void PlayerInfo::MarkRaidRankingPlayed(size_t board) {
    if (board >= record_.my_ranking_raid.size()) return;
    // A kind never loaded gets a row of its own: ranked, its place to come with the next load.
    if (!record_.my_ranking_raid[board]) {
        // Carries the player's own id, name and nametag, so the row can stand as the player's
        // before any load has filled it.
        RaidRankingInfo row;
        row.user_index = record_.userID;
        row.user_nickname = record_.userNickname;
        row.nametag = record_.nametag;
        record_.my_ranking_raid[board] = row;
    }
    // Also overwrites the place of a row loaded earlier, while its other fields stay. The block
    // above makes sure there is a row to write to.
    record_.my_ranking_raid[board]->ranking = -1;
}

void PlayerInfo::NameOwnTopRankings() {
    // Boards without a row are skipped, so this never creates one. Run it after SetNickname, since
    // it copies the name held at that moment.
    for (auto& own : record_.my_ranking)
        if (own) own->user_nickname = record_.userNickname;
}

void PlayerInfo::NameOwnRaidRankings() {
    for (auto& own : record_.my_ranking_raid)
        if (own) own->user_nickname = record_.userNickname;
}

void PlayerInfo::SetFriendIds(std::vector<int32_t> ids) {
    record_.friendIds = std::move(ids);
}

void PlayerInfo::ForgetFriend(int32_t user_id) {
    const auto at = std::find(record_.friendIds.begin(), record_.friendIds.end(), user_id);
    // The place is set to 0 instead of being erased, so the other ids keep their positions:
    // forgetting 9 in {7, 9, 4} leaves {7, 0, 4}. Readers have to take 0 as no friend. Only the
    // first match is changed.
    if (at != record_.friendIds.end()) *at = 0;
}

// Passing nullopt clears the opponent.
void PlayerInfo::SetPvpOpponent(std::optional<PvpVsInfo> opponent) {
    record_.pvp_vs_info = std::move(opponent);
}

void PlayerInfo::SetLobbyMark(LobbyMark mark, bool shown) {
    // Each mark has a field of its own, so showing or hiding one leaves the others as they are. A
    // new LobbyMark needs its own case here, or setting it would do nothing.
    switch (mark) {
        case LobbyMark::EventSpecial:
            record_.lobby_highlight_event_special = shown;
            return;
        case LobbyMark::EventDraw:
            record_.lobby_highlight_event_draw = shown;
            return;
        case LobbyMark::Mystic:
            record_.lobby_highlight_mystic = shown;
            return;
        case LobbyMark::Golden:
            record_.lobby_highlight_golden = shown;
            return;
        case LobbyMark::AlarmSeasonPass:
            record_.lobby_alarm_seasonpass = shown;
            return;
        case LobbyMark::AlarmPackage:
            record_.lobby_alarm_package = shown;
            return;
        case LobbyMark::AlarmGolden:
            record_.lobby_alarm_golden = shown;
            return;
    }
}
