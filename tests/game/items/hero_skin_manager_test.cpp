// The skin screen: the row of looks a hero gets, the controls of each look, skin purchase and equip with
// their refusals, and the colour-variant panel's slots, labels and equip.
#include <string>
#include <vector>

#include "content/scenes/smithy_panels.h"
#include "game/items/chroma_skin_slot.h"
#include "game/items/drag_scroll_view.h"
#include "game/items/hero_skin_manager.h"
#include "game/items/hero_skin_slot.h"
#include "tests/game/items/inventory_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace items_test {
namespace {

// Runs the skin screen against scripted server replies. A test edits the player record or the
// design tables, calls Init for a hero to lay out the row, then uses MovePage to select a slot,
// because the purchase and equip calls act on the selected one. Slot 0 is the hero's base look
// with skin index -1, and the skins follow from slot 1. A reply is set first, the request is sent
// next, and Answer delivers the result, so the record is checked after that. Indices in the
// request bodies are one above those in the record.
constexpr const char* kBuySkin = "/User/Buy_Hero_Skin_New";
constexpr const char* kEquipSkin = "/User/Equip_Hero_Skin_New";
constexpr const char* kEquipChroma = "/User/Equip_Chroma";
// Content skins: hero 0 has skins 0 (1200 diamonds) and 22 (1500); hero 4 has skin 4 (not for sale);
// hero 5 only skin 5.
constexpr int32_t kFirstSkin = 0;
constexpr int32_t kSecondSkin = 22;

// Starts each test with no skin or variant owned and with 5000 diamonds, which covers either of
// hero 0's skins.
class SkinTest : public InventoryTest {
protected:
    SkinTest() {
        skins = content::scenes::BuildSkinScreen(canvas->transform(), nullptr);
        popups->diamondLackPanel = content::scenes::MakePopup("Diamond Lack Panel", canvas->transform());
        // The flags are indexed by skin, so the list has to reach past 22, the highest skin the
        // tests mark as owned.
        PlayerInfoTestAccess::Edit(*player).my_skin.assign(31, false);
        PlayerInfoTestAccess::Edit(*player).my_chroma.assign(63, false);
        PlayerInfoTestAccess::Edit(*player).userDiamond = 5000;
    }
    // Replaces the hero's whole entry, so a worn skin or combat power set earlier for that hero
    // would be lost.
    void OwnHero(int32_t hero) {
        userHeroInfo record;
        record.hasHero = true;
        record.heroIdx = hero;
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[hero] = record;
    }
    int32_t SlotSkin(int32_t k) const { return skins->heroSkinSlots[static_cast<size_t>(k)]->skinIdx; }
    bool Shown(const engine::Ref<engine::GameObject>& object) const { return object && object->activeSelf(); }
    // Gives an empty string when nothing was sent, so a search in it fails the check instead of
    // reading the back of an empty list.
    std::string LastBody(const char* path) const {
        const auto sent = scripted->RequestsTo(path);
        return sent.empty() ? std::string() : sent.back().body;
    }

