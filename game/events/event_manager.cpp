/*
 * Decides at lobby start which of the four event categories are open, collects the banners of the
 * open ones and shows or rotates them. Open_Event_Panel is the way in after that: it clears the
 * category's highlight, makes the panel if needed, lets that panel refresh itself and ends in
 * Select_Event_Category, which leaves one category showing. Start must have run first, because it
 * sets is_draw and makes the labels that the remaining-time calls use. Server and player data come
 * from shared instances that may be null, and a null server account hides every category button.
 * The promotion icon at the end of the code works on its own.
 */
#include "game/events/event_manager.h"

#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_draw_bingo.h"
#include "game/events/event_bingo_manager.h"
#include "game/events/event_draw_manager.h"
#include "game/events/event_special_manager.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/lobby_core/lobby_root_hooks.h"
#include "game/lobby_core/notice_reward_manager.h"
#include "game/shop/mystic_cube_mission_manager.h"

namespace {
constexpr int32_t kEnergyFamily = 0;
constexpr int32_t kEnergyIndex = 5;
constexpr int32_t kEnergyAmount = 20;

std::string Text(const char* key) {
    LocalizationService* texts = LocalizationService::Instance();
    // Without the localisation service the key itself is returned, so a label shows its key
    // instead of staying empty.
    return texts ? texts->GetTextByKey(key) : std::string(key);
}
void Notice(const std::string& text) {
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(text);
}
// An index past the end reads as off. Most switches tested with this mean "closed", so a short
// flag list leaves those categories open.
bool FlagOf(const std::vector<bool>& flags, size_t index) {
    return index < flags.size() && flags[index];
}
template <typename T>
void Show(const engine::Ref<T>& target, bool on) {
    if (target) target->gameObject()->SetActive(on);
}
void Show(const engine::Ref<engine::GameObject>& target, bool on) {
    if (target) target->SetActive(on);
}
}  // namespace

void Event_Manager::Start() {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    const PlayerInfo* player = PlayerInfo::instance;
    // Banners of closed categories stay hidden from here on, because later code shows only those
    // copied into lobby_banners.
    for (auto& banner : tmp_lobby_banners) {
        if (!banner) continue;
        banner->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
        banner->gameObject()->SetActive(false);
    }
    // The order gives the label numbers used by Remain_Time: 0 special, 1 draw or bingo, 2 mystic
    // cube. These differ from the category numbers 1, 2 and 3.
    const std::array<engine::Ref<engine::Text>, 3> remainTexts{remain_time_special, remain_time_draw,
                                                               remain_time_mystic};
    // The labels have to be made before the category blocks below, since Remain_Time dereferences
    // its label without a null check.
    for (size_t k = 0; k < remainLabels_.size(); ++k)
        RemainTimeLabel::Of(remainLabels_[k], *gameObject(), remainTexts[k], engine::DateTime());

    // Category 3, the mystic-cube missions.
    if (server && !FlagOf(server->serverFlags, 0) && server->is_mystic_cube_limited) {
        End_Date3 = server->mystic_cube_end_date;
        Remain_Time(2, End_Date3);
        lobby_banners.push_back(tmp_lobby_banners[3]);
        Show(event_btn_objs[3], true);
    } else {
        Show(event_btn_objs[3], false);
    }
    // Category 2, the draw or the bingo of the running season.
    if (!server || FlagOf(server->serverFlags_2, 28)) {
        Show(event_btn_objs[2], false);
    } else {
        // The result is kept because Open_Event_Panel later picks the draw or the bingo panel by
        // it. Season 4 leaves remainder 0 and is a draw, season 5 leaves 1 and is a bingo.
        is_draw = IsDrawSeason(server->event_draw_season);
        const std::shared_ptr<engine::Sprite> art = is_draw ? draw_event_banner_even : bingo_event_banner_odd;
        const std::string title = Text(is_draw ? "Event_Draw_Title" : "Bingo_Title_Name");
        if (category_buttons[2]) category_buttons[2]->sprite = art;
        if (draw_event_banner_Image) draw_event_banner_Image->sprite = art;
        if (draw_event_banner_Title) draw_event_banner_Title->text = title;
        if (draw_event_Title) draw_event_Title->text = title;
        End_Date2 = server->event_draw_end_date;
        Remain_Time(1, End_Date2);
        lobby_banners.push_back(tmp_lobby_banners[2]);
    }
    // Category 1, the special event.
    if (!server || FlagOf(server->serverFlags, 26)) {
        Show(event_btn_objs[1], false);
    } else {
        End_Date = server->event_special_end_date;
        Remain_Time(0, End_Date);
        lobby_banners.push_back(tmp_lobby_banners[1]);
    }
    // Category 0, the energy gift.
    if (!server || FlagOf(server->serverFlags, 28)) {
        Show(event_btn_objs[0], false);
    } else {
        lobby_banners.push_back(tmp_lobby_banners[0]);
    }
    // Only the unclaimed state is set up here. After a claim these four objects keep the state
    // they already have.
    if (player && !player->Record().isGotEnergy) {
        Show(banner_redlights[0], true);
        Show(event_redlights[0], true);
        Show(energy_got_already, false);
        Show(energy_get_button, true);
    }
    const bool special = player && player->Record().lobby_highlight_event_special;
    const bool draw = player && player->Record().lobby_highlight_event_draw;
    Show(banner_redlights[1], special);
    Show(event_redlights[1], special);
    Show(banner_redlights[2], draw);
    Show(event_redlights[2], draw);

    // Rotation starts only with two or more banners. With a single banner there is nothing to
    // alternate, and with none the right-hand icons are moved instead.
    if (lobby_banners.empty()) {
        if (right_icon_layout) right_icon_layout->SetAnchoredPosition(engine::Vector2(434.0f, 0.0f));
    } else if (lobby_banners.size() == 1) {
        Show(lobby_banners[0], true);
    } else {
        bannerRoutine_ = StartCoroutine(BannerRotation());
    }
}

