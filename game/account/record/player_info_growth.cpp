// Growth steps on the stat slots: talents, item options, skins, and the scratch evaluations of the event
// start panel. Each checks first and changes the record only once everything fits.
#include <cstdint>
#include <vector>

#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/foundation/design_data/data_manager.h"

namespace {

// Talent indexes are split by range: 0 to 3 feed a slot's flat part, 4 to 6 its percent part, 7
// changes the factor of the worn items and 8 rebuilds the hero's basic status. For an index above
// 8 only the level moves.
constexpr int32_t kLastFlatTalent = 3;
constexpr int32_t kLastPercentTalent = 6;
constexpr int32_t kItemFactorTalent = 7;
constexpr int32_t kHeroFactorTalent = 8;

// Null stands both for design data that is not loaded and for a talent without a row; callers
// answer UnknownDesign in either case. The pointer leads into the table itself, so it must not
// outlive it.
const AbilityInfo* TalentRow(int32_t talent) {
    const DataManager* data = DataManager::instance;
    if (!data) return nullptr;
    const auto found = data->abilityInfo.find(talent);
    return found == data->abilityInfo.end() ? nullptr : &found->second;
}

bool MovesSlot(int32_t talent) {
    return talent >= 0 && talent <= kLastPercentTalent;
}

// An index past the end of the list reads as level 0, so a talent that the older list does not
// have yet counts as risen from nothing.
int32_t LevelAt(const std::vector<int32_t>& levels, int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(levels.size()) ? levels[static_cast<size_t>(index)] : 0;
}

}  // namespace

// Meant to be called in pairs around a change of the item factor: once with remove set while the
// old factor is still in the record, once without it after the new one is stored. Index 0 marks an
// empty equip place.
void PlayerInfo::ApplyWornItems(bool remove) {
    for (const int32_t index : record_.equippedItemInvenIdx) {
        if (index != 0) ApplyItemStatus(index, remove);
    }
}

// ---- talents ----

PlayerInfo::GrowthRefusal PlayerInfo::RaiseTalent(int32_t talent) {
    const AbilityInfo* row = TalentRow(talent);
    // The level list must already reach this talent. It is not grown here, so an unfilled record
    // refuses every talent.
    if (!row || talent < 0 || talent >= static_cast<int32_t>(record_.userAbilityLevelInfo.size()))
        return GrowthRefusal::UnknownDesign;
    // Checked before the level moves, because the slot pointer further down is used without a null
    // test.
    if (MovesSlot(talent) && !Status(row->abilityStatus)) return GrowthRefusal::UnknownSlot;

    // The item factor changes every worn item's main stat: they come off at the old factor first.
    if (talent == kItemFactorTalent) ApplyWornItems(true);
    int32_t& level = record_.userAbilityLevelInfo[static_cast<size_t>(talent)];
    level = stat_math::Add(level, 1);
    if (MovesSlot(talent)) {
        PlayerStatusInfo* s = MutableStatus(row->abilityStatus);
        int32_t& part = talent <= kLastFlatTalent ? s->statusAbility : s->statusAbilityP;
        // One level adds one abilityRise on top of what the part holds. With a rise of 5, going
        // from level 2 to 3 adds 5, while TalentsRose would write the full 15; the two agree as
        // long as the part holds level times rise.
        part = stat_math::Add(part, row->abilityRise);
    } else if (talent == kItemFactorTalent) {
        ApplyWornItems(false);
    } else if (talent == kHeroFactorTalent) {
        // Called after the new level is stored, so that the rebuild works from the raised record.
        SetHeroStatusBasic();
    }
    return GrowthRefusal::None;
}

// Here the record already holds the new levels and before holds the old ones. The first pass only
// checks, so a refusal leaves the stat slots alone, but the new levels stay in the record. The
// flag is cleared at the start and so reads false after a refusal.
PlayerInfo::GrowthRefusal PlayerInfo::TalentsRose(const std::vector<int32_t>& before, bool* wornOrHeroMoved) {
    if (wornOrHeroMoved) *wornOrHeroMoved = false;
    const int32_t count = static_cast<int32_t>(record_.userAbilityLevelInfo.size());
    for (int32_t a = 0; a < count; ++a) {
        // Talents that stayed level or fell are skipped; a fall does not lower any slot.
        if (record_.userAbilityLevelInfo[static_cast<size_t>(a)] <= LevelAt(before, a)) continue;
        const AbilityInfo* row = TalentRow(a);
        if (!row) return GrowthRefusal::UnknownDesign;
        if (MovesSlot(a) && !Status(row->abilityStatus)) return GrowthRefusal::UnknownSlot;
    }
    bool moved = false;
    for (int32_t a = 0; a < count; ++a) {
        const int32_t now = record_.userAbilityLevelInfo[static_cast<size_t>(a)];
        if (now <= LevelAt(before, a)) continue;
        const AbilityInfo* row = TalentRow(a);
        if (MovesSlot(a)) {
            PlayerStatusInfo* s = MutableStatus(row->abilityStatus);
            int32_t& part = a <= kLastFlatTalent ? s->statusAbility : s->statusAbilityP;
            // The part is overwritten with level times rise, not moved by the difference, so
            // levels gained several at a time need no counting. The product is taken in 64 bits:
            // level 100000 with a rise of 30000 gives 3000000000, which an int32_t cannot hold.
            part = stat_math::ClampToInt32(static_cast<int64_t>(now) * row->abilityRise);
        } else if (a == kItemFactorTalent) {
            // The worn items were counted at the old factor: off at it, back on at the new one.
            record_.userAbilityLevelInfo[static_cast<size_t>(a)] = LevelAt(before, a);
            ApplyWornItems(true);
            // The new level must be back before the items go on again; this also leaves the level
            // list as the caller passed it.
            record_.userAbilityLevelInfo[static_cast<size_t>(a)] = now;
            ApplyWornItems(false);
            moved = true;
        } else if (a == kHeroFactorTalent) {
            SetHeroStatusBasic();
            moved = true;
        }
    }
    if (wornOrHeroMoved) *wornOrHeroMoved = moved;
    return GrowthRefusal::None;
}

