/*
 * Leads the player from a chosen adventure, tower or raid to the loading of its stage. An opening
 * call stores the mode and resets the hero view, the picker cells report the chosen hero back, and
 * the Check_Additional methods compare the day's entry count before a Start method calls the
 * lobby's load hook. event_mode_type is shared by all these steps, so an opening has to come
 * before the picker and the start buttons. Raid figures are computed for heroes who are not the
 * selected one, by lending scratch stat slots to the player record and putting everything back
 * afterwards.
 */
#include "game/events/event_mode_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/text/format.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/items/character_select_manager.h"
#include "game/items/inventory.h"
#include "game/items/lobby_item_pages.h"
#include "game/lobby_core/lobby_root_hooks.h"

namespace {

// Atlas numbers passed to AtlasManager::Find. The portrait atlas is indexed by hero, the grade
// atlas by grade and the skin atlas by skin number.
constexpr int32_t kHeroPortraitAtlas = 6;
constexpr int32_t kHeroGradeAtlas = 7;
constexpr int32_t kSkinPortraitAtlas = 13;
constexpr int32_t kAttackSlot = 0;
constexpr int32_t kMaxHpSlot = 20;
constexpr int32_t kEquipmentSlots = 6;
constexpr int32_t kRandomOptions = 3;
constexpr int32_t kRubyEntriesPerDay = 3;
// Server switches: the tower, the raid and the PvP season closed.
constexpr int32_t kTowerClosedFlag = 22;
constexpr int32_t kRaidClosedFlag = 25;
constexpr int32_t kPvpClosedFlag = 1;

void Notice(const std::string& text) {
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(text);
}
std::string Text(const std::string& key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}
// Without a server account, or with an index outside the list, a switch reads as off and the mode
// stays uncovered.
bool Flag(int32_t index) {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    return server && index >= 0 && index < static_cast<int32_t>(server->serverFlags.size()) &&
           server->serverFlags[static_cast<size_t>(index)];
}
// A missing entry counts as 0, which the Check_Additional methods treat as no entry used yet.
int32_t CountOf(const std::vector<int32_t>& counts, int32_t i) {
    return i >= 0 && i < static_cast<int32_t>(counts.size()) ? counts[static_cast<size_t>(i)] : 0;
}
// Returns a pointer into the design table, or null for an unknown hero or missing data. Callers
// must not keep it beyond the life of that table entry.
const HeroInfo* Design(int32_t hero_index) {
    const DataManager* data = DataManager::instance;
    if (!data) return nullptr;
    const auto it = data->heroInfo.find(hero_index);
    return it == data->heroInfo.end() ? nullptr : &it->second;
}
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
// The attack class of the weapon a hero holds (1 melee, 2 ranged, 3 magic), -1 with no weapon: the class
// the tower's launch compares with the tower once the hero is picked.
int32_t HeldClass(const PlayerInfo& player, int32_t hero_index) {
    const userHeroInfo* hero = player.Hero(hero_index);
    // The result -1 matches no tower, because towers compare with 1 to 3. A hero without a weapon
    // is therefore listed as needing one.
    if (!hero || hero->hero_weapon == 0) return -1;
    const InvenItem* weapon = player.Item(hero->hero_weapon);
    return weapon ? PlayerInfo::AttackTypeOfWeapon(weapon->itemIdx) : -1;
}
// The class word of a hero's design weapon (1 to 3), empty for any other value.
std::string ClassWord(int32_t heroWeapon) {
    switch (heroWeapon) {
        case 1:
            return Text("Lobby_Top_Melee");
        case 2:
            return Text("Lobby_Top_Range");
        case 3:
            return Text("Lobby_Top_Magic");
        default:
            return std::string();
    }
}
// A hero's portrait: its worn skin's picture, else its own.
std::shared_ptr<engine::Sprite> Portrait(int32_t hero_index) {
    const PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* hero = player ? player->Hero(hero_index) : nullptr;
    // Skin numbers start at 0, and a negative heroSkin means that no skin is worn.
    if (hero && hero->heroSkin >= 0) return AtlasManager::Find(kSkinPortraitAtlas, hero->heroSkin);
    return AtlasManager::Find(kHeroPortraitAtlas, hero_index);
}
int32_t CombatOf(int32_t hero_index) {
    const PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* hero = player ? player->Hero(hero_index) : nullptr;
    return hero ? hero->hero_combat : 0;
}

// Stands the panel's scratch slots in for the record's stat slots while it lives, and on every way out
// puts back the record's slots, its current hero and that hero's equipment list, and the weapon class:
// the kept values, or the class of the selected hero's weapon.
class ScratchStats {
public:
    // Both class values are copied before the slots are lent, so they are the ones from before the
    // evaluation.
    ScratchStats(PlayerInfo& player, std::vector<PlayerStatusInfo>& scratch, bool keepTypes)
        : player_(player),
          scratch_(scratch),
          keepTypes_(keepTypes),
          attackType_(player.Record().playerAttackType),
          weaponType_(player.Record().playerWeaponType) {
        // If the record refuses the loan, lent_ stays false. The destructor then does nothing,
        // since nothing was changed.
        lent_ = player_.LendSlots(scratch_);
    }
    bool lent() const { return lent_; }
    ScratchStats(const ScratchStats&) = delete;
    ScratchStats& operator=(const ScratchStats&) = delete;
    ~ScratchStats() {
        if (!lent_) return;
        // Hero and equipment are restored first, because the branch below reads the weapon from
        // the restored equipment list. This relies on SelectHero leaving selected_hero_index
        // unchanged during the evaluation.
        player_.SelectHero(player_.Record().selected_hero_index);
        player_.SetEquipItems();
        if (keepTypes_) {
            player_.SetWeaponClass(attackType_, weaponType_);
        } else {
            const int32_t weapon =
                player_.Record().equippedItemInvenIdx.empty() ? 0 : player_.Record().equippedItemInvenIdx[0];
            const InvenItem* item = weapon != 0 ? player_.Item(weapon) : nullptr;
            if (item) {
                player_.SetWeaponType(item->itemIdx);
                player_.SetPlayerAttackType();
            } else {
                // With no weapon in the first equipment slot, or an item the record does not know,
                // both class values become -1.
                player_.SetWeaponClass(-1, -1);
            }
        }
        // The slots are handed back last, so the restoring calls above still run against the
        // scratch slots and not against the record's own.
        player_.LendSlots(scratch_);
    }

private:
    PlayerInfo& player_;
    std::vector<PlayerStatusInfo>& scratch_;
    bool lent_ = false;
    const bool keepTypes_;
    const int32_t attackType_, weaponType_;
};

}  // namespace

