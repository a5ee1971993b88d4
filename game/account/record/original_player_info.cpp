/*
 * Builds a hero's stat slots from the player record and the design tables, then derives the
 * runtime stats a run plays with. An Init method fills the slots first; InitInGameStatus or its
 * dungeon form then adds the weapon's modifier and writes the stats. A runtime stat is a stored
 * result, so a later change to a slot shows once the matching SetTemp method runs again. Current
 * HP and the ultimate count sit in the same stat array and change during the run.
 */
#include "game/account/record/original_player_info.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "game/account/record/battle_hooks.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/scenes/stage_mode_hooks.h"

namespace {

constexpr int32_t kFlat = 0;
constexpr int32_t kPercent = 1;
constexpr int32_t kEquipPart = 0;
constexpr int32_t kPartnerPart = 1;
constexpr int32_t kAbilityPart = 2;
constexpr int32_t kMasteryPart = 3;
// Kept apart from the other parts because CalcempMaxHp takes the run's percentage out of the sum
// and multiplies it in afterwards.
constexpr int32_t kRunPart = TempPlayerInfo::kRunPart;

// The position in this list is also the position of the bonus in a hero's unlock lists: level 50
// is entry 1 of both.
constexpr int32_t kMilestoneLevels[4] = {25, 50, 65, 80};

// Gives null for an absent key. The pointer leads into the map itself, so it is good as long as
// that entry stays there.
template <typename Map>
const typename Map::mapped_type* Find(const Map& map, int32_t key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// A level list shorter than the design table counts as level 0 for the rest.
int32_t LevelOf(const std::vector<int32_t>& levels, int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(levels.size()) ? levels[index] : 0;
}

void ShowInfoSlotSkill(int32_t kind, int32_t id) {
    BattleHooks::showInfoSlotSkill(kind, id);
}

// The running stage mode, Normal outside stage scenes.
GameMode CurrentMode() {
    return StageModeHooks::gameMode().value_or(GameMode::Normal);
}

}  // namespace

// ---- slots ----

TempPlayerInfo* OriginalPlayerInfo::Slot(int32_t index) {
    // The pointer leads into the vector, so it must not be kept across NewSlots, which refills it.
    if (index < 0 || index >= static_cast<int32_t>(tempPlayerInfos.size())) return nullptr;
    return &tempPlayerInfos[index];
}

void OriginalPlayerInfo::NewSlots() {
    tempPlayerInfos.assign(kSlotCount, TempPlayerInfo{});
    for (int32_t i = 0; i < kSlotCount; ++i) tempPlayerInfos[i].Init(i);
}

void OriginalPlayerInfo::NewRuntimeStats() {
    tempStatusInfos.assign(kRuntimeStatCount, TempStatusInfo{});
}

int32_t OriginalPlayerInfo::GetPlayerStatusOriginValue(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(tempStatusInfos.size())) return 0;
    return tempStatusInfos[index].GetValue();
}

void OriginalPlayerInfo::SetStat(int32_t index, int32_t value) {
    // A stat can be written before an Init method has run: the array is then created at full size
    // first. Creating it resets all stats, which is why it happens just when the array is too
    // short.
    if (tempStatusInfos.size() < static_cast<size_t>(kRuntimeStatCount)) NewRuntimeStats();
    if (index >= 0 && index < kRuntimeStatCount) tempStatusInfos[index].SetValue(value);
}

void OriginalPlayerInfo::SetTempPlayerInfo(int32_t index, int32_t isPercent, int32_t partIndex,
                                           int32_t value) {
    // An index outside the slots is dropped silently. Design rows rely on this, since they may
    // name a negative slot for no bonus.
    if (TempPlayerInfo* slot = Slot(index)) slot->SetValue(isPercent, partIndex, value);
}

void OriginalPlayerInfo::SetBasicOf(int32_t index, int32_t value) {
    if (TempPlayerInfo* slot = Slot(index)) slot->SetBasic(value);
}

