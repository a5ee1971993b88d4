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
    currentHeroIdx_ = hero_index;
}

void PlayerInfo::SetSelectedHeroIndex(int32_t hero_index) {
    selected_hero_index_ = hero_index;
}

void PlayerInfo::SetWeaponClass(int32_t attackType, int32_t weaponType) {
    playerAttackType_ = attackType;
    playerWeaponType_ = weaponType;
}

void PlayerInfo::SetAttackType(int32_t attackType) {
    playerAttackType_ = attackType;
}

void PlayerInfo::SetWeaponType(int32_t weaponType) {
    playerWeaponType_ = weaponType;
}

void PlayerInfo::SetEquippedSlot(int32_t slot, int32_t user_item_index, int32_t slotCount) {
    if (slot < 0 || slot >= slotCount) return;
    equippedItemInvenIdx_.resize(static_cast<size_t>(slotCount), 0);
    equippedItemInvenIdx_[static_cast<size_t>(slot)] = user_item_index;
}

void PlayerInfo::ClearEquippedSlots() {
    equippedItemInvenIdx_.assign(6, 0);
}

void PlayerInfo::MarkEquipmentApplied() {
    isFirst_ = false;
}

void PlayerInfo::SelectChapter(int32_t chapterIdx, int32_t difficulty) {
    selectedChapterIdx_ = chapterIdx;
    selectedChapterDifficulty_ = difficulty;
}

void PlayerInfo::SelectGameMode(int32_t mode) {
    selectedGameMode_ = mode;
}

void PlayerInfo::SelectEventDifficulty(int32_t difficulty) {
    selectedEventDifficulty_ = difficulty;
}

void PlayerInfo::SelectRaidHeroes(std::vector<int32_t> heroes) {
    selectedRaidHeroIdx_ = std::move(heroes);
}

void PlayerInfo::SetTutorialIndex(int32_t step) {
    tutorial_index_ = step;
}

// ---- counted goods ----

namespace {

int32_t& CountField(PlayerInfo::Count count, int32_t& goldKeys, int32_t& rubyKeys, int32_t& summonCards,
                    int32_t& clearTickets, int32_t& skillResetTickets, int32_t& raidTokens,
                    int32_t& mysticCubes) {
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
            break;
    }
    return mysticCubes;
}

}  // namespace

void PlayerInfo::AddCount(Count count, int32_t amount) {
    int32_t& held = CountField(count, goldKeyCount_, rubyKeyCount_, summonCard_, clear_ticket_,
                               skill_reset_ticket_, userRaidToken_, userMysticCube_);
    held = stat_math::Add(held, amount);
}

void PlayerInfo::SetCount(Count count, int32_t value) {
    CountField(count, goldKeyCount_, rubyKeyCount_, summonCard_, clear_ticket_, skill_reset_ticket_,
               userRaidToken_, userMysticCube_) = value;
}

void PlayerInfo::AddHeroTokens(int64_t hero, int32_t amount) {
    AddAt(userHeroTokenInfo_, hero, amount);
}

void PlayerInfo::RaiseTalentLevel(int32_t talent) {
    AddAt(userAbilityLevelInfo_, talent, 1);
}

void PlayerInfo::RaiseMasteryLevel(int32_t mastery) {
    AddAt(userMasteryLevelInfo_, mastery, 1);
}

void PlayerInfo::SetMysticCubePity(int32_t count) {
    userMysticCube_pity_ = count;
}

void PlayerInfo::SetPvpPoint(int32_t point) {
    pvp_point_ = point;
}

// ---- the hero map ----

void PlayerInfo::GrantHero(int32_t hero_index, std::optional<int32_t> combat) {
    ::userHeroInfo& hero = userHeroInfo_[hero_index];
    hero.heroIdx = hero_index;
    hero.hasHero = true;
    if (combat) hero.hero_combat = *combat;
}

bool PlayerInfo::LendVisitorHero(int32_t hero_index, int32_t level, int32_t star) {
    if (userHeroInfo_.count(hero_index) != 0) return false;
    ::userHeroInfo& hero = userHeroInfo_[hero_index];
    hero.hasHero = true;
    hero.heroIdx = hero_index;
    hero.heroLevel = level;
    hero.heroStar = star;
    return true;
}

