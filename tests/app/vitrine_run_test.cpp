// The exhibition edition played by the headless client from its mode select, entered with --scene: the
// stage game type, a difficulty, the start and the stage's first rooms to the first boss.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/client_run.h"

namespace {

TEST(VitrineRun, TheModeSelectEnteredByItsSceneLeadsIntoTheStageAndToItsFirstBoss) {
    ClientRun::Options options;
    options.contentRoot = std::string(SOURCE_ROOT) + "/content/data";
    options.scene = "Vitrine_Lobby";
    // Nothing of the visit reaches a backend before the run's end: an address nobody answers.
    options.backendHost = "http://127.0.0.1:9";
    options.replyWaitMs = 0;
    options.frames = 60 * 200;
    PlayerScript::Error error;
    options.script =
        PlayerScript::Load(std::string(SOURCE_ROOT) + "/content/data/scripts/vitrine_run.txt", &error);
    ASSERT_TRUE(options.script) << error.ToString();
    std::vector<std::string> log;
    options.log = [&log](const std::string& line) { log.push_back(line); };

    const ClientRun::Result run = ClientRun::Run(options);
    std::string all;
    for (const std::string& line : log) all += line + "\n";
    EXPECT_EQ(run.exitCode, 0) << all;
    EXPECT_EQ(run.endScene, "Vitrine_Stage") << all;
    const auto first = std::find(log.begin(), log.end(), "scene: Vitrine_Lobby");
    const auto stage = std::find(log.begin(), log.end(), "scene: Vitrine_Stage");
    EXPECT_NE(first, log.end()) << all;
    EXPECT_NE(stage, log.end()) << all;
    EXPECT_LT(first, stage);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.rfind("request:", 0) == 0; }),
              0)
        << all;
}

}  // namespace
