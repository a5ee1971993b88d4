#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/text/date_time.h"
#include "game/account/record/battle_stats.h"
#include "game/account/record/inven_item.h"
#include "game/account/record/mail.h"
#include "game/account/record/player_record.h"
#include "game/account/record/player_status_info.h"
#include "game/account/record/purchase_credit.h"
#include "game/account/record/pvp_vs_info.h"
#include "game/account/record/ranking_info.h"
#include "game/account/record/run_credit.h"
#include "game/account/record/square_hero_info.h"
#include "game/account/record/user_hero_info.h"

// The client's copy of the player's account, one record for the whole run. The login reply fills it whole
// (FillFromLogin); after that screens read its fields through Record() (one value, PlayerRecord), and change
// them only through the record's named steps once the backend has confirmed a change (or the game grants it
// on its own): the value is private, so nothing outside the record can write a field. The stat slots,
// the scroll counts and the inventory steps check a change whole before they make it. It also carries the 50
// stat slots of the hero in use, the equipment bookkeeping and combat power of every hero, and the plaza
// profile.
//
// Arrays that the login fill creates are empty until then; every operation here reads them through
// bounds-checked lookups, so an early or short array reads as zeros instead of crashing.
class DataManager;
class LoginReply;

class PlayerInfo : public engine::Behaviour {
    // The record's fields, one value: changed only by the record's steps below, read by everyone through
    // Record().
    PlayerRecord record_;
    // Test set-ups reach the fields directly (tests/support/player_info_test_access.h).
    friend struct PlayerInfoTestAccess;

public:
    static PlayerInfo* instance;

    static constexpr int32_t kStatusCount = 50;
    static constexpr int32_t kMaxUserLevel = 65;
    static constexpr int32_t kDefaultMaxEnergy = 20;

    // The whole record, to read.
    const PlayerRecord& Record() const { return record_; }

    // ---- the login ----
    // What the backend's switches change in a login's account: every hero shown in its plain skin, the
    // tutorial step raised to at least 5, and step 5 taken as done (raised to 6).
    struct LoginSwitches {
        bool plainSkins = false;
        bool tutorialAtLeastFive = false;
        bool tutorialPastFive = false;
    };
    // Writes the account of a checked login reply into the record, completes the hero map up to
    // `heroTableCount` heroes of the design table, picks this device's chosen hero and applies `switches`.
    void FillFromLogin(const LoginReply& login, int32_t heroTableCount, const LoginSwitches& switches);

    // ---- the server's clock ----
    // Stores a server time that has just arrived with a reply, and the moment it arrived.
    void SetServerTime(const engine::DateTime& now);
    // The server's time now: the last server time received plus the engine's running time since, so that
    // a device clock set forward or back changes nothing. Until a server time has arrived, the device's
    // clock in the server's zone (UTC + 9 h).
    engine::DateTime ServerNow() const;

    // ---- top-bar values (gold, ruby, energy, experience, daily mission points) ----
    void UpdateUserGold(int32_t _value, bool _isImmediately);
    void UpdateRuby(int32_t _value, bool _isImmediately);
    void SetEnergy(int32_t _value, bool _isImmediately);
    void UpdateUserDailyMissionExp(int32_t _value);
    void UpdateUserExp(int32_t _value);

    // ---- currencies, counters and clears ----
    // Each step writes what the backend confirmed (or what the game grants on its own) with the arithmetic
    // the callers have always used; none refuses or clamps beyond what it says.
    // Diamonds: `amount` added, saturating at the int range (a negative amount spends).
    void AddDiamonds(int32_t amount);
    // Diamonds: `price` spent, the balance kept at 0 or above.
    void SpendDiamondsFloored(int32_t price);
    // Rubies: `amount` added as it is (a negative amount spends).
    void AddRubies(int64_t amount);
    // Rubies: `amount` added, the balance kept at the 64-bit maximum or below.
    void AddRubiesSaturated(int64_t amount);
    // Rubies: `price` spent, the balance kept at 0 or above.
    void SpendRubiesFloored(int64_t price);
    // Energy: the balance becomes `energy` (the backend's reply, or the game's own grant), without the
    // top bar's count-up that SetEnergy shows.
    void SetEnergyBalance(int32_t energy);
    // The energy cap: `amount` added, saturating.
    void RaiseMaxEnergy(int32_t amount);
    // Level and experience set together (the tutorial's reward).
    void SetLevel(int32_t level, int32_t exp);

