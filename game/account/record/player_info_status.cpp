// The 50 stat slots of the hero in use: arithmetic, the rebuild and the incremental updates.
#include <algorithm>
#include <iostream>
#include <utility>
#include <vector>

#include "game/account/record/battle_hooks.h"
#include "game/account/record/player_info.h"
#include "game/account/record/record_screen_hooks.h"
#include "game/account/record/stat_math.h"
#include "game/foundation/design_data/csv_reader.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/scenes/stage_mode_hooks.h"

namespace {

// Slot numbers index record_.statusInfo. SetHeroStatusBasic writes the hero's own attack and HP
// into these two, and the attack and max HP calculations read them back.
constexpr int32_t kAttackSlot = 0;
constexpr int32_t kMaxHpSlot = 20;
constexpr int32_t kHero17 = 17;
constexpr int32_t kHero17PassiveMin = 1000;
constexpr int32_t kHero17PassiveMax = 10000;

// The milestone levels: j = 0 from 25, 1 from 50, 2 from 65, 3 from 80.
constexpr int32_t kMilestoneLevels[4] = {25, 50, 65, 80};

// May be null; callers test it before use and then skip their work or fall back to a default.
const DataManager* Store() {
    return DataManager::instance;
}

// Looks a key up without inserting it, so a missing design row gives nullptr. The pointer leads
// into the map itself and is good only while that entry exists.
template <typename Map>
const typename Map::mapped_type* Find(const Map& map, int32_t key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// The amount the stage panels take off the weapon modifier of the run (its exact opposite).
int32_t StagePanelWeaponAmount(int32_t weaponType) {
    // GetCalcTempAttackStage passes the result on as the extra percent of the attack slot. Weapon
    // types outside 1 to 6, such as the -1 of a hero without a weapon, add nothing.
    switch (weaponType) {
        case 1:
        case 2:
            return -20;
        case 3:
        case 5:
            return 30;
        case 4:
            return 20;
        case 6:
            return 10;
        default:
            return 0;
    }
}

}  // namespace

// ---- weapon class ----

int32_t PlayerInfo::AttackTypeOfWeapon(int32_t weaponType) {
    // Two neighbouring weapon types share one attack type: 3 and 4 give 2, 5 and 6 give 3.
    // DefaultWeaponClass goes the other way and picks the odd type of the pair, so keep the two in
    // step.
    switch (weaponType) {
        case 1:
        case 2:
            return 1;
        case 3:
        case 4:
            return 2;
        case 5:
        case 6:
            return 3;
        default:
            return -1;
    }
}

// The pair is (attack type, weapon type), the argument order of SetWeaponClass. Hero 0 has a fixed
// pair that needs no design data; for others a missing store or row gives nullopt.
std::optional<std::pair<int32_t, int32_t>> PlayerInfo::DefaultWeaponClass(int32_t hero_index) {
    if (hero_index == 0) return std::make_pair(2, 3);
    if (!Store()) return std::nullopt;
    const HeroInfo* design = Find(Store()->heroInfo, hero_index);
    if (!design) return std::nullopt;
    // A heroWeapon of 3 gives weapon type 2 * 3 - 1 = 5, which AttackTypeOfWeapon maps back to 3.
    // The product is taken in 64 bits and then clamped, so it cannot overflow.
    return std::make_pair(design->heroWeapon, stat_math::ClampToInt32(2LL * design->heroWeapon - 1));
}

void PlayerInfo::SetPlayerAttackType() {
    record_.playerAttackType = AttackTypeOfWeapon(record_.playerWeaponType);
}

// A hero_weapon of 0 sets both fields to -1, which also stops GetCalcTempAttackStage from adding a
// weapon amount. An unknown hero leaves the weapon class as it was.
void PlayerInfo::ResetNoWeapon() {
    const ::userHeroInfo* hero = Hero(record_.currentHeroIdx);
    if (hero && hero->hero_weapon == 0) {
        record_.playerAttackType = -1;
        record_.playerWeaponType = -1;
    }
}

// ---- names ----

void PlayerInfo::InitPlayerStatusName() {
    if (!Store()) return;
    const std::string fault = InitPlayerStatusName(Store()->csv_Lang);
    if (!fault.empty()) std::cerr << "PlayerInfo: " << fault << '\n';
}

// Returns an empty string on success and the fault text otherwise. After a fault in a later row,
// names holds the rows read so far, so callers must not use it then.
std::string PlayerInfo::ReadStatusNames(const std::string& csvLang, std::vector<std::string>& names) {
    names.clear();
    const std::optional<CSVRows> rows = CSVReader::Read("Status");
    if (!rows) return "design table \"Status\": no such table";
    // Checked before the loop because the rows are then indexed directly up to kStatusCount. Rows
    // beyond that count are ignored.
    if (rows->size() < static_cast<size_t>(kStatusCount)) {
        return "design table \"Status\": needs " + std::to_string(kStatusCount) + " rows, has " +
               std::to_string(rows->size());
    }
    const std::string column = "Status_Name_" + csvLang;
    for (int32_t i = 0; i < kStatusCount; ++i) {
        const CSVValue* cell = (*rows)[i].Find(column);
        if (!cell) {
            return "design table \"Status\", row " + std::to_string(i) + " (line " +
                   std::to_string((*rows)[i].line()) + "), column \"" + column + "\": is missing";
        }
        names.push_back(cell->ToString());
    }
    return std::string();
}

// A dry run of the name loading: it reads into a list that is thrown away and leaves the record
// untouched. Without a store it checks the EN column.
std::string PlayerInfo::StatusTableFault() {
    std::vector<std::string> names;
    return ReadStatusNames(Store() ? Store()->csv_Lang : std::string("EN"), names);
}

std::string PlayerInfo::InitPlayerStatusName(const std::string& csvLang) {
    std::vector<std::string> names;
    if (std::string fault = ReadStatusNames(csvLang, names); !fault.empty()) return fault;
    // Names are set only once the whole table has been read, so a faulty table leaves the old names.
    for (int32_t i = 0; i < kStatusCount && i < static_cast<int32_t>(record_.statusInfo.size()); ++i) {
        record_.statusInfo[i].statusName = std::move(names[i]);
    }
    return std::string();
}

// ---- arithmetic ----

int32_t PlayerInfo::SumCalc(int32_t index) const {
    // An index without a slot counts as 0, and a sum beyond the 32-bit range is clamped instead of
    // wrapping round.
    const PlayerStatusInfo* s = Status(index);
    return s ? stat_math::ClampToInt32(s->PercentSum()) : 0;
}

int32_t PlayerInfo::SumCalcValue(int32_t index) const {
    const PlayerStatusInfo* s = Status(index);
    return s ? stat_math::ClampToInt32(s->FlatSum()) : 0;
}

// Leaves the flat and percent parts of the latest calculation in the record and returns the final
// value. Each calculation that passes through here overwrites the previous parts, so read calcVal
// and calcPer before starting another one.
int32_t PlayerInfo::Keep(const BattleStats::Value& v) {
    record_.calcVal = v.flat;
    record_.calcPer = v.percent;
    return v.value;
}

// The shared path of MultCalc1, MultCalc2 and CalcTempAttack. With no such slot it returns 0
// before Keep runs, so calcVal and calcPer then still belong to an earlier calculation.
int32_t PlayerInfo::ClassValue(int32_t index, int32_t attackType, int32_t extraPercent) {
    if (!Status(index)) return 0;
    return Keep(BattleStats::ClassValueOf(record_.statusInfo, index, attackType, extraPercent));
}

// Passes -1, the value AttackTypeOfWeapon gives when no class fits, so the result does not depend
// on the weapon class in the record.
int32_t PlayerInfo::MultCalc1(int32_t index) {
    return ClassValue(index, -1, 0);
}

int32_t PlayerInfo::MultCalc2(int32_t index) {
    return ClassValue(index, record_.playerAttackType, 0);
}

// Computes the attack for a given attack type without changing the one in the record.
int32_t PlayerInfo::CalcTempAttack(int32_t attack_type) {
    return ClassValue(kAttackSlot, attack_type, 0);
}

int32_t PlayerInfo::GetCalcTempAttackStage() {
    return GetCalcTempAttackStage(BattleSnapshot());
}

int32_t PlayerInfo::GetCalcTempAttackStage(const BattleStats& stats) {
    // An unset mode counts as Normal. In Dungeon and Survival the battle's own hero damage is
    // returned, and neither the slots nor calcVal and calcPer are touched.
    const GameMode mode = StageModeHooks::gameMode().value_or(GameMode::Normal);
    if (mode == GameMode::Dungeon || mode == GameMode::Survival) return BattleHooks::heroDamage();
    if (!stats.Slot(kAttackSlot)) return 0;
    // The weapon amount counts only with a valid attack type. Attack type 2 with weapon type 4
    // gives an extra 20, while attack type -1 gives 0 whatever the weapon type is.
    const int32_t extra =
        record_.playerAttackType >= 1 ? StagePanelWeaponAmount(record_.playerWeaponType) : 0;
    return Keep(stats.ClassValue(kAttackSlot, record_.playerAttackType, extra));
}

int32_t PlayerInfo::CalcInGamePlayerMaxHp() {
    // The fallback here is 1, not the 0 that ClassValue gives for a missing slot.
    if (!Status(kMaxHpSlot)) return 1;
    return Keep(BattleStats::InGameMaxHpOf(record_.statusInfo));
}

// Does the same on the slots of the given snapshot instead of the record's, but still leaves its
// parts in the record's calcVal and calcPer.
int32_t PlayerInfo::CalcInGamePlayerMaxHp(const BattleStats& stats) {
    if (!stats.Slot(kMaxHpSlot)) return 1;
    return Keep(stats.InGameMaxHp());
}

// ---- slot parts ----

void PlayerInfo::SetPlayerStatusItem(int32_t index, int32_t value, int32_t percent) {
    // Adds to the item parts in spite of the name, so several items can share a slot and a
    // negative amount takes an item off again. ApplyItemStatus relies on both.
    PlayerStatusInfo* s = MutableStatus(index);
    if (!s) return;
    s->statusItem = stat_math::Add(s->statusItem, value);
    s->statusItemP = stat_math::Add(s->statusItemP, percent);
}

// Overwrites instead of adding, and 0 means "leave this part alone". It therefore cannot bring a
// part back to 0; ResetStatusInfoItem does that for all slots.
void PlayerInfo::UpdateSetPlayerStatusItem(int32_t index, int32_t value, int32_t percent) {
    PlayerStatusInfo* s = MutableStatus(index);
    if (!s) return;
    if (value != 0) s->statusItem = value;
    if (percent != 0) s->statusItemP = percent;
}

void PlayerInfo::SetPlayerStatusMastery(int32_t index, int32_t percent) {
    if (PlayerStatusInfo* s = MutableStatus(index)) s->statusMasteryP = percent;
}

// Clears the base part along with the equipment parts, so the base values have to be written again
// afterwards. Equipment must be applied after this step, or it is lost.
void PlayerInfo::ResetStatusInfoItem() {
    for (PlayerStatusInfo& s : record_.statusInfo) {
        s.statusBasic = 0;
        s.statusOption = 0;
        s.statusItem = 0;
        s.statusItemP = 0;
    }
}

// The partner parts are built up by adding, so the rebuild has to clear them first; otherwise each
// rebuild would count every hero and skin bonus once more.
void PlayerInfo::RestStatusRandom() {
    for (PlayerStatusInfo& s : record_.statusInfo) {
        s.statusRandom = 0;
        s.statusRandomP = 0;
        s.statusPartner = 0;
        s.statusPartnerP = 0;
    }
}

void PlayerInfo::SetHeroStatusBasic() {
    // The hero page computes the values; where no lobby exists the record's own identical formula stands in.
    const std::optional<HeroPageStats> page = RecordScreenHooks::heroPageStats(record_.currentHeroIdx);
    const int32_t attack = page ? page->attack : CalcHeroAtk(record_.currentHeroIdx);
    const int32_t hp = page ? page->hp : CalcHeroHp(record_.currentHeroIdx);
    if (PlayerStatusInfo* s = MutableStatus(kAttackSlot)) s->statusBasic = attack;
    if (PlayerStatusInfo* s = MutableStatus(kMaxHpSlot)) s->statusBasic = hp;
}

// Uses only the record's own formulas and never asks the hero page, which is what GetHeroMaxHp
// needs for its temporary rebuild.
void PlayerInfo::SetHeroStatusBasic_Raid() {
    if (PlayerStatusInfo* s = MutableStatus(kAttackSlot))
        s->statusBasic = CalcHeroAtk(record_.currentHeroIdx);
    if (PlayerStatusInfo* s = MutableStatus(kMaxHpSlot)) s->statusBasic = CalcHeroHp(record_.currentHeroIdx);
}

// ---- bonuses ----

std::optional<PlayerInfo::StatBonus> PlayerInfo::UnlockBonus(int32_t key, int32_t value) {
    // The row says which slot is raised and whether as a percentage; the size comes from the
    // caller. An unknown key gives nullopt, which ApplyBonus ignores.
    if (!Store()) return std::nullopt;
    const HeroUnlockInfo* row = Find(Store()->heroUnlockInfo, key);
    if (!row) return std::nullopt;
    return StatBonus{row->heroUnlockStatusIdx, row->heroUnlockIsPercent != 0, value};
}

// The fields are slot, percent or flat, and amount: hero 13 adds 30 to the percent part of slot 4,
// hero 0 adds 2 to the flat part of slot 45. Heroes not listed have no such bonus.
std::optional<PlayerInfo::StatBonus> PlayerInfo::Star5Special(int32_t hero_index) {
    switch (hero_index) {
        case 0:
            return StatBonus{45, false, 2};
        case 7:
            return StatBonus{45, false, 3};
        case 8:
        case 19:
        case 21:
            return StatBonus{4, true, 50};
        case 13:
            return StatBonus{4, true, 30};
        default:
            return std::nullopt;
    }
}

// A sign of 1 grants the bonus and -1 takes it back. With hero 13's five-star bonus and -1, a
// statusPartnerP of 80 in slot 4 becomes 50.
void PlayerInfo::ApplyBonus(const std::optional<StatBonus>& bonus, int32_t sign) {
    if (!bonus) return;
    PlayerStatusInfo* s = MutableStatus(bonus->slot);
    if (!s) return;
    // Multiplied and added in 64 bits, so the clamp below sees the true sum and not one that has
    // already overflowed.
    const int64_t amount = static_cast<int64_t>(sign) * bonus->value;
    int32_t& part = bonus->isPercent ? s->statusPartnerP : s->statusPartner;
    part = stat_math::ClampToInt32(part + amount);
}

void PlayerInfo::ApplyMilestone(int32_t hero_index, int32_t milestone, int32_t sign) {
    if (!Store()) return;
    const HeroInfo* design = Find(Store()->heroInfo, hero_index);
    // Types and values are two separate lists, so the milestone must lie within both before either
    // is indexed.
    if (!design || milestone < 0 || milestone >= static_cast<int32_t>(design->heroUnlockTypes.size()) ||
        milestone >= static_cast<int32_t>(design->heroUnlockValues.size())) {
        return;
    }
    ApplyBonus(UnlockBonus(design->heroUnlockTypes[milestone], design->heroUnlockValues[milestone]), sign);
}

// Has no sign because the three-star bonus counts for every owned hero and is not moved when the
// hero in use changes.
void PlayerInfo::ApplyStar3(int32_t hero_index) {
    if (!Store()) return;
    if (const HeroInfo* design = Find(Store()->heroInfo, hero_index)) {
        ApplyBonus(UnlockBonus(design->heroStar3Type, design->heroStar3Value), 1);
    }
}

void PlayerInfo::ApplyStar5Special(int32_t hero_index, int32_t sign) {
    ApplyBonus(Star5Special(hero_index), sign);
}

// ---- rebuild ----

void PlayerInfo::InitPlayerStatusInfo() {
    // Must come first, since the bonuses below are added to the parts it clears. The item and
    // option parts are left alone, so equipment already on the slots survives a rebuild.
    RestStatusRandom();
    // Assigns one part of one slot through a member pointer and ignores a slot that does not
    // exist, so design rows may name any index.
    auto set = [this](int32_t index, int32_t PlayerStatusInfo::*part, int32_t value) {
        if (PlayerStatusInfo* s = MutableStatus(index)) s->*part = value;
    };
    set(12, &PlayerStatusInfo::statusRandomP, 1);
    set(16, &PlayerStatusInfo::statusRandomP, 150);
    set(24, &PlayerStatusInfo::statusBasic, 100);
    set(25, &PlayerStatusInfo::statusBasic, 100);
    for (int32_t i = 26; i <= 29; ++i) set(i, &PlayerStatusInfo::statusBasic, 1);

    // The map's size serves as the upper bound of the hero index, so hero keys have to run from 0
    // without gaps for all of them to be visited.
    const int32_t heroCount = static_cast<int32_t>(record_.userHeroInfo.size());
    for (int32_t h = 0; h < heroCount; ++h) {
        const ::userHeroInfo* hero = Hero(h);
        if (!hero || !hero->hasHero) continue;
        // Milestones 0 and 2 count for every owned hero, 1 and 3 only for the hero in use. A level
        // 70 hero gives 0 and 2 while on the bench, and also 1, but not 3, while in use.
        if (hero->heroLevel >= kMilestoneLevels[0]) ApplyMilestone(h, 0, 1);
        if (hero->heroLevel >= kMilestoneLevels[2]) ApplyMilestone(h, 2, 1);
    }
    const ::userHeroInfo* current = Hero(record_.currentHeroIdx);
    const bool currentOwned = current && current->hasHero;
    if (currentOwned) {
        if (current->heroLevel >= kMilestoneLevels[1]) ApplyMilestone(record_.currentHeroIdx, 1, 1);
        if (current->heroLevel >= kMilestoneLevels[3]) ApplyMilestone(record_.currentHeroIdx, 3, 1);
    }
    for (int32_t h = 0; h < heroCount; ++h) {
        const ::userHeroInfo* hero = Hero(h);
        if (hero && hero->hasHero && hero->heroStar >= 3) ApplyStar3(h);
    }
    // Unlike the three-star bonus, this one belongs to the hero in use only;
    // UpdateHeroUnlockIndividual moves it when the hero changes.
    if (currentOwned && current->heroStar >= 5) ApplyStar5Special(record_.currentHeroIdx, 1);

    const DataManager* store = Store();
    if (!store) return;
    // Abilities and masteries write their amount: of two aimed at one slot the later one stays.
    for (int32_t a = 0; a <= 6; ++a) {
        // Abilities 0 to 3 fill the flat part and 4 to 6 the percent part: level 4 with a rise of
        // 5 writes 20. Ability 7 is left out because it scales equipment in
        // GetItemStatusValue_Raid instead.
        const AbilityInfo* ability = Find(store->abilityInfo, a);
        if (!ability) continue;
        const int32_t amount = stat_math::ClampToInt32(
            static_cast<int64_t>(LevelOf(record_.userAbilityLevelInfo, a)) * ability->abilityRise);
        set(ability->abilityStatus,
            a <= 3 ? &PlayerStatusInfo::statusAbility : &PlayerStatusInfo::statusAbilityP, amount);
    }
    // A mastery at level 0 still writes its 0, so an old amount does not linger in the slot.
    for (int32_t m = 0; m < static_cast<int32_t>(record_.userMasteryLevelInfo.size()); ++m) {
        const MasteryInfo* mastery = Find(store->masteryInfo, m);
        if (!mastery) continue;
        set(mastery->masteryStatus, &PlayerStatusInfo::statusMasteryP,
            stat_math::ClampToInt32(static_cast<int64_t>(record_.userMasteryLevelInfo[m]) *
                                    mastery->masteryRise));
    }
    const int32_t skinCount = static_cast<int32_t>(store->heroSkinInfo.size());
    for (int32_t k = 0; k < skinCount; ++k) {
        const HeroSkinInfo* skin = Find(store->heroSkinInfo, k);
        // The skin has to be marked as owned, and below its hero has to be owned too. Whether the
        // hero is wearing it plays no part.
        if (!skin || k >= static_cast<int32_t>(record_.my_skin.size()) || !record_.my_skin[k]) continue;
        const ::userHeroInfo* owner = Hero(skin->heroIdx);
        if (owner && owner->hasHero) ApplyBonus(UnlockBonus(skin->unlock_index, skin->unlock_value), 1);
    }
}

// The two steps write different base values: the first slots 0 and 20, the second slots 24 to 29.
// Neither touches the item parts.
void PlayerInfo::InitPlayerStatus() {
    SetHeroStatusBasic();
    InitPlayerStatusInfo();
}

// ---- incremental updates ----

void PlayerInfo::UpdateHeroUnlock(int32_t hero_index) {
    const ::userHeroInfo* hero = Hero(hero_index);
    if (!hero || !hero->hasHero) return;
    // Tests for the exact level, because the bonus is added and ">=" would add it again at each
    // later level. Reaching 65 adds milestone 2 and reaching 66 adds nothing, so this has to run
    // once for each level gained.
    if (hero->heroLevel == kMilestoneLevels[0]) ApplyMilestone(hero_index, 0, 1);
    if (hero->heroLevel == kMilestoneLevels[2]) ApplyMilestone(hero_index, 2, 1);
    if (hero_index != record_.currentHeroIdx) return;
    if (hero->heroLevel == kMilestoneLevels[1]) ApplyMilestone(hero_index, 1, 1);
    if (hero->heroLevel == kMilestoneLevels[3]) ApplyMilestone(hero_index, 3, 1);
}

void PlayerInfo::UpdateHeroUnlockIndividual(int32_t previous_hero, int32_t next_hero) {
    if (previous_hero == next_hero) return;
    // Only what belongs to the hero in use moves: milestones 1 and 3 and the five-star bonus.
    // Milestones 0 and 2 stay, as they count for every owned hero. Both heroes are passed in, so
    // currentHeroIdx does not matter here.
    auto move = [this](int32_t h, int32_t sign) {
        const ::userHeroInfo* hero = Hero(h);
        if (!hero || !hero->hasHero) return;
        if (hero->heroLevel >= kMilestoneLevels[1]) ApplyMilestone(h, 1, sign);
        if (hero->heroLevel >= kMilestoneLevels[3]) ApplyMilestone(h, 3, sign);
        if (hero->heroStar >= 5) ApplyStar5Special(h, sign);
    };
    move(previous_hero, -1);
    move(next_hero, 1);
}

// Each call adds the bonus again while the hero has three or more stars, so call it once, when the
// third star is reached.
void PlayerInfo::UpdateHeroStar3(int32_t hero_index) {
    const ::userHeroInfo* hero = Hero(hero_index);
    if (hero && hero->hasHero && hero->heroStar >= 3) ApplyStar3(hero_index);
}

// Also adds on each call, and does not compare hero_index with the hero in use as UpdateHeroUnlock
// does.
void PlayerInfo::UpdateHeroStar5(int32_t hero_index) {
    const ::userHeroInfo* hero = Hero(hero_index);
    if (hero && hero->hasHero && hero->heroStar >= 5) ApplyStar5Special(hero_index, 1);
}

// ---- equipment on the slots ----

int32_t PlayerInfo::GetItemStatusValue_Raid(int32_t item_number, int32_t grade, int32_t level) const {
    const DataManager* store = Store();
    if (!store) return 0;
    const ItemInfo* item = Find(store->itemInfo, item_number);
    // An unknown item, or a grade outside either list, is worth 0.
    if (!item || grade < 0 || grade >= static_cast<int32_t>(item->itemGradeValues.size()) ||
        grade >= static_cast<int32_t>(item->itemGradeRises.size())) {
        return 0;
    }
    const AbilityInfo* ability7 = Find(store->abilityInfo, 7);
    // Ability 7 raises the item value: level 5 with a rise of 2 gives 5 * 2 + 100 = 110 percent.
    // Without the ability row it stays at 100.
    const int64_t percent = static_cast<int64_t>(LevelOf(record_.userAbilityLevelInfo, 7)) *
                                (ability7 ? ability7->abilityRise : 0) +
                            100;
    // Level 1 gives the grade's base value. A base of 50 with a rise of 10 gives 50 + 10 * 2 = 70
    // at level 3.
    const int64_t flat =
        item->itemGradeValues[grade] + static_cast<int64_t>(item->itemGradeRises[grade]) * (level - 1LL);
    return stat_math::Percent(stat_math::ClampToInt32(percent), stat_math::ClampToInt32(flat));
}

// Only copies the hero's slot list into the record; the stats follow through ApplyItemStatus. An
// unknown hero leaves all slots at 0, which GetHeroMaxHp treats as empty.
void PlayerInfo::SetEquipItems() {
    const ::userHeroInfo* hero = Hero(record_.currentHeroIdx);
    record_.equippedItemInvenIdx.resize(::userHeroInfo::kSlotCount, 0);
    for (int32_t s = 0; s < ::userHeroInfo::kSlotCount; ++s)
        record_.equippedItemInvenIdx[s] = hero ? hero->SlotValue(s) : 0;
}

// Removal recomputes the amounts from the item's present state, so take an item off before
// changing its level, grade or options and put it back on afterwards. If 70 was added and a
// level-up makes it 80, removing it then would leave -10.
void PlayerInfo::ApplyItemStatus(int32_t user_item_index, bool remove) {
    const InvenItem* owned = Item(user_item_index);
    const DataManager* store = Store();
    if (!owned || !store) return;
    const ItemInfo* design = Find(store->itemInfo, owned->itemIdx);
    if (!design) return;
    const int32_t sign = remove ? -1 : 1;
    // Negated in 64 bits, because the lowest 32-bit value has no positive counterpart.
    auto signedValue = [sign](int32_t v) { return stat_math::ClampToInt32(static_cast<int64_t>(sign) * v); };

    SetPlayerStatusItem(design->itemStatusType,
                        signedValue(GetItemStatusValue_Raid(owned->itemIdx, owned->itemGrade, owned->itemLv)),
                        0);
    // Fixed options: the first when it names a slot, the second too from grade 4. A negative slot is none.
    const size_t fixedCount = std::min(design->itemOptionStatusType.size(), design->itemOptionValues.size());
    if (fixedCount > 0 && design->itemOptionStatusType[0] >= 0) {
        SetPlayerStatusItem(design->itemOptionStatusType[0], 0, signedValue(design->itemOptionValues[0]));
        // Nested in the first option's test, so the second option counts only when the first one
        // names a slot as well.
        if (owned->itemGrade >= 4 && fixedCount > 1 && design->itemOptionStatusType[1] >= 0) {
            SetPlayerStatusItem(design->itemOptionStatusType[1], 0, signedValue(design->itemOptionValues[1]));
        }
    }
    // Random options, in order until the first empty one.
    for (const int32_t option : owned->randomOption) {
        // An empty entry ends the list, while an option without a design row is merely skipped: of
        // {5, 0, 7} only 5 is looked at.
        if (option == 0) break;
        const ItemRandomOptionInfo* info = Find(store->itemRandomOptionInfo, option);
        if (!info) continue;
        PlayerStatusInfo* s = MutableStatus(info->itemOptionStatusType);
        if (!s) continue;
        if (info->itemOptionValue >= 1) {
            s->statusItemP = stat_math::Add(s->statusItemP, signedValue(info->itemOptionValue));
        } else {
            // Switches: a value of 0 or less raises the slot's flat value by its negation (at least 1). It
            // goes to the option part: the base part is rewritten by every hero change and rebuild.
            const int32_t amount =
                info->itemOptionValue == 0
                    ? 1
                    : stat_math::ClampToInt32(-static_cast<int64_t>(info->itemOptionValue));
            // An option value of -3 adds 3 when the item is put on and takes 3 off when it is
            // removed.
            s->statusOption = stat_math::Add(s->statusOption, signedValue(amount));
        }
    }
}

// ---- derived values ----

void PlayerInfo::SetHero17MaxHp() {
    const ::userHeroInfo* hero = Hero(kHero17);
    if (!hero || !hero->hasHero) {
        record_.hero17PassiveValue = 0;
        return;
    }
    // The passive follows the serving record's hero 17, as the event start panel computes it.
    const int32_t heroMaxHp = instance ? instance->GetHeroMaxHp(kHero17) : 0;
    // One fifth of the max HP, kept between the two bounds: 30000 gives 6000, 3000 gives 600 and
    // is raised to 1000, 80000 gives 16000 and is cut to 10000. Without an instance an owned hero
    // 17 still gives 1000.
    const int64_t passive = static_cast<int64_t>(heroMaxHp) * 20 / 100;
    record_.hero17PassiveValue =
        static_cast<int32_t>(std::clamp<int64_t>(passive, kHero17PassiveMin, kHero17PassiveMax));
}

// Runs a whole rebuild for another hero on borrowed slots and then puts the record back. Until it
// returns, the record describes that other hero, so nothing else may read it meanwhile. Afterwards
// currentHeroIdx holds selected_hero_index, whatever it held before.
int32_t PlayerInfo::GetHeroMaxHp(int32_t hero_index) {
    PlayerInfo* record = this;

    // Borrow a scratch slot array: same numbering and names, nothing else.
    std::vector<PlayerStatusInfo> scratch(record->record_.statusInfo.size());
    for (size_t i = 0; i < scratch.size(); ++i) {
        scratch[i].statusIndex = record->record_.statusInfo[i].statusIndex;
        scratch[i].statusName = record->record_.statusInfo[i].statusName;
    }
    // From here on the slot methods work on the scratch array, while the real slots wait in the
    // local variable until the second swap.
    std::swap(record->record_.statusInfo, scratch);
    const std::vector<int32_t> savedEquipment = record->Record().equippedItemInvenIdx;
    // MultCalc1 below overwrites both through Keep.
    const int32_t savedCalcVal = record->Record().calcVal, savedCalcPer = record->Record().calcPer;
    const int32_t savedAttackType = record->Record().playerAttackType,
                  savedWeaponType = record->Record().playerWeaponType;

    // Has to be set before the steps below, because the equipment, the bonuses and the base values
    // are all looked up by currentHeroIdx.
    record->record_.currentHeroIdx = hero_index;
    record->SetEquipItems();
    record->ResetStatusInfoItem();
    // Applied after the reset, which would otherwise wipe the item parts, and before the total is
    // taken.
    for (const int32_t user_item_index : record->Record().equippedItemInvenIdx) {
        if (user_item_index > 0) record->ApplyItemStatus(user_item_index, false);
    }
    record->InitPlayerStatusInfo();
    record->SetHeroStatusBasic_Raid();
    // Must be read before the swap back, while the slots still belong to the requested hero.
    const int32_t maxHp = record->MultCalc1(20);

    // Put back the selected hero, its equipment list, the weapon class and the real slots.
    record->record_.currentHeroIdx = record->record_.selected_hero_index;
    record->record_.equippedItemInvenIdx = savedEquipment;
    record->record_.calcVal = savedCalcVal;
    record->record_.calcPer = savedCalcPer;
    record->record_.playerAttackType = savedAttackType;
    record->record_.playerWeaponType = savedWeaponType;
    std::swap(record->record_.statusInfo, scratch);
    return maxHp;
}
