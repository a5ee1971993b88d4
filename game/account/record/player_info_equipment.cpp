// Equipment slots and combat power of the player record.
#include "game/account/record/player_info.h"
#include "game/account/record/record_screen_hooks.h"

#include "game/account/backend/server_function.h"
#include "game/account/record/stat_math.h"
#include "game/foundation/design_data/data_manager.h"

namespace {

// An item's combat power is its level times levelFactor, plus base, plus the bonuses of its first
// optionsCounted random options.
struct GradeCombat {
    int32_t levelFactor;
    int32_t base;
    int32_t optionsCounted;
};
// The row number is the item grade, so the order matters, and the bound of 6 in GradeCombatOf must
// move with the number of rows.
constexpr GradeCombat kGradeCombat[] = {{2, 3, 0},  {3, 7, 1},   {3, 17, 2}, {4, 36, 2},
                                        {4, 76, 2}, {5, 155, 2}, {6, 314, 3}};

const GradeCombat* GradeCombatOf(int32_t grade) {
    return grade >= 0 && grade <= 6 ? &kGradeCombat[grade] : nullptr;
}

// Gives null both before the design data exists and for an unknown hero, so callers need one
// check. The pointer leads into the store's own map and isn't the caller's to free.
const HeroInfo* HeroDesign(int32_t hero_index) {
    if (!DataManager::instance) return nullptr;
    const auto found = DataManager::instance->heroInfo.find(hero_index);
    return found == DataManager::instance->heroInfo.end() ? nullptr : &found->second;
}

}  // namespace

// Types 1 to 3 share slot 0, so a hero wears only one of them at a time; types 4 to 8 take slots 1
// to 5, type 6 for instance slot 3.
std::optional<int32_t> PlayerInfo::SlotOfItemType(int32_t itemType) {
    if (itemType >= 1 && itemType <= 3) return 0;
    if (itemType >= 4 && itemType <= 8) return itemType - 3;
    return std::nullopt;
}

int32_t PlayerInfo::ItemLevelFactor(int32_t grade) {
    const GradeCombat* g = GradeCombatOf(grade);
    return g ? g->levelFactor : 0;
}

int32_t PlayerInfo::OptionBonus(int32_t option_index) {
    if (!DataManager::instance) return 0;
    const auto found = DataManager::instance->itemRandomOptionInfo.find(option_index);
    if (found == DataManager::instance->itemRandomOptionInfo.end()) return 0;
    switch (found->second.itemOptionGrade) {
        case 1:
            return 10;
        case 2:
            return 20;
        case 3:
            return 40;
        case 4:
            return 70;
        case 5:
            return 100;
        default:
            return 0;
    }
}

int32_t PlayerInfo::HeroLevelCombatStep(int32_t heroGrade) {
    switch (heroGrade) {
        case 3:
            return 10;
        case 4:
            return 13;
        case 5:
            return 18;
        case 6:
            return 25;
        default:
            return 0;
    }
}

int32_t PlayerInfo::HeroStarCombatStep(int32_t heroGrade) {
    switch (heroGrade) {
        case 3:
            return 50;
        case 4:
            return 100;
        case 5:
            return 200;
        case 6:
            return 400;
        default:
            return 0;
    }
}

int32_t PlayerInfo::SkinCombatValue(int32_t skin_index) {
    if (skin_index < 0 || !DataManager::instance) return 0;
    const auto found = DataManager::instance->heroSkinInfo.find(skin_index);
    if (found == DataManager::instance->heroSkinInfo.end()) return 0;
    const int32_t price = found->second.skinPrice;
    // A price of 0 doesn't mean a worthless skin: it counts as a fixed 500. Otherwise a price of
    // 300 gives 1500, multiplied in 64 bits before the clamp.
    return price != 0 ? stat_math::ClampToInt32(5LL * price) : 500;
}

void PlayerInfo::AddHeroCombat(int32_t hero_index, int64_t amount) {
    if (::userHeroInfo* hero = MutableHero(hero_index)) {
        // The sum is formed in 64 bits, so a large gain or a negative amount can't overflow before
        // it is brought back to the field's range.
        hero->hero_combat = stat_math::ClampToInt32(static_cast<int64_t>(hero->hero_combat) + amount);
    }
}

// ---- slot bookkeeping ----

void PlayerInfo::Set_Equip_Items() {
    // Equip_Item, Unequip_Item and the item upgrade steps work on currentHeroIdx, not on the
    // selection, so the selected hero must be copied over first.
    record_.currentHeroIdx = record_.selected_hero_index;
    SetEquipItems();
}

