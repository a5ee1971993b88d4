#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/backend_api/records/ranking_pvp_load_output.h"

// The PvP season's ranking screens as the season page uses them: the paged ranking list, one ranking
// row, a ranked player's roster, the reward table and the rules page.

// A ranked player's roster as the roster panel shows it (hero and skin numbers counting from 1).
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
    // The season page that opened the list.
    engine::Ref<engine::Behaviour> pvp_manager;
    OpenRankerInfoHook openRankerInfo;
    int32_t shownPage = 0;

    // Shows the first page.
    void Open_Panel();
    void Open_Ranker_Info(int32_t user_index, int32_t ranking, const std::string& nickname, int32_t point,
                          int32_t nametag);
};

class PVP_Ranking_Panel : public engine::Behaviour {
public:
    static constexpr int32_t kUnranked = 99999;
    engine::Ref<engine::Text> nickname_text, point_text, ranking_text;
    Ranking_PVP_Load_Output row;
    OpenRankerInfoHook openRankerInfo;

    // Nickname, points and rank (0 shows as 99999).
    void Init_Ranking_Panel(const Ranking_PVP_Load_Output& value);
    void Open_Ranker_me();
    void Open_Ranker();
};

class PVP_Ranker_Info_Manager : public engine::Behaviour {
public:
    engine::Ref<engine::Text> nickname_text, point_text, ranking_text;
    Ranker_Info shown;

    void Open_Panel(const Ranker_Info& info);
};

class PVP_Description_Manager : public engine::Behaviour {
public:
    engine::Ref<engine::Text> remain_text;
    int32_t tab = -1;

    // Shows the remaining time and opens the rules on their first tab.
    void Open_First(const std::string& remain);
};

class PVP_Reward_Panel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> remain_text;
    int32_t category = -1;

    // Shows the remaining time and opens the reward table on its first category.
    void Open_First(const std::string& remain);
};