int32_t OriginalPlayerInfo::Flat(int32_t index) {
    TempPlayerInfo* slot = Slot(index);
    return slot ? slot->GetSumValue() : 0;
}

int32_t OriginalPlayerInfo::PercentSum(int32_t index) {
    TempPlayerInfo* slot = Slot(index);
    return slot ? slot->GetSumPercent() : 0;
}

int32_t OriginalPlayerInfo::ClassFlat(int32_t index) {
    int64_t sum = Flat(index);
    // The class slot follows its general slot by the attack type: with type 3, index 12 also takes
    // in slot 15. A type below 1 leaves the general slot alone.
    if (currentAttackType >= 1) sum += Flat(index + currentAttackType);
    return stat_math::ClampToInt32(sum);
}

int32_t OriginalPlayerInfo::ClassPercent(int32_t index) {
    int64_t sum = PercentSum(index);
    if (currentAttackType >= 1) sum += PercentSum(index + currentAttackType);
    return stat_math::ClampToInt32(sum);
}

int32_t OriginalPlayerInfo::Value(int32_t index) {
    // Takes no class slot. The percentage is a rise on 100, so a flat sum of 100 with 20 percent
    // gives 120, and a flat sum of 0 stays 0 whatever the percentage.
    return stat_math::Percent(Flat(index), stat_math::Add(100, PercentSum(index)));
}

// ---- builds ----

void OriginalPlayerInfo::ApplyBonusToPartner(int32_t slot, bool isPercent, int32_t value) {
    SetTempPlayerInfo(slot, isPercent ? kPercent : kFlat, kPartnerPart, value);
}

// Needs the record and the design data to exist, which Init checks before it gets here. An item
// missing from either one adds nothing.
void OriginalPlayerInfo::ApplyEquipmentItem(int32_t user_item_index) {
    const PlayerInfo* record = PlayerInfo::instance;
    const DataManager* store = DataManager::instance;
    const InvenItem* owned = record->Item(user_item_index);
    if (!owned) return;
    selectedItemInfo = Find(store->itemInfo, owned->itemIdx);
    if (!selectedItemInfo) return;
    const ItemInfo& design = *selectedItemInfo;

    SetTempPlayerInfo(design.itemStatusType, kFlat, kEquipPart,
                      record->GetItemStatusValue_Raid(owned->itemIdx, owned->itemGrade, owned->itemLv));
    // The types and values are parallel lists, so the shorter one sets how many options count. A
    // first type of 0 or less means no fixed option, and then the second is not looked at either.
    const size_t fixedCount = std::min(design.itemOptionStatusType.size(), design.itemOptionValues.size());
    if (fixedCount > 0 && design.itemOptionStatusType[0] > 0) {
        SetTempPlayerInfo(design.itemOptionStatusType[0], kPercent, kEquipPart, design.itemOptionValues[0]);
        if (owned->itemGrade >= 4 && fixedCount > 1) {
            // A negative second slot (none) is ignored by the slot lookup.
            SetTempPlayerInfo(design.itemOptionStatusType[1], kPercent, kEquipPart,
                              design.itemOptionValues[1]);
        }
    }
    for (const int32_t option : owned->randomOption) {
        // The first 0 ends the list, while a number unknown to the table is merely skipped: of 5,
        // 0, 7 just option 5 is applied.
        if (option == 0) break;
        selectedItemRandomOptionInfo = Find(store->itemRandomOptionInfo, option);
        if (!selectedItemRandomOptionInfo) continue;
        const ItemRandomOptionInfo& info = *selectedItemRandomOptionInfo;
        // The sign tells the kind of option: 1 or more is a percentage, and the rest goes into the
        // slot's basic value. There -30 becomes 30 and 0 becomes 1. The negation is done in 64
        // bits because the lowest 32-bit number has no positive counterpart.
        if (info.itemOptionValue >= 1) {
            SetTempPlayerInfo(info.itemOptionStatusType, kPercent, kEquipPart, info.itemOptionValue);
        } else {
            SetBasicOf(info.itemOptionStatusType,
                       info.itemOptionValue == 0
                           ? 1
                           : stat_math::ClampToInt32(-static_cast<int64_t>(info.itemOptionValue)));
        }
    }
}