// ---- lifecycle ----

void Event_Mode_Manager::Awake() {
    MakeScratchSlots();
}

// Rebuilds the slots from default values and gives each its own position as statusIndex. Evaluate
// calls this again if the vector does not have kStatusCount entries.
void Event_Mode_Manager::MakeScratchSlots() {
    calcStatusInfo.assign(PlayerInfo::kStatusCount, PlayerStatusInfo{});
    calcStatusInfo.resize(PlayerInfo::kStatusCount);
    for (int32_t i = 0; i < PlayerInfo::kStatusCount; ++i)
        calcStatusInfo[static_cast<size_t>(i)].statusIndex = i;
}

void Event_Mode_Manager::OnEnable() {
    // The covers of closed modes go up the first time the panel is enabled and stay for the lobby's life.
    if (coversSet) return;
    coversSet = true;
    if (Flag(kTowerClosedFlag)) Show(block_panel_top, true);
    if (Flag(kRaidClosedFlag)) Show(block_panel_raid, true);
    if (Flag(kPvpClosedFlag)) Show(block_panel_pvp, true);
}

// ---- openings ----

void Event_Mode_Manager::Character_Select_Adventure(int32_t mode, int32_t level) {
    // The picker's order, the start button and the extra-entry panels all branch on this value, so
    // each opening sets it before anything else.
    event_mode_type = kAdventure;
    adventure_mode = mode;
    adventure_level = level;
    Show(character_select_1, true);
    Show(character_select_2, false);
    // An adventure starts with the lobby's selected hero already filled in, so the start button
    // works without a visit to the picker.
    Set_Hero_Info(PlayerInfo::instance ? PlayerInfo::instance->Record().selected_hero_index : kNoHero);
    if (start_panel) start_panel->FastOpen();
}

void Event_Mode_Manager::Character_Select_Top(int32_t mode) {
    event_mode_type = kTower;
    top_mode = mode;
    Show(character_select_1, true);
    Show(character_select_2, false);
    // The tower opens with no hero, because the selected one may not suit its weapon class.
    // Click_Game_Start refuses until one is picked.
    Set_Hero_Info(kNoHero);
    if (start_panel) start_panel->FastOpen();
}

void Event_Mode_Manager::Character_Select_Raid(int32_t mode) {
    event_mode_type = kRaid;
    raid_mode = mode;
    Show(character_select_1, false);
    Show(character_select_2, true);
    Show(hero_spine, false);
    Show(select_ment, true);
    // The team does not carry over from an earlier opening. All three members are emptied before
    // the views are drawn.
    selected_hero_index_1 = selected_hero_index_2 = selected_hero_index_3 = kNoHero;
    for (int32_t k = 0; k < 3; ++k) Set_Hero_Info_Raid(k, kNoHero);
    if (start_panel) start_panel->FastOpen();
}

