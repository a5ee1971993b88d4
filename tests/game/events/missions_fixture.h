/*
 * Sets up a complete lobby without a real server: requests go to a scripted transport, and the
 * record and tables are plain data that a test can change. The constructor makes the services, the
 * mission tables and a blank player record, but no screens. A test then adjusts the record, calls
 * BuildLobby for the popups, shop and missions window, and may call OpenPass after that. Replies
 * are queued with Reply, and the outcome is read back through the request log, the notice text and
 * the reward panel.
 */
#pragma once

// A lobby with the reward popup, the shop, the missions window and the season pass screen as the lobby
// scene builds them, on a scripted transport, with the design tables and a player record whose missions
// and pass the tests set.
#include <cstdint>
#include <memory>
#include <string>

#include "content/scenes/mission_panels.h"
#include "content/scenes/scene_parts.h"
#include "content/scenes/shop_panels.h"
#include "engine/core/game_object.h"
#include "engine/net/http_client_system.h"
#include "engine/net/scripted_http_transport.h"
#include "engine/storage/player_prefs.h"
#include "game/account/backend/http_client.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"
#include "game/events/crown_pass_manager.h"
#include "game/events/mission_manager.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/lobby_core/notice_reward_manager.h"
#include "game/shop/shop_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace missions_test {

inline constexpr const char* kHost = "https://game.test";
inline constexpr int32_t kUser = 77;

class MissionsTest : public test_support::EngineTest {
protected:
    // Runs before a test body, so what it sets are defaults that the test can still overwrite
    // ahead of BuildLobby. The tables and the record exist before any lobby component does.
    MissionsTest() {
        scripted = &engine::Http().UseScripted();
        client = engine::GameObject::Create("HTTPClient")->AddComponent<HTTPClient>();
        service = ServerFunction::CreateDefault();
        service->hostInfo.HOST = kHost;
        // Sized to 31 entries so that indexes 0 to 30 can be read or switched on without resizing.
        service->serverFlags.assign(31, false);
        service->serverFlags_2.assign(31, false);
        service->packageFlags.assign(31, false);
        // Counted from the server clock instead of fixed dates, so the week has 3 days left and
        // the pass 10 whenever the test runs.
        service->weekly_end_date = ServerFunctionAccount::ServerNow().AddDays(3);
        service->pass_end_date = ServerFunctionAccount::ServerNow().AddDays(10);
        engine::PlayerPrefs::SetInt("Language", 2);
        data = DataManager::Create();
        // Missions with known conditions and points: daily k pays 10 + k points at condition k % 3 + 1,
        // weekly k needs k + 1, achievement k pays 10 ruby a tier of 5.
        for (int32_t k = 0; k < Mission_Manager::kDailyMissions; ++k)
            data->dailyMissionInfo[k] =
                DailyMissionInfo{k + 1, "Daily " + std::to_string(k), 10 + k, k % 3 + 1};
        // The rows are filled by position, and here the name comes last, while the daily row has
        // it second. Row k = 3 becomes id 4 with a condition of 4.
        for (int32_t k = 0; k < Mission_Manager::kWeeklyMissions; ++k)
            data->weeklyMissionInfo[k] = WeeklyMissionInfo{k + 1, k + 1, "Weekly " + std::to_string(k)};
        // The rows differ in id alone, so a test may pick any achievement and expect the same tier
        // size and payout.
        for (int32_t k = 0; k < Mission_Manager::kAchievements; ++k)
            data->achieveInfo[k] = AchieveInfo{k + 1, "Reach {0}", 10, 5};
        player = engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        // Edit gives a writable reference to the record, so these lines change the live PlayerInfo
        // and need no save or refresh call.
        PlayerInfoTestAccess::Edit(*player).userID = kUser;
        PlayerInfoTestAccess::Edit(*player).userLevel = 10;
        PlayerInfoTestAccess::Edit(*player).userEnergy = 20;
        PlayerInfoTestAccess::Edit(*player).maxEnergy = 20;
        PlayerInfoTestAccess::Edit(*player).tutorial_index = 8;
        player->FillScrolls(std::vector<int32_t>(13, 0));
        // The lists from here on get their full length filled with zero or false. Tests assign by
        // index, which on an empty vector would be out of bounds.
        PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo.assign(40, 0);
        PlayerInfoTestAccess::Edit(*player).userDailyMissionInfo.assign(15, 0);
        PlayerInfoTestAccess::Edit(*player).userDailyMissionRewardInfo.assign(5, false);
        PlayerInfoTestAccess::Edit(*player).userWeeklyMissionInfo.assign(10, 0);
        PlayerInfoTestAccess::Edit(*player).userWeeklyMissionRewardInfo.assign(4, false);
        PlayerInfoTestAccess::Edit(*player).userAchieveInfo.assign(14, 0);
        PlayerInfoTestAccess::Edit(*player).userAchieveRewardInfo.assign(14, 0);
        PlayerInfoTestAccess::Edit(*player).seasonPass_Normal.assign(31, false);
        PlayerInfoTestAccess::Edit(*player).seasonPass_Special.assign(31, false);
        PlayerInfoTestAccess::Edit(*player).seasonPass_Premium.assign(31, false);
        // Unlike the lists above, which start false, these two start true; a test that needs the
        // other state has to clear them itself.
        PlayerInfoTestAccess::Edit(*player).seasonPass_daily_special = true;
        PlayerInfoTestAccess::Edit(*player).seasonPass_daily_premium = true;
        PlayerInfoTestAccess::Edit(*player).captain_hero_index = 1;
        // A date decades back, so a wait measured from the last ad has long run out.
        PlayerInfoTestAccess::Edit(*player).lastAdsTime = engine::DateTime(2000, 1, 1, 0, 0, 0);
    }

