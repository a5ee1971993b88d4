// The record's growth steps: each refusal leaves the record as it was, each commit moves exactly the
// slots of its growth.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/game/account/record/record_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

using record_test::RecordTest;
using Refusal = PlayerInfo::GrowthRefusal;

// Adds a before-and-after comparison of the slots, so a refused step can be shown to have moved
// nothing and a committed step to match a full rebuild.
class GrowthTest : public RecordTest {
protected:
    // Reads through BattleSnapshot and copies each slot by value, so the returned list stays as it
    // was while the record changes and outlives the local snapshot its pointers lead into.
    std::vector<PlayerStatusInfo> Copy() const {
        std::vector<PlayerStatusInfo> slots;
        const BattleStats copy = record->BattleSnapshot();
        for (int32_t i = 0; i < copy.Count(); ++i) slots.push_back(*copy.Slot(i));
        return slots;
    }
    // Every part of every slot equal.
    static void ExpectSameSlots(const std::vector<PlayerStatusInfo>& a,
                                const std::vector<PlayerStatusInfo>& b) {
        // An assertion that ends the function, because the loop below indexes both lists by the
        // length of the first.
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(a[i].FlatSum(), b[i].FlatSum());
            // The parts are compared one by one as well, so a value that landed in the wrong part
            // shows up even where a sum would stay the same.
            EXPECT_EQ(a[i].statusBasic, b[i].statusBasic);
            EXPECT_EQ(a[i].statusOption, b[i].statusOption);
            EXPECT_EQ(a[i].statusItem, b[i].statusItem);
            EXPECT_EQ(a[i].statusItemP, b[i].statusItemP);
            EXPECT_EQ(a[i].statusPartner, b[i].statusPartner);
            EXPECT_EQ(a[i].statusPartnerP, b[i].statusPartnerP);
            EXPECT_EQ(a[i].statusAbility, b[i].statusAbility);
            EXPECT_EQ(a[i].statusAbilityP, b[i].statusAbilityP);
        }
    }
};

// ---- one talent level ----

struct TalentCase {
    const char* name;
    int32_t talent;
    // Runs after the tables, levels and slots were reset, and may change any of them to create the
    // state the case needs.
    std::function<void(RecordTest&, DataManager&, PlayerInfo&)> setUp;
    Refusal refusal;
    int32_t slot;  // the slot that moves on a commit
    // A pointer to the member to inspect, so one table can check flat and percentage parts.
    // Refused cases hold nullptr here, and it must not be used for them.
    int32_t PlayerStatusInfo::*part;
    int32_t partAfter;
    int32_t levelAfter;
};

// The first case sets talent 0 to level 3 and rebuilds, which puts 6 into the ability part; one
// more rise of 2 gives 8 at level 4. The refused cases cover a missing table row, a level list
// that is too short and a row whose slot number is out of range.
TEST_F(GrowthTest, RaisingOneTalentChecksItsRowAndSlotThenAddsOneRise) {
    const auto none = [](RecordTest&, DataManager&, PlayerInfo&) {};
    const TalentCase cases[] = {
        {"flat talent adds one rise to the ability part", 0,
         [](RecordTest&, DataManager&, PlayerInfo& r) {
             PlayerInfoTestAccess::Edit(r).userAbilityLevelInfo[0] = 3;
             r.InitPlayerStatusInfo();
         },
         Refusal::None, 0, &PlayerStatusInfo::statusAbility, 8, 4},
        {"percentage talent adds to the ability percentage", 5, none, Refusal::None, 20,
         &PlayerStatusInfo::statusAbilityP, 2, 1},
        {"a talent the table does not hold", 9, none, Refusal::UnknownDesign, 0, nullptr, 0, 0},
        {"a talent without a level entry", 4,
         [](RecordTest&, DataManager&, PlayerInfo& r) {
             PlayerInfoTestAccess::Edit(r).userAbilityLevelInfo.assign(2, 0);
         },
         Refusal::UnknownDesign, 0, nullptr, 0, 0},
        {"a row aiming outside the slots", 2,
         [](RecordTest&, DataManager& d, PlayerInfo&) { d.abilityInfo[2].abilityStatus = 50; },
         Refusal::UnknownSlot, 0, nullptr, 0, 0},
    };
    for (const TalentCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Restored for every case, since a case may edit the tables: without this the row aimed at
        // slot 50 would carry over into a case added after it.
        BuildTables(*store);
        PlayerInfoTestAccess::Edit(*record).userAbilityLevelInfo.assign(9, 0);
        record->InitPlayerStatusInfo();
        c.setUp(*this, *store, *record);
        // Taken after setUp, so the changes made by the case itself are not mistaken for an effect
        // of RaiseTalent.
        const std::vector<PlayerStatusInfo> before = Copy();
        const std::vector<int32_t> levelsBefore = record->Record().userAbilityLevelInfo;

        EXPECT_EQ(record->RaiseTalent(c.talent), c.refusal);
        if (c.refusal != Refusal::None) {
            ExpectSameSlots(Copy(), before);
            EXPECT_EQ(record->Record().userAbilityLevelInfo, levelsBefore);
            // Also keeps refused cases away from the nullptr part below.
            continue;
        }
        EXPECT_EQ(record->Record().userAbilityLevelInfo[static_cast<size_t>(c.talent)], c.levelAfter);
        EXPECT_EQ(Slot(c.slot).*c.part, c.partAfter);
        // A rebuild from the new levels gives the same slots.
        const std::vector<PlayerStatusInfo> stepped = Copy();
        // RaiseTalent adds a single step to the existing slots, while InitPlayerStatusInfo works
        // them out from the levels. If the two ever disagree, the values would change the next
        // time the record is rebuilt.
        record->InitPlayerStatusInfo();
        ExpectSameSlots(Copy(), stepped);
    }
}