// ---- hero picker ----

std::vector<Event_Mode_Manager::PickerEntry> Event_Mode_Manager::PickerList() const {
    std::vector<PickerEntry> all;
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return all;
    for (const auto& [key, hero] : player->Record().userHeroInfo) {
        // Heroes without design data are dropped here. The sorting and the class test below
        // dereference Design without a check and depend on this.
        if (!Design(hero.heroIdx)) continue;
        all.push_back(PickerEntry{hero.heroIdx, hero.hasHero, hero.hasHero});
    }
    const auto grade = [](const PickerEntry& e) { return Design(e.hero_index)->heroGrade; };
    // Adventure and raid list owned heroes first, then higher grades, then lower indexes. Owned
    // hero 7 of grade 3, owned hero 9 of grade 5 and hero 2 of grade 6 not owned come out as 9, 7,
    // 2.
    if (event_mode_type != kTower) {
        std::stable_sort(all.begin(), all.end(), [&](const PickerEntry& a, const PickerEntry& b) {
            if (a.has_hero != b.has_hero) return a.has_hero;
            if (grade(a) != grade(b)) return grade(a) > grade(b);
            return a.hero_index < b.hero_index;
        });
        return all;
    }
    // Tower modes count from 0 and weapon classes from 1, so top_mode 1 is the ranged tower, class
    // 2.
    const int32_t weapon = top_mode + 1;
    std::vector<PickerEntry> fits, others;
    for (PickerEntry e : all) {
        const int32_t heroWeapon = Design(e.hero_index)->heroWeapon;
        // A design value of 0 fits every tower. Such a hero still needs a held weapon of the
        // tower's class to be marked Enters.
        if (e.has_hero && (heroWeapon == 0 || heroWeapon == weapon)) {
            e.fit = HeldClass(*player, e.hero_index) == weapon ? TowerFit::Enters : TowerFit::NeedsWeapon;
            fits.push_back(e);
        } else {
            e.pickable = false;
            e.fit = e.has_hero ? TowerFit::OtherClass : TowerFit::NotOwned;
            others.push_back(e);
        }
    }
    std::stable_sort(fits.begin(), fits.end(), [&](const PickerEntry& a, const PickerEntry& b) {
        if (grade(a) != grade(b)) return grade(a) > grade(b);
        return a.hero_index < b.hero_index;
    });
    // Grades rise in this group, the reverse of the fitting heroes, with owned heroes of another
    // class ahead of those not owned.
    std::stable_sort(others.begin(), others.end(), [&](const PickerEntry& a, const PickerEntry& b) {
        if (a.has_hero != b.has_hero) return a.has_hero;
        if (grade(a) != grade(b)) return grade(a) < grade(b);
        return a.hero_index < b.hero_index;
    });
    fits.insert(fits.end(), others.begin(), others.end());
    return fits;
}

void Event_Mode_Manager::FillPicker(bool raid) {
    // Puts the list back to its starting position, so the best candidates are in view at each
    // opening.
    if (content_hero_select) content_hero_select->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    const std::vector<PickerEntry> list = PickerList();
    // The tower takes heroes by class and then checks the weapon the picked hero holds: the heading says
    // both, and each cell says whether its hero enters as it stands or what stands in its way.
    const bool tower = !raid && event_mode_type == kTower;
    // Completes the text keys of this tower, for example Top_Weapon_Error_0 for top_mode 0.
    const std::string suffix = std::to_string(top_mode);
    if (picker_rule_text) {
        picker_rule_text->gameObject()->SetActive(tower);
        picker_rule_text->text =
            tower ? Text("Top_Weapon_Error_" + suffix) + "\n" + Text("Top_Weapon_Equip_" + suffix)
                  : std::string();
    }
    // The shorter length bounds the loop, so neither the hero list nor the cell array is read past
    // its end.
    const size_t cells = std::min(list.size(), hero_select_slots.size());
    for (size_t i = 0; i < cells; ++i) {
        Event_Mode_Hero_Slot* cell = hero_select_slots[i].get();
        if (!cell) continue;
        const PickerEntry& e = list[i];
        if (raid) {
            cell->Init_Slot_Raid(e.hero_index, e.has_hero, InRaidTeam(e.hero_index));
        } else if (tower) {
            std::string fit;
            switch (e.fit) {
                case TowerFit::Enters:
                    fit = Text("Top_Pick_Ready");
                    break;
                case TowerFit::NeedsWeapon:
                    fit = Text("Top_Pick_Equip_" + suffix);
                    break;
                case TowerFit::OtherClass:
                    fit = ClassWord(Design(e.hero_index)->heroWeapon);
                    break;
                // The label stays empty for a hero not owned, and Init_Slot_Top hides an empty
                // label.
                case TowerFit::NotOwned:
                    break;
            }
            // The cell gets pickable in place of ownership, so an owned hero of the wrong class is
            // covered and cannot be pressed, just like one not owned.
            cell->Init_Slot_Top(e.hero_index, e.pickable, e.pickable && e.hero_index == now_hero_index, fit);
        } else {
            cell->Init_Slot(e.hero_index, e.has_hero, e.hero_index == now_hero_index);
        }
    }
}

