/*
 * Sends one login renewal at start with the stored test key or its default; without a server
 * instance nothing is sent.
 */
#include "game/account/backend/test_server.h"

#include <string>

#include "engine/storage/player_prefs.h"
#include "game/account/backend/server_function.h"

void TestServer::Start() {
    if (!ServerFunctionAccount::instance) return;
    const std::string key = engine::PlayerPrefs::GetString(kTestAccountKey, kDefaultTestAccount);
    ServerFunctionAccount::instance->Login_User_Renewal(key, [](const std::string&) {});
}