void OriginalPlayerInfo::Init(int32_t raidRow) {
    PlayerInfo* record = PlayerInfo::instance;
    const DataManager* store = DataManager::instance;
    NewSlots();
    NewRuntimeStats();
    // Without a record or design data the slots and stats are still fresh, so nothing from an
    // earlier hero remains in them.
    if (!record || !store) return;
    tempHeroIdx = record->Record().currentHeroIdx;
    const userHeroInfo* hero = record->Hero(tempHeroIdx);

    // Equipment row: the raid keeps one row per hero; every other mode uses row 0.
    currentHeroCount = 0;
    // A raid row outside the range falls back to row 0, which keeps the array access below within
    // bounds.
    if (CurrentMode() == GameMode::Raid && raidRow >= 0 && raidRow < kRaidRows) {
        currentHeroCount = raidRow;
    }
    auto& row = heroEquipItems[currentHeroCount];
    for (int32_t s = 0; s < 6; ++s) row[s] = hero ? hero->SlotValue(s) : 0;

    // Weapon class.
    if (row[0] != 0) {
        const InvenItem* weapon = record->Item(row[0]);
        currentWeaponType = weapon ? weapon->itemIdx : 0;
        const int32_t attackType = PlayerInfo::AttackTypeOfWeapon(currentWeaponType);
        // An attack type below 1 is not taken over, so the previous one stays. The same holds
        // further down for a hero without a default class: both weapon fields keep their values.
        if (attackType >= 1) currentAttackType = attackType;
    } else if (const auto fallback = PlayerInfo::DefaultWeaponClass(tempHeroIdx)) {
        currentAttackType = fallback->first;
        currentWeaponType = fallback->second;
    }

    // Fixed bases.
    SetTempPlayerInfo(12, kPercent, kRunPart, 1);
    // Stats 7 and 8 are read from the percentages of slots 12 and 16, so a hero with no other
    // critical bonus starts from 1 and 150.
    SetTempPlayerInfo(16, kPercent, kRunPart, 150);
    // Slots 24 to 29 are read through Value, which multiplies the flat sum, so without a basic
    // value their percentages would have nothing to work on.
    SetBasicOf(24, 100);
    SetBasicOf(25, 100);
    for (int32_t i = 26; i <= 29; ++i) SetBasicOf(i, 1);

    // Milestones, three-star bonuses and the five-star special, into the partner part.
    auto milestone = [&](int32_t h, int32_t j) {
        const HeroInfo* design = Find(store->heroInfo, h);
        if (!design || j >= static_cast<int32_t>(design->heroUnlockTypes.size()) ||
            j >= static_cast<int32_t>(design->heroUnlockValues.size())) {
            return;
        }
        if (const auto bonus =
                PlayerInfo::UnlockBonus(design->heroUnlockTypes[j], design->heroUnlockValues[j])) {
            ApplyBonusToPartner(bonus->slot, bonus->isPercent, bonus->value);
        }
    };
    const int32_t heroCount = static_cast<int32_t>(record->Record().userHeroInfo.size());
    for (int32_t h = 0; h < heroCount; ++h) {
        const userHeroInfo* other = record->Hero(h);
        if (!other || !other->hasHero) continue;
        // Milestones 0 and 2 count for each owned hero, whoever is being played; 1 and 3 below
        // count for the current hero alone. An owned hero at level 70 gives its level 25 and 65
        // bonuses from the bench, and its level 50 bonus too when played.
        if (other->heroLevel >= kMilestoneLevels[0]) milestone(h, 0);
        if (other->heroLevel >= kMilestoneLevels[2]) milestone(h, 2);
    }
    const bool owned = hero && hero->hasHero;
    if (owned) {
        if (hero->heroLevel >= kMilestoneLevels[1]) milestone(tempHeroIdx, 1);
        if (hero->heroLevel >= kMilestoneLevels[3]) milestone(tempHeroIdx, 3);
    }
    for (int32_t h = 0; h < heroCount; ++h) {
        const userHeroInfo* other = record->Hero(h);
        // The three-star bonus also comes from heroes that are not being played, unlike the
        // five-star special, which needs the current hero to be owned and to have the stars.
        if (!other || !other->hasHero || other->heroStar < 3) continue;
        const HeroInfo* design = Find(store->heroInfo, h);
        if (!design) continue;
        if (const auto bonus = PlayerInfo::UnlockBonus(design->heroStar3Type, design->heroStar3Value)) {
            ApplyBonusToPartner(bonus->slot, bonus->isPercent, bonus->value);
        }
    }
    if (owned && hero->heroStar >= 5) {
        if (const auto special = PlayerInfo::Star5Special(tempHeroIdx)) {
            ApplyBonusToPartner(special->slot, special->isPercent, special->value);
        }
    }

    // Abilities and masteries add up here (two aimed at one slot both count).
    for (int32_t a = 0; a <= 6; ++a) {
        const AbilityInfo* ability = Find(store->abilityInfo, a);
        if (!ability) continue;
        // Level times rise is worked out in 64 bits and then clamped, so a large product can't
        // wrap. Level 10 with a rise of 5 gives 50, as a flat amount for abilities 0 to 3 and as a
        // percentage for 4 to 6.
        const int32_t amount = stat_math::ClampToInt32(
            static_cast<int64_t>(LevelOf(record->Record().userAbilityLevelInfo, a)) * ability->abilityRise);
        SetTempPlayerInfo(ability->abilityStatus, a <= 3 ? kFlat : kPercent, kAbilityPart, amount);
    }
    for (int32_t m = 0; m < static_cast<int32_t>(record->Record().userMasteryLevelInfo.size()); ++m) {
        const MasteryInfo* mastery = Find(store->masteryInfo, m);
        if (!mastery) continue;
        SetTempPlayerInfo(
            mastery->masteryStatus, kPercent, kMasteryPart,
            stat_math::ClampToInt32(static_cast<int64_t>(record->Record().userMasteryLevelInfo[m]) *
                                    mastery->masteryRise));
    }

    // Skins.
    const int32_t skinCount = static_cast<int32_t>(store->heroSkinInfo.size());
    // Skin numbers are tried from 0 up to the table's size, so the table has to be numbered
    // without gaps for its last skins to be reached. Owning the skin and its hero is enough; it
    // need not be worn.
    for (int32_t k = 0; k < skinCount; ++k) {
        const HeroSkinInfo* skin = Find(store->heroSkinInfo, k);
        if (!skin || k >= static_cast<int32_t>(record->Record().my_skin.size()) ||
            !record->Record().my_skin[k])
            continue;
        const userHeroInfo* skinHero = record->Hero(skin->heroIdx);
        if (!skinHero || !skinHero->hasHero) continue;
        if (const auto bonus = PlayerInfo::UnlockBonus(skin->unlock_index, skin->unlock_value)) {
            ApplyBonusToPartner(bonus->slot, bonus->isPercent, bonus->value);
        }
    }

    // The hero's own attack and HP, then the equipment.
    SetBasicOf(0, record->CalcHeroAtk(tempHeroIdx));
    SetBasicOf(20, record->CalcHeroHp(tempHeroIdx));
    for (const int32_t user_item_index : row) {
        if (user_item_index > 0) ApplyEquipmentItem(user_item_index);
    }
    // These two pointed at the last item and option applied. The runtime stats are left blank here
    // and get their values from InitInGameStatus.
    selectedItemInfo = nullptr;
    selectedItemRandomOptionInfo = nullptr;
    NewRuntimeStats();
}

