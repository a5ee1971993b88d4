/*
 * Prepares the content-mode page for tests that answer requests by script and step frames by hand.
 * The constructor creates the services, the design tables and a well advanced player record;
 * BuildLobby then turns that record into screens and stores pointers to the start panel, tabs and
 * pages. DestroyLobby followed by BuildLobby imitates a second visit, with the services and the
 * record carried over. The remaining helpers script replies, count requests and compare notices
 * with localised text.
 */
#pragma once

// The lobby's content-mode page as the lobby scene builds it (the start panel with its hero picker, the
// tab strip with the adventure, tower, raid and PvP pages), with the hub, the popup stack and a chapter
// select, on a scripted transport, with the design tables and a record whose heroes 0 to 3 are owned.
#include <cstdint>
#include <string>

#include "content/scenes/mode_panels.h"
#include "content/scenes/scene_parts.h"
#include "engine/core/game_object.h"
#include "engine/net/http_client_system.h"
#include "engine/net/scripted_http_transport.h"
#include "engine/storage/player_prefs.h"
#include "engine/text/format.h"
#include "game/account/backend/http_client.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"
#include "game/events/event_adventure_manager.h"
#include "game/events/event_daily_manager.h"
#include "game/events/event_mode_manager.h"
#include "game/events/event_pvp_manager.h"
#include "game/events/event_tap_panel_manger.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/lobby/chapter_select_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/shop/shop_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace modes_test {

inline constexpr const char* kHost = "https://game.test";
inline constexpr int32_t kUser = 77;