    // The counter lists of the missions and achievements.
    using Counter = MissionCounter;
    // Counts `amount` onto entry `index` of a counter list, saturating; nothing outside the filled list.
    // A daily mission the backend keeps as done or not stops at 1.
    void CountMission(Counter list, int32_t index, int32_t amount = 1);
    // Whether the backend keeps daily mission k as done or not (the login reply's booleans) rather than
    // as a count: every one but 1, 2, 9, 10 and 11.
    static bool DailyMissionIsFlag(int32_t k) { return k != 1 && k != 2 && k != 9 && k != 10 && k != 11; }
    // Entry `index` of a counter list becomes `value`; nothing outside the filled list.
    void SetMissionCount(Counter list, int32_t index, int32_t value);
    // Daily mission `k` claimed: its bit is set.
    void ClaimDailyMission(int32_t k);
    // Reward chest `chest` of the daily (Daily) or weekly (any other) missions taken, the list lengthened
    // to hold it; nothing for a negative chest.
    void MarkMissionChestTaken(Counter list, int32_t chest);
    // The claimed bits of the daily missions become `bits`.
    void SetDailyMissionClear(int32_t bits);
    // Weekly mission `k` was claimed: its bit is set and one weekly point added (saturating).
    void ClaimWeeklyMission(int32_t k);
    // Achievement `k` paid out: its paid count rises by `unit` (saturating), the list lengthened to hold
    // it.
    void AddAchieveRewardPaid(int32_t k, int32_t unit);
    // The mystic cube missions and their reward bits, as the backend replied them.
    void SetMysticMissions(std::vector<int32_t> missions, std::vector<bool> rewardBits);
    // Mystic cube reward `bit` taken, the list lengthened to hold it.
    void MarkMysticRewardTaken(size_t bit);

    // The stage reward `bit` of difficulty `difficulty` (1 hell, any other normal) taken, the list
    // lengthened to hold it; nothing for a negative bit.
    void MarkChapterRewardTaken(int32_t difficulty, int32_t bit);
    // The chapter progress `value` reached on normal and hell difficulty: kept when higher.
    void RecordChapterClear(int32_t value);
    void RecordHellClear(int32_t value);
    // The normal chapter progress set as it is (a screen tour lends a player progress and gives it back).
    void SetChapterClear(int32_t value);
    // Whether a chapter (or a side story) was cleared since the lobby last looked.
    void SetClearChapter(bool cleared);
    // Special tokens: `amount` added, saturating (a negative amount spends).
    void AddSpecialTokens(int32_t amount);
    // Special tokens: `amount` added (saturating) and today's count of them set to `dailyAfter`.
    void GrantDailySpecialTokens(int32_t amount, int32_t dailyAfter);
    // Special tokens and today's count of them as the backend replied them.
    void SetSpecialTokens(int32_t tokens, int32_t daily);
    // The side story's clear bits and tokens as the backend replied them, and its story clear when read.
    void SetSideStory(std::vector<bool> clearBits, int32_t tokens, std::optional<bool> storyClear);
    // Side story stage `i` cleared, the list lengthened to hold it.
    void MarkAnniversaryClear(size_t i);

    // The entry counters of the modes by slot (event kinds, tower kinds, raid kinds).
    enum class ModeCounter { Event, Top, Raid };
    // Slot `slot`'s entries; 0 outside the list.
    int32_t ModeCount(ModeCounter mode, int32_t slot) const;
    // Slot `slot`'s entries become `count`, the list lengthened with zeros to hold it; nothing for a
    // negative slot.
    void SetModeCount(ModeCounter mode, int32_t slot, int32_t count);
    // A list shorter than its filled length (3, 3, 2) is lengthened with zeros.
    void FillModeCounts(ModeCounter mode);