// Works without a record or design data: attack 1, HP 1000 and no equipment or bonuses.
void OriginalPlayerInfo::Init_Tutorial() {
    NewSlots();
    tempHeroIdx = 0;
    SetBasicOf(24, 100);
    SetBasicOf(25, 100);
    SetBasicOf(0, 1);
    SetBasicOf(20, 1000);
    NewRuntimeStats();
}

// A fixed loadout: the record supplies the hero's index and nothing else, so equipment, levels and
// skins have no influence on the slots.
void OriginalPlayerInfo::Init_Dungeon() {
    NewSlots();
    tempHeroIdx = PlayerInfo::instance ? PlayerInfo::instance->Record().currentHeroIdx : 0;
    heroEquipItems[0].fill(0);
    SetTempPlayerInfo(12, kPercent, kRunPart, 1);
    SetTempPlayerInfo(16, kPercent, kRunPart, 150);
    SetBasicOf(24, 1000);
    SetBasicOf(25, 1000);
    for (int32_t i = 26; i <= 29; ++i) SetBasicOf(i, 1);
    SetBasicOf(0, 4000);
    SetBasicOf(20, 12000);
    NewRuntimeStats();
    currentAttackType = 3;
    currentWeaponType = 5;
}

void OriginalPlayerInfo::Init_Survival() {
    // Must come first, because it sets its own attack and weapon type, which the next two lines
    // replace.
    Init_Dungeon();
    currentAttackType = 1;
    currentWeaponType = 1;
}

