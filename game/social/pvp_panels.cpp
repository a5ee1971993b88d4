#include "game/social/pvp_panels.h"

#include <string>

#include "game/foundation/localisation/escape_rich_text.h"

void PVP_Ranker_Manager::Open_Panel() {
    shownPage = 1;
}

void PVP_Ranker_Manager::Open_Ranker_Info(int32_t user_index, int32_t ranking, const std::string& nickname,
                                          int32_t point, int32_t nametag) {
    if (openRankerInfo) openRankerInfo(user_index, ranking, nickname, point, nametag);
}

void PVP_Ranking_Panel::Init_Ranking_Panel(const Ranking_PVP_Load_Output& value) {
    row = value;
    if (nickname_text) nickname_text->text = EscapeRichText(row.user_nickname);
    if (point_text) point_text->text = std::to_string(row.pvp_point);
    if (ranking_text) ranking_text->text = std::to_string(row.ranking == 0 ? kUnranked : row.ranking);
}

void PVP_Ranking_Panel::Open_Ranker_me() {
    Open_Ranker();
}

void PVP_Ranking_Panel::Open_Ranker() {
    if (openRankerInfo)
        openRankerInfo(row.user_index, row.ranking, row.user_nickname, row.pvp_point, row.pvp_nametag);
}

void PVP_Ranker_Info_Manager::Open_Panel(const Ranker_Info& info) {
    shown = info;
    if (nickname_text) nickname_text->text = EscapeRichText(info.user_nickname);
    if (point_text) point_text->text = std::to_string(info.pvp_point);
    if (ranking_text) ranking_text->text = std::to_string(info.ranking);
}

void PVP_Description_Manager::Open_First(const std::string& remain) {
    if (remain_text) remain_text->text = remain;
    tab = 0;
}

void PVP_Reward_Panel::Open_First(const std::string& remain) {
    if (remain_text) remain_text->text = remain;
    category = 0;
}
