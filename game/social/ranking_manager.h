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
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/account/record/ranking_top_load_output.h"
#include "game/foundation/design_data/speech_design_records.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/foundation/scenes/spine_figure_layer.h"

class Lobby_Info_Manager;
class Ranking_Panel;

// The lobby's tower ranking screen: three categories (tower types 1 to 3) of ten pages of ten rows, kept
// in the backend client's page caches for the lobby visit, the player's own row, a ranker info popup with
// the ranker's figure and skills and from there the ranker's profile, and the season reward panel with
// the season's remaining time.
class Ranking_Manager : public engine::Behaviour {
public:
    static Ranking_Manager* instance;
    static constexpr int32_t kCategories = 3;

    engine::Ref<PopupFade> ranking_panel;
    engine::Ref<PopupFade> top_reward_panel;
    std::array<engine::Ref<engine::Image>, kCategories> category_btn, category_icon;
    std::array<engine::Ref<engine::Text>, kCategories> category_text;
    // Medals of places 1 to 3; row backgrounds of place 1, places 2 and 3, every other place.
    std::vector<std::shared_ptr<engine::Sprite>> ranking_image;
    std::vector<std::shared_ptr<engine::Sprite>> ranking_panel_image;
    std::array<engine::Ref<Ranking_Panel>, 10> ranking_panels;
    engine::Ref<engine::GameObject> next_btn, previous_btn;
    engine::Ref<engine::Text> ranking_text;
    int32_t ranker_category = 1;
    int32_t ranker_page = 1;
    // True until the player's own rows were loaded in this lobby visit.
    bool isFirst = true;
    engine::Ref<Ranking_Panel> myRankingPanel;
    engine::Ref<engine::RectTransform> ranker_content;
    engine::Ref<PopupFade> info_panel;
    engine::Ref<engine::Text> info_nickname, info_ranking, info_floor, info_record, info_atk, info_hp;
    engine::Ref<engine::Image> info_nametag;
    engine::Ref<SpineFigureLayer> info_spine;
    HeroSpinePosInfo infoSpinePosInfo;
    std::vector<engine::Ref<engine::Image>> infoSkillImages;
    engine::Ref<engine::RectTransform> skillContent;
    engine::Ref<engine::Text> remain_time, remain_time_2;
    engine::DateTime End_Date;
    engine::TimeSpan Remain_Span;
    engine::Ref<engine::RectTransform> reward_content;

    // The profile panel the info popup opens (set by the lobby scene).
    engine::Ref<Lobby_Info_Manager> user_info_manager;
    // The event window's own tower row follows each successful own-row load (set by the lobby scene).
    std::function<void()> onMyTopRankingLoaded;

    void Open_Ranking_Panel();
    void Show_Rank_Category(int32_t category);
    void Load_Ranker(int32_t category, int32_t page);
    void Next_Ranker();
    void Previous_Ranker();
    void Open_Ranker_Info(int32_t ranking, const std::string& nickname, int32_t floor,
                          const std::string& record, int32_t character_index, int32_t character_skin,
                          int32_t character_atk, int32_t character_hp, const std::string& skill_list,
                          int32_t nametag);
    void Open_User_Info();
    void Open_Top_Reward();
    void Remain_Time();
    // Loads the player's own three rows, once per lobby visit.
    void LoadMyTopRanking();
    // After a nickname change: the own rows take the new nickname.
    void Check_My_Ranking();

    // The page cache of a tower type (null outside 1 to 3).
    static std::vector<Ranking_Top_Load_Output>* Cache(int32_t category);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowPage(int32_t category, int32_t page);
    void ScrollTop(engine::RectTransform* content);
    // The nickname the info popup shows, unescaped.
    std::string shownNickname;
    bool isLoadingMine = false;
};
