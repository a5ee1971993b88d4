#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/text/date_time.h"
#include "engine/text/time_span.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/lobby_core/remain_time_label.h"

class Event_Special_Manager;
class EventDrawManager;
class Event_Bingo_Manager;
class Mystic_Cube_Mission_Manager;

// The lobby's event hub: one window with four categories (0 the daily energy gift, 1 the special event,
// 2 the draw or the bingo of the running season, 3 the mystic-cube missions), the lobby banners that take
// turns, the remaining-time labels of three seasons, the daily energy claim and the routing of the
// advertisement answers to the draw and the bingo screens. The panels of categories 1 to 3 are made from
// their templates on first opening and stay for the lobby visit.
class Event_Manager : public engine::Behaviour {
public:
    static constexpr int32_t kCategories = 4;
    static constexpr float kBannerSeconds = 5.0f;
    static constexpr const char* kSpecialPath = "Special_Event/Event_Special_Panel";
    static constexpr const char* kDrawPath = "Event_Draw/Event_Draw_Panel";
    static constexpr const char* kBingoPath = "Event_Bingo/Event_Bingo_Panel";
    static constexpr const char* kMysticMissionPath = "Lobby/Mystic_Cube_Mission_Panel";

    engine::Ref<PopupFade> event_popup;
    std::array<engine::Ref<engine::GameObject>, kCategories> event_btn_objs;
    std::array<engine::Ref<engine::Image>, kCategories> category_buttons;
    std::array<engine::Ref<engine::GameObject>, kCategories> category_blods;
    std::array<engine::Ref<engine::GameObject>, kCategories> event_panels;
    std::array<engine::Ref<engine::RectTransform>, kCategories> tmp_lobby_banners;
    std::vector<engine::Ref<engine::RectTransform>> lobby_banners;
    std::array<engine::Ref<engine::GameObject>, kCategories> banner_redlights;
    std::array<engine::Ref<engine::GameObject>, kCategories> event_redlights;
    engine::Ref<engine::GameObject> energy_got_already, energy_get_button;
    engine::Ref<engine::Text> remain_time_special, remain_time_draw, remain_time_mystic;
    engine::DateTime End_Date, End_Date2, End_Date3;
    engine::TimeSpan Remain_Span, Remain_Span2, Remain_Span3;
    bool is_draw = false;
    engine::Ref<engine::Image> draw_event_banner_Image;
    std::shared_ptr<engine::Sprite> bingo_event_banner_odd, draw_event_banner_even;
    engine::Ref<engine::Text> draw_event_banner_Title, draw_event_Title;
    engine::Ref<Event_Special_Manager> special_event_manager;
    engine::Ref<EventDrawManager> draw_manager;
    engine::Ref<Event_Bingo_Manager> bingo_manager;
    engine::Ref<Mystic_Cube_Mission_Manager> mystic_mission_manager;
    engine::Ref<engine::Scrollbar> banner_scroll;
    engine::Ref<engine::RectTransform> right_icon_layout;
    engine::Color color_active{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color color_deactive{0.7f, 0.7f, 0.7f, 1.0f};

    // The last advertisement answers passed on to the draw and the bingo ("" before any).
    std::string lastDrawAdsCode;
    std::string lastBingoAdsCode;

    void Open_Event_Panel(int32_t index);
    void Select_Event_Category(int32_t index);
    void Get_Energy();
    void ReturnDrawAdsCallback(const std::string& code);
    void ReturnBingoAdsCallback(const std::string& code);

    // The season kind of a draw-or-bingo season number: odd (remainder 1) a bingo, any other a draw.
    static bool IsDrawSeason(int32_t season) { return season % 2 != 1; }

    // One tick of a remaining-time label's 60 s repeat: the special event's, the draw's or bingo's, and
    // the mystic cube's. Past the end the label is hidden and its repeat stops.
    void Event_Remain_Repeat();
    void Event_Remain_Repeat2();
    void Event_Remain_Repeat3();

protected:
    void Start() override;

private:
    engine::Routine BannerRotation();
    // The remaining-time labels of the special event (0), the draw or bingo (1) and the mystic cube (2),
    // made at the hub's start: an opening towards `end`, and one tick of the 60 s repeat.
    void Remain_Time(size_t which, engine::DateTime end);
    void RemainTick(size_t which);
    engine::TimeSpan& RemainSpanOf(size_t which);
    engine::GameObject* MakePanel(const char* path, int32_t slot);

    std::array<engine::Ref<RemainTimeLabel>, 3> remainLabels_;
    engine::CoroutineHandle bannerRoutine_;
};

// The cross-promotion icon of the lobby: shown only for the Korean tables, before its fixed end and while
// the server does not switch it off.
class Event_Zovek_Collaboration : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> event_icon, event_news;
    // The promoted game's store page.
    std::string storeAddress = "market://details?id=com.example.promoted";

    // Whether the icon shows, for a table language and the time now (UTC+9) and the server switch.
    static bool Visible(bool switchedOff, const std::string& language, const engine::DateTime& nowUtc9);
    void Go_Store();

protected:
    void Start() override;
};