    Hero_Skin_Manager* skins = nullptr;
};

TEST_F(SkinTest, RowHoldsOwnedSkinsFirstAndStartsOnTheWornOne) {
    PlayerInfoTestAccess::Edit(*player).my_skin[kSecondSkin] = true;
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].heroSkin = kSecondSkin;
    Open();
    skins->Init(0);
    EXPECT_EQ(SlotSkin(0), -1);
    EXPECT_EQ(SlotSkin(1), kSecondSkin);
    EXPECT_EQ(SlotSkin(2), kFirstSkin);
    EXPECT_EQ(skins->selectedSlotIdx, 1);
    // Three slots are spread evenly over the scroll range, 1 / (3 - 1) = 0.5 apart.
    EXPECT_EQ(skins->scrollbarValues, (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_TRUE(Shown(skins->heroSkinSlots[2]->lockImgae));
    EXPECT_FALSE(Shown(skins->heroSkinSlots[1]->lockImgae));
    // With switch 13 the table's order holds.
    service->serverFlags_2.assign(31, false);
    service->serverFlags_2[13] = true;
    // Ownership is unchanged since the first Init, so the new order comes from the switch alone.
    skins->Init(0);
    EXPECT_EQ(SlotSkin(1), kFirstSkin);
    EXPECT_EQ(SlotSkin(2), kSecondSkin);
}

TEST_F(SkinTest, PositionsAndEmptySlotsFollowTheNumberOfSkins) {
    struct Case {
        const char* name;
        int32_t hero;
        int32_t extraSkins;
        std::vector<float> positions;
        float speed;
        int32_t shown;
    };
    // The order of the rows matters: hero 5 comes both before and after the four-skin hero, and
    // only the second time is its speed 200. Four skins and the base look make five slots, 1 / 4 =
    // 0.25 apart, while a single skin still gets three slots.
    const Case cases[] = {
        {"one skin", 5, 0, {0.0f, 0.5f, 1.0f}, 100.0f, 3},
        {"four skins", 0, 2, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}, 200.0f, 5},
        {"one skin after four", 5, 0, {0.0f, 0.5f, 1.0f}, 200.0f, 3},
    };
    OwnHero(5);
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The extra rows are copies of skin 0 and so belong to hero 0, raising its two skins to
        // four.
        for (int32_t k = 0; k < c.extraSkins; ++k) {
            HeroSkinInfo extra = data->heroSkinInfo.at(kFirstSkin);
            data->heroSkinInfo[100 + k] = extra;
        }
        skins->Init(c.hero);
        EXPECT_EQ(skins->scrollbarValues, c.positions);
        EXPECT_EQ(skins->speed, c.speed);  // kept from the last hero with three skins or more
        int32_t shown = 0;
        for (const auto& slot : skins->heroSkinSlots) shown += slot->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.shown);
        // Hero 5 fills slot 0 with the base look and slot 1 with its one skin; slot 2 only pads
        // the row and must not react to a press.
        if (c.shown == 3 && c.hero == 5) {
            EXPECT_EQ(skins->selectedHeroSkinCount, 1);
            EXPECT_FALSE(skins->heroSkinSlots[2]->slotButton->interactable);
        }
        // The copies go before the next case, so that it starts from the table's own rows.
        for (int32_t k = 0; k < c.extraSkins; ++k) data->heroSkinInfo.erase(100 + k);
    }
}

TEST_F(SkinTest, ControlsOfEachLook) {
    // Without this, hero 4 would get the missing-hero note that hero 7 gets at the end.
    OwnHero(4);
    Open();
    skins->Init(0);
    skins->MovePage(2);  // skin 22, for sale, not owned
    EXPECT_TRUE(Shown(skins->buyButton));
    EXPECT_EQ(skins->priceText->text, "x1500");
    EXPECT_FALSE(Shown(skins->equipButton));
    skins->MovePage(0);  // the base look, worn
    EXPECT_FALSE(Shown(skins->buyButton));
    // Hero 0 wears no skin here, so the base look is already on and there is nothing to equip.
    EXPECT_FALSE(Shown(skins->equipButton));
    EXPECT_EQ(skins->skinNameText->text, data->heroInfo.at(0).heroFirstName);

    skins->Init(4);
    skins->MovePage(1);  // skin 4 is not for sale: the cube draw's note
    EXPECT_TRUE(Shown(skins->limitMent));
    EXPECT_TRUE(Shown(skins->go_mystic));
    EXPECT_EQ(skins->limitMent_text->text, Notice("Event_MysticCube_Detail"));

    // A side-story skin with the route closed: the note without the move button.
    data->heroSkinInfo[12].skinPrice = 0;
    data->heroSkinInfo[12].heroIdx = 4;
    service->serverFlags_2.assign(31, false);
    service->serverFlags_2[6] = true;
    skins->Init(4);
    // Hero 4 now has skins in slots 1 and 2; searching both keeps the test independent of their
    // order.
    for (int32_t k = 1; k <= 2; ++k) {
        if (SlotSkin(k) == 12) skins->MovePage(k);
    }
    ASSERT_EQ(skins->SelectedSkin(), 12);
    EXPECT_EQ(skins->limitMent_text->text, Notice("Event_Ice_Start_Title"));
    EXPECT_FALSE(Shown(skins->go_mystic));

    // A hero not owned: only the note that the hero is missing.
    skins->Init(7);
    EXPECT_TRUE(Shown(skins->heroErrorMent));
    EXPECT_FALSE(Shown(skins->buyButton));
}

