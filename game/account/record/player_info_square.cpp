// The plaza hero profile of the player record.
#include <algorithm>

#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"

namespace {
constexpr float kHundredth = 0.01f;
constexpr float kMaxAttackSpeed = 2.5f;
}  // namespace

// Rebuilds the profile from the current hero, the stat slots and the worn items. Without a hero
// entry, level and star read 0 and the skin -1, but the stats are still worked out.
void PlayerInfo::InitSquareHeroInfo() {
    SquareHeroInfo& info = record_.squareHeroInfo;
    const ::userHeroInfo* hero = Hero(record_.currentHeroIdx);

    // The ultimate and critical values use the hero's default class when it has no weapon; the attack
    // itself does not.
    int32_t t = record_.playerAttackType;
    if (t == -1) {
        const auto fallback = DefaultWeaponClass(record_.currentHeroIdx);
        t = fallback ? fallback->first : -1;
    }
    // Slot s holds the share common to all classes and s + t that of class t: for base 4 and class
    // 2, slots 4 and 6 are summed. Below class 1 only the common slot counts. The sum is made in
    // 64 bits before it is clamped.
    auto classPercent = [this, t](int32_t s) {
        return stat_math::ClampToInt32(static_cast<int64_t>(SumCalc(s)) + (t >= 1 ? SumCalc(s + t) : 0));
    };
    auto classFlat = [this, t](int32_t s) {
        return stat_math::ClampToInt32(static_cast<int64_t>(SumCalcValue(s)) +
                                       (t >= 1 ? SumCalcValue(s + t) : 0));
    };

    info.heroIdx = record_.currentHeroIdx;
    info.heroLevel = hero ? hero->heroLevel : 0;
    info.skinIdx = hero ? hero->heroSkin : -1;
    info.heroStar = hero ? hero->heroStar : 0;
    info.attack = MultCalc2(0);
    info.hp = CalcInGamePlayerMaxHp();
    info.ultimateDamage = classFlat(4);
    // A bonus of 25 percent becomes a factor of 1.25.
    info.ultimateDamageFactor = static_cast<float>(static_cast<int64_t>(classPercent(4)) + 100) * kHundredth;
    // Cooldown bonuses shorten a base of 30: 20 percent leaves 0.8 of it, which is 24.
    info.ultimateCool = static_cast<float>(100 - static_cast<int64_t>(classPercent(8))) * kHundredth * 30.0f;
    info.criticalRate = classPercent(12);
    info.criticalDamage = classPercent(16);
    // The slot value comes on top of a base of 5.
    info.ultimateMaxCnt = stat_math::Add(SumCalcValue(45), 5);
    info.evasionRate = SumCalc(23);
    info.hpRecovery = MultCalc1(24);
    info.potionRecovery = MultCalc1(25);
    info.meleeAddAttack = MultCalc1(26);
    info.rangeAddAttack = MultCalc1(27);
    info.bossAddAttack = MultCalc1(28);
    info.normalAddAttack = MultCalc1(29);
    info.meleeAddDef = SumCalc(30);
    info.rangeAddDef = SumCalc(31);
    info.bossAddDef = SumCalc(32);
    info.normalAddDef = SumCalc(33);
    info.trapAddDef = SumCalc(34);
    info.fireAttack = static_cast<float>(static_cast<int64_t>(SumCalc(39)) + 100) / 100.0f;
    info.iceAttack = static_cast<float>(static_cast<int64_t>(SumCalc(40)) + 100) / 100.0f;
    info.poisionAttack = static_cast<float>(static_cast<int64_t>(SumCalc(41)) + 100) / 100.0f;
    info.elecAttack = static_cast<float>(static_cast<int64_t>(SumCalc(42)) + 100) / 100.0f;
    info.vampireRate = SumCalc(44);
    info.goldRate = stat_math::Add(SumCalc(46), 100);
    // Hero 0 with at least two stars earns 15 points more: a slot sum of 20 gives 135 where others
    // get 120.
    const bool hero0Bonus = record_.currentHeroIdx == 0 && hero && hero->heroStar >= 2;
    info.expRate = stat_math::Add(SumCalc(48), hero0Bonus ? 115 : 100);
    // Weapon types 1 and 2 are scaled by 0.9, others by 1.2. A speed bonus of 200 gives 3.0, then
    // 3.6 at 1.2, which the cap cuts to 2.5.
    const float speedFactor = (record_.playerWeaponType == 1 || record_.playerWeaponType == 2) ? 0.9f : 1.2f;
    info.attackSpeed =
        std::min((static_cast<float>(SumCalc(21)) / 100.0f + 1.0f) * speedFactor, kMaxAttackSpeed);

    // Cleared first because the loop skips empty places and items no longer in the bag; they would
    // otherwise keep showing what the last call wrote.
    info.equipItemType.fill(0);
    info.equipItemGrade.fill(0);
    info.equipItemLevel.fill(0);
    // Bounded by the list's size as well, since the equipped list may be shorter than six before
    // it is filled.
    for (int32_t s = 0; s < 6 && s < static_cast<int32_t>(record_.equippedItemInvenIdx.size()); ++s) {
        if (record_.equippedItemInvenIdx[s] <= 0) continue;
        const InvenItem* item = Item(record_.equippedItemInvenIdx[s]);
        if (!item) continue;
        info.equipItemType[s] = item->itemIdx;
        info.equipItemGrade[s] = item->itemGrade;
        info.equipItemLevel[s] = item->itemLv;
    }
}