// Runs without an end of its own. With three banners c goes 0, 1, 2, 0, so each shows for
// kBannerSeconds and the first one again after 15 seconds. The list must not be empty, because its
// size is the divisor of the remainder.
engine::Routine Event_Manager::BannerRotation() {
    size_t c = 0;
    for (;;) {
        for (size_t i = 0; i < lobby_banners.size(); ++i) Show(lobby_banners[i], i == c);
        c = (c + 1) % lobby_banners.size();
        co_await engine::WaitForSeconds(kBannerSeconds);
    }
}

// Gives the label its end, lets it compute the span at once and copies that span to the matching
// public field. `which` must be 0 to 2 and the label must already exist.
void Event_Manager::Remain_Time(size_t which, engine::DateTime end) {
    RemainTimeLabel& label = *remainLabels_[which];
    label.endDate = end;
    label.Remain_Time();
    RemainSpanOf(which) = label.remainSpan;
}

// Returns a reference so that callers can write the field. A number other than 0 or 1 selects the
// third span.
engine::TimeSpan& Event_Manager::RemainSpanOf(size_t which) {
    if (which == 0) return Remain_Span;
    if (which == 1) return Remain_Span2;
    return Remain_Span3;
}

void Event_Manager::Event_Remain_Repeat() {
    RemainTick(0);
}

void Event_Manager::Event_Remain_Repeat2() {
    RemainTick(1);
}

void Event_Manager::Event_Remain_Repeat3() {
    RemainTick(2);
}

void Event_Manager::RemainTick(size_t which) {
    RemainTimeLabel* label = remainLabels_[which].get();
    if (!label) return;  // before the hub has started
    label->Event_Remain_Repeat();
    RemainSpanOf(which) = label->remainSpan;
}

// Returns null when the template cannot be loaded or instantiated. The caller's manager reference
// then stays empty, so the next opening tries again.
engine::GameObject* Event_Manager::MakePanel(const char* path, int32_t slot) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
    if (!prefab) return nullptr;
    engine::Transform* parent = event_popup ? event_popup->transform() : transform();
    engine::GameObject* panel = engine::Instantiate(*prefab, parent);
    if (!panel) return nullptr;
    // Behind the window's own frame and buttons.
    panel->transform()->SetAsFirstSibling();
    // Select_Event_Category shows and hides panels through this array, so a new panel has to be
    // entered here.
    event_panels[static_cast<size_t>(slot)] = panel;
    return panel;
}