TEST_F(SkinTest, PurchaseIsCreditedOnlyOnConfirmationWithItsBonus) {
    Open();
    skins->Init(0);
    skins->MovePage(1);
    ASSERT_EQ(skins->SelectedSkin(), kFirstSkin);
    // One diamond below the price of 1200: the screen refuses by itself and sends no request.
    PlayerInfoTestAccess::Edit(*player).userDiamond = 1199;
    skins->BuySkin_Server();
    EXPECT_EQ(Sent(kBuySkin), 0);
    EXPECT_TRUE(popups->diamondLackPanel->gameObject()->activeSelf());
    // The popup is closed so that the NEED case below cannot pass on one left open.
    popups->diamondLackPanel->FastClose();

    // With 5000 diamonds the local check passes, so each refusal below comes from the reply.
    PlayerInfoTestAccess::Edit(*player).userDiamond = 5000;
    struct Refusal {
        const char* code;
        const char* notice;  // nullptr: the diamond-lack popup
    };
    const Refusal refusals[] = {{"NEED", nullptr},
                                {"HAVE", "Chroma_Notice_Have"},
                                {"HERO", "Lobby_Hero_Lack_Detail"},
                                {"ERROR", "Lobby_ServerError_Detail"}};
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.code);
        Reply(kBuySkin, r.code);
        skins->BuySkin_Server();
        Answer();
        EXPECT_FALSE(player->Record().my_skin[kFirstSkin]);
        EXPECT_EQ(player->Record().userDiamond, 5000);
        if (r.notice) {
            EXPECT_EQ(ShownNotice(), Notice(r.notice));
            CloseNotice();
        } else {
            EXPECT_TRUE(popups->diamondLackPanel->gameObject()->activeSelf());
            popups->diamondLackPanel->FastClose();
        }
    }

    const HeroSkinInfo& row = data->heroSkinInfo.at(kFirstSkin);
    const HeroUnlockInfo& bonus = data->heroUnlockInfo.at(row.unlock_index);
    // This has to be a copy taken before the purchase; a reference would show the credited values
    // and hide the difference.
    const PlayerStatusInfo before =
        player->Record().statusInfo[static_cast<size_t>(bonus.heroUnlockStatusIdx)];
    Reply(kBuySkin, "OK");
    skins->BuySkin_Server();
    Answer();
    // Skin 0 is sent as 1.
    EXPECT_NE(LastBody(kBuySkin).find("\"byte_index\":\"1\""), std::string::npos);
    EXPECT_TRUE(player->Record().my_skin[kFirstSkin]);
    EXPECT_EQ(player->Record().userDiamond, 5000 - row.skinPrice);
    EXPECT_EQ(skins->diaText->text, std::to_string(5000 - row.skinPrice));
    const PlayerStatusInfo& after =
        player->Record().statusInfo[static_cast<size_t>(bonus.heroUnlockStatusIdx)];
    // The bonus row decides whether the skin's unlock value is added to the percent field or to
    // the flat one.
    if (bonus.heroUnlockIsPercent != 0) {
        EXPECT_EQ(after.statusPartnerP, before.statusPartnerP + row.unlock_value);
    } else {
        EXPECT_EQ(after.statusPartner, before.statusPartner + row.unlock_value);
    }
    EXPECT_EQ(ShownNotice(), Notice("Shop_Buy_OK"));
    // Buying does not put the skin on, so the equip button takes the place of the buy button.
    EXPECT_TRUE(Shown(skins->equipButton));
    EXPECT_FALSE(Shown(skins->heroSkinSlots[1]->lockImgae));
}