void Event_Mode_Manager::Open_Character_Select() {
    if (event_mode_type == kAdventure || event_mode_type == kTower) FillPicker(false);
    if (character_select_panel) character_select_panel->Open();
}

void Event_Mode_Manager::Open_Character_Select_Raid(int32_t slot_index) {
    // Set_Slot_Raid reads this when a cell is pressed, since the cell reports only its hero and
    // not the team slot being filled.
    current_slot = slot_index;
    FillPicker(true);
    if (character_select_panel) character_select_panel->Open();
}

// Gives direct access to the member behind a team slot so that it can be changed in place. Any
// number outside 0 to 2 gives null, including the -1 that current_slot holds after a pick.
int32_t* Event_Mode_Manager::RaidSlot(int32_t slot_index) {
    switch (slot_index) {
        case 0:
            return &selected_hero_index_1;
        case 1:
            return &selected_hero_index_2;
        case 2:
            return &selected_hero_index_3;
        default:
            return nullptr;
    }
}

// Empty slots hold kNoHero, so asking for kNoHero answers true as long as one slot is free. Ask
// only about real heroes.
bool Event_Mode_Manager::InRaidTeam(int32_t hero_index) const {
    return hero_index == selected_hero_index_1 || hero_index == selected_hero_index_2 ||
           hero_index == selected_hero_index_3;
}

void Event_Mode_Manager::Reset_Slot_Raid(int32_t slot_index) {
    int32_t* slot = RaidSlot(slot_index);
    if (!slot) return;
    *slot = kNoHero;
    Set_Hero_Info_Raid(slot_index, kNoHero);
}

void Event_Mode_Manager::Select_Character_Slot(int32_t hero_index) {
    Set_Hero_Info(hero_index);
    if (character_select_panel) character_select_panel->Close();
}

void Event_Mode_Manager::Set_Slot_Raid(int32_t hero_index) {
    int32_t* slot = RaidSlot(current_slot);
    if (slot) {
        *slot = hero_index;
        Set_Hero_Info_Raid(current_slot, hero_index);
    }
    // The target slot is used up by one pick. A further call without reopening the picker finds no
    // slot and changes no member.
    current_slot = -1;
    if (character_select_panel) character_select_panel->FastClose();
}

// ---- views ----

void Event_Mode_Manager::Set_Hero_Info(int32_t hero_index) {
    now_hero_index = hero_index;
    // A negative index and a hero without design data take the same path, the empty view.
    const HeroInfo* design = hero_index >= 0 ? Design(hero_index) : nullptr;
    if (!design) {
        // An unknown index is replaced by kNoHero, the one value Click_Game_Start tests for.
        now_hero_index = kNoHero;
        SetText(hero_nick, "");
        SetText(hero_name, "");
        if (hero_slot) hero_slot->sprite = empty_image;
        if (hero_grade) hero_grade->gameObject()->SetActive(false);
        Show(hero_spine, false);
        Show(select_ment, true);
        SetText(hero_atk, kEmptyStat);
        SetText(hero_hp, kEmptyStat);
        SetText(hero_combat, kEmptyStat);
        return;
    }
    SetText(hero_nick, design->heroFirstName);
    SetText(hero_name, design->heroLastName);
    if (hero_slot) hero_slot->sprite = Portrait(hero_index);
    if (hero_grade) {
        hero_grade->sprite = AtlasManager::Find(kHeroGradeAtlas, design->heroGrade);
        hero_grade->gameObject()->SetActive(true);
    }
    Show(hero_spine, true);
    Set_Hero_Spine(hero_index);
    Show(select_ment, false);
    // The picked hero becomes the lobby's selected hero; the attack and HP are the equipment page's.
    PlayerInfo* player = PlayerInfo::instance;
    CharacterSelectManager* heroPage = LobbyItemPages::characterSelect();
    if (heroPage && player) heroPage->ChangeHero_2(player->Record().userID, hero_index);
    // Read after ChangeHero_2, so that the page is asked for its figures once the new hero has
    // been set.
    if (Inventory* page = LobbyItemPages::inventory()) {
        SetText(hero_atk, page->Get_Inven_ATK());
        SetText(hero_hp, page->Get_Inven_HP());
    }
    SetText(hero_combat, std::to_string(CombatOf(hero_index)));
}

