#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/text/date_time.h"
#include "engine/text/time_span.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "game/account/record/callback_pvp_start.h"
#include "game/foundation/popups/popup_fade.h"

struct Ranker_Info;
class PVP_Ranker_Manager;
class PVP_Ranker_Info_Manager;
class PVP_Reward_Panel;
class PVP_Description_Manager;
class PVP_Ranking_Panel;

// The PvP season page, tab 3 of the content-mode page: the season's picture and the player's own ranking
// row, the ranking list, a ranked player's roster, the reward table and the rules page (each made from its
// template on first use), the season's remaining time, and the start of a battle against an opponent the
// backend draws, or, at the PvP tutorial step, against a copy of the player's own roster.
class Event_PVP_Manager : public engine::Behaviour {
public:
    static constexpr const char* kRankerPath = "Lobby/PVP_Ranker_Panel";
    static constexpr const char* kRankerInfoPath = "Lobby/PVP_Ranker_Info_Panel";
    static constexpr const char* kRewardPath = "Lobby/PVP_Reward_Panel";
    static constexpr const char* kDescriptionPath = "Lobby/PVP_Description_Panel";
    static constexpr int32_t kPvpTutorialStep = 8;
    static constexpr int32_t kTutorialPoints = 1000;

    using Ranker_Info = ::Ranker_Info;

    engine::Ref<PopupFade> ranker_parent;
    engine::Ref<PVP_Ranker_Manager> ranker_manager;
    engine::Ref<PopupFade> ranker_info_parent;
    engine::Ref<PVP_Ranker_Info_Manager> ranker_info_manager;
    engine::Ref<PopupFade> reward_parent;
    engine::Ref<PVP_Reward_Panel> reward_panel;
    engine::Ref<PopupFade> description_parent;
    engine::Ref<PVP_Description_Manager> description_panel;
    engine::Ref<engine::Image> season_image;
    std::shared_ptr<engine::Sprite> season_odd, season_even;
    engine::Ref<PVP_Ranking_Panel> my_ranking_panel;
    // True until the season data has loaded in this lobby visit (the page is made with the lobby).
    bool isFirst = true;
    std::string remain_time;
    engine::TimeSpan Remain_Span;
    // The scene a start loaded last (-1 none).
    int32_t launchedScene = -1;

    void Open_PVP_Panel();
    void Open_Ranker_Panel();
    void Open_Ranker_Info(int32_t user_index, int32_t ranking, const std::string& nickname, int32_t point,
                          int32_t nametag);
    void Open_Reward_Panel();
    void Open_Description_Panel();
    std::string Remain_Time();
    void Click_Start();
    void StartPvpTutorial();

    // The remaining-time text of a season ending at `end`, seen at `now` (both in the server's zone).
    static std::string RemainText(const engine::DateTime& end, const engine::DateTime& now);
    // The tutorial's opponent: the player's own roster, numbered as the battle reads a drawn opponent.
    static Callback_PVP_Start TutorialOpponent();

private:
    void LoadScene(int32_t scene);
    // Makes the panel of `path` under `host` on first use and returns its component.
    template <typename T>
    T* MakeOnce(engine::Ref<T>& field, const engine::Ref<PopupFade>& host, const char* path);
};
