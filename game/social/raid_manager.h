#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/text/date_time.h"
#include "engine/text/time_span.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/account/record/ranking_raid_load_output.h"
#include "game/foundation/design_data/speech_design_records.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/foundation/scenes/spine_figure_layer.h"

class Lobby_Info_Manager;
class Raid_Ranking_Panel;

// The lobby's raid screens: the ready panel of the event window's raid tab (the chosen boss, the entries
// left today and the player's own row; its start button opens the raid team picker), the raid ranking of
// both raid types in ten pages of ten rows with the own row and a ranker info popup, the reward panel and
// the raid shop. `raid_type` (0 or 1) is shared: the last ready or ranking tab chosen decides which raid
// the start button opens.
class Raid_Manager : public engine::Behaviour {
public:
    static constexpr int32_t kTypes = 2;

    // The ready panel the raid tab shows.
    engine::Ref<PopupFade> raid_panel;
    engine::Ref<PopupFade> raid_reward_panel, raid_shop_panel;
    std::shared_ptr<engine::Sprite> empty_image;
    int32_t raid_type = 0;
    std::array<engine::Ref<engine::Image>, kTypes> ranking_category, ready_category;
    engine::Ref<engine::Text> ready_boss_aka, ready_boss_name;
    engine::Ref<engine::Image> back_image, inner_image;
    std::array<std::shared_ptr<engine::Sprite>, kTypes> ready_boss_sprites;
    engine::Ref<engine::Text> remain_text;
    engine::Color color_on{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color color_off{1.0f, 1.0f, 1.0f, 0.7f};
    engine::Color color_background_1{0.4f, 0.32f, 0.29f, 1.0f};
    engine::Color color_background_2{0.29f, 0.32f, 0.4f, 1.0f};
    engine::Ref<PopupFade> ranking_panel;
    std::vector<std::shared_ptr<engine::Sprite>> ranking_image;
    std::vector<std::shared_ptr<engine::Sprite>> ranking_panel_image;
    std::array<engine::Ref<Raid_Ranking_Panel>, 10> ranking_panels;
    engine::Ref<engine::GameObject> next_btn, previous_btn;
    engine::Ref<engine::Text> ranking_text;
    int32_t ranker_category = 1;
    int32_t ranker_page = 1;
    // Per raid type: the own row was not loaded yet in this lobby visit.
    std::array<bool, kTypes> isFirst{true, true};
    engine::Ref<Raid_Ranking_Panel> myRankingPanel;
    engine::Ref<engine::RectTransform> ranker_content;
    engine::Ref<Raid_Ranking_Panel> eventTapMyRankingPanel;
    engine::Ref<PopupFade> info_panel;
    engine::Ref<engine::Text> info_nickname, info_ranking;
    engine::Ref<engine::Image> info_nametag;
    std::array<engine::Ref<engine::Image>, 3> info_hero_images;
    std::array<engine::Ref<engine::Text>, 3> info_hero_name, info_hero_atks, info_hero_hps, info_hero_points;
    engine::Ref<SpineFigureLayer> info_spine;
    HeroSpinePosInfo infoSpinePosInfo;
    // The raid screens have no season clock: these stay as the scene made them.
    engine::Ref<engine::Text> remain_time, remain_time_2;
    engine::DateTime End_Date;
    engine::TimeSpan Remain_Span;
    engine::Ref<engine::RectTransform> shop_content;
    engine::Ref<engine::Text> my_raid_token;
    engine::Ref<engine::GameObject> first_reward_alarm;

    // The profile panel the info popup opens (set by the lobby scene).
    engine::Ref<Lobby_Info_Manager> user_info_manager;
    // Opens the raid team picker of the mode start panel for a raid type (set by the lobby scene).
    std::function<void(int32_t)> characterSelectRaid;

    // The event window's raid tab was chosen.
    void Open_Raid_Panel2();
    void Set_Ready_Category(int32_t type);
    // The ready panel's start button.
    void Open_Raid_Panel();
    void LoadMyRaidRanking(int32_t type);
    void Open_Ranking_Panel();
    void Show_Rank_Category(int32_t type);
    void Load_Ranker(int32_t page);
    void Next_Ranker();
    void Previous_Ranker();
    void Open_Ranker_Info(Ranking_Raid_Load_Output& ranker_info);
    void Open_User_Info();
    void Open_Raid_Reward();
    void Open_Raid_Shop();
    void Show_First_Reward(bool is_active);
    // After a nickname change: the own rows take the new nickname.
    void Check_My_Ranking();

    // The record corrected for the design tables: a hero beyond the hero table becomes hero 1 without
    // skin, a skin beyond the skin table none.
    static void CorrectHeroes(Ranking_Raid_Load_Output& record);
    // The hero place (0 to 2) the figure shows: the first holding the highest points.
    static int32_t StrongestHero(const Ranking_Raid_Load_Output& record);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowPage(int32_t type, int32_t page);
    void FillOwnRow(Raid_Ranking_Panel* row, int32_t type);
    std::string shownNickname;
    std::array<bool, kTypes> loadingMine{false, false};
};

// One raid ranking row. It corrects the record it is given in place (an unplaced player's place becomes
// 99999, unknown heroes and skins are replaced), so the player's own record says so too, and keeps a copy
// for the info popup.
class Raid_Ranking_Panel : public engine::Behaviour {
public:
    engine::Ref<Raid_Manager> ranking_manager;
    engine::Ref<engine::Image> rank_panel, rank_image;
    engine::Ref<engine::Text> rank_text, nickname;
    engine::Ref<engine::Image> nametag;
    engine::Ref<engine::Text> record;
    engine::Ref<engine::Image> hero_1, hero_2, hero_3;
    Ranking_Raid_Load_Output info;

    void Init_Ranking_Panel(Ranking_Raid_Load_Output& ranker_info);
    void Open_Ranker();
};

// The raid shop's purchase flow: an item is chosen, the confirmation opens, its buy button buys the item
// last chosen once.
class Raid_Shop_Manager : public engine::Behaviour {
public:
    static constexpr int32_t kItems = 10;

    engine::Ref<engine::Text> my_raid_token;
    int32_t selecedShopItmeIdx = -1;
    engine::Ref<PopupFade> buyCheckPanel;

    void SetSelecedShopItmeIdx(int32_t idx);
    void TouchCheckPanelBuyButton();
    void Buy_Raid_Shop(int32_t idx);

    // The price in raid tokens of items 1 to 10 (0 outside).
    static int32_t Price(int32_t idx);
    // What item idx (1 to 10) gives, in the current language and in the reward popup's words: its goods
    // and, where it gives more than one, how many ("Gold Key x2"); empty outside.
    static std::string GoodsName(int32_t idx);
};

// The shop panel's own component; it does nothing by itself.
class Raid_Shop_Panel : public engine::Behaviour {};

// A hero cell of a raid team picker.
class Raid_Hero_Slot : public engine::Behaviour {
public:
    engine::Ref<Raid_Manager> raid_manager;
    engine::Ref<engine::Button> slot_btn;
    engine::Ref<engine::Text> slot_text;
    engine::Ref<engine::Image> hero_image, order_image, grade_image;
    int32_t hero_index = 0;

    void Init_Slot(int32_t hero_index, bool has_hero, bool is_selected);
    void Click_Slot() {}
};