TEST_F(GrowthTest, TheItemFactorPutsEveryWornItemBackAtTheNewFactor) {
    const int32_t armor = AddItem(7, 0, 1);
    PlayerInfoTestAccess::Edit(*record).equippedItemInvenIdx[1] = armor;
    // The worn list and the slots are separate state: the line above only names the item as worn,
    // and this call puts its 100 into slot 20.
    record->ApplyItemStatus(armor, false);
    ASSERT_EQ(Slot(20).statusItem, 100);

    // Talent 7 scales items instead of owning a slot, so the worn item has to come off at the old
    // factor and go back on at the new one. Using one factor for both would leave a remainder in
    // the slot.
    EXPECT_EQ(record->RaiseTalent(7), Refusal::None);
    EXPECT_EQ(record->Record().userAbilityLevelInfo[7], 1);
    EXPECT_EQ(Slot(20).statusItem, 102);  // 100 x (100 + 2) / 100

    // Three levels at once: off at level 1, back on at level 4.
    const std::vector<int32_t> before = record->Record().userAbilityLevelInfo;
    PlayerInfoTestAccess::Edit(*record).userAbilityLevelInfo[7] = 4;
    bool moved = false;
    // TalentsRose expects the new levels to be in the record already and gets the old ones as its
    // argument. It needs both: 102 is removed at level 1 and 100 x 108 / 100 = 108 is added at
    // level 4.
    EXPECT_EQ(record->TalentsRose(before, &moved), Refusal::None);
    EXPECT_TRUE(moved);
    EXPECT_EQ(Slot(20).statusItem, 108);
}

// ---- several talents at once ----

TEST_F(GrowthTest, SeveralRisenTalentsAreAllCheckedBeforeAnySlotMoves) {
    const std::vector<int32_t> before(9, 0);
    PlayerInfoTestAccess::Edit(*record).userAbilityLevelInfo = {3, 0, 0, 0, 0, 4, 0, 0, 0};
    // Starts as true so that the false expected below proves the call writes the flag itself.
    // Ordinary talents leave it false; the item factor and the hero factor set it.
    bool moved = true;
    EXPECT_EQ(record->TalentsRose(before, &moved), Refusal::None);
    EXPECT_FALSE(moved);
    // Three rises of talent 0 at 2 each; the line below has four rises of talent 5 at 2 percent
    // each.
    EXPECT_EQ(Slot(0).statusAbility, 6);
    EXPECT_EQ(Slot(20).statusAbilityP, 8);

    // Talent 2 now aims outside the slots: talent 0's rise is refused with it.
    const std::vector<PlayerStatusInfo> kept = Copy();
    store->abilityInfo[2].abilityStatus = -1;
    const std::vector<int32_t> risen = record->Record().userAbilityLevelInfo;
    // Talent 0 rises from 3 to 5 and is valid by itself, but talent 2 rises from 0 to 1 with a bad
    // slot. Had the slots been moved during the check, talent 0's 4 would already be in slot 0
    // when the refusal came.
    PlayerInfoTestAccess::Edit(*record).userAbilityLevelInfo = {5, 0, 1, 0, 0, 4, 0, 0, 0};
    EXPECT_EQ(record->TalentsRose(risen, &moved), Refusal::UnknownSlot);
    ExpectSameSlots(Copy(), kept);

    // With the row gone altogether the same rise is refused for a different reason, again without
    // touching a slot.
    store->abilityInfo.erase(2);
    EXPECT_EQ(record->TalentsRose(risen, &moved), Refusal::UnknownDesign);
    ExpectSameSlots(Copy(), kept);

    // The hero factor rewrites the basic attack and HP and says so.
    PlayerInfoTestAccess::Edit(*record).userAbilityLevelInfo = {3, 0, 0, 0, 0, 4, 0, 0, 2};
    EXPECT_EQ(record->TalentsRose({3, 0, 0, 0, 0, 4, 0, 0, 0}, &moved), Refusal::None);
    EXPECT_TRUE(moved);
    // The rewritten basic attack must equal what CalcHeroAtk gives for the current hero at the new
    // talent level.
    EXPECT_EQ(Slot(0).statusBasic, record->CalcHeroAtk(record->Record().currentHeroIdx));
}