bool PlayerInfo::RaiseHeroLevel(int32_t hero_index) {
    ::userHeroInfo* hero = MutableHero(hero_index);
    if (!hero) return false;
    hero->heroLevel = stat_math::Add(hero->heroLevel, 1);
    return true;
}

bool PlayerInfo::RaiseHeroStar(int32_t hero_index) {
    ::userHeroInfo* hero = MutableHero(hero_index);
    if (!hero) return false;
    hero->heroStar = stat_math::Add(hero->heroStar, 1);
    return true;
}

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
    hero->heroSpecial = stat_math::Add(from, 1);
    return true;
}

// ---- what the backend replied with ----

void PlayerInfo::ReplaceMail(std::map<int32_t, Mail> mailbox) {
    userMail_ = std::move(mailbox);
}

void PlayerInfo::MarkMailReceived(int32_t mail_index) {
    const auto found = userMail_.find(mail_index);
    if (found != userMail_.end()) found->second.isGet = true;
}

void PlayerInfo::SetNickname(std::string nickname) {
    userNickname_ = std::move(nickname);
}

void PlayerInfo::SetCaptainHero(int32_t hero_index) {
    captain_hero_index_ = hero_index;
}

void PlayerInfo::SetNametag(int32_t nametag) {
    nametag_ = nametag;
}

void PlayerInfo::GrantNametag(int32_t key) {
    my_nametag_[key] = true;
}

void PlayerInfo::GrantChroma(int32_t chroma) {
    MarkAt(my_chroma_, chroma);
}

void PlayerInfo::GrantChromaGrowing(int32_t chroma) {
    MarkGrowing(my_chroma_, chroma);
}

void PlayerInfo::MarkSkinOwned(int32_t skin) {
    MarkGrowing(my_skin_, skin);
}

void PlayerInfo::SetSeasonPass(int32_t level, int32_t exp, std::vector<bool> normal,
                               std::vector<bool> special, std::vector<bool> premium,
                               const std::array<bool, 5>& daily) {
    seasonPass_Level_ = level;
    seasonPass_Exp_ = exp;
    seasonPass_Normal_ = std::move(normal);
    seasonPass_Special_ = std::move(special);
    seasonPass_Premium_ = std::move(premium);
    seasonPass_daily_special_ = daily[0];
    seasonPass_daily_premium_ = daily[1];
    seasonPass_daily_adventure_ = daily[2];
    seasonPass_daily_top_ = daily[3];
    seasonPass_daily_raid_ = daily[4];
}

void PlayerInfo::SetSeasonPassProgress(int32_t level, int32_t exp) {
    seasonPass_Level_ = level;
    seasonPass_Exp_ = exp;
}

void PlayerInfo::MarkSeasonPassReward(int32_t row, int32_t entry) {
    std::vector<bool>* list = row == 0   ? &seasonPass_Normal_
                              : row == 1 ? &seasonPass_Special_
                              : row == 2 ? &seasonPass_Premium_
                                         : nullptr;
    if (list) MarkGrowing(*list, entry);
}

void PlayerInfo::SetPassDaily(PassDaily mark, bool taken) {
    switch (mark) {
        case PassDaily::Special:
            seasonPass_daily_special_ = taken;
            return;
        case PassDaily::Premium:
            seasonPass_daily_premium_ = taken;
            return;
        case PassDaily::Adventure:
            seasonPass_daily_adventure_ = taken;
            return;
        case PassDaily::Top:
            seasonPass_daily_top_ = taken;
            return;
        case PassDaily::Raid:
            seasonPass_daily_raid_ = taken;
            return;
    }
}

void PlayerInfo::SetDailyFlag(DailyFlag flag, bool set) {
    switch (flag) {
        case DailyFlag::BuyDia:
            isBuyDia_ = set;
            return;
        case DailyFlag::GotEnergy:
            isGotEnergy_ = set;
            return;
        case DailyFlag::FreePack:
            isDailyFreePack_ = set;
            return;
    }
}

void PlayerInfo::ReceiveTax(std::span<const int32_t> counts) {
    for (size_t i = 0; i < counts.size() && i < userTaxRewardCount_.size(); ++i)
        userTaxRewardCount_[i] = counts[i];
    isGotTax_ = true;
}

void PlayerInfo::SetTopRewardCounts(std::span<const int32_t> counts) {
    for (size_t i = 0; i < counts.size() && i < userTopRewardCount_.size(); ++i)
        userTopRewardCount_[i] = counts[i];
}