void Event_Manager::Open_Event_Panel(int32_t index) {
    if (index < 0 || index >= kCategories) return;
    PlayerInfo* player = PlayerInfo::instance;
    if (index == 1) {
        // The mark is written back only when it was set, so repeated openings do not call
        // SetLobbyMark again.
        if (player && player->Record().lobby_highlight_event_special) {
            player->SetLobbyMark(PlayerInfo::LobbyMark::EventSpecial, false);
            Show(banner_redlights[1], false);
            Show(event_redlights[1], false);
        }
        if (!special_event_manager) {
            if (engine::GameObject* panel = MakePanel(kSpecialPath, 1)) {
                special_event_manager = panel->GetComponent<Event_Special_Manager>();
            }
        }
        if (special_event_manager) {
            // The special panel receives the countdown as the text its label shows at this moment,
            // or an empty string without a label.
            special_event_manager->OpenPanel(remain_time_special ? remain_time_special->text : std::string());
        }
    } else if (index == 2) {
        if (player && player->Record().lobby_highlight_event_draw) {
            player->SetLobbyMark(PlayerInfo::LobbyMark::EventDraw, false);
            Show(banner_redlights[2], false);
            Show(event_redlights[2], false);
        }
        // Draw and bingo share panel slot 2, and is_draw, set in Start, decides which of them is
        // made there.
        if (is_draw) {
            if (!draw_manager) {
                if (engine::GameObject* panel = MakePanel(kDrawPath, 2)) {
                    draw_manager = panel->GetComponent<EventDrawManager>();
                }
            }
            if (draw_manager) draw_manager->Open_Panel();
        } else {
            if (!bingo_manager) {
                if (engine::GameObject* panel = MakePanel(kBingoPath, 2)) {
                    bingo_manager = panel->GetComponent<Event_Bingo_Manager>();
                }
            }
            if (bingo_manager) bingo_manager->Open_Panel();
        }
    } else if (index == 3) {
        // Tells the mission panel whether this call has just made it or it was already there.
        bool made = false;
        if (!mystic_mission_manager) {
            if (engine::GameObject* panel = MakePanel(kMysticMissionPath, 3)) {
                mystic_mission_manager = panel->GetComponent<Mystic_Cube_Mission_Manager>();
                made = true;
            }
        }
        if (mystic_mission_manager) mystic_mission_manager->OpenPanel(made);
    }
    // Comes after the panels are made, because selection activates event_panels[index] and would
    // find an empty entry on a first opening.
    Select_Event_Category(index);
    if (event_popup) event_popup->FastOpen();
    // Only the two end categories move the scroll bar, 0 to the value 1 and 3 to the value 0.
    // Categories 1 and 2 leave it where it stands.
    if (banner_scroll) {
        if (index == 0) banner_scroll->SetValue(1.0f);
        if (index == 3) banner_scroll->SetValue(0.0f);
    }
}

// Switches all categories off before switching one on, so at most one stays active. An index
// outside 0 to 3 returns early and keeps the current selection.
void Event_Manager::Select_Event_Category(int32_t index) {
    if (index < 0 || index >= kCategories) return;
    for (size_t i = 0; i < static_cast<size_t>(kCategories); ++i) {
        if (category_buttons[i]) category_buttons[i]->color = color_deactive;
        Show(category_blods[i], false);
        Show(event_panels[i], false);
    }
    const size_t i = static_cast<size_t>(index);
    if (category_buttons[i]) category_buttons[i]->color = color_active;
    Show(category_blods[i], true);
    Show(event_panels[i], true);
}

void Event_Manager::Get_Energy() {
    PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameDrawBingo* server = ServerFunctionGameDrawBingo::Running();
    if (!player || !server) return;
    if (player->Record().isGotEnergy) return Notice(Text("Lobby_Daily_ClearError_Detail"));
    // The answer may come after the hub is gone. The callback therefore holds a Ref that it can
    // test instead of a bare this pointer.
    engine::Ref<Event_Manager> self(this);
    server->Event_Energy_Get(player->Record().userID, [self](const std::string& code) {
        if (!self) return;
        // With any other code the red dots and the claim button stay as they are, so the player
        // can press again.
        if (code != "OK") return Notice(Text("Lobby_ServerError_Detail"));
        Show(self->banner_redlights[0], false);
        Show(self->event_redlights[0], false);
        Show(self->energy_got_already, true);
        Show(self->energy_get_button, false);
        if (Notice_Reward_Manager* popup = LobbyRootHooks::rewardPopup()) {
            popup->Open_Reward_Panel(kEnergyFamily, kEnergyIndex, kEnergyAmount);
        }
    });
}

// The code is stored even when the draw screen has not been made, and it is passed on only if that
// screen exists.
void Event_Manager::ReturnDrawAdsCallback(const std::string& code) {
    lastDrawAdsCode = code;
    if (draw_manager) draw_manager->ReturnDrawAdsCallback(code);
}

void Event_Manager::ReturnBingoAdsCallback(const std::string& code) {
    lastBingoAdsCode = code;
    if (bingo_manager) bingo_manager->ReturnBingoAdsCallback(code);
}

// ---- cross-promotion icon ----

bool Event_Zovek_Collaboration::Visible(bool switchedOff, const std::string& language,
                                        const engine::DateTime& nowUtc9) {
    // The end is exclusive: one second before it the difference is 1 and the icon may show, at the
    // end itself it is 0 and the icon is hidden. The time passed in must be UTC+9 to match.
    const engine::DateTime end(2023, 8, 1, 0, 0, 0);
    return !switchedOff && language == "KR" && (end - nowUtc9).TotalSeconds() > 0.0;
}

void Event_Zovek_Collaboration::Start() {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    const DataManager* data = DataManager::instance;
    // A missing server account counts as switched off, and without design data the language is
    // empty and fails the "KR" test, so either gap hides the icon.
    const bool on = Visible(!server || FlagOf(server->serverFlags, 4), data ? data->csv_Lang : std::string(),
                            ServerFunctionAccount::ServerNow());
    Show(event_icon, on);
    Show(event_news, on);
}

void Event_Zovek_Collaboration::Go_Store() {
    engine::Application::OpenURL(storeAddress);
}
