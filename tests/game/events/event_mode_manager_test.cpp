/*
 * Checks the start panel shared by the adventure, tower and raid modes, from choosing heroes to
 * the start request. Opening a mode sets its category and hero choice. Starting then compares
 * today's count and the free extra entry in the player record, and either sends the start check,
 * opens one of two extra-entry panels or shows a notice. The last tests cover the raid's hero
 * stats, which are evaluated in scratch slots so that the player's own stats stay as they were.
 */
#include "game/events/event_mode_manager.h"

#include <string>
#include <vector>

#include "tests/game/events/modes_fixture.h"
#include "tests/support/player_info_test_access.h"
#include "tests/support/record_items.h"

namespace modes_test {
namespace {

constexpr const char* kStartCheck = "/User/Game_Start_Check";

class EventModeTest : public ModesTest {
protected:
    bool FreePanelOpen() const { return start->additional_panel_Free->gameObject()->activeSelf(); }
    bool RubyPanelOpen() const { return start->additional_panel->gameObject()->activeSelf(); }
    // Returns the whole body of the latest request, which the caller searches for the type. The
    // empty string covers the case of no request, where back() would not be allowed.
    std::string LastStartType() const {
        const auto requests = scripted->RequestsTo(kStartCheck);
        return requests.empty() ? std::string() : requests.back().body;
    }
};

// What the start button does for a mode's count of today's entries and its free extra entry.
struct EntryCase {
    int32_t mode;  // 0 adventure, 1 tower, 2 raid
    int32_t count;
    bool extraTaken;
    // Empty means that today's entries are used up and a notice says so.
    enum Outcome { Starts, FreePanel, RubyPanel, Empty } outcome;
    int32_t rubyLeft;  // the ruby panel's number
};

// The first entry of the day starts at once, even when the extra entry is taken. After that
// adventure and raid offer the free extra entry, then ruby entries, and stop at three entries. The
// tower has no ruby entries: it stops at count 1 once the extra is taken, and at count 2 in any
// case.
TEST_F(EventModeTest, EntryRuleOfEachModeFollowsTodaysCountAndTheFreeExtraEntry) {
    // The ruby panel shows what is left of the three entries: 3 - 1 = 2 at count 1 and 3 - 2 = 1
    // at count 2.
    const EntryCase cases[] = {
        {0, 0, true, EntryCase::Starts, 0},     {0, 1, false, EntryCase::FreePanel, 0},
        {0, 1, true, EntryCase::RubyPanel, 2},  {0, 2, false, EntryCase::FreePanel, 0},
        {0, 2, true, EntryCase::RubyPanel, 1},  {0, 3, false, EntryCase::Empty, 0},
        {1, 0, true, EntryCase::Starts, 0},     {1, 1, false, EntryCase::FreePanel, 0},
        {1, 1, true, EntryCase::Empty, 0},      {1, 2, false, EntryCase::Empty, 0},
        {2, 0, true, EntryCase::Starts, 0},     {2, 1, true, EntryCase::RubyPanel, 2},
        {2, 2, false, EntryCase::FreePanel, 0}, {2, 3, true, EntryCase::Empty, 0},
    };
    BuildLobby();
    Reply(kStartCheck, R"({"msg":"OK","energy":20})");
    for (const EntryCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " count " + std::to_string(c.count));
        // The three modes keep separate counts and flags. All of them get the case's values, so
        // the calls further down alone decide which mode is tested.
        PlayerInfoTestAccess::Edit(*player).eventModeCounts = {c.count, 0, 0};
        PlayerInfoTestAccess::Edit(*player).topModeCounts = {c.count, 0, 0};
        PlayerInfoTestAccess::Edit(*player).raidModeCounts = {c.count, 0};
        PlayerInfoTestAccess::Edit(*player).seasonPass_daily_adventure =
            PlayerInfoTestAccess::Edit(*player).seasonPass_daily_top =
                PlayerInfoTestAccess::Edit(*player).seasonPass_daily_raid = c.extraTaken;
        PlayerInfoTestAccess::Edit(*player).playerAttackType = 1;
        // A panel or notice left open by the case before would be taken for this one's outcome.
        start->additional_panel_Free->gameObject()->SetActive(false);
        start->additional_panel->gameObject()->SetActive(false);
        CloseNotice();
        const int32_t sentBefore = Sent(kStartCheck);
        if (c.mode == 0) {
            start->Character_Select_Adventure(0, 0);
            start->Click_Game_Start();
        } else if (c.mode == 1) {
            start->Character_Select_Top(0);
            // The tower opens without a hero, so one is set before starting; adventure has already
            // preselected the current hero.
            start->Set_Hero_Info(1);
            start->Click_Game_Start();
        } else {
            // The raid case puts hero 1 in the first slot directly and calls the entry check
            // itself instead of pressing the start button.
            start->Character_Select_Raid(0);
            start->selected_hero_index_1 = 1;
            start->Check_Additional_Raid();
        }
        Settle();
        EXPECT_EQ(Sent(kStartCheck) - sentBefore, c.outcome == EntryCase::Starts ? 1 : 0);
        EXPECT_EQ(FreePanelOpen(), c.outcome == EntryCase::FreePanel);
        EXPECT_EQ(RubyPanelOpen(), c.outcome == EntryCase::RubyPanel);
        EXPECT_EQ(NoticeShown(), c.outcome == EntryCase::Empty ? Text("Event_Daily_Empty") : std::string());
        if (c.outcome == EntryCase::RubyPanel) {
            EXPECT_EQ(start->additional_remain->text, Formatted("Event_Daily_Additional_Remain", c.rubyLeft));
        }
        if (c.outcome == EntryCase::Starts) {
            // The tens follow the mode and the 1 belongs to its first category, so adventure sends
            // 11, tower 21 and raid 31.
            const int32_t type = c.mode == 0 ? 11 : (c.mode == 1 ? 21 : 31);
            EXPECT_NE(LastStartType().find("\"byte_index\":\"" + std::to_string(type) + "\""),
                      std::string::npos);
        }
    }
}

TEST_F(EventModeTest, ExtraEntryConfirmStartsTheModeWithTheFreePanelsPicture) {
    BuildLobby();
    Reply(kStartCheck, R"({"msg":"OK","energy":20})");
    // One entry of category 1 is used and the extra one is still free, so the start button opens
    // the free panel instead of sending the request.
    PlayerInfoTestAccess::Edit(*player).eventModeCounts = {0, 1, 0};
    // Progress 4 makes level index 4 the next to clear, the highest one that may be started.
    PlayerInfoTestAccess::Edit(*player).userAchieveInfo[12] = 4;
    start->Character_Select_Adventure(1, 4);
    start->Click_Game_Start();
    ASSERT_TRUE(FreePanelOpen());
    EXPECT_EQ(start->pass_image->sprite, start->pass_special_sprite);
    EXPECT_EQ(start->free_text->text, Text("SeasonPass_Additiona2"));
    start->Click_Additional_Panel_Free();
    Settle();
    // A total of 1 also proves that the first press of the start button sent nothing.
    EXPECT_EQ(Sent(kStartCheck), 1);
    // The mode number is one above the category, while the difficulty is the zero-based level.
    EXPECT_EQ(player->Record().selectedGameMode, 2);
    EXPECT_EQ(player->Record().selectedEventDifficulty, 4);
    EXPECT_EQ(lobby->launchedScene, ScenesManager::kEventStage);
}

TEST_F(EventModeTest, AdventureLevelBeyondTheNextToClearStartsNothing) {
    BuildLobby();
    // Two cleared levels open indexes 0 to 2, so index 3 is one too far. The start is dropped
    // without a request and without a notice.
    PlayerInfoTestAccess::Edit(*player).userAchieveInfo[11] = 2;
    start->Character_Select_Adventure(0, 3);
    start->Click_Game_Start();
    Settle();
    EXPECT_EQ(Sent(kStartCheck), 0);
    EXPECT_EQ(NoticeShown(), "");
}

TEST_F(EventModeTest, TowerOpensWithoutAHeroAndAdventurePreselectsTheCurrentOne) {
    BuildLobby();
    start->Character_Select_Top(2);
    // -1 means that no hero is chosen. The stat labels then hold a dash, and the start button
    // answers with a notice asking for a hero.
    EXPECT_EQ(start->now_hero_index, -1);
    EXPECT_EQ(start->hero_atk->text, "-");
    EXPECT_EQ(start->hero_combat->text, "-");
    EXPECT_TRUE(start->select_ment->activeSelf());
    start->Click_Game_Start();
    EXPECT_EQ(NoticeShown(), Text("Select_Character_Ment"));

    // The same panel is reused, so opening adventure has to replace the dashes and hide the prompt
    // left by the tower.
    start->Character_Select_Adventure(0, 0);
    EXPECT_EQ(start->now_hero_index, 1);
    EXPECT_EQ(start->hero_nick->text, data->heroInfo[1].heroFirstName);
    // The combat label shows the hero's combat power.
    EXPECT_EQ(start->hero_combat->text, "1001");
    EXPECT_FALSE(start->select_ment->activeSelf());
}

TEST_F(EventModeTest, TowerPickerOffersOnlyOwnedHeroesOfItsWeaponFirst) {
    // Tower category 0 is the weapon type 1: of the owned heroes 0 to 3, heroes 1 and 3 fight with it.
    BuildLobby();
    start->Character_Select_Top(0);
    start->Open_Character_Select();
    const std::vector<Event_Mode_Manager::PickerEntry> list = start->PickerList();
    // The checks below read the first four entries directly, so a shorter list has to end the test
    // here.
    ASSERT_GE(list.size(), 4u);
    EXPECT_EQ(list[0].hero_index, 3);  // grade 4 before grade 3
    EXPECT_EQ(list[1].hero_index, 1);
    EXPECT_TRUE(start->hero_select_slots[0]->slot_btn->interactable);
    EXPECT_TRUE(start->hero_select_slots[1]->slot_btn->interactable);
    // The owned heroes of other weapons come next, then the heroes not owned; none can be picked.
    EXPECT_EQ(list[2].hero_index, 0);
    EXPECT_EQ(list[3].hero_index, 2);
    for (size_t i = 2; i < list.size(); ++i) {
        EXPECT_FALSE(start->hero_select_slots[i]->slot_btn->interactable) << "cell " << i;
        if (i >= 4) {
            EXPECT_FALSE(list[i].has_hero);
        }
    }
    // Starting at 5 keeps both neighbours among the heroes not owned, which begin at index 4.
    // Their grades rise, whereas the pickable heroes above have the higher grade first.
    for (size_t i = 5; i < list.size(); ++i) {
        const int32_t before = data->heroInfo[list[i - 1].hero_index].heroGrade;
        EXPECT_LE(before, data->heroInfo[list[i].hero_index].heroGrade) << "cell " << i;
    }
    // Every filled cell names its hero, the pickable ones and the covered ones alike.
    for (size_t i = 0; i < list.size() && i < start->hero_select_slots.size(); ++i) {
        const Event_Mode_Hero_Slot& cell = *start->hero_select_slots[i];
        EXPECT_EQ(cell.name_text->text, data->heroInfo[list[i].hero_index].heroLastName) << "cell " << i;
        EXPECT_FALSE(cell.name_text->text.empty()) << "cell " << i;
        EXPECT_EQ(cell.block_obj->activeSelf(), !list[i].pickable) << "cell " << i;
    }
    EXPECT_TRUE(start->character_select_panel->gameObject()->activeSelf());
}

TEST_F(EventModeTest, TowerPickerSaysWhichHeroesEnterWithWhatTheyHold) {
    // Tower category 0 (melee): hero 1 holds a long sword, hero 3 a longbow; both are melee heroes. Hero 0
    // (ranged) holds twin blades, a melee weapon, and still may not be picked: the tower takes heroes by
    // class first.
    const auto give = [&](int32_t hero, int32_t key, int32_t itemIdx) {
        InvenItem item;
        item.invenIdx = key;
        item.itemType = 0;
        item.itemIdx = itemIdx;
        item.isEquipped = true;
        record_items::Put(*player, item);
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[hero].hero_weapon = key;
    };
    give(1, 501, 1);
    give(3, 502, 3);
    give(0, 503, 2);
    BuildLobby();
    start->Character_Select_Top(0);
    start->Open_Character_Select();
    const std::vector<Event_Mode_Manager::PickerEntry> list = start->PickerList();
    using Fit = Event_Mode_Manager::TowerFit;
    struct Case {
        int32_t hero;
        Fit fit;
        std::string line;  // empty: no line on the cell
    };
    // Class is checked before the weapon. Hero 3 has the right class and is only told to change
    // weapon, while hero 0 is refused for its class although its weapon would fit. A hero not
    // owned gets no line.
    const Case cases[] = {
        {1, Fit::Enters, Text("Top_Pick_Ready")},
        {3, Fit::NeedsWeapon, Text("Top_Pick_Equip_0")},
        {0, Fit::OtherClass, Text("Lobby_Top_Range")},
        {2, Fit::OtherClass, Text("Lobby_Top_Magic")},
        {4, Fit::NotOwned, ""},
    };
    for (const Case& c : cases) {
        size_t at = list.size();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].hero_index == c.hero) at = i;
        ASSERT_LT(at, start->hero_select_slots.size()) << "hero " << c.hero;
        EXPECT_EQ(list[at].fit, c.fit) << "hero " << c.hero;
        const Event_Mode_Hero_Slot& cell = *start->hero_select_slots[at];
        EXPECT_EQ(cell.fit_obj->activeSelf(), !c.line.empty()) << "hero " << c.hero;
        if (!c.line.empty()) EXPECT_EQ(cell.fit_text->text, c.line) << "hero " << c.hero;
    }
    EXPECT_TRUE(start->picker_rule_text->gameObject()->activeSelf());
    // The rule text has two lines, the hero's class first and the weapon second.
    EXPECT_EQ(start->picker_rule_text->text, Text("Top_Weapon_Error_0") + "\n" + Text("Top_Weapon_Equip_0"));

    // The adventure picker says none of it.
    start->character_select_panel->gameObject()->SetActive(false);
    start->Character_Select_Adventure(0, 0);
    start->Open_Character_Select();
    EXPECT_FALSE(start->picker_rule_text->gameObject()->activeSelf());
    for (const auto& cell : start->hero_select_slots) EXPECT_FALSE(cell->fit_obj->activeSelf());
}