    // Builds the popup stack, hub, reward popup, shop and missions window, then runs their start.
    void BuildLobby() {
        // The canvas comes first because its transform is the parent of the popups, shop and
        // panels made below.
        engine::GameObject* canvas = content::scenes::MakeCanvas("Canvas");
        engine::Transform* ui = canvas->transform();
        popups = content::scenes::AddSceneServices(ui, false);
        popups->rubyLackPanel = content::scenes::MakePopup("Ruby Lack Panel", ui);
        {
            // The scope closes before the frame step at the end, so the references between hub,
            // popups, shop and reward popup are filled in by the time the components run a frame.
            // Moving an assignment below StepFrames would let them run with it still null.
            engine::Engine::BuildScope scope;
            lobby = engine::GameObject::Create("LobbyManager")->AddComponent<LobbyManager>();
            lobby->notice_reward_manager =
                engine::GameObject::Create("Notice Reward", ui)->AddComponent<Notice_Reward_Manager>();
            lobby->notice_reward_manager->notice_reward_panel =
                content::scenes::MakePopup("Reward Panel", ui, 11);
            // The popup stack and the hub share this one ShopManager, so a shop opened through
            // either is the same object.
            popups->shop = engine::GameObject::Create("Shop", ui)->AddComponent<ShopManager>();
            lobby->shopManager = popups->shop;
            content::scenes::BuildShopPanels(ui, *lobby, *popups);
            lobby->crownpass_parent = content::scenes::MakePopup("Season Pass Parent", ui);
            missions = content::scenes::BuildMissionPanel(ui, *lobby);
            // A claimed chest's marker shows this sprite.
            missions->reward_mark_image = std::make_shared<engine::Sprite>();
        }
        // Borrowed from the hub's handle; RewardShown reads it and therefore needs BuildLobby
        // first.
        reward = lobby->notice_reward_manager.get();
        StepFrames(1);
    }

    // The season pass screen as the lobby makes it on the first press of its button.
    CrownPass_Manager* OpenPass() {
        // The templates are registered before the press, because the press is what creates the
        // screen. The result is null if the press made none, so check it before use.
        content::scenes::RegisterMissionTemplates();
        lobby->TouchCrownPassButton();
        StepFrames(1);
        return lobby->crownpass_manager ? lobby->crownpass_manager->GetComponent<CrownPass_Manager>()
                                        : nullptr;
    }

    // Applies the popup code's own line break replacement to the localised text, so that a text of
    // several lines can be compared with what NoticeShown returns.
    static std::string Text(const char* key) {
        return PopupManager::ReplaceEscapedLineBreaks(LocalizationService::Instance()->GetTextByKey(key));
    }
    // An empty result stands for a closed notice, whatever text the hidden label still holds.
    std::string NoticeShown() const {
        return popups->notice_panel->gameObject()->activeSelf() ? popups->notice_ment->text : std::string();
    }
    bool RewardShown() const { return reward->notice_reward_panel->gameObject()->activeSelf(); }
    void Reply(const char* path, const std::string& body) {
        scripted->SetReply(path, engine::ScriptedReply::Ok(body));
    }
    // Wraps a code in double quotes, turning OK into the four characters "OK", the form of a JSON
    // string body. Nothing inside is escaped, so the code must not contain quotes or backslashes.
    static std::string Raw(const char* code) { return std::string("\"") + code + "\""; }
    int32_t Sent(const char* path) const { return static_cast<int32_t>(scripted->RequestsTo(path).size()); }
    // Gives the newest request to the path, or an empty string if none was sent. Check Sent as
    // well where a request with an empty body would matter.
    std::string LastBody(const char* path) const {
        const auto requests = scripted->RequestsTo(path);
        return requests.empty() ? std::string() : requests.back().body;
    }
    // Steps three frames instead of one, leaving room for a reply and the callbacks that follow
    // it.
    void Settle() { StepFrames(3); }

    // The constructor sets the first five pointers and BuildLobby the last four, which stay null
    // until then. The fixture deletes none of them.
    engine::ScriptedHttpTransport* scripted = nullptr;
    HTTPClient* client = nullptr;
    ServerFunction* service = nullptr;
    DataManager* data = nullptr;
    PlayerInfo* player = nullptr;
    PopupManager* popups = nullptr;
    LobbyManager* lobby = nullptr;
    Mission_Manager* missions = nullptr;
    Notice_Reward_Manager* reward = nullptr;
};

}  // namespace missions_test