    // ---- the hero in play and what the screens select ----
    // Each of these sets the field of the same meaning to the value given, nothing more: the screens own
    // these choices, the record only keeps them.
    // The hero played now (`currentHeroIdx`): the lobby's pick, or a hero a run or screen borrows.
    void SelectHero(int32_t hero_index);
    // The hero the player chose in the lobby (`selected_hero_index`), the one put back after a borrow.
    void SetSelectedHeroIndex(int32_t hero_index);
    // The played hero's weapon class: attack type 1 to 3 and weapon type 1 to 6 (-1 and -1: no weapon).
    void SetWeaponClass(int32_t attackType, int32_t weaponType);
    void SetAttackType(int32_t attackType);
    void SetWeaponType(int32_t weaponType);
    // The user item index worn in equipment slot `slot` of the played hero; the slot list is first made
    // `slotCount` long (new slots empty).
    void SetEquippedSlot(int32_t slot, int32_t user_item_index, int32_t slotCount);
    // Empties all six equipment slots of the played hero.
    void ClearEquippedSlots();
    // The inventory screen has applied the worn items once in this run.
    void MarkEquipmentApplied();
    void SelectChapter(int32_t chapterIdx, int32_t difficulty);
    void SelectGameMode(int32_t mode);
    void SelectEventDifficulty(int32_t difficulty);
    // The three heroes of a raid party (-1: none).
    void SelectRaidHeroes(std::vector<int32_t> heroes);
    void SetTutorialIndex(int32_t step);

    // ---- counted goods and the backend's replies about them ----
    // The counts of the record besides gold, rubies, diamonds and scrolls.
    enum class Count {
        GoldKeys,
        RubyKeys,
        SummonCards,
        ClearTickets,
        SkillResetTickets,
        RaidTokens,
        MysticCubes
    };
    // Adds `amount` (negative: takes off) to a count, the sum limited to the int range.
    void AddCount(Count count, int32_t amount);
    // Sets a count to `value` (a value the caller worked out or the backend replied with).
    void SetCount(Count count, int32_t value);
    // Adds `amount` hero tokens of hero `hero` (the sum limited to the int range); nothing outside the list.
    void AddHeroTokens(int64_t hero, int32_t amount);
    // Talent `talent`, mastery `mastery` one level up (limited to the int range); nothing outside the lists.
    void RaiseTalentLevel(int32_t talent);
    void RaiseMasteryLevel(int32_t mastery);
    // The mystic cube's pity count as the backend or the draw left it.
    void SetMysticCubePity(int32_t count);
    void SetPvpPoint(int32_t point);

    // ---- the hero map ----
    // Screens read heroes through Hero() and `Record().userHeroInfo`; these steps are the only writers. Each
    // names a hero by its map key and does nothing (false) for a key the map lacks, unless it says otherwise.
    // Hero `hero_index` is owned: its entry is made when the map has none, its `heroIdx` becomes the key
    // and, when `combat` is given, its combat power that value (a hero of a grade without a starting
    // power keeps the one it had). Granting a hero owned already sets the same fields again; callers that
    // must not count a hero twice read `hasHero` first.
    void GrantHero(int32_t hero_index, std::optional<int32_t> combat);
    // A visiting player's hero: when the map has no entry under `hero_index`, one is made, owned, at
    // `level` and `star`. False (nothing changed) when the map holds the hero already.
    bool LendVisitorHero(int32_t hero_index, int32_t level, int32_t star);
    // One level, one star up (saturating at the int range).
    bool RaiseHeroLevel(int32_t hero_index);
    bool RaiseHeroStar(int32_t hero_index);
    // The skin worn (-1: the hero's own look) and the colour variant (-1: none).
    bool SetHeroSkin(int32_t hero_index, int32_t skin);
    bool SetHeroChroma(int32_t hero_index, int32_t chroma);
    // A run that borrows a hero shows it with `skin` and `star`, and puts back what it took afterwards.
    bool SetHeroLook(int32_t hero_index, int32_t skin, int32_t star);
    // The bond story step `from` was cleared: the hero's story progress becomes `from` + 1 (saturating).
    bool AdvanceHeroSpecial(int32_t hero_index, int32_t from);