// ---- item options ----

struct OptionCase {
    const char* name;
    int32_t before;
    int32_t after;
    Refusal refusal;
    // Slot 23 is read from the item percentage, slots 35 and 36 from the option part where the
    // switches count.
    int32_t itemP23, option35, option36;  // the parts after the step
};

// The old option is taken off and the new one put on. As the parts start at zero, the removal
// shows as a negative number: going from option 1 to 11 leaves -3 in slot 23 and 3 in slot 36.
// Option 0 means none and moves nothing.
TEST_F(GrowthTest, ChangingAWornItemsOptionMovesOnlyItsParts) {
    const OptionCase cases[] = {
        {"percentage to switch", 1, 11, Refusal::None, -3, 0, 3},
        {"none to the fire switch", 0, 10, Refusal::None, 0, 1, 0},
        {"switch to percentage", 10, 2, Refusal::None, 3, -1, 0},
        {"an option the table does not hold", 1, 99, Refusal::UnknownDesign, 0, 0, 0},
        {"an unknown old option", 98, 1, Refusal::UnknownDesign, 0, 0, 0},
        {"an option aiming outside the slots", 1, 12, Refusal::UnknownSlot, 0, 0, 0},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        record->InitPlayerStatusInfo();
        record->ResetStatusInfoItem();
        // Adds option 12, which aims at slot 50. Its case starts from the valid option 1, and slot
        // 23 must stay 0, so the new option is checked before the old one is taken off.
        store->itemRandomOptionInfo[12] = ItemRandomOptionInfo{12, 0, "", 1, 50, 4};
        const int32_t combat = Hero(0).hero_combat;
        EXPECT_EQ(record->ChangeItemOption(c.before, c.after), c.refusal);
        EXPECT_EQ(Slot(23).statusItemP, c.itemP23);
        EXPECT_EQ(Slot(35).statusOption, c.option35);
        EXPECT_EQ(Slot(36).statusOption, c.option36);
        if (c.refusal != Refusal::None) {
            // A refusal leaves the hero's combat total alone too, not just the slots.
            EXPECT_EQ(Hero(0).hero_combat, combat);
        }
    }
}

// ---- skins ----

struct SkinCase {
    const char* name;
    int32_t skin;
    Refusal refusal;
    // A running total, since the cases share one record and are not reset in between. Moving or
    // inserting a row changes the figures of the rows after it.
    int32_t partnerP23;  // evasion % from skins after the step
    bool owned;
};

// The first skin brings slot 23 to 6, a second grant adds nothing, and skin 5 adds 2 to make 8. A
// bonus key without a row still grants the skin, only without a bonus, whereas a key whose row
// aims outside the slots refuses the whole grant.
TEST_F(GrowthTest, GrantingASkinOwnsItAndAddsItsBonusOnce) {
    store->heroSkinInfo[5] = HeroSkinInfo{6, 1, 0, 0, 0, "", "", 4, 2};  // beyond the owned list's length
    store->heroSkinInfo[6] = HeroSkinInfo{7, 1, 0, 0, 0, "", "", 9, 2};  // a bonus key without a row
    store->heroSkinInfo[8] = HeroSkinInfo{9, 1, 0, 0, 0, "", "", 8, 2};  // a bonus aimed outside
    // Gives bonus key 8 a row aimed at slot 60, so skin 8 is refused for its slot and not for a
    // missing row.
    store->heroUnlockInfo[8] = HeroUnlockInfo{8, "", 60, 1};
    const SkinCase cases[] = {
        {"a new skin", 0, Refusal::None, 6, true},
        {"the same skin again", 0, Refusal::AlreadyOwned, 6, true},
        {"a skin beyond the owned list", 5, Refusal::None, 8, true},
        {"a skin whose bonus key has no row", 6, Refusal::None, 8, true},
        {"a skin the table does not hold", 7, Refusal::UnknownDesign, 8, false},
        {"a negative skin number", -1, Refusal::UnknownDesign, 8, false},
        {"a bonus aimed outside the slots", 8, Refusal::UnknownSlot, 8, false},
    };
    for (const SkinCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(record->GrantSkin(c.skin), c.refusal);
        EXPECT_EQ(Slot(23).statusPartnerP, c.partnerP23);
        // The length is checked first, because the owned list grows only when a skin beyond its
        // end is granted; a refused skin may lie past the end.
        const bool owned = c.skin >= 0 && static_cast<size_t>(c.skin) < record->Record().my_skin.size() &&
                           record->Record().my_skin[static_cast<size_t>(c.skin)];
        EXPECT_EQ(owned, c.owned);
    }
}

