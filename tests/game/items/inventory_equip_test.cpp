// Equipping and taking off through the backend, and what the worn items write into the stat slots.
#include "tests/game/items/inventory_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace items_test {
namespace {

constexpr const char* kEquip = "/User/Equip_Item_New_2";

// Follows a worn item through the places that have to agree: the hero's own field,
// equippedItemInvenIdx, the item's isEquipped flag, the item share of its stat slot and the cells
// on screen. Equip and TakeOff go through the item popup and a scripted reply, so the record is
// checked after the backend has answered.
class EquipTest : public InventoryTest {
protected:
    // Equips a bag item on the current hero with the given reply.
    void Equip(int32_t index, const char* code) {
        // The touch opens the popup whose item EquipItem then acts on. The item needs a visible
        // bag cell, so it must be added before the page is built or be followed by InitInvenPage.
        TouchBag(index);
        Reply(kEquip, code);
        page->EquipItem();
        Answer();
    }
    // The argument is an equip slot, not an inventory index, and that slot must hold an item.
    void TakeOff(int32_t slot, const char* code) {
        TouchEquip(slot);
        Reply(kEquip, code);
        page->UnequipItem(false);
        Answer();
    }
};

TEST_F(EquipTest, TwoWornItemsOnOneStatSlotStayRightThroughEquipLevelUpAndTakeOff) {
    // Both items feed the same stat slot, so a change that overwrote the slot instead of adjusting
    // it would lose the other item's share.
    const int32_t bow = AddItem(3, 2, 4);   // weapon feeding stat slot 0
    const int32_t ring = AddItem(9, 1, 6);  // ring feeding stat slot 0 too
    Open();

    Equip(bow, "OK");
    EXPECT_EQ(ItemPart(0), Value(bow));
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hero_weapon, bow);
    EXPECT_EQ(player->Record().playerWeaponType, 3);
    EXPECT_EQ(player->Record().playerAttackType, 2);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hero_combat, player->Calc_Item_Combat(bow));
    EXPECT_FALSE(page->itemInfoPanel->gameObject()->activeSelf());
    Equip(ring, "OK");
    EXPECT_EQ(ItemPart(0), Value(bow) + Value(ring));
    EXPECT_EQ(page->equipSlots[2]->invenIdx, ring);
    // A worn item stays in the record's bag but no longer has a bag cell.
    EXPECT_EQ(CellOf(ring), -1);

    // Levelling the worn ring moves the slot by the ring's gain only; the bow's share stays.
    TouchEquip(2);
    Reply("/User/Upgrade_Item_New", "OK");
    page->LevelUpItem();
    Answer();
    EXPECT_EQ(player->Record().invenItems.at(ring).itemLv, 7);
    // Value reads the item's present level, so the ring is now counted at level 7 and its level 6
    // share must be gone.
    EXPECT_EQ(ItemPart(0), Value(bow) + Value(ring));
    page->ExitItemInfo();

    // A refused take-off changes nothing, not even the tab bar's counter.
    const int32_t counter = tabs->levelUpEquipItemCount;
    TakeOff(2, "ERROR");
    EXPECT_EQ(ShownNotice(), Notice("Lobby_ServerError_Detail"));
    EXPECT_EQ(ItemPart(0), Value(bow) + Value(ring));
    EXPECT_EQ(player->Record().equippedItemInvenIdx[2], ring);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hero_ring, ring);
    EXPECT_EQ(tabs->levelUpEquipItemCount, counter);
    CloseNotice();
    page->ExitItemInfo();

    TakeOff(2, "OK");
    EXPECT_EQ(ItemPart(0), Value(bow));
    EXPECT_EQ(player->Record().equippedItemInvenIdx[2], 0);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hero_ring, 0);
    EXPECT_FALSE(player->Record().invenItems.at(ring).isEquipped);
    EXPECT_EQ(page->equipSlots[2]->invenIdx, -1);
    EXPECT_GE(CellOf(ring), 0);
    EXPECT_EQ(tabs->levelUpEquipItemCount, counter - 1);

    TakeOff(0, "OK");
    EXPECT_EQ(ItemPart(0), 0);
    // An empty weapon slot is -1 here, whereas the equipped list uses 0 for an empty slot.
    EXPECT_EQ(player->Record().playerWeaponType, -1);
    EXPECT_EQ(player->Record().playerAttackType, -1);
}

