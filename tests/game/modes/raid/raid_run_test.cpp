// A whole tiger raid of three heroes, headless, against the local backend: the start request with its
// entry, the cut-scene, a skill row per turn, three turns ended by time, the boss's final attacks between
// them, the result request with the credit on both sides, and the way back to the lobby hero.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/scene_manager.h"
#include "engine/net/http_client_system.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/account/backend/http_client.h"
#include "game/account/backend/server_loading_manager.h"
#include "game/backend_api/server_function.h"
#include "game/enemies/raid/tiger_boss_controller.h"
#include "game/enemies/raid/tiger_boss_status.h"
#include "game/hero/player_status.h"
#include "game/modes/raid/raid_game_manager.h"
#include "game/modes/raid/raid_skill_panel.h"
#include "game/stage/ui_manager.h"
#include "tests/game/stage/stage_fixture.h"
#include "tests/support/player_info_test_access.h"
#include "tests/support/temp_database.h"
#include "tools/local_backend/local_backend.h"

namespace {

// Gives each test its own backend, database file and logged-in account with three heroes. Client
// and backend keep separate copies of the account: player->Record() is the client's side and
// Record() the backend's, and a test compares both to see that a request was applied at each end.
class RaidRunTest : public stage_test::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // The process id and the test name keep parallel runs from sharing a file. The removal
        // that follows clears anything left under the same name by a run that never reached
        // TearDown.
        database = std::filesystem::temp_directory_path() /
                   ("raid_run_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite");
        test_support::RemoveDatabase(database);
        // The backend takes its time from now, so the test decides how much time passes between
        // requests.
        backend.configuration().clock = [this] { return now.load(); };
        std::string error;
        ASSERT_TRUE(backend.Start(0, database.string(), &error)) << error;
        ASSERT_TRUE(backend.LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error))
            << error;
        engine::Http().UseCurl();
        ServerLoadingManager::CreateDefault();
        engine::GameObject::Create("HTTPClient")->AddComponent<HTTPClient>();
        server = ServerFunction::CreateDefault();
        // The address can be read only after Start, since port 0 leaves the choice of a free port
        // to the system.
        server->hostInfo.HOST = backend.baseUrl();
        ASSERT_EQ(
            Request([&](auto cb) { server->Add_User_New("Raider", "device-raid", "uid", "English", cb); }),
            "OK");
        ASSERT_EQ(Request([&](auto cb) { server->Login_User_Renewal("device-raid", cb); }), "OK");
        // The id comes from the login's answer, and both the store edit below and Record() look
        // the account up by it.
        user = player->Record().userID;
        // Three heroes of the account (the backend numbers heroes from 1), strong enough to live a turn.
        backend.WithStore([&](local_backend::BackendStore& store) {
            nlohmann::ordered_json r = store.FindByIndex(user)->record;
            for (const char* key : {"hero_level", "hero_upgrade", "hero_skin", "hero_chroma", "hero_special",
                                    "hero_weapon", "hero_armor", "hero_ring", "hero_bracelet", "hero_earring",
                                    "hero_necklace", "hero_combat"}) {
                // Hero columns run parallel to hero_index, so each must be as long as it. The
                // first hero's value is kept and two zeros are added: [5] becomes [5, 0, 0], and a
                // missing or empty column becomes [0, 0, 0].
                nlohmann::ordered_json column = nlohmann::ordered_json::array();
                const auto it = r.find(key);
                column.push_back(it != r.end() && it->is_array() && !it->empty() ? (*it)[0]
                                                                                 : nlohmann::ordered_json(0));
                column.push_back(0);
                column.push_back(0);
                r[key] = column;
            }
            // These ids are one higher than the client's hero indices: 1, 2, 3 here are the heroes
            // 0, 1, 2 that the test selects for the raid.
            r["hero_index"] = nlohmann::ordered_json::array({1, 2, 3});
            r["hero_level"] = nlohmann::ordered_json::array({80, 80, 80});
            return store.SetRecord(user, r);
        });
        // The edit above changed only the backend's copy. Logging in again brings the three heroes
        // into the client's record; without it the client would still hold the account as it was
        // first created.
        ASSERT_EQ(Request([&](auto cb) { server->Login_User_Renewal("device-raid", cb); }), "OK");
        PlayerInfoTestAccess::Edit(*player).tutorial_index = 7;
        server->serverFlags.assign(30, false);
    }
    // The backend is stopped first so that it no longer uses the database when the file is
    // removed.
    void TearDown() override {
        backend.Stop();
        test_support::RemoveDatabase(database);
    }

    // Turns a callback request into a plain call: it sends, steps frames until the callback has
    // stored its code, and returns that code. If no answer comes in time the text "<no answer>" is
    // returned, which makes a comparison with "OK" fail readably.
    std::string Request(const std::function<void(ServerFunction::CodeCallback)>& send) {
        std::optional<std::string> code;
        send([&code](const std::string& c) { code = c; });
        RunUntilAnswered([&] { return code.has_value(); });
        return code.value_or("<no answer>");
    }
    // Frames alone can run through far faster than a real request is answered. Sleeping a
    // millisecond of real time at each check lets the answer arrive; 10000 checks allow at least
    // ten seconds.
    bool RunUntilAnswered(const std::function<bool()>& done, int32_t frames = 10000) {
        return RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return done();
            },
            frames);
    }
    // Returns a copy of the backend's record as it is now, so a wait must call it again at each
    // check to see a change.
    nlohmann::ordered_json Record() {
        return backend.WithStore([&](local_backend::BackendStore& s) { return s.FindByIndex(user)->record; });
    }

    // The turn's skill offer is open: its first row is taken.
    static bool TakeRow() {
        // Returns false while the panel is missing or closed, so it can serve as a RunUntil
        // condition: the wait ends on the very check that takes the row.
        const UIManager* ui = UIManager::instance;
        if (!ui || !ui->raidSkillPanel || !ui->raidSkillPanel->activeSelf()) return false;
        auto* panel = dynamic_cast<RaidSkillPanel*>(ui->raidSkillPanelManager.get());
        if (!panel) return false;
        panel->SelectSkillSet(0);
        return true;
    }

    local_backend::LocalBackend backend;
    std::filesystem::path database;
    // Atomic, so that the test can move the time forward while the backend reads it from another
    // thread.
    std::atomic<int64_t> now{1700000000};
    ServerFunction* server = nullptr;
    int32_t user = 0;
};