    // ---- what the backend replied with ----
    // The mailbox as the backend sent it, and one mail taken (unknown mail: nothing).
    void ReplaceMail(std::map<int32_t, Mail> mailbox);
    void MarkMailReceived(int32_t mail_index);
    void SetNickname(std::string nickname);
    void SetCaptainHero(int32_t hero_index);
    void SetNametag(int32_t nametag);
    // Nametag `key`, chroma `chroma` owned; a chroma list is not lengthened (the backend sent it whole).
    void GrantNametag(int32_t key);
    void GrantChroma(int32_t chroma);
    // Chroma `chroma` owned, the list lengthened to hold it; nothing for a negative chroma.
    void GrantChromaGrowing(int32_t chroma);
    // Skin `skin` owned without its milestone bonus (a mode's finale gives it), the list lengthened to hold
    // it.
    void MarkSkinOwned(int32_t skin);
    // The season pass as the backend sent it: level, experience, the three reward rows and the five daily
    // marks (special, premium, adventure, top, raid).
    void SetSeasonPass(int32_t level, int32_t exp, std::vector<bool> normal, std::vector<bool> special,
                       std::vector<bool> premium, const std::array<bool, 5>& daily);
    void SetSeasonPassProgress(int32_t level, int32_t exp);
    // Reward `entry` of pass row `row` (0 normal, 1 special, 2 premium) taken; the row grows to hold it.
    // Nothing for another row or a negative entry.
    void MarkSeasonPassReward(int32_t row, int32_t entry);
    // The daily season pass marks, one each.
    enum class PassDaily { Special, Premium, Adventure, Top, Raid };
    void SetPassDaily(PassDaily mark, bool taken);
    // The daily flags of the account.
    enum class DailyFlag { BuyDia, GotEnergy, FreePack };
    void SetDailyFlag(DailyFlag flag, bool set);
    // The tax rewards received today: the counts as replied, and the day's mark.
    void ReceiveTax(std::span<const int32_t> counts);
    void SetTopRewardCounts(std::span<const int32_t> counts);
    // The special login: days logged, days cleared and the shop's flags; one more day cleared; one flag.
    void SetSpecialLogin(int32_t logins, int32_t cleared, std::vector<bool> shopFlags);
    void CountSpecialLoginClear();
    void MarkSpecialShopFlag(int32_t flag);
    void SetAttendCondition(int32_t condition);
    void CountAttendClear();
    // The ads: the in-run ruby box count, the in-run ruby reward, the three ad kinds' last view and the
    // last shop ad.
    void CountIngameAdsRubyBox();
    void SetIngameRubyReward(int32_t amount);
    enum class AdsKind { Gold, Ruby, Hero };
    void SetAdsTime(AdsKind kind, const engine::DateTime& time);
    void SetLastAdsTime(const engine::DateTime& time);
    // When the energy timer's current count started.
    void SetCountStartTime(const engine::DateTime& time);
    // The tower's place and floor in ranking slot `slot` (0 to 2).
    void SetTopRanking(size_t slot, int32_t ranking, int32_t floor);
    // The player's own rows on the tower boards (all three, or one) and on a raid board.
    void SetMyRanking(std::array<std::optional<TopRankingInfo>, 3> rows);
    void SetMyTopRanking(size_t board, const TopRankingInfo& row);
    void SetMyRaidRanking(size_t board, std::optional<RaidRankingInfo> row);
    // The player's own raid row of `board` counts as ranked (place -1) until the board loads again; a
    // board never loaded gets an own row so marked.
    void MarkRaidRankingPlayed(size_t board);
    // The player's own rows take the player's nickname.
    void NameOwnTopRankings();
    void NameOwnRaidRankings();
    // The friend list as loaded (empty: none or the load failed), and one friend removed (its entry 0).
    void SetFriendIds(std::vector<int32_t> ids);
    void ForgetFriend(int32_t user_id);
    // The PvP opponent of the coming match.
    void SetPvpOpponent(std::optional<PvpVsInfo> opponent);
    // The lobby's highlight and alarm marks.
    enum class LobbyMark {
        EventSpecial,
        EventDraw,
        Mystic,
        Golden,
        AlarmSeasonPass,
        AlarmPackage,
        AlarmGolden
    };
    void SetLobbyMark(LobbyMark mark, bool shown);

