#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/account/record/player_status_info.h"
#include "game/foundation/design_data/item_design_records.h"
#include "game/foundation/design_data/speech_design_records.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/foundation/scenes/spine_figure_layer.h"

class Event_Mode_Hero_Slot;

// The lobby's start panel of the adventure stages, the tower and the raid: a hero (for the raid a team of
// up to three) is picked in the hero picker, the day's entries of the chosen category are checked, the
// extra entries are offered, and the lobby's launch takes over. It also evaluates a hero's raid attack
// and HP on scratch stat slots without leaving a trace in the player's record.
class Event_Mode_Manager : public engine::Behaviour {
public:
    static constexpr int32_t kNoHero = -1;
    static constexpr const char* kEmptyStat = "-";
    enum EventModeType : int32_t { kNone = -1, kAdventure = 0, kTower = 1, kRaid = 2 };

    // ---- start panel ----
    engine::Ref<PopupFade> start_panel;
    engine::Ref<engine::GameObject> character_select_1;  // single-hero view (adventure, tower)
    engine::Ref<engine::GameObject> character_select_2;  // three-slot raid view
    // ---- hero picker ----
    engine::Ref<PopupFade> character_select_panel;
    engine::Ref<engine::RectTransform> content_hero_select;
    std::vector<engine::Ref<Event_Mode_Hero_Slot>> hero_select_slots;
    // ---- extra-entry panels ----
    engine::Ref<PopupFade> additional_panel_Free;
    engine::Ref<engine::Image> pass_image;
    engine::Ref<engine::Text> free_text;
    std::shared_ptr<engine::Sprite> pass_special_sprite;
    std::shared_ptr<engine::Sprite> pass_premium_sprite;
    engine::Ref<PopupFade> additional_panel;
    engine::Ref<engine::Text> additional_remain;
    // ---- single view ----
    engine::Ref<engine::Text> hero_nick, hero_name, hero_atk, hero_hp, hero_combat;
    engine::Ref<engine::Image> hero_slot, hero_grade;
    std::shared_ptr<engine::Sprite> empty_image;
    engine::Ref<engine::GameObject> hero_spine;
    engine::Ref<SpineFigureLayer> hero_spine_graphic;
    HeroSpinePosInfo heroSpinPosInfo;
    engine::Ref<engine::GameObject> select_ment;
    // ---- raid view, slots 0 to 2 ----
    std::array<engine::Ref<engine::Text>, 3> raid_hero_nick, raid_hero_name, raid_hero_atk, raid_hero_hp,
        raid_hero_combat;
    std::array<engine::Ref<engine::Image>, 3> raid_hero_slot;
    std::array<engine::Ref<engine::GameObject>, 3> reset_btns;
    // ---- lobby covers ----
    engine::Ref<engine::GameObject> block_panel_top, block_panel_raid, block_panel_pvp;
    // The tower picker's heading: which heroes the tower takes and which weapon they must hold.
    engine::Ref<engine::Text> picker_rule_text;

    // ---- state ----
    int32_t now_hero_index = kNoHero;
    int32_t current_slot = -1;
    int32_t selected_hero_index_1 = kNoHero;
    int32_t selected_hero_index_2 = kNoHero;
    int32_t selected_hero_index_3 = kNoHero;
    int32_t event_mode_type = kNone;
    int32_t adventure_mode = -1;
    int32_t adventure_level = -1;
    int32_t top_mode = -1;
    int32_t raid_mode = -1;
    std::vector<PlayerStatusInfo> calcStatusInfo;
    std::vector<PlayerStatusInfo> OriginalStatusInfo;
    ItemInfo selectedItemInfo;
    ItemRandomOptionInfo selectedItemRandomOptionInfo;