TEST_F(RaidRunTest, AThreeHeroTigerRaidIsPlayedToItsResultAndCreditedOnce) {
    PlayerInfoTestAccess::Edit(*player).selected_hero_index = 0;
    PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 0;
    // Mode 1 is the tiger. The client counts it at raidModeCounts[1], while the backend's column
    // names are one higher: raid_cnt_2 and raid_best_point_2.
    PlayerInfoTestAccess::Edit(*player).selectedGameMode = 1;
    PlayerInfoTestAccess::Edit(*player).selectedRaidHeroIdx = {0, 1, 2};
    // Taken before the raid, so that the client's balance can be checked by its growth at the end.
    const int64_t tokens = player->Record().userRaidToken;
    engine::SceneManager::LoadScene("Raid_Stage");
    StepFrames(2);
    GameModeManager* modes = GameModeManager::instance;
    ASSERT_NE(modes, nullptr);
    RaidGameManager* raid = modes->raidGameManager.get();
    ASSERT_NE(raid, nullptr);
    ASSERT_NE(UIManager::instance, nullptr);
    ASSERT_NE(UIManager::instance->raidSkillPanel.get(), nullptr)
        << static_cast<int>(modes->gameMode) << " " << (UIManager::instance->totalDamageText.get() != nullptr)
        << " " << (UIManager::instance->dashButton.get() != nullptr);
    ASSERT_NE(raid->tigerBossController.get(), nullptr);
    EXPECT_EQ(raid->maxHeroCount, 3);
    // The start request took the day's free entry on both sides.
    ASSERT_TRUE(RunUntilAnswered([&] { return Record()["raid_cnt_2"] == 1; }));
    // The client's count is waited for separately, because the backend has already stored the
    // entry before its answer reaches the client.
    ASSERT_TRUE(RunUntilAnswered([&] {
        return player->Record().raidModeCounts.size() > 1 && player->Record().raidModeCounts[1] == 1;
    }));

    // The scene's arrival: play begins, the cut-scene plays, the first offer opens.
    raid->gameState = GameState::Ready;
    ASSERT_TRUE(RunUntil([&] { return raid->gameState == GameState::Start; }, 1000));
    ASSERT_NE(raid->hero.get(), nullptr) << "the first hero was not made";
    ASSERT_NE(PlayerStatus::instance, nullptr);
    EXPECT_GT(raid->heroAttack[0], 0) << "the hero's stats were not reported";
    TigerBossStatus* tiger =
        raid->tigerBossController->enemyStatus
            ? dynamic_cast<TigerBossStatus*>(raid->tigerBossController->enemyStatus.get())
            : nullptr;
    ASSERT_NE(tiger, nullptr);
    for (int32_t turn = 0; turn < 3; ++turn) {
        SCOPED_TRACE(turn);
        ASSERT_TRUE(RunUntil([&] { return TakeRow(); }, 1500))
            << "no offer: " << (UIManager::instance != nullptr) << " "
            << (UIManager::instance && UIManager::instance->raidSkillPanel) << " "
            << (UIManager::instance && UIManager::instance->raidSkillPanel &&
                UIManager::instance->raidSkillPanel->activeSelf())
            << " " << (UIManager::instance && UIManager::instance->raidSkillPanelManager);
        // Taking a row is what starts the turn's timer; without a choice the turn would not run
        // out.
        EXPECT_TRUE(raid->canUpdateTime);
        // A few hits of the hero on the boss.
        for (int32_t k = 0; k < 5; ++k) tiger->Damaged(engine::Vector3::zero, 1.0f, 200, 4, 0, false, 0.0f);
        EXPECT_GT(raid->heroDamages[static_cast<size_t>(turn)], 0);
        // Simulated turns pass in little real time, so the backend's clock is moved by hand, 120
        // for each turn and 360 for the raid.
        now += 120;
        // currentHeroCount is the number of turns finished: it becomes 1 when turn 0 ends.
        ASSERT_TRUE(RunUntil([&] { return raid->currentHeroCount == turn + 1; }, 8000))
            << "the turn did not end";
        // No hero follows the third turn, so play does not return to Start and waiting for it
        // would time out.
        if (turn < 2) {
            ASSERT_TRUE(RunUntil([&] { return raid->gameState == GameState::Start; }, 2000));
        }
    }
    // The skill panel shows the portrait of the hero in play.
    ASSERT_NE(UIManager::instance->raidSkillPanelHeroImage.get(), nullptr);
    EXPECT_NE(UIManager::instance->raidSkillPanelHeroImage->sprite, nullptr);
    EXPECT_EQ(raid->tigerBossController->forcedEnds, 0);
    const int32_t total = raid->TotalDamage();
    EXPECT_EQ(total, raid->heroDamages[0] + raid->heroDamages[1] + raid->heroDamages[2]);
    // The result: taken and credited by the tier table on both sides.
    ASSERT_TRUE(RunUntilAnswered([&] { return raid->exitButton && raid->exitButton->interactable; }, 20000))
        << static_cast<int>(raid->gameState) << " exit " << (raid->exitButton.get() != nullptr) << " resend "
        << (raid->resendButton && raid->resendButton->gameObject()->activeSelf()) << " "
        << Record().value("raid_best_point_2", -1) << " atk " << raid->heroAttack[0] << ","
        << raid->heroAttack[1] << "," << raid->heroAttack[2] << " hp " << raid->heroHp[0] << ","
        << raid->heroHp[1] << "," << raid->heroHp[2] << " skins " << player->Hero(0)->heroSkin << ","
        << player->Hero(1)->heroSkin << "," << player->Hero(2)->heroSkin << " dmg " << raid->heroDamages[0]
        << "," << raid->heroDamages[1] << "," << raid->heroDamages[2];
    EXPECT_EQ(Record()["raid_best_point_2"], total);
    // The damage is not a fixed number, so the expected tokens are computed from the total. The
    // client's balance is compared with the one before the raid, the new backend account with the
    // reward alone.
    EXPECT_EQ(player->Record().userRaidToken, tokens + raid_rules::RewardFor(total).raidTokens);
    EXPECT_EQ(Record()["raid_token"].get<int64_t>(), raid_rules::RewardFor(total).raidTokens);
    // Out of the raid: the lobby hero is back.
    raid->ExitChapter_Raid();
    // Each turn makes its own hero the current one, so leaving has to restore hero 0, the one
    // selected before the raid.
    EXPECT_EQ(player->Record().currentHeroIdx, 0);
}

}  // namespace