void Event_Mode_Manager::Set_Hero_Spine(int32_t hero_index) {
    const DataManager* data = DataManager::instance;
    const PlayerInfo* player = PlayerInfo::instance;
    if (!data || !player) return;
    const userHeroInfo* hero = player->Hero(hero_index);
    // Table and row must be chosen by the same test. A hero wearing skin 4 uses row 4 of the skin
    // table, and one with heroSkin -1 uses its own index in the hero table.
    const std::vector<HeroSpinePosInfo>& table =
        hero && hero->heroSkin >= 0 ? data->heroSkinSpinePosInfos : data->heroSpinePosInfos;
    const int32_t row = hero && hero->heroSkin >= 0 ? hero->heroSkin : hero_index;
    // A row outside the table returns before anything is assigned, so the figure shown until now
    // stays.
    if (row < 0 || row >= static_cast<int32_t>(table.size())) return;
    heroSpinPosInfo = table[static_cast<size_t>(row)];
    if (!hero_spine_graphic) return;
    hero_spine_graphic->skeletonDataAsset = heroSpinPosInfo.spinData;
    if (auto* rect = hero_spine_graphic->gameObject()->GetComponent<engine::RectTransform>()) {
        rect->SetLocalPosition(engine::Vector3(heroSpinPosInfo.localPos.x, heroSpinPosInfo.localPos.y, 0.0f));
        rect->SetSizeDelta(heroSpinPosInfo.sizeDelta);
        rect->SetLocalScale(heroSpinPosInfo.localScale);
    }
    // Comes last, after the new skeleton asset is assigned, because passing true forces a rebuild
    // even if the graphic was already initialised.
    hero_spine_graphic->Initialize(true);
}

void Event_Mode_Manager::Set_Hero_Info_Raid(int32_t slot_index, int32_t hero_index) {
    if (slot_index < 0 || slot_index > 2) return;
    const size_t k = static_cast<size_t>(slot_index);
    const HeroInfo* design = hero_index >= 0 ? Design(hero_index) : nullptr;
    if (!design) {
        SetText(raid_hero_nick[k], "");
        SetText(raid_hero_name[k], "");
        if (raid_hero_slot[k]) raid_hero_slot[k]->sprite = empty_image;
        Show(reset_btns[k], false);
        SetText(raid_hero_atk[k], kEmptyStat);
        SetText(raid_hero_hp[k], kEmptyStat);
        SetText(raid_hero_combat[k], kEmptyStat);
        // The panel has one large figure for the whole team, and it follows the first slot only.
        if (slot_index == 0) {
            Show(hero_spine, false);
            Show(select_ment, true);
        }
        return;
    }
    SetText(raid_hero_nick[k], design->heroFirstName);
    SetText(raid_hero_name[k], design->heroLastName);
    if (raid_hero_slot[k]) raid_hero_slot[k]->sprite = Portrait(hero_index);
    Show(reset_btns[k], true);
    if (slot_index == 0) {
        Show(hero_spine, true);
        Set_Hero_Spine(hero_index);
        Show(select_ment, false);
    }
    // Unlike Set_Hero_Info, this does not change the lobby's selected hero. The figures come from
    // a temporary evaluation that is undone before it returns.
    const RaidStats stats = CalcRaidStats(hero_index);
    SetText(raid_hero_atk[k], std::to_string(stats.atk));
    SetText(raid_hero_hp[k], std::to_string(stats.hp));
    SetText(raid_hero_combat[k], std::to_string(CombatOf(hero_index)));
}

// ---- starts ----

void Event_Mode_Manager::Click_Game_Start() {
    if (now_hero_index == kNoHero) {
        Notice(Text("Select_Character_Ment"));
        return;
    }
    // A raid matches neither branch, as it has its own check in Check_Additional_Raid and its own
    // team slots instead of now_hero_index.
    if (event_mode_type == kTower) {
        Check_Additional_Top();
    } else if (event_mode_type == kAdventure) {
        Check_Additional_Adventure();
    }
}

