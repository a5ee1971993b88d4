// Crediting a finished run, and a purchase, to the player record.
#include <limits>

#include "game/account/record/player_info.h"

namespace {

// Sums are made in 64 bits and held to the int32_t range here, so a large credit stops at the
// limit and does not wrap.
int32_t ClampToInt(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

constexpr size_t kScrollKindCount = PlayerInfo::kScrollKinds;

}  // namespace

// The result speaks only of the found items. The rest of the run is credited even when they do not
// fit, so false does not mean that the record is unchanged.
bool PlayerInfo::CreditRun(const RunCredit& credit) {
    record_.userGold += credit.gold;
    record_.userExp = ClampToInt(static_cast<int64_t>(record_.userExp) + credit.exp);
    if (credit.paysScrolls) {
        if (record_.userScrollInfo.size() < credit.scrolls.size())
            record_.userScrollInfo.resize(kScrollKindCount, 0);
        for (size_t k = 0; k < credit.scrolls.size(); ++k)
            record_.userScrollInfo[k] =
                ClampToInt(static_cast<int64_t>(record_.userScrollInfo[k]) + credit.scrolls[k]);
    }
    bool placed = true;
    // Found items without a first index count as not placed. AddFoundItems adds all of them or
    // none.
    if (!credit.foundItems.empty())
        placed = credit.firstItemIndex && AddFoundItems(*credit.firstItemIndex, credit.foundItems);
    // The energy is a new total that replaces the old one, unlike gold and experience, which are
    // added.
    if (credit.energy) record_.userEnergy = *credit.energy;
    // The experience was added above, so 0 is passed to avoid counting it twice.
    if (credit.checkLevel) UpdateUserExp(0);
    for (const RunCredit::MissionCount& count : credit.missions) CountMission(count.list, count.index);
    if (credit.hellClear) RecordHellClear(*credit.hellClear);
    if (credit.chapterClear) RecordChapterClear(*credit.chapterClear);
    if (credit.specialTokens)
        GrantDailySpecialTokens(credit.specialTokens->granted, credit.specialTokens->dailyAfter);
    return placed;
}

// Adding the items is the only step that can refuse, so it comes first: a refusal returns before
// heroes, tokens or currency have moved.
PlayerInfo::NewItemRefusal PlayerInfo::CreditPurchase(const PurchaseCredit& credit, const DataManager* data) {
    if (!credit.items.empty()) {
        const NewItemRefusal refused = AddNewItems(credit.items, data);
        if (refused != NewItemRefusal::None) return refused;
    }
    for (const PurchaseCredit::Hero& hero : credit.heroes) GrantHero(hero.hero, hero.combat);
    for (const PurchaseCredit::Tokens& tokens : credit.tokens) AddHeroTokens(tokens.hero, tokens.amount);
    // The price is kept as a positive number and negated on spending, so a price of 300 changes
    // the count by -300.
    switch (credit.currency) {
        case PurchaseCredit::Currency::None:
            break;
        case PurchaseCredit::Currency::Rubies:
            UpdateRuby(-credit.price, true);
            break;
        case PurchaseCredit::Currency::GoldKeys:
            AddCount(Count::GoldKeys, -credit.price);
            break;
        case PurchaseCredit::Currency::RubyKeys:
            AddCount(Count::RubyKeys, -credit.price);
            break;
        case PurchaseCredit::Currency::SummonCards:
            AddCount(Count::SummonCards, -credit.price);
            break;
    }
    if (credit.gold != 0) UpdateUserGold(credit.gold, true);
    if (credit.energy) SetEnergy(*credit.energy, true);
    for (const PurchaseCredit::MissionCount& count : credit.missions) {
        // A set entry carries the count itself; otherwise the value is handed to CountMission as
        // the amount to count.
        if (count.set) {
            SetMissionCount(count.list, count.index, count.value);
        } else {
            CountMission(count.list, count.index, count.value);
        }
    }
    return NewItemRefusal::None;
}