TEST_F(EventModeTest, PickingInTheAdventurePickerChangesTheShownHero) {
    BuildLobby();
    start->Character_Select_Adventure(0, 0);
    start->Open_Character_Select();
    // Owned heroes first by grade: hero 3 (grade 4) leads.
    Event_Mode_Hero_Slot* first = start->hero_select_slots[0].get();
    // The adventure picker puts hero 3 first as well, but it has no class limit, so picking it
    // changes the hero and its combat power at once.
    ASSERT_EQ(first->hero_index, 3);
    first->Click_Slot();
    EXPECT_EQ(start->now_hero_index, 3);
    EXPECT_EQ(start->hero_combat->text, "1003");
}

// A slot of -1 is empty. refusedSlot is the slot number, counted from 1, that the notice names; it
// is 0 for a team that passes.
struct TeamCase {
    int32_t slot1, slot2, slot3;
    bool passes;
    int32_t refusedSlot;
};

TEST_F(EventModeTest, RaidTeamNeedsItsSlotsFilledInOrder) {
    // Empty slots may only come last. In 0, -1, 2 the third slot is filled behind an empty second
    // one, so slot 2 is named. In -1, 0, 2 it is slot 1. One hero alone is enough.
    const TeamCase cases[] = {
        {0, -1, 2, false, 2}, {-1, 0, 2, false, 1}, {0, 1, -1, true, 0},
        {0, -1, -1, true, 0}, {0, 1, 2, true, 0},
    };
    BuildLobby();
    for (const TeamCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.slot1) + " " + std::to_string(c.slot2) + " " + std::to_string(c.slot3));
        CloseNotice();
        // The nines are no case's team, so they show whether CanStartRaid wrote to the record. It
        // stores the team, with -1 for empty slots, only when the team passes.
        PlayerInfoTestAccess::Edit(*player).selectedRaidHeroIdx = {9, 9, 9};
        start->selected_hero_index_1 = c.slot1;
        start->selected_hero_index_2 = c.slot2;
        start->selected_hero_index_3 = c.slot3;
        EXPECT_EQ(start->CanStartRaid(), c.passes);
        if (c.passes) {
            EXPECT_EQ(player->Record().selectedRaidHeroIdx,
                      (std::vector<int32_t>{c.slot1, c.slot2, c.slot3}));
        } else {
            EXPECT_EQ(NoticeShown(), Formatted("Lobby_Raid_Error_0", c.refusedSlot));
            EXPECT_EQ(player->Record().selectedRaidHeroIdx, (std::vector<int32_t>{9, 9, 9}));
        }
    }
}

