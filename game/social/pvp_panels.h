#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/backend_api/records/ranking_pvp_load_output.h"
#include "game/foundation/design_data/speech_design_records.h"
#include "game/foundation/scenes/spine_figure_layer.h"

class Lobby_Info_Manager;
class PVP_Ranking_Panel;

// The PvP season's screens: the paged ranking list of the season's top 100, one ranking row (the season
// page's own row is one too), a ranked player's popup with tier, place and heroes, the reward table and
// the rules page.

// A ranked player's roster as the popup shows it (hero and skin numbers counting from 1, parallel arrays
// in the backend's order).
struct Ranker_Info {
    std::string user_nickname;
    int32_t ranking = 0;
    int32_t pvp_point = 0;
    std::vector<int32_t> hero_index;
    std::vector<int32_t> hero_skin;
    std::vector<int32_t> hero_chroma;
    std::vector<int32_t> hero_combat;
    int32_t nametag = 0;
};

// Who a row's or the list's roster button reaches: (user_index, ranking, nickname, point, nametag).
using OpenRankerInfoHook = std::function<void(int32_t, int32_t, const std::string&, int32_t, int32_t)>;

class PVP_Ranker_Manager : public engine::Behaviour {
public:
    static constexpr int32_t kPvpClosedFlag = 1;

    // The season page that opened the list.
    engine::Ref<engine::Behaviour> pvp_manager;
    std::array<engine::Ref<PVP_Ranking_Panel>, 10> ranking_panels;
    engine::Ref<engine::GameObject> next_btn, previous_btn;
    engine::Ref<engine::Text> ranking_text;
    int32_t ranker_page = 1;
    engine::Ref<engine::RectTransform> ranker_content;
    // The season page's ranker info, which `Open_Ranker_Info` hands on to (set by the season page).
    OpenRankerInfoHook openRankerInfo;

    void Open_Panel();
    void Show_Rank();
    void Next_Ranker();
    void Previous_Ranker();
    void Load_Ranker(int32_t page);
    void Open_Ranker_Info(int32_t user_index, int32_t ranking, const std::string& nickname, int32_t point,
                          int32_t nametag);

protected:
    // The list is made on first use in a lobby visit: the backend client's cache may still hold the pages
    // of an earlier visit, so it is emptied before the first page is asked for.
    void Awake() override;

private:
    void ShowPage(int32_t page);
};

class PVP_Ranking_Panel : public engine::Behaviour {
public:
    static constexpr int32_t kUnranked = 99999;

    // The season page (own row) and the list (list rows).
    engine::Ref<engine::Behaviour> pvp_manager;
    engine::Ref<PVP_Ranker_Manager> ranking_manager;
    engine::Ref<engine::Image> rank_panel, rank_image;
    engine::Ref<engine::Text> rank_text;
    engine::Ref<engine::Image> tier_image, nametag;
    engine::Ref<engine::Text> nickname, point;
    int32_t info_ranking = 0;
    int32_t info_user_index = 0;
    std::string info_nickname;
    int32_t info_point = 0;
    int32_t info_nametag = 0;
    // The season page's ranker info, for the own row (set by the season page).
    OpenRankerInfoHook openRankerInfo;

    void Init_Ranking_Panel(const Ranking_PVP_Load_Output& row);
    // The own row's button (through the season page) and a list row's (through the list).
    void Open_Ranker_me();
    void Open_Ranker();
};

class PVP_Ranker_Info_Manager : public engine::Behaviour {
public:
    engine::Ref<engine::Text> user_nickname;
    engine::Ref<engine::Image> nametag, tier_image;
    engine::Ref<engine::Text> tier_text, rank_text;
    std::vector<engine::Ref<engine::Image>> hero_images;
    std::vector<engine::Ref<engine::Text>> hero_combats;
    engine::Ref<SpineFigureLayer> info_spine;
    HeroSpinePosInfo infoSpinePosInfo;
    // The profile panel the popup opens (set by the lobby scene).
    engine::Ref<Lobby_Info_Manager> user_info_manager;
    // The record as last shown (place 0 already read as 99999).
    Ranker_Info shown;

    void Open_Panel(const Ranker_Info& info);
    void Open_User_Info();
};

class PVP_Reward_Panel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> remain_time;
    engine::Ref<engine::Button> nametag_btn, ruby_btn;
    engine::Ref<engine::GameObject> nametag_content, ruby_content;
    // The page shown: 0 the name-tag rewards (the first tab), 1 the ruby rewards; -1 before the first open.
    int32_t category = -1;

    void Open_First(const std::string& remain);
    // 1: the name-tag rewards; 0: the ruby rewards.
    void Click_Category(int32_t is_nametag);
};

class PVP_Description_Manager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> info_panel, tier_panel;
    engine::Ref<engine::RectTransform> description_rt;
    engine::Ref<engine::Text> remain_time;
    // The page shown: 0 the rules, 1 the tiers; -1 before the first open.
    int32_t tab = -1;

    void Open_First(const std::string& remain);
    void Open_Tab(int32_t tab);
};