    // ---- the inventory ----
    // Adds `item` under its user item index unless a stored item holds that index already: an owned item
    // is never overwritten. Returns whether it was added.
    bool AddInvenItem(const InvenItem& item);
    // Why a new item the backend created was not added (None: it was).
    enum class NewItemRefusal { None, KeyTaken, UnknownDesign };
    // Checks a new item before it is added: its user item index `invenIdx` must be free, and its design
    // number `itemIdx` a row of the item table of `data` (without design tables nothing can be checked,
    // so nothing fits). Changes nothing.
    NewItemRefusal CheckNewItem(const InvenItem& item, const DataManager* data) const;
    // Adds a new item the backend created: checks it first, then adds it with its type from the item
    // table. A refused item changes nothing: an owned item is never overwritten. The inventory has no
    // size limit of its own; the backend decides what it grants.
    NewItemRefusal AddNewItem(InvenItem item, const DataManager* data);
    // The same for several new items at once, all or none: every item is checked (two of them under one
    // index are refused as well) before the first one is added.
    NewItemRefusal AddNewItems(std::vector<InvenItem> items, const DataManager* data);
    // Adds the items a run found, as the backend created them: design numbers `itemIdxs` in the order
    // found, under the user item indexes `firstIndex`, `firstIndex` + 1 and so on, each new, at level 1,
    // grade 0 and without options, its type from the item table. All or none: when an index is taken or
    // does not fit, nothing is added and the result is false (the bag no longer matches the backend's, so
    // the caller reads it again).
    bool AddFoundItems(int32_t firstIndex, const std::vector<int32_t>& itemIdxs);
    // Replaces the whole inventory at once with parsed items (the login fill, the full reload, the
    // tutorial reset). Refused (false, nothing replaced) when an entry is not filed under its own user
    // item index.
    bool ReplaceInvenItems(std::map<int32_t, InvenItem> items);
    // Gives every owned item the type its design number has in the item table of `data` (the login fill
    // and the reload leave it to the table); an item the table does not hold keeps its type.
    void TypeInvenItems(const DataManager& data);

    // Why a step on owned items was refused (None: it was made, and nothing changed otherwise).
    enum class ItemRefusal { None, UnknownKey, Equipped, StaleLevel, TopGrade, UnknownOption, BadSlot };
    // Removes items the backend used up (disassembled, fused away), all or none: refused for a key the bag
    // does not hold or names twice, and for an item still worn (marked equipped, or in a hero's slot),
    // which the screens take off first.
    ItemRefusal RemoveInvenItems(const std::vector<int32_t>& keys);
    // The player has seen item `key`: its new mark goes. True when it was marked new (false for an
    // unknown key or an item already seen).
    bool MarkItemSeen(int32_t key);
    // Sets the worn mark of item `key`; false (nothing changed) for an unknown key.
    bool SetItemEquipped(int32_t key, bool equipped);
    // Sets the bookmark of item `key`; false (nothing changed) for an unknown key.
    bool SetItemBookmark(int32_t key, bool bookmark);
    // Item `key` rose from level `fromLevel` to `toLevel`. Refused for an unknown key, an item no longer
    // at `fromLevel` (a reply to an older request) or a level below it.
    ItemRefusal LevelUpItem(int32_t key, int32_t fromLevel, int32_t toLevel);
    // Random option `slot` (0 to 2) of item `key` becomes `option` (0: none). Refused for an unknown key,
    // a slot outside 0 to 2 or an option the option table does not hold.
    ItemRefusal ChangeItemRandomOption(int32_t key, int32_t slot, int32_t option);
    // A fusion raised item `key` by one grade; the grades that open an option slot (1, 2 and 6 open slots
    // 0, 1 and 2) take `newOption` there. Refused for an unknown key, an item at the top grade, or an
    // opened slot whose option the option table does not hold.
    ItemRefusal RaiseItemGrade(int32_t key, int32_t newOption);

    // ---- the credit of a finished run (chapter stage, event stage, the tutorial's run) ----
    // Credits the whole run, in this order: gold, experience (limited to the int range), scrolls (each
    // kind limited to the int range; a scroll list shorter than the nine run kinds is first made the full
    // 13 long) unless the run pays none, found items (AddFoundItems under `firstItemIndex`), the energy
    // balance, the level-up check (UpdateUserExp), the mission counts, the chapter and hell progress and
    // the special tokens. Returns whether the found items are in the bag: false when there were some and
    // no index was named or they did not fit, so that the caller reads the inventory again. Everything
    // else is credited either way.
    bool CreditRun(const RunCredit& credit);

