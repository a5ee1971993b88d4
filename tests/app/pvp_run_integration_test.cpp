// A PvP battle played by the headless client with the PvP player script against the local backend on
// loopback: from the lobby through the PvP start (an opponent drawn from the backend's players), the
// whole battle against the AI playing that opponent's roster, the result request, and back to the
// lobby, with the result credited on the account. The same seed plays the same battle.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/app/scripted_run_fixture.h"

namespace {

class PvpRunScriptTest : public ScriptedRunTest {
protected:
    PvpRunScriptTest() : ScriptedRunTest("pvp_run_script_test") {}

    // A returning player with the arena open and five heroes, and an opponent with a roster of three.
    int32_t PrepareAccounts() {
        SignUp("Arena1");
        int32_t user = 0;
        EXPECT_TRUE(backend.WithStore([&](local_backend::BackendStore& store) {
            std::optional<local_backend::Account> account = store.FindByDevice(StoredDeviceId());
            if (!account) return false;
            user = static_cast<int32_t>(account->userIndex);
            nlohmann::ordered_json r = account->record;
            r["tutorial_index"] = 9;
            r["chapter_clear"] = 300;
            r["player_level"] = 20;
            r["pvp_point"] = 1200;
            if (!store.SetRecord(user, r)) return false;
            int64_t rival = 0;
            store.AddUser("Rival", "device-rival", "device-rival", "KR", "android", &rival);
            std::optional<local_backend::Account> opponent = store.FindByIndex(rival);
            if (!opponent) return false;
            nlohmann::ordered_json o = opponent->record;
            o["pvp_point"] = 1210;
            o["hero_index"] = nlohmann::ordered_json::array({2, 4, 6});
            o["hero_skin"] = nlohmann::ordered_json::array({0, 0, 0});
            o["hero_chroma"] = nlohmann::ordered_json::array({0, 0, 0});
            o["hero_combat"] = nlohmann::ordered_json::array({800, 900, 700});
            return store.SetRecord(rival, o);
        }));
        return user;
    }
};

TEST_F(PvpRunScriptTest, ABattleFromTheLobbyIsPlayedToItsResultCreditedAndBackToTheLobby) {
    StartServers();
    const int32_t user = PrepareAccounts();
    ASSERT_GT(user, 0);
    ClientRun::Options options = Options(std::string(SOURCE_ROOT) + "/content/data/scripts/pvp_run.txt");
    // A bound on the run: the lobby, a whole battle of 30 rounds and the way back fit in ten minutes.
    options.frames = 60 * 60 * 10;
    const ClientRun::Result run = ClientRun::Run(options);
    EXPECT_EQ(run.exitCode, 0) << AllOf(run.log);
    EXPECT_EQ(run.endScene, "Lobby");
    ExpectInOrder(run.log, {"scene: Lobby", "request: /Event/PVP_Start -> OK", "scene: PVP_Stage",
                            "request: /Play/Server_Connect -> OK", "request: /Event/PVP_Result -> OK",
                            "scene: Lobby", "ended in scene: Lobby"});
    // The result was taken once and moved the rating by the panel's count.
    const nlohmann::ordered_json after = Record(user);
    const int64_t wins = after.value("pvp_win", 0), losses = after.value("pvp_lose", 0),
                  draws = after.value("pvp_draw", 0);
    EXPECT_EQ(wins + losses + draws, 1) << after.dump();
    EXPECT_EQ(after.value("pvp_point", 0), 1200 + 10 * wins - 10 * losses);
    EXPECT_FALSE(after.contains("pvp_vs_index"));

    // The same seed from the same account state plays the same battle: the same outcome, in the same
    // number of frames.
    ASSERT_TRUE(backend.WithStore([&](local_backend::BackendStore& store) {
        nlohmann::ordered_json r = store.FindByIndex(user)->record;
        r["pvp_point"] = 1200;
        for (const char* key : {"pvp_win", "pvp_lose", "pvp_draw"}) r.erase(key);
        return store.SetRecord(user, r);
    }));
    const ClientRun::Result again = ClientRun::Run(options);
    EXPECT_EQ(again.exitCode, 0) << AllOf(again.log);
    EXPECT_EQ(again.frames, run.frames);
    const nlohmann::ordered_json second = Record(user);
    EXPECT_EQ(second.value("pvp_win", 0), wins);
    EXPECT_EQ(second.value("pvp_lose", 0), losses);
    EXPECT_EQ(second.value("pvp_point", 0), after.value("pvp_point", 0));
}

}  // namespace
