#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/account/record/ranking_top_load_output.h"

class Ranking_Manager;

// One tower ranking row: medal or place number, portrait, name tag, nickname, floor and clear time, and
// the copies of the record the info popup is opened with. Also the own row of the event window's tower
// tab, which has no owning screen (it then takes no medal or background sprite).
class Ranking_Panel : public engine::Behaviour {
public:
    engine::Ref<Ranking_Manager> ranking_manager;
    engine::Ref<engine::Image> rank_panel, rank_image;
    engine::Ref<engine::Text> rank_text;
    engine::Ref<engine::Image> character_image, nametag;
    engine::Ref<engine::Text> nickname, floor, record;

    int32_t info_ranking = 0;
    int32_t info_user_index = 0;
    std::string info_nickname;
    int32_t info_floor = 0;
    std::string info_record;
    int32_t info_character = 0;
    int32_t info_character_skin = 0;
    int32_t info_character_atk = 0;
    int32_t info_character_hp = 0;
    std::string info_skill_list;
    int32_t info_nametag = 0;

    void Init_Ranking_Panel(const Ranking_Top_Load_Output& ranker_info);
    // The row's button: the info popup with the row's copies.
    void Open_Ranker();
};