TEST_F(EventModeTest, HeroInTheRaidTeamCannotBePickedAgainUntilItsSlotIsCleared) {
    BuildLobby();
    start->Character_Select_Raid(1);
    // Raid slots are numbered from 0 here, so slot 0 fills selected_hero_index_1.
    start->Open_Character_Select_Raid(0);
    Event_Mode_Hero_Slot* cell = start->hero_select_slots[0].get();
    const int32_t hero = cell->hero_index;
    cell->Click_Slot();
    EXPECT_EQ(start->selected_hero_index_1, hero);
    // After a pick no slot is being edited, which -1 stands for, and the picker closes by itself.
    EXPECT_EQ(start->current_slot, -1);
    EXPECT_FALSE(start->character_select_panel->gameObject()->activeSelf());
    EXPECT_TRUE(start->reset_btns[0]->activeSelf());
    EXPECT_NE(start->raid_hero_hp[0]->text, "-");

    start->Open_Character_Select_Raid(1);
    // The first cell shows the hero already picked for slot 0. It is now marked and locked, while
    // the other heroes stay open for slot 1.
    EXPECT_FALSE(start->hero_select_slots[0]->slot_btn->interactable);
    EXPECT_TRUE(start->hero_select_slots[0]->ment_obj->activeSelf());
    EXPECT_TRUE(start->hero_select_slots[1]->slot_btn->interactable);

    // Clearing a slot sets it back to -1 and its label to a dash, which frees the hero for picking
    // again.
    start->Reset_Slot_Raid(0);
    EXPECT_EQ(start->selected_hero_index_1, -1);
    EXPECT_EQ(start->raid_hero_hp[0]->text, "-");
    start->Open_Character_Select_Raid(0);
    EXPECT_TRUE(start->hero_select_slots[0]->slot_btn->interactable);
}

