#pragma once

#include <cstdint>
#include <utility>

#include "game/account/backend/server_function.h"
#include "game/backend_api/server_function_game.h"

// The request service as the screens use it: the account side (envelope, version check, login and
// account requests) with the game requests, their reply caches and records on top. The game requests
// send through this service's host and read its server switches. One object serves both
// ServerFunctionAccount::instance and ServerFunction::instance.
class ServerFunction : public ServerFunctionAccount, public ServerFunctionGame {
public:
    static ServerFunction* instance;

    using CodeCallback = ServerFunctionAccount::CodeCallback;
    using Params = ServerFunctionAccount::Params;

    ServerFunction();

    // Builds a request service with its hidden failure panel under a fresh root object.
    static ServerFunction* CreateDefault();

    bool GameServerFlag(int32_t index) const override { return ServerFunctionAccount::GameServerFlag(index); }
    int32_t NewRandomOptionIdx() const override { return newRandomOptionIdx; }
    void Load_SeasonPass_Info(int32_t season, CodeCallback callback) override {
        ServerFunctionGame::Load_SeasonPass_Info(season, std::move(callback));
    }
    void Mail_Load(int32_t user_index, CodeCallback callback) override {
        ServerFunctionGame::Mail_Load(user_index, std::move(callback));
    }
    void Ads_Time_Load(int32_t user_index, CodeCallback callback) override {
        ServerFunctionGame::Ads_Time_Load(user_index, std::move(callback));
    }
    void SeasonPass_Load(int32_t user_index, CodeCallback callback) override {
        ServerFunctionGame::SeasonPass_Load(user_index, std::move(callback));
    }
    void Special_Load(int32_t user_index, CodeCallback callback) override {
        ServerFunctionGame::Special_Load(user_index, std::move(callback));
    }

protected:
    void Awake() override;
    void OnDestroy() override;
};