    // ---- the credit of a purchase (boxes, hero draws, gold, energy) ----
    // Credits the whole purchase, in this order: the new items (checked all together as AddNewItems
    // checks them against `data`), the heroes granted, the hero tokens, the price (rubies through the top
    // bar at once, keys and summon cards off their counts), the gold and the energy balance through the
    // top bar at once, and the mission counts. A refused item refuses the whole purchase: nothing changes,
    // and the refusal is returned.
    NewItemRefusal CreditPurchase(const PurchaseCredit& credit, const DataManager* data);

    // ---- scroll counts ----
    static constexpr int32_t kScrollKinds = 13;
    // Why a change of the scroll counts was refused (None: it was made). Every step checks all it changes
    // first and refuses whole, so a refused change leaves every count as it was.
    enum class ScrollRefusal { None, NotFilled, UnknownKind, NegativeAmount, BelowZero, PastRange };
    // A change of one kind's count: positive adds, negative takes off.
    struct ScrollChange {
        int32_t kind = 0;
        int64_t amount = 0;
    };
    // The login fill: all 13 counts by kind at once. Refused for a list of another length or a negative
    // count.
    ScrollRefusal FillScrolls(const std::vector<int32_t>& counts);
    // Checks several changes (changes of one kind add up) against the filled counts: each kind within 0 to
    // 12, and each count after the changes within 0 and the 32-bit range. Changes nothing.
    ScrollRefusal CheckScrollChanges(const std::vector<ScrollChange>& changes) const;
    // Checks the changes, then makes them all; refused whole as CheckScrollChanges says.
    ScrollRefusal ChangeScrolls(const std::vector<ScrollChange>& changes);
    // A reward of `amount` scrolls of `kind`, and a spend of them; a negative amount is refused.
    ScrollRefusal AddScrolls(int32_t kind, int64_t amount);
    ScrollRefusal SpendScrolls(int32_t kind, int64_t amount);
    // Sets one kind's count (the tutorial shows a level-up as possible with a count it sets itself).
    ScrollRefusal SetScrollCount(int32_t kind, int32_t count);
    // The count of `kind`; 0 outside the kinds or before the login fill.
    int32_t ScrollCount(int32_t kind) const;

    // ---- growth steps on the stat slots ----
    // Each step checks everything it needs before it changes anything, then recomputes the slots the growth
    // moves with the same arithmetic as the full rebuild's parts. A refused step changes nothing.
    enum class GrowthRefusal { None, UnknownDesign, UnknownSlot, AlreadyOwned };
    // Talent `talent` rose by one level: its level in the record goes up by one and its slot part by one
    // rise (talents 0 to 3 flat, 4 to 6 percentage); talent 7 (the item factor) takes every worn item off
    // at the old factor and puts it back at the new one; talent 8 (the hero factor) rewrites the hero's
    // basic attack and HP. Refused for a talent without a design row or a level entry, or whose row names
    // a slot outside 0 to 49.
    GrowthRefusal RaiseTalent(int32_t talent);
    // The talent levels in the record rose from `before` (several at once, the backend already counted):
    // each risen talent's slot part becomes level x rise, the item and hero factors move the worn items and
    // the hero's basic values as RaiseTalent does. Every risen talent is checked before the first slot
    // moves. `wornOrHeroMoved` (when given) tells whether the item or hero factor rose.
    GrowthRefusal TalentsRose(const std::vector<int32_t>& before, bool* wornOrHeroMoved = nullptr);
    // A worn item's random option `before_option` became `new_option` (0: none): the old option's amount
    // leaves its slot, the new one's arrives (a percentage to the item percentage, a switch to the option
    // part), and the hero's combat power follows. Refused for an option number the option table does not
    // hold or whose slot is outside 0 to 49.
    GrowthRefusal ChangeItemOption(int32_t before_option, int32_t new_option);
    // Skin `skin` was granted: the record owns it and its milestone bonus (if its row names one) joins the
    // heroes' part of its slot. Refused for a skin the skin table does not hold, one already owned, or a
    // bonus aimed outside the slots.
    GrowthRefusal GrantSkin(int32_t skin);

