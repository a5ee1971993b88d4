// The PvP tutorial played by the headless client with its player script against the local backend on
// loopback: from the lobby's PvP start, which opens the tutorial for a player whose next step it is,
// through every lesson to the draw, the tutorial save, and back to the lobby with the step stored.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/app/scripted_run_fixture.h"

namespace {

class PvpTutorialRunTest : public ScriptedRunTest {
protected:
    PvpTutorialRunTest() : ScriptedRunTest("pvp_tutorial_run_test") {}

    // A player with the arena open whose next tutorial step is the PvP tutorial.
    int32_t PrepareAccount() {
        SignUp("Novice1");
        int32_t user = 0;
        EXPECT_TRUE(backend.WithStore([&](local_backend::BackendStore& store) {
            std::optional<local_backend::Account> account = store.FindByDevice(StoredDeviceId());
            if (!account) return false;
            user = static_cast<int32_t>(account->userIndex);
            nlohmann::ordered_json r = account->record;
            r["tutorial_index"] = 8;
            r["chapter_clear"] = 300;
            r["player_level"] = 20;
            r["pvp_point"] = 1000;
            return store.SetRecord(user, r);
        }));
        return user;
    }
};

TEST_F(PvpTutorialRunTest, TheTutorialFromTheSeasonPanelIsPlayedToItsDrawAndStoresStepNine) {
    StartServers();
    const int32_t user = PrepareAccount();
    ASSERT_GT(user, 0);
    ClientRun::Options options =
        Options(std::string(SOURCE_ROOT) + "/content/data/scripts/pvp_tutorial_run.txt");
    options.frames = 60 * 60 * 6;
    const ClientRun::Result run = ClientRun::Run(options);
    EXPECT_EQ(run.exitCode, 0) << AllOf(run.log);
    EXPECT_EQ(run.endScene, "Lobby");
    ExpectInOrder(run.log,
                  {"scene: Lobby", "scene: PVP_Stage_Tutorial", "request: /Play/Server_Connect -> OK",
                   "request: /User/Tutorial_Save -> OK", "scene: Lobby", "ended in scene: Lobby"});
    // The tutorial draws no opponent and sends no result.
    EXPECT_EQ(Count(run.log, "request: /Event/PVP_Start -> OK"), 0);
    EXPECT_EQ(Count(run.log, "request: /Event/PVP_Result -> OK"), 0);
    const nlohmann::ordered_json after = Record(user);
    EXPECT_EQ(after.value("tutorial_index", 0), 9) << after.dump();
    EXPECT_EQ(after.value("pvp_point", 0), 1000);
    EXPECT_FALSE(after.contains("pvp_win"));
}

}  // namespace