void PlayerInfo::Set_Equip_Inven() {
    const int32_t count = static_cast<int32_t>(record_.userHeroInfo.size());
    for (int32_t h = 0; h < count; ++h) {
        const ::userHeroInfo* hero = Hero(h);
        if (!hero) continue;
        for (int32_t s = 0; s < ::userHeroInfo::kSlotCount; ++s) {
            const int32_t index = hero->SlotValue(s);
            if (index <= 0) continue;
            // Flags are only ever set here; an item that no hero wears keeps whatever flag it had.
            if (InvenItem* item = MutableItem(index)) item->isEquipped = true;
        }
    }
}

void PlayerInfo::Equip_Item(int32_t item_type, int32_t user_item_index) {
    ::userHeroInfo* hero = MutableHero(record_.currentHeroIdx);
    if (!hero) return;
    // item_type goes to Slot unconverted, so it has to be a slot number as SlotOfItemType returns
    // it, not an item's own itemType.
    int32_t* slot = hero->Slot(item_type);
    if (!slot) return;
    // The old item's power comes off while the slot still names it; after the overwrite its index
    // would be lost. Replacing an item worth 47 with one worth 90 raises the hero by 43.
    if (*slot > 0) AddHeroCombat(record_.currentHeroIdx, -static_cast<int64_t>(Calc_Item_Combat(*slot)));
    *slot = user_item_index;
    AddHeroCombat(record_.currentHeroIdx, Calc_Item_Combat(user_item_index));
}

void PlayerInfo::Unequip_Item(int32_t item_type) {
    ::userHeroInfo* hero = MutableHero(record_.currentHeroIdx);
    if (!hero) return;
    int32_t* slot = hero->Slot(item_type);
    if (!slot) return;
    if (*slot > 0) AddHeroCombat(record_.currentHeroIdx, -static_cast<int64_t>(Calc_Item_Combat(*slot)));
    *slot = 0;
}

void PlayerInfo::Unequip_Item_Fusion(int32_t user_item_index) {
    const int32_t h = Get_Equipped_Hero(user_item_index);
    // A hero found here also proves that the item exists and that its type has a slot, which is
    // why the lines below use both unchecked. The item must still be in the record when this runs.
    if (h < 0) return;
    const std::optional<int32_t> s = SlotOfItemType(Item(user_item_index)->itemType);
    AddHeroCombat(h, -static_cast<int64_t>(Calc_Item_Combat(user_item_index)));
    *MutableHero(h)->Slot(*s) = 0;
}

int32_t PlayerInfo::Get_Equipped_Hero(int32_t user_item_index) const {
    const InvenItem* item = Item(user_item_index);
    if (!item) return -1;
    const std::optional<int32_t> s = SlotOfItemType(item->itemType);
    if (!s) return -1;
    const int32_t count = static_cast<int32_t>(record_.userHeroInfo.size());
    for (int32_t h = 0; h < count; ++h) {
        const ::userHeroInfo* hero = Hero(h);
        if (hero && hero->SlotValue(*s) == user_item_index) return h;
    }
    return -1;
}

// ---- combat power ----

int32_t PlayerInfo::Calc_Item_Combat(int32_t user_item_index) const {
    const InvenItem* item = Item(user_item_index);
    if (!item) return 0;
    const GradeCombat* g = GradeCombatOf(item->itemGrade);
    if (!g) return 0;
    // A grade 2 item at level 10 gives 10 * 3 + 17 = 47; with two options worth 20 and 40 it
    // reaches 107.
    int64_t result = static_cast<int64_t>(item->itemLv) * g->levelFactor + g->base;
    for (int32_t i = 0; i < g->optionsCounted; ++i) result += OptionBonus(item->randomOption[i]);
    return stat_math::ClampToInt32(result);
}