TEST_F(SkinTest, EquipAndTakeOffMoveTheWornSkinAndItsCombatPower) {
    PlayerInfoTestAccess::Edit(*player).my_skin[kFirstSkin] = true;
    PlayerInfoTestAccess::Edit(*player).my_skin[4] = true;
    // Hero 0 now has three skins, which is why the slots are looked up below instead of assumed.
    data->heroSkinInfo[4].heroIdx = 0;  // a limited skin of hero 0 for this test
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hero_combat = 10000;
    Open();
    skins->Init(0);
    int32_t firstSlot = -1, limitedSlot = -1;
    for (int32_t k = 1; k <= 3; ++k) {
        if (SlotSkin(k) == kFirstSkin) firstSlot = k;
        if (SlotSkin(k) == 4) limitedSlot = k;
    }
    ASSERT_GT(firstSlot, 0);
    ASSERT_GT(limitedSlot, 0);

    skins->MovePage(firstSlot);
    Reply(kEquipSkin, "SKIN");
    skins->EquipSkin_Server();
    Answer();
    // A refused equip leaves the hero in the base look, stored as -1.
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].heroSkin, -1);
    EXPECT_EQ(ShownNotice(), Notice("Chroma_Notice"));
    CloseNotice();

    Reply(kEquipSkin, "OK");
    skins->EquipSkin_Server();
    Answer();
    EXPECT_NE(LastBody(kEquipSkin).find("\"skin_index\":\"1\",\"is_equip\":\"True\""), std::string::npos);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].heroSkin, kFirstSkin);
    // A skin with a price adds five times that price: 5 * 1200 = 6000, giving 16000.
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hero_combat, 10000 + 5 * 1200);
    EXPECT_FALSE(Shown(skins->equipButton));

    skins->MovePage(limitedSlot);
    skins->EquipSkin_Server();
    Answer();
    // The limited skin is worth a flat 500. The first skin's 6000 is taken back before it is
    // added, so the result is 10500 and not 16500.
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hero_combat, 10000 + 500);

    skins->MovePage(0);
    skins->EquipSkin_Server();
    Answer();
    // Equipping the base look takes the worn skin off, and the request names the skin being
    // removed: 4 + 1 = 5 with the equip flag False.
    EXPECT_NE(LastBody(kEquipSkin).find("\"skin_index\":\"5\",\"is_equip\":\"False\""), std::string::npos);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].heroSkin, -1);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hero_combat, 10000);
}

TEST_F(SkinTest, ColourVariantPanelPutsOwnedVariantsFirstAndShowsTheRightControl) {
    // Two variants of hero 0's base look: 1 owned and worn, 0 not owned and not for sale.
    data->chromaInfo[0].chroma_hero_skin = -1;
    data->chromaInfo[1].chroma_hero_skin = -1;
    PlayerInfoTestAccess::Edit(*player).my_chroma[1] = true;
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hero_chroma = 1;
    Open();
    skins->Init(0);
    skins->Open_Chroma_Panel(0, -1);
    Drag_Scroll_View* panel = skins->chroma_manager.get();
    // Variant 1 is owned and so comes before variant 0. With the base look in slot 0, two variants
    // end at slot 2 and slot 3 stays hidden.
    EXPECT_EQ(panel->Slot(1)->chroma_index, 1);
    EXPECT_EQ(panel->Slot(2)->chroma_index, 0);
    EXPECT_FALSE(panel->Slot(3)->gameObject()->activeSelf());
    EXPECT_EQ(panel->selectedSlotIdx, 1);
    EXPECT_EQ(panel->equipped_text->text, Notice("Fusion_Equipped_Text"));
    EXPECT_TRUE(panel->Slot(2)->block_panel->activeSelf());
    EXPECT_TRUE(panel->Slot(2)->limited_icon->activeSelf());
    panel->MovePage(2);
    EXPECT_EQ(panel->equipped_text->text, Notice("Chroma_Price_Zero"));
    EXPECT_FALSE(panel->buyButton->activeSelf());
    panel->MovePage(0);
    EXPECT_TRUE(panel->equipButton->activeSelf());
    Reply(kEquipChroma, "OK");
    panel->Equip_Chroma();
    Answer();
    // Slot 0 stands for no variant, so its -1 is sent as 0, and hero 0 is sent as 1.
    EXPECT_NE(LastBody(kEquipChroma).find("\"hero_index\":\"1\",\"chroma_index\":\"0\""), std::string::npos);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hero_chroma, -1);
    // A variant not owned is refused before any request.
    skins->Equip_Chroma_Server(0);
    EXPECT_EQ(ShownNotice(), Notice("Chroma_Notice"));
    // The single request counted is the take-off above.
    EXPECT_EQ(Sent(kEquipChroma), 1);
}

}  // namespace
}  // namespace items_test
