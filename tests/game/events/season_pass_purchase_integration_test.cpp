// The season pass bought in the game: a fresh account against the local backend on loopback opens the
// lobby's pass screen, taps the special pass's purchase button, the store stand-in completes the purchase,
// the backend checks its receipt, and the special row opens while the premium row stays shut.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/scene_manager.h"
#include "engine/input/input_injector.h"
#include "engine/platform/platform.h"
#include "engine/platform/platform_proof.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"
#include "game/events/crown_pass_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/lobby/lobby_manager.h"
#include "tests/support/backend_scene_test.h"
#include "tests/support/player_info_test_access.h"
#include "tools/local_backend/local_backend.h"

namespace events_test {
namespace {

constexpr const char* kKey = "pass-purchase-key";
constexpr const char* kDevice = "pass-buyer-device";

class SeasonPassPurchaseTest : public test_support::BackendSceneTest {
protected:
    SeasonPassPurchaseTest() : BackendSceneTest("season_pass_purchase_test") {
        // The store stand-in and the backend share the platform's key.
        backend.configuration().platformKey = kKey;
        engine::PlatformProof::SetKeyForTests(kKey);
        // The receipts' expiry runs on the game's clock; the backend checks it on the same one.
        backend.configuration().clock = [this] { return engine().clock().NowUnixMicroseconds() / 1000000; };
    }
    ~SeasonPassPurchaseTest() override { engine::PlatformProof::ResetKeyForTests(); }

    bool LoginReady() {
        return Await([&] {
            return engine::SceneManager::GetActiveScene().name() == "Login" && ServerFunction::instance &&
                   PlayerInfo::instance && ScenesManager::instance &&
                   !ServerFunction::instance->serverFlags.empty() && Idle();
        });
    }
    // Signs a fresh account up past the first-lobby tutorial, logs it in with its pass loaded, and opens
    // the lobby's season pass screen.
    CrownPass_Manager* EnterPass() {
        ServerFunction* server = ServerFunction::instance;
        EXPECT_EQ(Request([&](auto cb) { server->Add_User_New("Buyer", kDevice, "uid", "English", cb); }),
                  "OK");
        backend.WithStore([&](local_backend::BackendStore& store) {
            std::optional<local_backend::Account> account = store.FindByDevice(kDevice);
            if (!account) return false;
            account->record["tutorial_index"] = 9;
            return store.SetRecord(account->userIndex, account->record);
        });
        EXPECT_EQ(Request([&](auto cb) { server->Login_User_Renewal(kDevice, cb); }), "OK");
        const int32_t user = PlayerInfo::instance->userID;
        EXPECT_EQ(Request([&](auto cb) { server->Load_SeasonPass_Info(server->season_pass_now, cb); }), "OK");
        EXPECT_EQ(Request([&](auto cb) { server->SeasonPass_Load(user, cb); }), "OK");
        ScenesManager::instance->LoadScene(ScenesManager::kLobby);
        EXPECT_TRUE(Await([&] {
            return LobbyManager::instance != nullptr && !ScenesManager::instance->isLoading && Idle();
        }));
        LobbyManager* lobby = LobbyManager::instance;
        if (!lobby) return nullptr;
        lobby->TouchCrownPassButton();
        if (lobby->crownpass_parent) lobby->crownpass_parent->Open();
        EXPECT_TRUE(Await([&] { return lobby->crownpass_manager != nullptr; }));
        return lobby->crownpass_manager
                   ? lobby->crownpass_manager->GetComponentInChildren<CrownPass_Manager>(true)
                   : nullptr;
    }
    static bool Active(const engine::Ref<engine::Button>& button) {
        return button && button->gameObject()->activeInHierarchy();
    }
};

TEST_F(SeasonPassPurchaseTest, TheSpecialPassBoughtOnTheScreenOpensOnlyItsRow) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(LoginReady());
    CrownPass_Manager* pass = EnterPass();
    ASSERT_NE(pass, nullptr);
    PlayerInfo* player = PlayerInfo::instance;
    const int32_t user = player->userID;
    ASSERT_GE(player->seasonPass_Level, 1);

    // Level 1 is reached: the normal row can be claimed, the two passes are for sale and claim nothing.
    EXPECT_TRUE(Active(pass->claim_buttons[0]));
    for (size_t row : {1u, 2u}) {
        EXPECT_TRUE(Active(pass->buy_buttons[row])) << row;
        EXPECT_FALSE(Active(pass->claim_buttons[row])) << row;
    }

    ASSERT_EQ(engine::InputInjector::ClickObject(pass->buy_buttons[1]->gameObject()),
              engine::InputInjector::ClickResult::Queued);
    ASSERT_TRUE(Await([&] { return player->isBuy_pass_special && !pass->PurchaseInFlight() && Idle(); }));
    const auto& purchases = engine::Platform::Services().localStore().purchases();
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].account, std::to_string(user));
    EXPECT_EQ(purchases[0].productId, "season_pass_1_1");
    EXPECT_FALSE(player->isBuy_pass_premium);
    EXPECT_FALSE(Active(pass->buy_buttons[1]));
    EXPECT_TRUE(Active(pass->claim_buttons[1]));
    EXPECT_TRUE(Active(pass->buy_buttons[2]));
    EXPECT_FALSE(Active(pass->claim_buttons[2]));

    // The special row's first reward pays now, and the backend keeps it claimed.
    ASSERT_EQ(engine::InputInjector::ClickObject(pass->claim_buttons[1]->gameObject()),
              engine::InputInjector::ClickResult::Queued);
    ASSERT_TRUE(Await(
        [&] { return !player->seasonPass_Special.empty() && player->seasonPass_Special[0] && Idle(); }));
    std::optional<local_backend::SeasonPassState> stored;
    backend.WithStore([&](local_backend::BackendStore& store) {
        stored = store.SeasonPassOf(user, 1);
        return true;
    });
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->special & 1, 1);

    // The premium pass was never bought: its row is refused by the backend.
    ServerFunction* server = ServerFunction::instance;
    std::optional<std::string> premium;
    server->SeasonPass_Reward(user, 61, 2, false,
                              [&](const Callback_SeasonPass& reply) { premium = reply.msg; });
    ASSERT_TRUE(Await([&] { return premium.has_value(); }));
    EXPECT_EQ(*premium, "NO");
    EXPECT_EQ(stored->premium, 0);

    // A fresh login reads the passes the backend keeps.
    PlayerInfoFields(*player).isBuy_pass_special = false;
    PlayerInfoFields(*player).isBuy_pass_premium = true;
    ASSERT_EQ(Request([&](auto cb) { server->Login_User_Renewal(kDevice, cb); }), "OK");
    EXPECT_TRUE(PlayerInfo::instance->isBuy_pass_special);
    EXPECT_FALSE(PlayerInfo::instance->isBuy_pass_premium);
}

}  // namespace
}  // namespace events_test