    // ---- openings ----
    void Character_Select_Adventure(int32_t mode, int32_t level);
    void Character_Select_Top(int32_t mode);
    void Character_Select_Raid(int32_t mode);
    // ---- hero picker ----
    void Open_Character_Select();
    void Open_Character_Select_Raid(int32_t slot_index);
    void Reset_Slot_Raid(int32_t slot_index);
    void Select_Character_Slot(int32_t hero_index);
    void Set_Slot_Raid(int32_t hero_index);
    // ---- starts ----
    void Click_Game_Start();
    void Check_Additional_Raid();
    void Click_Additional_Panel_Free();
    void Click_Additional_Panel_Ruby();
    // The raid team check: slot 1 must be filled and slot 3 only behind slot 2; a passing team is copied
    // into the record's `selectedRaidHeroIdx`.
    bool CanStartRaid();
    // Closes the start panel at once and shows the notice "Lobby_Raid_Error_1".
    void OpenCntOverPanel();

    // The hero's raid maximum HP with its own equipment, on the scratch slots.
    int32_t GetHeroMaxHp(int32_t heroIdx);

    // The raid attack and HP of a hero, as the raid view shows them. Every stat slot, the current hero,
    // its equipment list and the weapon class of the record are put back before this returns.
    struct RaidStats {
        int32_t atk = 0;
        int32_t hp = 0;
    };
    RaidStats CalcRaidStats(int32_t hero_index);

    // What a tower picker cell tells of its hero: it enters with the weapon it holds, it may be picked but
    // must hold another weapon first, it fights with another class than the tower's, or it is not owned.
    enum class TowerFit : int32_t { Enters, NeedsWeapon, OtherClass, NotOwned };
    // A picker cell's hero and owned flag, in the order the picker fills its cells.
    struct PickerEntry {
        int32_t hero_index = 0;
        bool has_hero = false;
        bool pickable = false;
        TowerFit fit = TowerFit::NotOwned;  // read in the tower only
    };
    // The picker's list for the current mode (adventure and raid: every hero, owned first, grade high to
    // low; tower: the owned heroes of the tower's weapon first, then the others, none of them pickable).
    std::vector<PickerEntry> PickerList() const;

    void Set_Hero_Info(int32_t hero_index);
    void Set_Hero_Info_Raid(int32_t slot_index, int32_t hero_index);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void MakeScratchSlots();
    void Set_Hero_Spine(int32_t hero_index);
    void Check_Additional_Adventure();
    void Check_Additional_Top();
    void Start_Adventure();
    void Start_Top();
    void Start_Raid();
    void Open_Additional_Panel_Free();
    void Open_Additional_Panel_Ruby(int32_t cnt);
    void StartCurrentMode();
    void FillPicker(bool raid);
    int32_t* RaidSlot(int32_t slot_index);
    bool InRaidTeam(int32_t hero_index) const;
    // Runs the raid evaluation on the scratch slots; the record's types after it follow `keepTypes`.
    RaidStats Evaluate(int32_t hero_index, bool withAttack, bool keepTypes);

    bool coversSet = false;
};

// One cell of the start panel's hero picker.
class Event_Mode_Hero_Slot : public engine::Behaviour {
public:
    engine::Ref<Event_Mode_Manager> event_mode_manager;
    engine::Ref<engine::Button> slot_btn;
    engine::Ref<engine::Image> hero_image;
    engine::Ref<engine::GameObject> ment_obj;
    // The hero's name on the cell, and the cover over a hero this pick cannot take.
    engine::Ref<engine::Text> name_text;
    engine::Ref<engine::GameObject> block_obj;
    // In the tower: whether the hero enters with what it holds, else what to change (empty elsewhere).
    engine::Ref<engine::Text> fit_text;
    engine::Ref<engine::GameObject> fit_obj;  // the line's band, shown with it
    int32_t hero_index = -1;
    bool is_selected = false;
    bool is_raid = false;

    void Init_Slot(int32_t hero_index, bool has_hero, bool is_selected);
    void Init_Slot_Top(int32_t hero_index, bool has_hero, bool is_selected, const std::string& fit);
    void Init_Slot_Raid(int32_t hero_index, bool has_hero, bool is_selected);
    void Click_Slot();

private:
    void ShowFit(bool on);
};