// ---- item options ----

PlayerInfo::GrowthRefusal PlayerInfo::CheckRandomOption(int32_t option) const {
    // Option 0 is an empty option place and passes even when no design data is loaded.
    if (option == 0) return GrowthRefusal::None;
    const DataManager* data = DataManager::instance;
    // The default iterator only gives the conditional a second value of the right type. It is not
    // compared with anything, since the next test looks at data first.
    const auto found = data ? data->itemRandomOptionInfo.find(option)
                            : std::map<int32_t, ItemRandomOptionInfo>::const_iterator();
    if (!data || found == data->itemRandomOptionInfo.end()) return GrowthRefusal::UnknownDesign;
    return Status(found->second.itemOptionStatusType) ? GrowthRefusal::None : GrowthRefusal::UnknownSlot;
}

// A sign of 1 puts the option on and -1 takes the same amount off. False means that nothing
// changed, which is also the answer for the empty option 0.
bool PlayerInfo::ApplyRandomOption(int32_t option, int32_t sign) {
    const DataManager* data = DataManager::instance;
    if (option == 0 || !data) return false;
    const auto found = data->itemRandomOptionInfo.find(option);
    if (found == data->itemRandomOptionInfo.end()) return false;
    const ItemRandomOptionInfo& info = found->second;
    PlayerStatusInfo* s = MutableStatus(info.itemOptionStatusType);
    if (!s) return false;
    // The same parts a worn item's options go to when it is put on: a percentage to the item percentage,
    // a flat switch (magnitude 1 for a value of 0) to the option part.
    if (info.itemOptionValue >= 1) {
        s->statusItemP = stat_math::Add(
            s->statusItemP, stat_math::ClampToInt32(static_cast<int64_t>(sign) * info.itemOptionValue));
    } else {
        // Values below 1 are flat amounts stored negated: -3 counts as 3, and 0 counts as 1. The
        // negation is done in 64 bits because the lowest int32_t has no positive counterpart.
        const int32_t amount = info.itemOptionValue == 0
                                   ? 1
                                   : stat_math::ClampToInt32(-static_cast<int64_t>(info.itemOptionValue));
        s->statusOption =
            stat_math::Add(s->statusOption, stat_math::ClampToInt32(static_cast<int64_t>(sign) * amount));
    }
    return true;
}

// Both options pass the check before either is applied, so the old one cannot come off without the
// new one going on. A 0 on one side turns the change into a plain gain or loss.
PlayerInfo::GrowthRefusal PlayerInfo::ChangeItemOption(int32_t before_option, int32_t new_option) {
    for (const int32_t option : {before_option, new_option}) {
        const GrowthRefusal refusal = CheckRandomOption(option);
        if (refusal != GrowthRefusal::None) return refusal;
    }
    ApplyRandomOption(before_option, -1);
    ApplyRandomOption(new_option, 1);
    Change_Item_Option_Combat(before_option, new_option);
    return GrowthRefusal::None;
}

// ---- skins ----

PlayerInfo::GrowthRefusal PlayerInfo::GrantSkin(int32_t skin) {
    const DataManager* data = DataManager::instance;
    if (!data || skin < 0) return GrowthRefusal::UnknownDesign;
    const auto row = data->heroSkinInfo.find(skin);
    if (row == data->heroSkinInfo.end()) return GrowthRefusal::UnknownDesign;
    const size_t at = static_cast<size_t>(skin);
    // Skins are flags at their own index. A list too short to reach the skin means it is not owned
    // yet.
    if (at < record_.my_skin.size() && record_.my_skin[at]) return GrowthRefusal::AlreadyOwned;
    // The bonus and its slot are settled before the skin is marked, otherwise a refusal could
    // leave an owned skin without its bonus.
    const std::optional<StatBonus> bonus = UnlockBonus(row->second.unlock_index, row->second.unlock_value);
    if (bonus && !Status(bonus->slot)) return GrowthRefusal::UnknownSlot;

    // Resized only to grow, as a plain resize would cut off later skins. Granting skin 7 with 3
    // flags makes 8, and indexes 3 to 6 read as not owned.
    if (record_.my_skin.size() <= at) record_.my_skin.resize(at + 1, false);
    record_.my_skin[at] = true;
    if (bonus) {
        PlayerStatusInfo* s = MutableStatus(bonus->slot);
        int32_t& part = bonus->isPercent ? s->statusPartnerP : s->statusPartner;
        part = stat_math::Add(part, bonus->value);
    }
    return GrowthRefusal::None;
}

// ---- scratch evaluations ----

bool PlayerInfo::LendSlots(std::vector<PlayerStatusInfo>& scratch) {
    if (scratch.size() != record_.statusInfo.size()) return false;
    record_.statusInfo.swap(scratch);
    return true;
}

// Takes only flat switches, read as in ApplyRandomOption, but adds them to the basic part: -4 adds
// 4 and 0 adds 1. A value of 1 or more is a percentage and is refused.
bool PlayerInfo::AddSwitchToBasic(int32_t index, int32_t optionValue) {
    PlayerStatusInfo* s = MutableStatus(index);
    if (!s || optionValue >= 1) return false;
    const int64_t amount = optionValue == 0 ? 1 : -static_cast<int64_t>(optionValue);
    s->statusBasic = stat_math::ClampToInt32(s->statusBasic + amount);
    return true;
}