// ---- runtime stats ----

void OriginalPlayerInfo::WeaponModifier() {
    int32_t amount = 0;
    switch (currentWeaponType) {
        case 1:
        case 2:
            amount = 20;
            break;
        case 3:
        case 5:
            amount = -30;
            break;
        case 4:
            amount = -20;
            break;
        case 6:
            amount = -10;
            break;
        default:
            return;
    }
    // Joins the other percentages of slot 0 instead of scaling the result: with 50 percent from
    // elsewhere, weapon type 3 leaves 100 + 50 - 30 = 120 percent.
    SetTempPlayerInfo(0, kPercent, kRunPart, amount);
}

void OriginalPlayerInfo::RaidAndSkinSpecials() {
    const PlayerInfo* record = PlayerInfo::instance;
    const int32_t currentHero = record ? record->Record().currentHeroIdx : tempHeroIdx;
    if (CurrentMode() == GameMode::Raid) {
        const std::optional<RaidHeroChoice> raid = BattleHooks::raidHeroes();
        // In the raid the chosen team decides, not the hero in play, so the bonuses hold whichever
        // hero is current. The early return below keeps the single-hero rules from adding the same
        // bonus a second time.
        if (raid && raid->HeroSkin9) {
            SetTempPlayerInfo(0, kPercent, kRunPart, 15);
            ShowInfoSlotSkill(2, 9);
            engine::Transform* heroBody = BattleHooks::heroTransform();
            // The effect is placed just on a hero other than 14, and just when the stage offers a
            // transform to attach it to.
            if (currentHero != 14 && heroBody) {
                if (const engine::Prefab* effect = engine::Resources::LoadPrefab("Effects/Skin/Skin_9")) {
                    engine::Instantiate(*effect, heroBody);
                }
            }
        }
        if (raid && raid->Hero16) {
            SetTempPlayerInfo(12, kPercent, kRunPart, 4);
            if (currentHero != 16) ShowInfoSlotSkill(4, 16);
        }
        return;
    }
    const userHeroInfo* hero = record ? record->Hero(currentHero) : nullptr;
    if (currentHero == 14 && hero && hero->heroSkin == 9) {
        SetTempPlayerInfo(0, kPercent, kRunPart, 15);
        ShowInfoSlotSkill(2, 9);
    } else if (currentHero == 16) {
        SetTempPlayerInfo(12, kPercent, kRunPart, 4);
    }
}