    // ---- scratch evaluations ----
    // Swaps the record's stat slots with `scratch` (50 slots numbered 0 to 49), for a screen that evaluates
    // another hero on a scratch copy and swaps back when done. Refused (false, nothing swapped) for a
    // scratch of another size.
    bool LendSlots(std::vector<PlayerStatusInfo>& scratch);
    // A random-option switch counted into slot `index`'s basic value, the way the event start panel counts
    // it: a value of 0 adds 1, a negative value its magnitude. False (nothing changed) outside 0 to 49 or
    // for a positive value, which is a percentage and not a switch.
    bool AddSwitchToBasic(int32_t index, int32_t optionValue);

    // ---- the battle's copy ----
    // A copy of the stat slots for a run to own. Nothing a run does to it reaches the record.
    BattleStats BattleSnapshot() const { return BattleStats(record_.statusInfo); }

    // ---- equipment slots and combat power ----
    void Set_Equip_Items();
    void Set_Equip_Inven();
    void Equip_Item(int32_t item_type, int32_t user_item_index);
    void Unequip_Item(int32_t item_type);
    void Unequip_Item_Fusion(int32_t user_item_index);
    int32_t Get_Equipped_Hero(int32_t user_item_index) const;
    int32_t Calc_Item_Combat(int32_t user_item_index) const;
    int32_t CalcHeroAtk(int32_t hero_index) const;
    int32_t CalcHeroHp(int32_t hero_index) const;
    void Levelup_Item_Combat(int32_t user_item_index);
    void Levelup_Item_Combat(int32_t user_item_index, int32_t upgrade_level);
    void Change_Item_Option_Combat(int32_t before_option, int32_t new_option);
    void Levelup_Hero_Combat(int32_t hero_index);
    void Upgrade_Star_Combat(int32_t hero_index);
    void Change_Skin_Combat(int32_t hero_index, int32_t skin_index);
    void Fusion_Item_Combat(int32_t hero_index, int32_t user_item_index);

    // Equipment slot of an item type (1 to 3 weapon slot 0, 4 to 8 slots 1 to 5); absent for other types.
    static std::optional<int32_t> SlotOfItemType(int32_t itemType);
    // Combat-power tables: per item grade (0 to 6) and per hero grade (3 to 6); 0 outside them.
    static int32_t ItemLevelFactor(int32_t grade);
    static int32_t OptionBonus(int32_t option_index);
    static int32_t HeroLevelCombatStep(int32_t heroGrade);
    static int32_t HeroStarCombatStep(int32_t heroGrade);
    static int32_t SkinCombatValue(int32_t skin_index);

    // ---- stat slots ----
    void InitPlayerStatusName();
    // Names the slots from the "Status" table in the given language code; returns the content fault
    // (an empty text when the names were set).
    std::string InitPlayerStatusName(const std::string& csvLang);
    // What is wrong with the "Status" table for the design data's language, or empty: checked at start-up
    // with the other design tables, since no hero's stats can be named without it.
    static std::string StatusTableFault();
    void SetPlayerAttackType();
    void ResetNoWeapon();
    int32_t MultCalc1(int32_t index);
    int32_t MultCalc2(int32_t index);
    int32_t SumCalc(int32_t index) const;
    int32_t SumCalcValue(int32_t index) const;
    void SetPlayerStatusItem(int32_t index, int32_t value, int32_t percent);
    void UpdateSetPlayerStatusItem(int32_t index, int32_t value, int32_t percent);
    void SetPlayerStatusMastery(int32_t index, int32_t percent);
    void ResetStatusInfoItem();
    void RestStatusRandom();
    void SetHeroStatusBasic();
    void SetHeroStatusBasic_Raid();
    void InitPlayerStatusInfo();
    void InitPlayerStatus();
    void UpdateHeroUnlock(int32_t hero_index);
    void UpdateHeroUnlockIndividual(int32_t previous_hero, int32_t next_hero);
    void UpdateHeroStar3(int32_t hero_index);
    void UpdateHeroStar5(int32_t hero_index);
    int32_t GetItemStatusValue_Raid(int32_t item_number, int32_t grade, int32_t level) const;
    void SetEquipItems();
    int32_t CalcInGamePlayerMaxHp();
    // The same on a run's battle copy (the hero's slots, with the run's bonuses).
    int32_t CalcInGamePlayerMaxHp(const BattleStats& stats);
    int32_t CalcTempAttack(int32_t attack_type);
    int32_t GetCalcTempAttackStage();
    // The stage panels' attack on a run's battle copy.
    int32_t GetCalcTempAttackStage(const BattleStats& stats);
    void SetHero17MaxHp();
    // Maximum HP of a hero with its own equipment and weapon class, computed on a scratch copy of the
    // stat slots; the slots, current hero, equipment list and weapon class are put back afterwards.
    int32_t GetHeroMaxHp(int32_t hero_index);
    void InitSquareHeroInfo();

