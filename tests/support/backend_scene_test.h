#pragma once

// A fixture for tests that play the game's scenes against the local backend: the backend runs on a free
// port with a fresh database, the client speaks to it over HTTP, the content is registered and the first
// scene is loaded. Only test programs that link the content and the local backend include it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "content/content.h"
#include "engine/core/scene_manager.h"
#include "engine/net/http_client_system.h"
#include "engine/storage/player_prefs.h"
#include "game/account/backend/host_info.h"
#include "game/account/backend/http_client.h"
#include "game/backend_api/server_function.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_database.h"
#include "tools/local_backend/local_backend.h"

namespace test_support {

class BackendSceneTest : public EngineTest {
protected:
    // `prefix` names the database file; `designTables`: the backend also loads the design tables (for
    // requests whose rules read them).
    explicit BackendSceneTest(const std::string& prefix, bool designTables = false) {
        // A parameterised test's name holds '/', which is no part of a file name.
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : test) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        database = std::filesystem::temp_directory_path() /
                   (prefix + "_" + std::to_string(::getpid()) + "_" + test + ".sqlite");
        test_support::RemoveDatabase(database);
        std::string error;
        if (designTables) {
            EXPECT_TRUE(backend.LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error))
                << error;
        }
        started = backend.Start(0, database.string(), &error);
        EXPECT_TRUE(started) << error;
        engine::PlayerPrefs::SetInt("Language", 2);
        HostInfo::ConfigureHost(backend.baseUrl());
        engine::Http().UseCurl();
        content::RegisterContent();
        engine::SceneManager::LoadScene(content::kFirstScene);
    }
    ~BackendSceneTest() override {
        HostInfo::ConfigureHost("");
        backend.Stop();
        test_support::RemoveDatabase(database);
    }

    // Steps frames (yielding a little to the server thread each) until the condition holds.
    bool Await(const std::function<bool()>& condition, int32_t frames = 6000) {
        return RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                return condition();
            },
            frames);
    }
    // No request of the client is in flight.
    static bool Idle() { return HTTPClient::Instance == nullptr || !HTTPClient::Instance->connecting; }

    // Sends a request and waits for its answer's code ("<no answer>" when none comes).
    std::string Request(const std::function<void(ServerFunction::CodeCallback)>& send) {
        std::optional<std::string> code;
        send([&code](const std::string& c) { code = c; });
        return Await([&] { return code.has_value(); }) ? *code : std::string("<no answer>");
    }

    std::filesystem::path database;
    local_backend::LocalBackend backend;
    bool started = false;
};

}  // namespace test_support