void OriginalPlayerInfo::InitInGameStatus() {
    if (tempStatusInfos.size() < static_cast<size_t>(kRuntimeStatCount)) NewRuntimeStats();
    // Both steps write percentages into the slots (0 for damage, 12 for the critical rate), so
    // they have to run before the stats that read them.
    WeaponModifier();
    RaidAndSkinSpecials();
    SetTempDamage();

    SetStat(1, ClassFlat(4));
    SetTempUltimateDamageFactor();
    SetStat(3, std::min(ClassPercent(8), kUltimateCoolReductionCap));
    const int32_t currentHero =
        PlayerInfo::instance ? PlayerInfo::instance->Record().currentHeroIdx : tempHeroIdx;
    // In hundredths of a second: a reduction of 20 gives 80 x 30 = 2400, or 24 seconds, and 12
    // seconds for hero 20. Stat 3 must be set first, since its capped value is used here.
    SetStat(4, stat_math::ClampToInt32((100LL - Stat(3)) * (currentHero == 20 ? 15 : 30)));
    SetStat(5, stat_math::Add(Flat(45), 5));
    // Starts with the full count. Stat 5 has to be written before this call, which checks the
    // count against it.
    InitTempCurrentUltimateCount(Stat(5));

    SetTempCriticalRate();
    SetTempCriticalDamage();
    SetTempEvasionRate();
    SetStat(10, Value(24));
    SetTempHealingHeartIncrease();
    SetStat(12, Value(26));
    SetStat(13, Value(27));
    SetStat(14, Value(28));
    SetStat(15, Value(29));
    for (int32_t i = 0; i < 5; ++i) SetStat(16 + i, PercentSum(30 + i));
    // These four are stored as whole percentages, so 100 means no bonus, whereas the five stats
    // before them hold the bare bonus, with 0 for none.
    for (int32_t i = 0; i < 4; ++i) SetStat(21 + i, stat_math::Add(100, PercentSum(39 + i)));
    SetTempHeadShotRate();
    SetTempVampireRate();
    // Writes stat 27, which the next line copies so that the run begins at full HP.
    CalcempMaxHp();
    SetStat(28, Stat(27));
}

void OriginalPlayerInfo::InitInGameStatus_Dungeon() {
    if (tempStatusInfos.size() < static_cast<size_t>(kRuntimeStatCount)) NewRuntimeStats();
    WeaponModifier();
    // Damage and the ultimate's numbers are fixed here rather than read from the slots; 3000 is a
    // cooldown of 30 seconds. The weapon's modifier in slot 0 therefore reaches the damage when
    // SetTempDamage next runs.
    SetStat(0, 4000);
    SetStat(1, 0);
    SetStat(2, 100);
    SetStat(3, 0);
    SetStat(4, 3000);
    SetStat(5, 5);
    InitTempCurrentUltimateCount(5);

    SetTempCriticalRate();
    SetTempCriticalDamage();
    SetTempEvasionRate();
    SetStat(10, Value(24));
    SetTempHealingHeartIncrease();
    SetStat(12, Value(26));
    SetStat(13, Value(27));
    SetStat(14, Value(28));
    SetStat(15, Value(29));
    for (int32_t i = 0; i < 5; ++i) SetStat(16 + i, PercentSum(30 + i));
    for (int32_t i = 0; i < 4; ++i) SetStat(21 + i, stat_math::Add(100, PercentSum(39 + i)));
    SetTempHeadShotRate();
    SetTempVampireRate();
    CalcempMaxHp();
    SetStat(28, Stat(27));
}

void OriginalPlayerInfo::SetTempDamage() {
    SetStat(0, GetDamage_AddPer(0));
}

// Answers what the damage would be with extra percent on top and stores nothing. A class flat of
// 500 with 40 percent and 10 extra gives 750.
int32_t OriginalPlayerInfo::GetDamage_AddPer(int32_t extraPercent) {
    const int32_t flat = ClassFlat(0);
    const int32_t percent = stat_math::ClampToInt32(100LL + ClassPercent(0) + extraPercent);
    return stat_math::Percent(flat, percent);
}

void OriginalPlayerInfo::SetTempUltimateDamageFactor() {
    SetStat(2, stat_math::Add(100, ClassPercent(4)));
}

void OriginalPlayerInfo::SetTempCriticalRate() {
    SetStat(7, ClassPercent(12));
}

