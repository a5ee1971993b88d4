/*
 * Gives the shop tests a small game world that runs on scripted replies and a fake clock. The
 * constructor sets up the transport, the client, the backend's switches, the design tables and the
 * player record; BuildLobby() then creates the scene objects. The split lets a test change
 * switches or the record before the shop starts. After an action, Settle() steps the frames in
 * which the scripted reply is handled, and the test then reads the record, the panels or the
 * transport's request count.
 */
#pragma once

// A lobby with the shop, the shared reward popup and both result panels as the lobby scene builds
// them, on a scripted transport, with the design tables and a player record of a mid-game account.
#include <cstdint>
#include <string>
#include <utility>

#include "content/scenes/scene_parts.h"
#include "content/scenes/shop_panels.h"
#include "engine/core/game_object.h"
#include "engine/net/http_client_system.h"
#include "engine/net/scripted_http_transport.h"
#include "engine/storage/player_prefs.h"
#include "game/account/backend/http_client.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/lobby_core/notice_reward_manager.h"
#include "game/shop/box_hero_result_panel.h"
#include "game/shop/buy_box_result_panel.h"
#include "game/shop/shop_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace shop_test {

inline constexpr const char* kHost = "https://game.test";
inline constexpr int32_t kUser = 77;

class ShopTest : public test_support::EngineTest {
protected:
    // The options reach the base class before anything else is made, which is how a derived
    // fixture picks another clock start.
    explicit ShopTest(test_support::WorldOptions options = {}) : EngineTest(std::move(options)) {
        scripted = &engine::Http().UseScripted();
        client = engine::GameObject::Create("HTTPClient")->AddComponent<HTTPClient>();
        service = ServerFunction::CreateDefault();
        service->hostInfo.HOST = kHost;
        // Each list has indices 0 to 30. packageFlags_2 is not sized here; a fixture that writes
        // to it by index must assign it first.
        service->serverFlags.assign(31, false);
        service->serverFlags_2.assign(31, false);
        service->packageFlags.assign(31, false);
        // Set before the tests look up a text. Expected texts come from Text() too, so both sides
        // of a comparison use the same language.
        engine::PlayerPrefs::SetInt("Language", 2);
        data = DataManager::Create();
        player = engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*player).userID = kUser;
        PlayerInfoTestAccess::Edit(*player).userLevel = 10;
        // The energy purchase builds on this 20: a reply total of 40 must show as x20.
        PlayerInfoTestAccess::Edit(*player).userEnergy = 20;
        PlayerInfoTestAccess::Edit(*player).maxEnergy = 20;
        PlayerInfoTestAccess::Edit(*player).userRuby = 0;
        PlayerInfoTestAccess::Edit(*player).userGold = 0;
        // Past the tutorial: the start page test puts the border between 4 and 5.
        PlayerInfoTestAccess::Edit(*player).tutorial_index = 8;
        player->FillScrolls(std::vector<int32_t>(13, 0));
        PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo.assign(40, 0);
        PlayerInfoTestAccess::Edit(*player).userDailyMissionInfo.assign(15, 0);
        PlayerInfoTestAccess::Edit(*player).userWeeklyMissionInfo.assign(10, 0);
        PlayerInfoTestAccess::Edit(*player).userAchieveInfo.assign(14, 0);
        PlayerInfoTestAccess::Edit(*player).captain_hero_index = 1;
        PlayerInfoTestAccess::Edit(*player).lastAdsTime = engine::DateTime(2000, 1, 1, 0, 0, 0);
    }

    // Builds the lobby's popup stack, hub, reward popup, result panel and shop, then runs their start.
    void BuildLobby() {
        // Switches and record fields that decide the starting page must be set before this runs.
        engine::GameObject* canvas = content::scenes::MakeCanvas("Canvas");
        engine::Transform* ui = canvas->transform();
        popups = content::scenes::AddSceneServices(ui, false);
        popups->energyBuyPanel = content::scenes::MakePopup("Energy Buy Panel", ui);
        popups->rubyLackPanel = content::scenes::MakePopup("Ruby Lack Panel", ui);
        {
            // References between the lobby, the popups and the shop are filled in before this
            // scope closes, ahead of the frame stepped at the end.
            engine::Engine::BuildScope scope;
            lobby = engine::GameObject::Create("LobbyManager")->AddComponent<LobbyManager>();
            lobby->buyBoxResultPanel =
                engine::GameObject::Create("Buy Box Result", ui)->AddComponent<BuyBoxResultPanel>();
            lobby->buyBoxResultPanel->panel = content::scenes::MakePopup("Box Result Panel", ui, 5);
            lobby->notice_reward_manager =
                engine::GameObject::Create("Notice Reward", ui)->AddComponent<Notice_Reward_Manager>();
            lobby->notice_reward_manager->notice_reward_panel =
                content::scenes::MakePopup("Reward Panel", ui, 11);
            popups->shop = engine::GameObject::Create("Shop", ui)->AddComponent<ShopManager>();
            lobby->shopManager = popups->shop;
            content::scenes::BuildShopPanels(ui, *lobby, *popups);
        }
        shop = popups->shop.get();
        reward = lobby->notice_reward_manager.get();
        itemResult = lobby->buyBoxResultPanel.get();
        // The frame also moves the fake clock, so a span that began as 21 full hours reads as 20
        // hours and 59 minutes.
        StepFrames(1);
    }

    static std::string Text(const char* key) {
        // Expected texts get the same line break replacement as the popups' own, or texts with
        // escaped breaks would not match.
        return PopupManager::ReplaceEscapedLineBreaks(LocalizationService::Instance()->GetTextByKey(key));
    }
    std::string NoticeShown() const {
        // A hidden notice gives an empty string whatever its label holds, so comparing with a text
        // also checks that the panel is open.
        return popups->notice_panel->gameObject()->activeSelf() ? popups->notice_ment->text : std::string();
    }
    // A test that expects the panel a second time hides it first, or the earlier showing would
    // satisfy the check.
    bool RubyLackShown() const { return popups->rubyLackPanel->gameObject()->activeSelf(); }
    void Settle() { StepFrames(3); }

    engine::ScriptedHttpTransport* scripted = nullptr;
    HTTPClient* client = nullptr;
    ServerFunction* service = nullptr;
    DataManager* data = nullptr;
    PlayerInfo* player = nullptr;
    // The pointers from here on stay null until BuildLobby() fills them.
    PopupManager* popups = nullptr;
    LobbyManager* lobby = nullptr;
    ShopManager* shop = nullptr;
    Notice_Reward_Manager* reward = nullptr;
    BuyBoxResultPanel* itemResult = nullptr;
};

}  // namespace shop_test