TEST_F(EquipTest, EquippingOverAWornItemTakesTheOldStatsOffFirst) {
    const int32_t armor = AddItem(7, 0, 1);
    const int32_t better = AddItem(8, 3, 5);
    // Worn by writing the record directly, so no request is sent and no combat value is added for
    // the armor.
    Wear(1, armor);
    Open();  // the first run puts the worn armor's stats on
    EXPECT_EQ(player->Record().statusInfo[20].statusItem, Value(armor));

    Equip(better, "OK");
    // Both armors feed stat slot 20; if the old share were left in, the slot would hold the sum of
    // the two.
    EXPECT_EQ(player->Record().statusInfo[20].statusItem, Value(better));
    EXPECT_FALSE(player->Record().invenItems.at(armor).isEquipped);
    EXPECT_GE(CellOf(armor), 0);
    // The armor's combat was not added when it was put on by Wear, so the swap leaves the bare
    // difference between the two items.
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hero_combat,
              player->Calc_Item_Combat(better) - player->Calc_Item_Combat(armor));
}

TEST_F(EquipTest, RequestsSendTheHeroNumberAndTheItemOrZeroToTakeOff) {
    const int32_t necklace = AddItem(15, 0, 1);
    Open();
    Equip(necklace, "OK");
    ASSERT_EQ(Sent(kEquip), 1);
    // The hero at position 0 is sent as number 1. The item type is that of the necklace, 8, which
    // is not its equip slot, 5.
    EXPECT_EQ(scripted->requests().back().body, R"({"user_index":"77","hero_index":"1","user_item_index":")" +
                                                    std::to_string(necklace) + R"(","item_type":"8"})");
    EXPECT_EQ(page->equipSlots[5]->invenIdx, necklace);
    TakeOff(5, "OK");
    // The item type is still sent when taking off, because an item index of 0 does not tell which
    // slot to empty.
    EXPECT_EQ(scripted->requests().back().body,
              R"({"user_index":"77","hero_index":"1","user_item_index":"0","item_type":"8"})");
}

TEST_F(EquipTest, AWeaponOfAnotherKindIsRefusedWithoutARequest) {
    struct Case {
        int32_t heroWeapon, itemIdx;
        bool fits;
    };
    // A hero of weapon kind 2 takes item 3 and refuses items 1 and 5, while kind 0 takes both of
    // those, so 0 sets no restriction.
    const Case cases[] = {{2, 1, false}, {2, 5, false}, {2, 3, true}, {0, 1, true}, {0, 5, true}};
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemIdx);
        data->heroInfo[0].heroWeapon = c.heroWeapon;
        const int32_t weapon = AddItem(c.itemIdx, 0, 1);
        // The item was added after the page opened, so the cells are rebuilt to give it one that
        // can be touched.
        page->InitInvenPage();
        // Clearing the log makes the count below belong to this pass alone.
        scripted->ClearLog();
        // The reply is OK even for a weapon that does not fit, so it is the page's own check that
        // has to stop it.
        Equip(weapon, "OK");
        EXPECT_EQ(Sent(kEquip), c.fits ? 1 : 0);
        EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hero_weapon == weapon, c.fits);
        if (!c.fits) {
            EXPECT_EQ(ShownNotice(), Notice("Lobby_CannotEquip_Detail"));
            CloseNotice();
            page->ExitItemInfo();
        }
    }
}

TEST_F(EquipTest, ARefusedEquipChangesNothing) {
    const int32_t bow = AddItem(3, 0, 1);
    Open();
    Equip(bow, "ERROR");
    EXPECT_EQ(ShownNotice(), Notice("Lobby_ServerError_Detail"));
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hero_weapon, 0);
    EXPECT_EQ(player->Record().equippedItemInvenIdx[0], 0);
    EXPECT_FALSE(player->Record().invenItems.at(bow).isEquipped);
    EXPECT_EQ(ItemPart(0), 0);
}

TEST_F(EquipTest, AHeroChangeSwapsTheWornStatsWithoutTouchingTheEquippedFlags) {
    const int32_t armor = AddItem(7, 0, 1);
    Wear(1, armor);
    userHeroInfo other;
    other.hasHero = true;
    other.heroIdx = 1;
    // The second hero wears nothing, so switching to it should leave no item stats at all.
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[1] = other;
    Open();
    ASSERT_EQ(player->Record().statusInfo[20].statusItem, Value(armor));
    page->Equip_Item_All(1);
    EXPECT_EQ(player->Record().equippedItemInvenIdx[1], 0);
    EXPECT_EQ(player->Record().statusInfo[20].statusItem, 0);
    // The flag means worn by some hero. The first hero still has the armor on, so clearing it
    // would offer the armor as free.
    EXPECT_TRUE(player->Record().invenItems.at(armor).isEquipped);
    page->Equip_Item_All(0);
    // Coming back restores the armor's value once; a share left over from before would double it.
    EXPECT_EQ(player->Record().statusInfo[20].statusItem, Value(armor));
}

}  // namespace
}  // namespace items_test
