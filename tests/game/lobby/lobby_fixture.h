#pragma once

// A lobby built by hand for the lobby's unit tests: the popup stack with its notice and the shop's
// panels, the hub with its energy timer, event start panel and chapter select, the request service on
// a scripted transport, the design tables and a player record of a mid-game account.
#include <cstdint>
#include <string>

#include "content/scenes/scene_parts.h"
#include "engine/core/game_object.h"
#include "engine/net/http_client_system.h"
#include "engine/net/scripted_http_transport.h"
#include "engine/storage/player_prefs.h"
#include "game/account/backend/http_client.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"
#include "game/events/event_mode_manager.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/lobby/chapter_select_manager.h"
#include "game/lobby/energy_timer.h"
#include "game/lobby/lobby_manager.h"
#include "game/shop/shop_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace lobby_test {

inline constexpr const char* kHost = "https://game.test";
inline constexpr int32_t kUser = 77;

class LobbyTest : public test_support::EngineTest {
protected:
    explicit LobbyTest(test_support::WorldOptions options = {}) : EngineTest(options) {
        scripted = &engine::Http().UseScripted();
        client = engine::GameObject::Create("HTTPClient")->AddComponent<HTTPClient>();
        service = ServerFunction::CreateDefault();
        service->hostInfo.HOST = kHost;
        service->serverFlags.assign(31, false);
        service->serverFlags_2.assign(31, false);
        engine::PlayerPrefs::SetInt("Language", 2);
        data = DataManager::Create();
        player = engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*player).userID = kUser;
        PlayerInfoTestAccess::Edit(*player).userLevel = 10;
        PlayerInfoTestAccess::Edit(*player).userEnergy = 20;
        PlayerInfoTestAccess::Edit(*player).maxEnergy = 20;
        PlayerInfoTestAccess::Edit(*player).userRuby = 500;
        PlayerInfoTestAccess::Edit(*player).eventModeCounts = {0, 0, 0};
        PlayerInfoTestAccess::Edit(*player).topModeCounts = {0, 0, 0};
        PlayerInfoTestAccess::Edit(*player).raidModeCounts = {0, 0};
        PlayerInfoTestAccess::Edit(*player).playerAttackType = 2;
        PlayerInfoTestAccess::Edit(*player).playerWeaponType = 3;
        PlayerInfoTestAccess::Edit(*player).captain_hero_index = 1;
        // No advert in the last five minutes: no advert countdown.
        player->SetServerTime(engine::DateTime(2026, 1, 1, 9, 0, 0));
        PlayerInfoTestAccess::Edit(*player).lastAdsTime = engine::DateTime(2025, 12, 31, 0, 0, 0);
        PlayerInfoTestAccess::Edit(*player).countStartTime = player->ServerNow();
    }

    // Builds the popup stack and the hub; call after the record is as the test wants it.
    void BuildLobby() {
        engine::GameObject* canvas = content::scenes::MakeCanvas("Canvas");
        engine::Transform* ui = canvas->transform();
        popups = content::scenes::AddSceneServices(ui, false);
        popups->energyBuyPanel = content::scenes::MakePopup("Energy Buy Panel", ui);
        popups->rubyLackPanel = content::scenes::MakePopup("Ruby Lack Panel", ui);
        popups->shop = engine::GameObject::Create("Shop", ui)->AddComponent<ShopManager>();
        engine::Engine::BuildScope scope;
        lobby = engine::GameObject::Create("LobbyManager")->AddComponent<LobbyManager>();
        lobby->energyTimer = engine::GameObject::Create("Energy Timer")->AddComponent<EnergyTimer>();
        lobby->event_mode_manager =
            engine::GameObject::Create("Event Mode")->AddComponent<Event_Mode_Manager>();
        lobby->topWeaponErrorPanel = content::scenes::MakePopup("Tower Weapon Error", ui);
        lobby->chapterSelectManager =
            engine::GameObject::Create("Chapter Select")->AddComponent<Chapter_Select_Manager>();
    }

    // A text as the notice shows it.
    static std::string Text(const char* key) {
        return PopupManager::ReplaceEscapedLineBreaks(LocalizationService::Instance()->GetTextByKey(key));
    }
    std::string NoticeShown() const {
        return popups->notice_panel->gameObject()->activeSelf() ? popups->notice_ment->text : std::string();
    }
    bool EnergyPanelOpened() const { return popups->shop->energyBarTouches > 0; }
    bool RubyPanelShown() const { return popups->rubyLackPanel->gameObject()->activeSelf(); }
    void DirectStyle() { service->serverFlags[13] = true; }
    // Steps until no request is in flight (every reply delivered), at most a second of frames.
    void Settle() { StepFrames(3); }

    engine::ScriptedHttpTransport* scripted = nullptr;
    HTTPClient* client = nullptr;
    ServerFunction* service = nullptr;
    DataManager* data = nullptr;
    PlayerInfo* player = nullptr;
    PopupManager* popups = nullptr;
    LobbyManager* lobby = nullptr;
};

}  // namespace lobby_test