    // Applies one inventory item to the stat slots by the equipment contract (main stat, fixed options,
    // random options), or takes it back with every amount negated. Used by the equipment screens, the raid
    // and the event start panel.
    void ApplyItemStatus(int32_t user_item_index, bool remove);
    // The class a hero without a weapon fights with: hero 0 attack type 2, any other its design weapon
    // class; the weapon type is 2 x attack type - 1. Absent for a hero missing from the design data.
    static std::optional<std::pair<int32_t, int32_t>> DefaultWeaponClass(int32_t hero_index);
    // Attack type of a weapon type (1, 2 -> 1; 3, 4 -> 2; 5, 6 -> 3), -1 for any other.
    static int32_t AttackTypeOfWeapon(int32_t weaponType);

    // A bonus on one stat slot: flat (`statusPartner`-like) or percentage part.
    struct StatBonus {
        int32_t slot = 0;
        bool isPercent = false;
        int32_t value = 0;
    };
    // The bonus of milestone-table key `key` with amount `value`; absent when the table has no such key.
    static std::optional<StatBonus> UnlockBonus(int32_t key, int32_t value);
    // The five-star special of a hero (heroes 0, 7, 8, 13, 19, 21); absent for the others.
    static std::optional<StatBonus> Star5Special(int32_t hero_index);

    // Slot s, or null outside 0 to 49. Only the record's own steps write slots.
    const PlayerStatusInfo* Status(int32_t index) const;
    // The hero of the map, or null when the map has no such key. Only the record's hero steps write one.
    const ::userHeroInfo* Hero(int32_t hero_index) const;
    const InvenItem* Item(int32_t user_item_index) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The slot names of the "Status" table in the language code `csvLang`, or the content fault.
    static std::string ReadStatusNames(const std::string& csvLang, std::vector<std::string>& names);
    // Slot s for the record's own steps, or null outside 0 to 49.
    PlayerStatusInfo* MutableStatus(int32_t index);
    // The hero under `hero_index` for the record's own steps, or null when the map has no such key.
    ::userHeroInfo* MutableHero(int32_t hero_index);
    bool IsInLobby() const;
    void AddHeroCombat(int32_t hero_index, int64_t amount);
    // Milestone bonus (key of the milestone table, amount) added to or taken from a partner part.
    void ApplyBonus(const std::optional<StatBonus>& bonus, int32_t sign);
    void ApplyMilestone(int32_t hero_index, int32_t milestone, int32_t sign);
    void ApplyStar3(int32_t hero_index);
    void ApplyStar5Special(int32_t hero_index, int32_t sign);
    int32_t CalcHeroBase(int32_t hero_index, bool attack) const;
    int32_t ClassValue(int32_t index, int32_t attackType, int32_t extraPercent);
    int32_t Keep(const BattleStats::Value& v);
    // Adds (sign 1) or takes back (-1) a random option's amount on its slot; false when the option is
    // unknown or aims outside the slots.
    bool ApplyRandomOption(int32_t option, int32_t sign);
    // Checks a random option for ChangeItemOption (0 passes: none).
    GrowthRefusal CheckRandomOption(int32_t option) const;
    void ApplyWornItems(bool remove);
    int32_t LevelOf(const std::vector<int32_t>& levels, int32_t index) const;
    InvenItem* MutableItem(int32_t user_item_index);
    std::vector<int32_t>& MissionCounts(Counter list);
    std::vector<int32_t>& ModeCounts(ModeCounter mode);
};