int32_t PlayerInfo::CalcHeroBase(int32_t hero_index, bool attack) const {
    const DataManager* store = DataManager::instance;
    const HeroInfo* design = HeroDesign(hero_index);
    const ::userHeroInfo* hero = Hero(hero_index);
    if (!store || !design || !hero) return 0;
    const int64_t talentLevel = LevelOf(record_.userAbilityLevelInfo, 8);
    const auto talent = store->abilityInfo.find(8);
    const int64_t rise = talent == store->abilityInfo.end() ? 0 : talent->second.abilityRise;
    int64_t stars = 0;
    for (int32_t s = 1; s <= hero->heroStar; ++s) {
        // Star rows are keyed by hero number from 1, while heroInfo and the record use hero_index
        // from 0. A missing row adds nothing and the sum goes on with the next star.
        const auto row = store->heroStarInfo.find({hero_index + 1, s});
        if (row == store->heroStarInfo.end()) continue;
        stars += attack ? row->second.hero_damage_up : row->second.hero_hp_up;
    }
    const int64_t step = attack ? design->heroDamageUp : design->heroHpUp;
    const int64_t base = attack ? design->heroDamage : design->heroHp;
    // Percent and flat are each clamped to 32 bits so that their product below fits in 64.
    const int64_t percent = stat_math::ClampToInt32(talentLevel * rise + 100);
    const int64_t flat =
        stat_math::ClampToInt32(step * (static_cast<int64_t>(hero->heroLevel) - 1) + base + stars);
    // Multiplying before dividing keeps the fraction until the end. With step 5, level 11, base
    // 100, stars 20 and 106 percent, flat is 5 * 10 + 100 + 20 = 170 and the result 18020 / 100 =
    // 180.
    return stat_math::ClampToInt32(percent * flat / 100);
}

int32_t PlayerInfo::CalcHeroAtk(int32_t hero_index) const {
    return CalcHeroBase(hero_index, true);
}

int32_t PlayerInfo::CalcHeroHp(int32_t hero_index) const {
    return CalcHeroBase(hero_index, false);
}

void PlayerInfo::Levelup_Item_Combat(int32_t user_item_index) {
    Levelup_Item_Combat(user_item_index, 1);
}

void PlayerInfo::Levelup_Item_Combat(int32_t user_item_index, int32_t upgrade_level) {
    const InvenItem* item = Item(user_item_index);
    if (!item) return;
    // Adds just the level term of Calc_Item_Combat, so three levels on a grade 5 item give 15. The
    // gain goes to the current hero, without a look at who wears the item.
    AddHeroCombat(record_.currentHeroIdx,
                  static_cast<int64_t>(upgrade_level) * ItemLevelFactor(item->itemGrade));
}

void PlayerInfo::Change_Item_Option_Combat(int32_t before_option, int32_t new_option) {
    // Only the difference counts: going from a bonus of 20 to one of 70 adds 50, and a worse
    // option lowers the power.
    AddHeroCombat(record_.currentHeroIdx,
                  static_cast<int64_t>(OptionBonus(new_option)) - OptionBonus(before_option));
}

void PlayerInfo::Levelup_Hero_Combat(int32_t hero_index) {
    const HeroInfo* design = HeroDesign(hero_index);
    if (design) AddHeroCombat(hero_index, HeroLevelCombatStep(design->heroGrade));
}

void PlayerInfo::Upgrade_Star_Combat(int32_t hero_index) {
    const HeroInfo* design = HeroDesign(hero_index);
    if (design) AddHeroCombat(hero_index, HeroStarCombatStep(design->heroGrade));
}

void PlayerInfo::Change_Skin_Combat(int32_t hero_index, int32_t skin_index) {
    const ::userHeroInfo* hero = Hero(hero_index);
    if (!hero) return;
    // The old skin is read from the record, so this must run before heroSkin is overwritten;
    // afterwards both values would be equal and the change 0.
    AddHeroCombat(hero_index,
                  static_cast<int64_t>(SkinCombatValue(skin_index)) - SkinCombatValue(hero->heroSkin));
    RecordScreenHooks::setEquipmentPanelTexts(0);
}

void PlayerInfo::Fusion_Item_Combat(int32_t hero_index, int32_t user_item_index) {
    const InvenItem* item = Item(user_item_index);
    if (!item) return;
    const int64_t level = item->itemLv;
    const int64_t bonus = ServerFunctionAccount::instance
                              ? OptionBonus(ServerFunctionAccount::instance->NewRandomOptionIdx())
                              : 0;
    // For grades 1 to 5 the amount is the gap in kGradeCombat to the grade below at the same
    // level, so the item must already carry its new grade: grade 3 gives (4 * level + 36) - (3 *
    // level + 17) = level + 19. The bonus counts only at grades 1, 2 and 6, where optionsCounted
    // grows.
    int64_t amount = 0;
    switch (item->itemGrade) {
        case 1:
            amount = level + 4 + bonus;
            break;
        case 2:
            amount = 10 + bonus;
            break;
        case 3:
            amount = level + 19;
            break;
        case 4:
            amount = 40;
            break;
        case 5:
            amount = level + 79;
            break;
        case 6:
            amount = 160 + bonus;
            break;
        default:
            break;
    }
    AddHeroCombat(hero_index, amount);
}
