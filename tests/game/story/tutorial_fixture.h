/*
 * Gives tutorial tests one known starting state without a real server. SetUp registers the content
 * and switches to the scripted transport before it creates the HTTP client and the request
 * service, then loads the design tables and fills in the player record. The pointers it leaves
 * behind let a test script replies and change data directly.
 */
#pragma once

// The tutorial's scenes built from the content, with the design tables, a first-play player record and
// the request service on a scripted transport; no scene flow (the tests run the arrival themselves).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/net/http_client_system.h"
#include "engine/net/scripted_http_transport.h"
#include "engine/platform/local_crash_reports.h"
#include "engine/platform/platform.h"
#include "engine/storage/player_prefs.h"
#include "game/account/backend/http_client.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/scenes/scene_flow_hooks.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace tutorial_test {

// The .test domain is reserved, so it can't name a real host.
inline constexpr const char* kHost = "https://game.test";
inline constexpr int32_t kUser = 41;

class TutorialTest : public test_support::EngineTest {
protected:
    // The setup is done here and not in a constructor because ASSERT_TRUE returns from the
    // function, which a constructor doesn't allow. A derived class that overrides this must call
    // it first.
    void SetUp() override {
        engine::PlayerPrefs::SetInt("Language", 2);
        content::RegisterContent();
        scripted = &engine::Http().UseScripted();
        engine::GameObject* client = engine::GameObject::Create("HTTPClient");
        // The client and the player record must outlive the scene loads that the tests run.
        engine::DontDestroyOnLoad(client);
        client->AddComponent<HTTPClient>();
        service = ServerFunction::CreateDefault();
        service->hostInfo.HOST = kHost;
        // All 31 flags of both lists start cleared, so a test sets just those it needs.
        service->serverFlags.assign(31, false);
        service->serverFlags_2.assign(31, false);
        data = DataManager::Create();
        ASSERT_TRUE(data && data->isLoaded) << (data ? data->loadError : std::string("no store"));
        auto* record = engine::GameObject::Create("PlayerInfo");
        engine::DontDestroyOnLoad(record);
        player = record->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*player).userID = kUser;
        PlayerInfoTestAccess::Edit(*player).userLevel = 1;
        PlayerInfoTestAccess::Edit(*player).userExp = 0;
        PlayerInfoTestAccess::Edit(*player).userEnergy = 20;
        PlayerInfoTestAccess::Edit(*player).userRuby = 100;
        PlayerInfoTestAccess::Edit(*player).userAchieveInfo.assign(14, 0);
        PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 0;
        PlayerInfoTestAccess::Edit(*player).playerAttackType = 2;
        PlayerInfoTestAccess::Edit(*player).playerWeaponType = 3;
    }

    // Gives an empty string both for a different crash reporter and for a key without text.
    static std::string CrashKey(const std::string& key) {
        auto* reports = dynamic_cast<engine::LocalCrashReports*>(&engine::Platform::CrashReports());
        return reports ? reports->CustomKey(key) : std::string();
    }

    engine::ScriptedHttpTransport* scripted = nullptr;
    ServerFunction* service = nullptr;
    DataManager* data = nullptr;
    PlayerInfo* player = nullptr;
};

}  // namespace tutorial_test