// ---- scratch evaluations ----

TEST_F(GrowthTest, LentSlotsComeBackWholeAndAScratchOfAnotherSizeIsRefused) {
    Slot(0).statusBasic = 1234;
    std::vector<PlayerStatusInfo> shortScratch(3);
    // A scratch of three slots cannot stand in for the full set, so nothing is exchanged and the
    // record keeps its 1234.
    EXPECT_FALSE(record->LendSlots(shortScratch));
    EXPECT_EQ(Slot(0).statusBasic, 1234);

    std::vector<PlayerStatusInfo> scratch(PlayerInfo::kStatusCount);
    // Exchanges the record's slots with the scratch: the record now works on empty slots while the
    // real ones wait in the caller's vector. That vector must stay alive and unchanged until the
    // second call.
    ASSERT_TRUE(record->LendSlots(scratch));
    EXPECT_EQ(Slot(0).statusBasic, 0);
    EXPECT_EQ(scratch[0].statusBasic, 1234);
    Slot(0).statusBasic = 5;
    // The same call undoes the exchange. The 5 written meanwhile goes out with the scratch and
    // 1234 is back.
    ASSERT_TRUE(record->LendSlots(scratch));
    EXPECT_EQ(Slot(0).statusBasic, 1234);
}

// A value of 0 counts as 1 and a negative value as its size, so -3 gives 3. A positive value is no
// switch and is refused, as is a slot outside the range, whatever its value.
TEST_F(GrowthTest, ASwitchCountsIntoTheBasicValueAndAnythingElseIsRefused) {
    struct Case {
        int32_t slot, value;
        bool applied;
        int32_t basicAfter;
    };
    const Case cases[] = {
        {35, 0, true, 1}, {36, -3, true, 3}, {36, 5, false, 0}, {50, 0, false, 0}, {-1, -2, false, 0}};
    for (const Case& c : cases) {
        // Makes one number from both fields, so the two cases for slot 36 can be told apart: 3597
        // for -3 and 3605 for 5.
        SCOPED_TRACE(c.slot * 100 + c.value);
        // Clears the basic value left by the case before. Without it the refused case for slot 36
        // would still read 3.
        record->ResetStatusInfoItem();
        EXPECT_EQ(record->AddSwitchToBasic(c.slot, c.value), c.applied);
        // The out-of-range cases have no slot to read, so for them the returned value is the whole
        // check.
        if (c.slot >= 0 && c.slot < PlayerInfo::kStatusCount) {
            EXPECT_EQ(Slot(c.slot).statusBasic, c.basicAfter);
        }
    }
}

// ---- the battle's copy ----

TEST_F(GrowthTest, TheBattleCopyComputesAsTheRecordAndNeverReachesIt) {
    Slot(20).statusBasic = 1000;
    Slot(20).statusItemP = 50;
    Slot(20).statusRandomP = 10;
    Slot(0).statusBasic = 500;
    Slot(1).statusItemP = 20;
    PlayerInfoTestAccess::Edit(*record).playerWeaponType = 1;
    // Derives the attack type from the weapon type set just above, so it has to run before the
    // attack values are compared.
    record->SetPlayerAttackType();
    BattleStats copy = record->BattleSnapshot();
    EXPECT_EQ(record->CalcInGamePlayerMaxHp(copy), record->CalcInGamePlayerMaxHp());
    EXPECT_EQ(record->GetCalcTempAttackStage(copy), record->GetCalcTempAttackStage());

    copy.Slot(20)->statusRandomP = 100;
    copy.Slot(0)->statusRandomP = 20;
    // Only the random percentage was changed in the copy. The record still has 10 percent there,
    // so its own result stays at 1000 x 150 % x 110 % = 1650.
    EXPECT_EQ(record->CalcInGamePlayerMaxHp(copy), 3000);  // 1000 x 150 % x 200 %
    EXPECT_EQ(Slot(20).statusRandomP, 10);
    EXPECT_EQ(Slot(0).statusRandomP, 0);
    EXPECT_EQ(record->CalcInGamePlayerMaxHp(), 1650);
    // The first index past the end gives nullptr, so callers with an unchecked slot number must
    // test the pointer.
    EXPECT_EQ(copy.Slot(PlayerInfo::kStatusCount), nullptr);
    // A default BattleStats has no slots, and its sum is 0 instead of a read past the end.
    EXPECT_EQ(BattleStats().SumCalc(0), 0);
}

}  // namespace