void Event_Mode_Manager::Check_Additional_Adventure() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    // The count decides the route: 0 starts at once, 1 or 2 opens one of the extra-entry panels,
    // and from 3 on only the notice appears.
    const int32_t c = CountOf(player->Record().eventModeCounts, adventure_mode);
    if (c == 0) {
        Start_Adventure();
    } else if (c == 1 || c == 2) {
        if (!player->Record().seasonPass_daily_adventure) {
            Open_Additional_Panel_Free();
        } else {
            // The panel shows the entries still left: 3 - 1 = 2 after the first and 3 - 2 = 1
            // after the second.
            Open_Additional_Panel_Ruby(kRubyEntriesPerDay - c);
        }
    } else {
        Notice(Text("Event_Daily_Empty"));
    }
}

void Event_Mode_Manager::Check_Additional_Top() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    const int32_t c = CountOf(player->Record().topModeCounts, top_mode);
    if (c == 0) {
        Start_Top();
    } else if (c == 1 && !player->Record().seasonPass_daily_top) {
        Open_Additional_Panel_Free();
    } else {
        Notice(Text("Event_Daily_Empty"));
    }
}

// Follows the adventure's steps with the raid's own counter and pass flag. Whether the team is
// complete is a separate question, answered by CanStartRaid.
void Event_Mode_Manager::Check_Additional_Raid() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    const int32_t c = CountOf(player->Record().raidModeCounts, raid_mode);
    if (c == 0) {
        Start_Raid();
    } else if (c == 1 || c == 2) {
        if (!player->Record().seasonPass_daily_raid) {
            Open_Additional_Panel_Free();
        } else {
            Open_Additional_Panel_Ruby(kRubyEntriesPerDay - c);
        }
    } else {
        Notice(Text("Event_Daily_Empty"));
    }
}

void Event_Mode_Manager::Open_Additional_Panel_Free() {
    // The adventure uses the special pass picture and text, while tower and raid share the premium
    // ones.
    const bool adventure = event_mode_type == kAdventure;
    if (pass_image) pass_image->sprite = adventure ? pass_special_sprite : pass_premium_sprite;
    SetText(free_text, Text(adventure ? "SeasonPass_Additiona2" : "SeasonPass_Additional"));
    if (additional_panel_Free) additional_panel_Free->Open();
}

void Event_Mode_Manager::Open_Additional_Panel_Ruby(int32_t cnt) {
    SetText(additional_remain, engine::Format(Text("Event_Daily_Additional_Remain"), cnt));
    if (additional_panel) additional_panel->Open();
}

void Event_Mode_Manager::Click_Additional_Panel_Free() {
    StartCurrentMode();
}

void Event_Mode_Manager::Click_Additional_Panel_Ruby() {
    StartCurrentMode();
}

// Both extra-entry panels end here. They do not know which mode opened them, so the mode comes
// from event_mode_type, and an unknown value starts nothing.
void Event_Mode_Manager::StartCurrentMode() {
    switch (event_mode_type) {
        case kAdventure:
            Start_Adventure();
            break;
        case kTower:
            Start_Top();
            break;
        case kRaid:
            Start_Raid();
            break;
        default:
            break;
    }
}

void Event_Mode_Manager::Start_Adventure() {
    if (adventure_mode < 0) {
        Notice(Text("Error_Ban_User"));
        return;
    }
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    // Only a cleared level or the next one to clear starts.
    if (adventure_level > CountOf(player->Record().userAchieveInfo, 11 + adventure_mode)) return;
    // With 3 in entry 11 + adventure_mode, levels 0 to 3 reach this line and level 4 has returned
    // silently above. Event_Mode_Daily reads the same entry for its covers, so the two limits must
    // change together.
    LobbyRootHooks::loadStageEvent(adventure_mode, adventure_level);
}

void Event_Mode_Manager::Start_Top() {
    if (top_mode < 0) {
        Notice(Text("Error_Ban_User"));
        return;
    }
    // The hook counts towers from 1, the same numbers as the weapon classes.
    LobbyRootHooks::loadStageTop(top_mode + 1);
}

void Event_Mode_Manager::Start_Raid() {
    if (raid_mode < 0) {
        Notice(Text("Error_Ban_User"));
        return;
    }
    // The hook takes no arguments, so the team has to be in the player record already.
    // CanStartRaid puts it there through SelectRaidHeroes.
    LobbyRootHooks::loadStageRaid();
}

