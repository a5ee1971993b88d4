#pragma once

// The client against the in-process local backend over real HTTP on loopback: a fresh database per test
// (named by process and test, so parallel runs never share one), the request service pointed at the
// backend, and a way to wait for a request's code while the server thread answers.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "engine/net/http_client_system.h"
#include "engine/storage/player_prefs.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "tests/game/account/backend/backend_fixture.h"
#include "tests/support/temp_database.h"
#include "tools/local_backend/local_backend.h"

namespace backend_test {

class LoopbackBackendTest : public test_support::EngineTest {
protected:
    using CodeCallback = std::function<void(const std::string&)>;

    ~LoopbackBackendTest() override {
        backend.Stop();
        if (!database.empty()) test_support::RemoveDatabase(database);
    }

    // Starts the backend on a free port (configure it before), then the client's services: the wait
    // overlay, the transport, the design tables (`tables` may change them before the record exists), the
    // player record and the request service aimed at the backend.
    void Connect(const std::string& databasePrefix, const std::function<void(DataManager&)>& tables = {}) {
        database = std::filesystem::temp_directory_path() /
                   (databasePrefix + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite");
        test_support::RemoveDatabase(database);
        std::string error;
        started = backend.Start(0, database.string(), &error);
        EXPECT_TRUE(started) << error;
        engine::Http().UseCurl();
        ServerLoadingManager::CreateDefault();
        client = engine::GameObject::Create("HTTPClient")->AddComponent<HTTPClient>();
        engine::PlayerPrefs::SetInt("Language", 2);
        data = DataManager::Create();
        DesignTables::BuildTables(*data);
        if (tables) tables(*data);
        player = engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        HostInfo::ConfigureHost(backend.baseUrl());
        server = ServerFunction::CreateDefault();
        HostInfo::ConfigureHost("");
    }

    // Sends through `send` and steps frames until its code arrives (each frame yields a little to the
    // server thread; at most about ten seconds).
    std::string Request(const std::function<void(CodeCallback)>& send) {
        std::optional<std::string> code;
        send([&code](const std::string& c) { code = c; });
        const bool answered = RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return code.has_value();
            },
            10000);
        return answered ? *code : std::string("<no answer>");
    }

    // Signs up and logs in an account; its user index.
    int32_t SignUpAndLogIn(const std::string& nickname, const std::string& device,
                           const std::string& language = "English") {
        EXPECT_EQ(Request([&](auto cb) { server->Add_User_New(nickname, device, "uid", language, cb); }),
                  "OK");
        EXPECT_EQ(Request([&](auto cb) { server->Login_User_Renewal(device, cb); }), "OK");
        return player->Record().userID;
    }

    local_backend::LocalBackend backend;
    std::filesystem::path database;
    bool started = false;
    HTTPClient* client = nullptr;
    DataManager* data = nullptr;
    PlayerInfo* player = nullptr;
    ServerFunction* server = nullptr;
};

}  // namespace backend_test