void OriginalPlayerInfo::SetTempCriticalDamage() {
    SetStat(8, ClassPercent(16));
}

void OriginalPlayerInfo::SetTempEvasionRate() {
    SetStat(9, PercentSum(23));
}

void OriginalPlayerInfo::SetTempHealingHeartIncrease() {
    SetStat(11, Value(25));
}

void OriginalPlayerInfo::SetTempHeadShotRate() {
    SetStat(25, PercentSum(43));
}

void OriginalPlayerInfo::SetTempVampireRate() {
    SetStat(26, PercentSum(44));
}

int32_t OriginalPlayerInfo::CalcempMaxHp() {
    TempPlayerInfo* slot = Slot(20);
    int32_t maxHp = 1;
    if (slot) {
        const int64_t run = slot->GetRandomP();
        const int32_t flat = slot->GetSumValue();
        // The run's share is taken out of the sum here and applied to the base below. A flat 2000
        // with 30 percent gives 2600, and 10 percent from the run makes it 2860. The current HP in
        // stat 28 is left alone.
        const int32_t percent = stat_math::ClampToInt32(100LL + slot->GetSumPercent() - run);
        const int64_t base = stat_math::Percent(flat, percent);
        const int64_t product = base * (100 + run);
        maxHp = product < 100 ? 1 : stat_math::ClampToInt32(product / 100);
    }
    SetStat(27, maxHp);
    return maxHp;
}

void OriginalPlayerInfo::SetTempMaxHp(bool isLoad) {
    const int32_t before = Stat(27);
    const int32_t after = CalcempMaxHp();
    // A rise in the maximum is given to the current HP too: 80 of 100 becomes 110 of 130. While
    // loading this is left out, so the restored HP isn't raised. The save comes after the new HP
    // is written, so that it stores the raised value.
    if (after > before && !isLoad) {
        SetStat(28, stat_math::Add(Stat(28), after - before));
        BattleHooks::savePlayerHp();
    }
    // When the maximum falls, the current HP is cut to it: 80 of 100 becomes 60 of 60.
    if (Stat(28) > after) SetStat(28, after);
}

void OriginalPlayerInfo::SetTempCurrentHp(int32_t amount) {
    if (BattleHooks::heroHealBlocked()) return;
    // The amount is added to the current HP, not set, and the result stops at the maximum.
    SetStat(28, std::min(stat_math::Add(Stat(28), amount), Stat(27)));
}

void OriginalPlayerInfo::InitTempCurrentHp(int32_t value) {
    // Sets the HP as given, with neither the healing block nor the maximum applied.
    SetStat(28, value);
}

void OriginalPlayerInfo::InitTempCurrentUltimateCount(int32_t value) {
    // A count outside 0 to the limit becomes 0 instead of the nearest end: with a limit of 5, 7
    // gives 0.
    SetStat(6, value >= 0 && value <= Stat(5) ? value : 0);
}

void OriginalPlayerInfo::SetTempCurrentUltimateCount(int32_t amount) {
    // Here the result is held to the nearest end: with a limit of 5, adding 7 gives 5. The upper
    // bound is raised to at least 0 because std::clamp needs its bounds in order.
    SetStat(6, std::clamp(stat_math::Add(Stat(6), amount), 0, std::max(Stat(5), 0)));
}

void OriginalPlayerInfo::SetDamage_Tutorial() {
    // Lasts until SetTempDamage works the damage out from the slots again.
    SetStat(0, 99999);
}

void OriginalPlayerInfo::QAULTIAMTECOOL1(float seconds) {
    // Clamped before the conversion: a float beyond the integer range has no integer value.
    const double hundredths = std::clamp(static_cast<double>(seconds) * 100.0, -2147483648.0, 2147483647.0);
    // Sets the ultimate's cooldown: 12.5 seconds become 1250. The comparison with itself fails for
    // NaN, which passes through the clamp and can't be converted, so it gives 0.
    SetStat(4, hundredths == hundredths ? static_cast<int32_t>(hundredths) : 0);
}