// The team must be filled from the first slot without a gap. Heroes in slots 1, 1 and 2, or all
// three pass. An empty first slot gives a notice with the number 1, and heroes in slots 1 and 3
// alone give one with the number 2.
bool Event_Mode_Manager::CanStartRaid() {
    if (selected_hero_index_1 == kNoHero) {
        Notice(engine::Format(Text("Lobby_Raid_Error_0"), 1));
        return false;
    }
    PlayerInfo* player = PlayerInfo::instance;
    // With the second slot filled the third may be empty, in which case kNoHero is passed on for
    // it.
    if (selected_hero_index_2 != kNoHero) {
        if (player)
            player->SelectRaidHeroes({selected_hero_index_1, selected_hero_index_2, selected_hero_index_3});
        return true;
    }
    if (selected_hero_index_3 == kNoHero) {
        if (player) player->SelectRaidHeroes({selected_hero_index_1, kNoHero, kNoHero});
        return true;
    }
    Notice(engine::Format(Text("Lobby_Raid_Error_0"), 2));
    return false;
}

void Event_Mode_Manager::OpenCntOverPanel() {
    if (start_panel) start_panel->FastClose();
    Notice(Text("Lobby_Raid_Error_1"));
}

// ---- raid stat evaluation ----

int32_t Event_Mode_Manager::GetHeroMaxHp(int32_t heroIdx) {
    // Skips the attack, and keepTypes puts the weapon class back exactly as it was before the
    // call.
    return Evaluate(heroIdx, false, true).hp;
}

Event_Mode_Manager::RaidStats Event_Mode_Manager::CalcRaidStats(int32_t hero_index) {
    // Here the weapon class is worked out again afterwards from the selected hero's own weapon,
    // instead of being put back from kept values.
    return Evaluate(hero_index, true, false);
}

// Makes the given hero current for a moment, rebuilds the stats from its base and equipment in the
// scratch slots, and reads the totals. Without a player, design data or a successful loan the
// result keeps its default values. The attack is filled in only when withAttack is set.
Event_Mode_Manager::RaidStats Event_Mode_Manager::Evaluate(int32_t hero_index, bool withAttack,
                                                           bool keepTypes) {
    RaidStats result;
    PlayerInfo* player = PlayerInfo::instance;
    const DataManager* data = DataManager::instance;
    if (!player || !data) return result;
    if (calcStatusInfo.size() != static_cast<size_t>(PlayerInfo::kStatusCount)) MakeScratchSlots();

    // Must stay a named local: its destructor restores the record on every return below, and only
    // after the totals have been read.
    const ScratchStats scratch(*player, calcStatusInfo, keepTypes);
    if (!scratch.lent()) return result;
    // The hero is switched before SetEquipItems, so that the equipment list is rebuilt for this
    // hero and not for the selected one.
    player->SelectHero(hero_index);
    player->SetEquipItems();
    const userHeroInfo* hero = player->Hero(hero_index);
    const HeroInfo* design = Design(hero_index);
    const int32_t weaponItem =
        player->Record().equippedItemInvenIdx.empty() ? 0 : player->Record().equippedItemInvenIdx[0];
    if (const InvenItem* weapon = weaponItem != 0 ? player->Item(weaponItem) : nullptr) {
        player->SetWeaponType(weapon->itemIdx);
        // Without an equipped weapon the class comes from the hero's design: 1 gives weapon type
        // 1, 2 gives 3 and 3 gives 5, by 2 * n - 1. Hero 0 is fixed at class 2 and type 3, which
        // follows the same rule.
        player->SetPlayerAttackType();
    } else if (hero_index != 0) {
        const int32_t heroWeapon = design ? design->heroWeapon : 0;
        player->SetWeaponClass(heroWeapon, 2 * heroWeapon - 1);
    } else {
        player->SetWeaponClass(2, 3);
    }
    // The base values have to be in place before the equipment loop, which adds each item on top
    // of them. Resetting later would lose those additions.
    player->ResetStatusInfoItem();
    player->InitPlayerStatusInfo();
    player->SetHeroStatusBasic_Raid();

    for (int32_t s = 0;
         s < kEquipmentSlots && s < static_cast<int32_t>(player->Record().equippedItemInvenIdx.size()); ++s) {
        const int32_t index = player->Record().equippedItemInvenIdx[static_cast<size_t>(s)];
        // An index of 0 or below marks an empty equipment slot. Items missing from the record or
        // the design table are skipped as well, and the remaining slots still count.
        if (index <= 0) continue;
        const InvenItem* item = player->Item(index);
        if (!item) continue;
        const auto found = data->itemInfo.find(item->itemIdx);
        if (found == data->itemInfo.end()) continue;
        selectedItemInfo = found->second;
        const ItemInfo& d = selectedItemInfo;
        // The item's main value goes in as the second argument, while its fixed and random options
        // below use the third and leave the second at 0.
        player->SetPlayerStatusItem(
            d.itemStatusType, player->GetItemStatusValue_Raid(item->itemIdx, item->itemGrade, item->itemLv),
            0);
        // Types and values are parallel lists, so only positions present in both are used.
        const size_t fixed = std::min(d.itemOptionStatusType.size(), d.itemOptionValues.size());
        if (fixed > 0 && d.itemOptionStatusType[0] >= 0) {
            player->SetPlayerStatusItem(d.itemOptionStatusType[0], 0, d.itemOptionValues[0]);
            // The second fixed option counts from grade 4 on. It is also skipped when the first
            // option has a negative type, because the test sits inside that branch.
            if (item->itemGrade > 3 && fixed > 1)
                player->SetPlayerStatusItem(d.itemOptionStatusType[1], 0, d.itemOptionValues[1]);
        }
        for (size_t r = 0; r < item->randomOption.size() && r < static_cast<size_t>(kRandomOptions); ++r) {
            const int32_t id = item->randomOption[r];
            // A 0 ends the option list, whereas an id without design data is passed over and the
            // next one is still read.
            if (id == 0) break;
            const auto option = data->itemRandomOptionInfo.find(id);
            if (option == data->itemRandomOptionInfo.end()) continue;
            selectedItemRandomOptionInfo = option->second;
            const int32_t v = selectedItemRandomOptionInfo.itemOptionValue;
            const int32_t slot = selectedItemRandomOptionInfo.itemOptionStatusType;
            // Values of 1 and above are added as options. A value of 0 or below takes the separate
            // AddSwitchToBasic route.
            if (v >= 1) {
                player->SetPlayerStatusItem(slot, 0, v);
            } else {
                player->AddSwitchToBasic(slot, v);
            }
        }
    }

    if (withAttack) {
        // A hero other than 0 without a weapon gets an attack from CalcTempAttack by design class.
        // Hero 0 uses the normal calculation even when it holds nothing.
        const bool noWeapon = hero_index != 0 && (!hero || hero->hero_weapon < 1);
        result.atk = noWeapon ? player->CalcTempAttack(design ? design->heroWeapon : 0)
                              : player->MultCalc2(kAttackSlot);
    }
    result.hp = player->MultCalc1(kMaxHpSlot);
    return result;
}