void PlayerInfo::SetSpecialLogin(int32_t logins, int32_t cleared, std::vector<bool> shopFlags) {
    special_login_cnt_ = logins;
    special_login_clear_ = cleared;
    special_shop_flags_ = std::move(shopFlags);
}

void PlayerInfo::CountSpecialLoginClear() {
    ++special_login_clear_;
}

void PlayerInfo::MarkSpecialShopFlag(int32_t flag) {
    MarkAt(special_shop_flags_, flag);
}

void PlayerInfo::SetAttendCondition(int32_t condition) {
    attend_condition_ = condition;
}

void PlayerInfo::CountAttendClear() {
    attend_clear_ += 1;
}

void PlayerInfo::CountIngameAdsRubyBox() {
    ++ingame_ads_rubybox_;
}

void PlayerInfo::SetIngameRubyReward(int32_t amount) {
    ingameRubyReward_ = amount;
}

void PlayerInfo::SetAdsTime(AdsKind kind, const engine::DateTime& time) {
    switch (kind) {
        case AdsKind::Gold:
            ads_time_gold_ = time;
            return;
        case AdsKind::Ruby:
            ads_time_ruby_ = time;
            return;
        case AdsKind::Hero:
            ads_time_hero_ = time;
            return;
    }
}

void PlayerInfo::SetLastAdsTime(const engine::DateTime& time) {
    lastAdsTime_ = time;
}

void PlayerInfo::SetCountStartTime(const engine::DateTime& time) {
    countStartTime_ = time;
}

void PlayerInfo::SetTopRanking(size_t slot, int32_t ranking, int32_t floor) {
    top_ranking_[slot] = ranking;
    top_floor_[slot] = floor;
}

void PlayerInfo::SetMyRanking(std::array<std::optional<TopRankingInfo>, 3> rows) {
    my_ranking_ = std::move(rows);
}

void PlayerInfo::SetMyTopRanking(size_t board, const TopRankingInfo& row) {
    my_ranking_[board] = row;
}

void PlayerInfo::SetMyRaidRanking(size_t board, std::optional<RaidRankingInfo> row) {
    my_ranking_raid_[board] = std::move(row);
}

void PlayerInfo::MarkRaidRankingPlayed(size_t board) {
    if (board >= my_ranking_raid_.size()) return;
    // A kind never loaded gets a row of its own: ranked, its place to come with the next load.
    if (!my_ranking_raid_[board]) {
        RaidRankingInfo row;
        row.user_index = userID_;
        row.user_nickname = userNickname_;
        row.nametag = nametag_;
        my_ranking_raid_[board] = row;
    }
    my_ranking_raid_[board]->ranking = -1;
}

void PlayerInfo::NameOwnTopRankings() {
    for (auto& own : my_ranking_)
        if (own) own->user_nickname = userNickname_;
}

void PlayerInfo::NameOwnRaidRankings() {
    for (auto& own : my_ranking_raid_)
        if (own) own->user_nickname = userNickname_;
}

void PlayerInfo::SetFriendIds(std::vector<int32_t> ids) {
    friendIds_ = std::move(ids);
}

void PlayerInfo::ForgetFriend(int32_t user_id) {
    const auto at = std::find(friendIds_.begin(), friendIds_.end(), user_id);
    if (at != friendIds_.end()) *at = 0;
}

void PlayerInfo::SetPvpOpponent(std::optional<PvpVsInfo> opponent) {
    pvp_vs_info_ = std::move(opponent);
}

void PlayerInfo::SetLobbyMark(LobbyMark mark, bool shown) {
    switch (mark) {
        case LobbyMark::EventSpecial:
            lobby_highlight_event_special_ = shown;
            return;
        case LobbyMark::EventDraw:
            lobby_highlight_event_draw_ = shown;
            return;
        case LobbyMark::Mystic:
            lobby_highlight_mystic_ = shown;
            return;
        case LobbyMark::Golden:
            lobby_highlight_golden_ = shown;
            return;
        case LobbyMark::AlarmSeasonPass:
            lobby_alarm_seasonpass_ = shown;
            return;
        case LobbyMark::AlarmPackage:
            lobby_alarm_package_ = shown;
            return;
        case LobbyMark::AlarmGolden:
            lobby_alarm_golden_ = shown;
            return;
    }
}