TEST_F(EventModeTest, UsedUpRaidClosesTheStartPanelWithItsNotice) {
    BuildLobby();
    start->Character_Select_Raid(0);
    ASSERT_TRUE(start->start_panel->gameObject()->activeSelf());
    // Called directly, it must both close the start panel and show the raid's own notice.
    start->OpenCntOverPanel();
    EXPECT_FALSE(start->start_panel->gameObject()->activeSelf());
    EXPECT_EQ(NoticeShown(), Text("Lobby_Raid_Error_1"));
}

// ---- the raid stat evaluation ----

class RaidStatsTest : public EventModeTest {
protected:
    // The key of the option row that hero 3's armor refers to. SetSwitch fills that row, so a test
    // calls it before evaluating the hero.
    static constexpr int32_t kSwitchOption = 900;
    void SetUp() override {
        // The selected hero 1 wears a magic weapon; hero 3 an armor with a switch option on max HP.
        record_items::Put(*player, InvenItem{11, 3, 5, 1, 1, {0, 0, 0}, true});
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[1].hero_weapon = 11;
        record_items::Put(*player, InvenItem{12, 4, ArmorItem(), 2, 3, {kSwitchOption, 0, 0}, true});
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[3].hero_armor = 12;
        PlayerInfoTestAccess::Edit(*player).equippedItemInvenIdx = {11, 0, 0, 0, 0, 0};
        // The base value differs in every slot, so a slot that is swapped or not restored shows
        // up. Slot 20, the maximum HP, gets base 120, item 60, item percent 6 and option 2.
        for (int32_t i = 0; i < PlayerInfo::kStatusCount; ++i) {
            PlayerStatusInfo& s = PlayerInfoTestAccess::Slot(*player, i);
            s.statusBasic = 100 + i;
            s.statusItem = 3 * i;
            s.statusItemP = i % 7;
            s.statusOption = i % 3;
        }
        PlayerInfoTestAccess::Edit(*player).playerAttackType = 2;
        PlayerInfoTestAccess::Edit(*player).playerWeaponType = 5;
    }
    // Looks for an item of type 4 in the loaded table instead of fixing its key here, and falls
    // back to key 1 if there is none.
    int32_t ArmorItem() const {
        for (const auto& [key, item] : data->itemInfo)
            if (item.itemType == 4) return key;
        return 1;
    }
    void SetSwitch(int32_t value) {
        // Type 20 is the same number as the status slot for maximum HP, so the option acts on that
        // slot.
        data->itemRandomOptionInfo[kSwitchOption].itemOptionStatusType = 20;
        data->itemRandomOptionInfo[kSwitchOption].itemOptionValue = value;
    }
};