// ---- picker cell ----

void Event_Mode_Hero_Slot::Init_Slot(int32_t hero, bool has_hero, bool selected) {
    hero_index = hero;
    is_selected = selected;
    // Cells are reused between modes, so the raid mark of an earlier filling is cleared.
    // Init_Slot_Raid sets it again after this call.
    is_raid = false;
    if (slot_btn) slot_btn->interactable = has_hero;
    if (ment_obj) ment_obj->SetActive(has_hero && selected);
    if (hero_image)
        hero_image->sprite = has_hero ? Portrait(hero) : AtlasManager::Find(kHeroPortraitAtlas, hero);
    const HeroInfo* design = Design(hero);
    if (name_text) name_text->text = design ? design->heroLastName : std::string();
    if (block_obj) block_obj->SetActive(!has_hero);
    // Removes a tower label left from an earlier filling. Init_Slot_Top turns it on again when it
    // has a text.
    ShowFit(false);
}

void Event_Mode_Hero_Slot::ShowFit(bool on) {
    if (fit_obj) fit_obj->SetActive(on);
    if (fit_text) fit_text->gameObject()->SetActive(on);
}

void Event_Mode_Hero_Slot::Init_Slot_Top(int32_t hero, bool has_hero, bool selected, const std::string& fit) {
    // Has to run first, because it hides the label that the lines below may show.
    Init_Slot(hero, has_hero, selected);
    if (!fit_text) return;
    fit_text->text = fit;
    ShowFit(!fit.empty());
}

void Event_Mode_Hero_Slot::Init_Slot_Raid(int32_t hero, bool has_hero, bool selected) {
    Init_Slot(hero, has_hero, selected);
    is_raid = true;
    // A hero already in the team cannot be picked for another slot.
    if (slot_btn) slot_btn->interactable = has_hero && !selected;
}

// In a raid the hero goes to the team slot waiting in current_slot. Otherwise pressing the hero
// already chosen only closes the picker, which avoids a second hero change, and any other hero is
// selected.
void Event_Mode_Hero_Slot::Click_Slot() {
    Event_Mode_Manager* manager = event_mode_manager.get();
    if (!manager) return;
    if (is_raid) {
        manager->Set_Slot_Raid(hero_index);
    } else if (is_selected) {
        if (manager->character_select_panel) manager->character_select_panel->Close();
    } else {
        manager->Select_Character_Slot(hero_index);
    }
}
