#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/text/date_time.h"
#include "engine/text/time_span.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/foundation/design_data/speech_design_records.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/foundation/scenes/spine_figure_layer.h"
#include "game/lobby_core/remain_time_label.h"

class Mystic_Cube_Result_Panel;
struct MysticCube_Output;

// The seasonal mystic cube draw. The player opens cubes one or ten at a time for a prize of the season
// being viewed, claims a limited skin once the running season's pity count reaches 200, claims the
// season's name tag once its three limited skins are owned, and buys cubes with diamonds. The screen can
// step back to earlier seasons, which can still be drawn from but count no pity. Every draw, pity count
// and ownership is decided by the backend; the screen credits the confirmed prizes to the record's copy
// and hands them to the result panel to show.
class Mystic_Cube_Manager : public engine::Behaviour {
public:
    static constexpr int32_t kPityTarget = 200;
    static constexpr float kPityBarWidth = 760.0f;
    static constexpr float kPityBarHeight = 45.0f;
    static constexpr int32_t kDiamondsPerCube = 10;
    static constexpr int32_t kKnownSeasons = 6;

    // One season of the table: the skin key of its middle limited skin, its name tag and title colour.
    struct Season {
        int32_t limitedIndexOffset;
        int32_t nametag;
        const char* titleColour;
        engine::Color detail, outline1, outline2, detailOutline;
    };
    // Seasons 1 to 6; absent for any other.
    static std::optional<Season> SeasonOf(int32_t season);

    engine::Ref<engine::Text> my_cube_text, my_dia_text;
    std::vector<std::shared_ptr<engine::Sprite>> season_titles, season_panels;
    engine::Ref<engine::Image> title_image;
    engine::Ref<engine::Text> title_text, detail_text;
    std::array<engine::Ref<engine::Outline>, 2> title_outlines;
    engine::Ref<engine::Outline> detail_outline;
    engine::Ref<engine::Image> panel_image;
    engine::Ref<engine::Animator> nametag_anim;
    engine::Ref<engine::Image> nametag_image;
    engine::Ref<engine::Text> nametag_nickname;
    engine::Ref<engine::GameObject> nametag_get_btn, nametag_check;
    engine::Ref<engine::GameObject> next_btn, before_btn;
    std::array<engine::Ref<engine::Image>, 3> limited_slot_images;
    std::array<engine::Ref<engine::Text>, 3> limited_slot_names;
    std::array<engine::Ref<engine::GameObject>, 3> limited_slot_checks, limited_slot_shining;
    engine::Ref<engine::Text> percent_text;
    std::array<engine::Ref<engine::Text>, 2> open_text;
    engine::Ref<PopupFade> open_check_panel;
    engine::Ref<engine::GameObject> open_image_10;
    bool is_open_one = true;
    engine::Ref<Mystic_Cube_Result_Panel> result_manager;
    std::array<engine::Ref<engine::Text>, 1> buy_names;
    engine::Ref<PopupFade> buy_cube_panel;
    engine::Ref<engine::Text> remain_time;
    engine::DateTime End_Date;
    engine::TimeSpan Remain_Span;
    engine::Ref<engine::GameObject> pity_obj;
    engine::Ref<engine::RectTransform> pity_bar;
    engine::Ref<engine::GameObject> pity_bar_eff;
    engine::Ref<engine::Text> pity_count;
    engine::Ref<engine::Button> pity_btn;
    engine::Ref<engine::GameObject> pity_ready_eff, pity_ready_text;
    engine::Ref<engine::GameObject> pity_block;
    engine::Ref<engine::Text> pity_ment;
    bool is_pity = true;
    engine::Ref<PopupFade> preview_limited_panel;
    engine::Ref<engine::Text> preview_name, preview_skin_name, preview_skin_unique, preview_skin_common;
    engine::Ref<SpineFigureLayer> heroSpine;
    HeroSpinePosInfo heroSpinPosInfo;
    engine::Ref<PopupFade> description_panel;
    engine::Ref<engine::GameObject> description_info, description_percent;
    engine::Color color_on{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color color_limited_get{0.65f, 0.65f, 0.65f, 1.0f};
    int32_t now_season = 1;
    int32_t limited_index_offset = 7;
    std::vector<bool> is_season_info;
    bool has_season_info = false;

    // ---- entry points ----
    void Open_Panel();
    void Before_Season();
    void Next_Season();
    void Close_Panel();
    void Open_Buy_Check(bool is_one);
    void Open_Mystic_Cube_Server();
    void Click_Pity();
    void Get_NameTag();
    void Buy_Mystic_Cube_Dia();
    void Open_Limited_Panel(int32_t index);
    void Open_Description_Panel();
    void Description_Category(bool is_info);

    // ---- steps ----
    void Init_Setting();
    void Init_Season();
    void Check_Limited_Get();
    bool Check_Nametag_Get() const;
    void Load_Pity_Info();
    void Set_Pity(bool is_limited);
    void Remain_Time();
    void Event_Remain_Repeat();

    // Credits one confirmed prize to the record's copy. Keys and summon cards refresh the shop's box
    // page unless `refreshBoxPage` is false (the ten-cube opening refreshes it once at the end).
    void Credit_Prize(int32_t reward_type, int32_t reward_amount, int32_t detail_type, int32_t option_1,
                      int32_t option_2, bool refreshBoxPage);

private:
    void Open_Mystic_Cube();
    void Open_Mystic_Cube_10();
    void Open_Mystic_Cube_Pity();
    void After_Open_One(const MysticCube_Output& result);
    // True while the viewed season is the current one and still runs: the only case that counts pity.
    bool CountsPity() const;
    void ShowCounts();
    engine::Ref<RemainTimeLabel> remainLabel_;
};