class ModesTest : public test_support::EngineTest {
protected:
    // The order matters in places: the tables must be loaded before the hero loop reads them, and
    // the server time must be set before countStartTime copies it.
    ModesTest() {
        scripted = &engine::Http().UseScripted();
        client = engine::GameObject::Create("HTTPClient")->AddComponent<HTTPClient>();
        service = ServerFunction::CreateDefault();
        service->hostInfo.HOST = kHost;
        service->serverFlags.assign(31, false);
        service->serverFlags_2.assign(31, false);
        service->pvp_season = 1;
        // Counted from the ServerFunctionAccount clock, whereas the record's times below use the
        // time given to PlayerInfo. A test that moves one should not expect the other to follow.
        service->pvp_end_date = ServerFunctionAccount::ServerNow().AddDays(10);
        engine::PlayerPrefs::SetInt("Language", 2);
        data = DataManager::Create();
        player = engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*player).userID = kUser;
        PlayerInfoTestAccess::Edit(*player).userNickname = "Tester";
        PlayerInfoTestAccess::Edit(*player).userLevel = 30;
        PlayerInfoTestAccess::Edit(*player).userEnergy = 20;
        PlayerInfoTestAccess::Edit(*player).maxEnergy = 20;
        PlayerInfoTestAccess::Edit(*player).userRuby = 500;
        PlayerInfoTestAccess::Edit(*player).tutorial_index = 9;
        PlayerInfoTestAccess::Edit(*player).chapter_clear = 100;
        // The counters start at zero with their full length, three for event and top modes and two
        // for raids, so a test can raise one by index.
        PlayerInfoTestAccess::Edit(*player).eventModeCounts = {0, 0, 0};
        PlayerInfoTestAccess::Edit(*player).topModeCounts = {0, 0, 0};
        PlayerInfoTestAccess::Edit(*player).raidModeCounts = {0, 0};
        PlayerInfoTestAccess::Edit(*player).userAchieveInfo.assign(14, 0);
        PlayerInfoTestAccess::Edit(*player).playerAttackType = 2;
        PlayerInfoTestAccess::Edit(*player).playerWeaponType = 3;
        // Fixed at 09:00 on 1 January 2026 so that day-based results do not depend on the date of
        // the run. The last ad lies 33 hours earlier, on the previous calendar day, and the count
        // starts at the time set here.
        player->SetServerTime(engine::DateTime(2026, 1, 1, 9, 0, 0));
        PlayerInfoTestAccess::Edit(*player).lastAdsTime = engine::DateTime(2025, 12, 31, 0, 0, 0);
        PlayerInfoTestAccess::Edit(*player).countStartTime = player->ServerNow();
        // Each hero in the tables gets an entry, owned or not, so a lookup by design key finds
        // one. Hero 3 is owned with combat 1003; hero 4 is present with combat 1004 but hasHero
        // false.
        for (const auto& [key, design] : data->heroInfo) {
            userHeroInfo hero;
            hero.heroIdx = key;
            hero.hasHero = key <= 3;
            hero.hero_combat = 1000 + key;
            PlayerInfoTestAccess::Edit(*player).userHeroInfo[key] = hero;
        }
        PlayerInfoTestAccess::Edit(*player).equippedItemInvenIdx.assign(6, 0);
        // Both indexes name hero 1, which the loop above marked as owned; a choice above 3 would
        // point at a hero the player lacks.
        PlayerInfoTestAccess::Edit(*player).selected_hero_index = 1;
        PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 1;
    }

    // Builds the popup stack, the hub and the content-mode page; call after the record is as the test
    // wants it.
    void BuildLobby() {
        // Kept in a member, unlike a local, because DestroyLobby has to find it again.
        canvas = content::scenes::MakeCanvas("Canvas");
        engine::Transform* ui = canvas->transform();
        popups = content::scenes::AddSceneServices(ui, false);
        popups->energyBuyPanel = content::scenes::MakePopup("Energy Buy Panel", ui);
        popups->rubyLackPanel = content::scenes::MakePopup("Ruby Lack Panel", ui);
        popups->shop = engine::GameObject::Create("Shop", ui)->AddComponent<ShopManager>();
        // Registered ahead of the page builders below, so the templates are in place before a page
        // can ask for them.
        content::scenes::RegisterModeTemplates();
        {
            // Groups the wiring of the hub, chapter select, start panel and pages. The block ends
            // before StepFrames, so the first frame finds the hub's references set.
            engine::Engine::BuildScope scope;
            lobby = engine::GameObject::Create("LobbyManager")->AddComponent<LobbyManager>();
            // Created without a parent, so it does not hang under the canvas and DestroyLobby has
            // to remove it separately. The same holds for the hub.
            lobby->chapterSelectManager =
                engine::GameObject::Create("Chapter Select")->AddComponent<Chapter_Select_Manager>();
            lobby->topWeaponErrorPanel = content::scenes::MakePopup("Tower Weapon Error", ui);
            start = content::scenes::BuildEventModePanel(ui, *lobby);
            content::scenes::BuildModePages(content::scenes::Node("Modes Page", ui)->transform(), ui, *lobby);
        }
        // The builders above filled these handles in the hub. The tabs pointer must be taken
        // first, as the adventure and PvP pages are reached through it.
        tabs = lobby->eventTapPanelManger.get();
        tower = lobby->event_Daily_Manager.get();
        adventure = tabs->eventTapPanels[0]->GetComponent<Event_Adventure_Manager>();
        pvp = tabs->pvp_manager.get();
        StepFrames(1);
    }

    // Destroys the canvas and the hub so that BuildLobby can build them again (another lobby visit).
    void DestroyLobby() {
        // Goes first because it is reached through the hub, which is destroyed next. The canvas
        // goes last, after the popup stack.
        engine::Destroy(lobby->chapterSelectManager->gameObject());
        engine::Destroy(lobby->gameObject());
        engine::Destroy(popups->gameObject());
        engine::Destroy(canvas);
        // Gives the engine a frame to finish the removal before a new lobby is built.
        StepFrames(1);
        // Of the lobby pointers only this one is cleared. The canvas, popups, start, tabs and page
        // pointers keep their old values and must not be used until BuildLobby assigns them again.
        lobby = nullptr;
    }

    static std::string Text(const char* key) {
        return PopupManager::ReplaceEscapedLineBreaks(LocalizationService::Instance()->GetTextByKey(key));
    }
    // Fills the argument in first and replaces line breaks afterwards, so escaped breaks inside
    // the argument are converted too. A text such as "Reach {0}" with 5 gives "Reach 5".
    template <typename T>
    static std::string Formatted(const char* key, T arg) {
        return PopupManager::ReplaceEscapedLineBreaks(
            engine::Format(LocalizationService::Instance()->GetTextByKey(key), arg));
    }
    std::string NoticeShown() const {
        return popups->notice_panel->gameObject()->activeSelf() ? popups->notice_ment->text : std::string();
    }
    // Hides the panel and leaves its text alone. NoticeShown then returns an empty string, so a
    // test can tell a new notice from the one before.
    void CloseNotice() { popups->notice_panel->gameObject()->SetActive(false); }
    void Reply(const char* path, const std::string& body) {
        scripted->SetReply(path, engine::ScriptedReply::Ok(body));
    }
    // Cast to a signed type so that tests can compare the count with plain integers without a
    // signedness mismatch.
    int32_t Sent(const char* path) const { return static_cast<int32_t>(scripted->RequestsTo(path).size()); }
    void Settle() { StepFrames(3); }

    // The pointers from canvas through player's services are borrowed, as are the page pointers;
    // canvas, popups, lobby and those after it are null until BuildLobby, the others are set by
    // the constructor.
    engine::GameObject* canvas = nullptr;
    engine::ScriptedHttpTransport* scripted = nullptr;
    HTTPClient* client = nullptr;
    ServerFunction* service = nullptr;
    DataManager* data = nullptr;
    PlayerInfo* player = nullptr;
    PopupManager* popups = nullptr;
    LobbyManager* lobby = nullptr;
    Event_Mode_Manager* start = nullptr;
    EventTapPanelManger* tabs = nullptr;
    Event_Daily_Manager* tower = nullptr;
    Event_Adventure_Manager* adventure = nullptr;
    Event_PVP_Manager* pvp = nullptr;
};

}  // namespace modes_test