TEST_F(RaidStatsTest, EvaluationLeavesTheRecordAsItWas) {
    SetSwitch(0);
    BuildLobby();
    // This is a copy. A reference would compare the record with itself and could never fail.
    const std::vector<PlayerStatusInfo> before = player->Record().statusInfo;
    // Hero 3 is not the selected hero, so the evaluation must work with another hero's gear
    // without leaving it in the record.
    const int32_t hp = start->GetHeroMaxHp(3);
    EXPECT_GT(hp, 0);
    // The loop indexes both lists by the same number, so their sizes have to agree first.
    ASSERT_EQ(player->Record().statusInfo.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        EXPECT_EQ(player->Record().statusInfo[i].statusBasic, before[i].statusBasic);
        EXPECT_EQ(player->Record().statusInfo[i].statusItem, before[i].statusItem);
        EXPECT_EQ(player->Record().statusInfo[i].statusItemP, before[i].statusItemP);
        EXPECT_EQ(player->Record().statusInfo[i].statusOption, before[i].statusOption);
        EXPECT_EQ(player->Record().statusInfo[i].statusPartnerP, before[i].statusPartnerP);
    }
    EXPECT_EQ(player->Record().playerAttackType, 2);
    EXPECT_EQ(player->Record().playerWeaponType, 5);
    EXPECT_EQ(player->Record().currentHeroIdx, 1);
    EXPECT_EQ(player->Record().equippedItemInvenIdx, (std::vector<int32_t>{11, 0, 0, 0, 0, 0}));

    // The raid view's evaluation sets the weapon class from the selected hero's weapon afterwards.
    start->Character_Select_Raid(0);
    // Set_Slot_Raid fills the slot named by current_slot, which opening the picker would otherwise
    // set.
    start->current_slot = 0;
    start->Set_Slot_Raid(3);
    EXPECT_EQ(start->raid_hero_hp[0]->text, std::to_string(hp));
    // The weapon type stays that of hero 1's weapon, although hero 3 was evaluated. The attack
    // type is derived from that weapon and may differ from the 2 set at the start.
    EXPECT_EQ(player->Record().playerWeaponType, 5);
    EXPECT_EQ(player->Record().playerAttackType, PlayerInfo::AttackTypeOfWeapon(5));
    EXPECT_EQ(player->Record().statusInfo[20].statusBasic, before[20].statusBasic);
    EXPECT_EQ(player->Record().currentHeroIdx, 1);
}

TEST_F(RaidStatsTest, SwitchOptionsAddToTheBaseValueOfTheirSlot) {
    struct Case {
        int32_t value;
        int32_t added;
    };
    // A negative value adds its size, so -50 adds 50 and -1 adds 1. Zero still adds 1.
    const Case cases[] = {{0, 1}, {-1, 1}, {-50, 50}};
    BuildLobby();
    // The expected value starts from hero 3's own HP, because the option is added on top of it.
    const int32_t base = player->CalcHeroHp(3);
    const int32_t ownHp = player->Record().statusInfo[20].statusBasic;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        SetSwitch(c.value);
        // The result is ignored here; the test reads the base value in the scratch slot, where the
        // option's share can be seen on its own.
        start->GetHeroMaxHp(3);
        // The scratch slots keep the evaluated values.
        EXPECT_EQ(start->calcStatusInfo[20].statusBasic, base + c.added);
        // The player's own slot must keep its value while the scratch slot changes.
        EXPECT_EQ(player->Record().statusInfo[20].statusBasic, ownHp);
    }
}

}  // namespace
}  // namespace modes_test
