/*
 * Checks the timer and the coin rain of the encounter room by building the components by hand and
 * stepping simulated time. Coins come from a template registered in the test, which has to exist
 * before LoadPrefab asks for it.
 */
#include "game/stage/objects/encount_stage.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "tests/support/engine_test.h"

namespace {

class EncountTest : public test_support::EngineTest {};

TEST(EncountTimerText, WholeSecondsAndThousandths) {
    EXPECT_EQ(EncountStageTimer::Format(30.0f), "30 : 000");
    // 7.25 splits into 7 whole seconds and 250 thousandths, padded to two and three digits.
    // Negative time reads as zero.
    EXPECT_EQ(EncountStageTimer::Format(7.25f), "07 : 250");
    EXPECT_EQ(EncountStageTimer::Format(0.0f), "00 : 000");
    EXPECT_EQ(EncountStageTimer::Format(-1.0f), "00 : 000");
}

TEST_F(EncountTest, TheTimerStopsAtZero) {
    auto* timer = engine::GameObject::Create("Timer")->AddComponent<EncountStageTimer>();
    timer->timerText = engine::GameObject::Create("Text")->AddComponent<engine::Text>();
    timer->SetIsStartTimer(true);
    StepSeconds(31.0f);
    EXPECT_FLOAT_EQ(timer->currentTime, 0.0f);
    EXPECT_FALSE(timer->inStartTimer);
    EXPECT_EQ(timer->timerText->text, "00 : 000");
}

TEST_F(EncountTest, CoinsRainOfAboutAHundredGoldUntilTheRoomEnds) {
    engine::RegisterTemplate("Tests/EncountGold",
                             [](engine::GameObject& root) { root.AddComponent<EncountGold>(); });
    auto* room = engine::GameObject::Create("EncountRoom")->AddComponent<EncountStageManager>();
    room->goldPrefab = engine::Resources::LoadPrefab("Tests/EncountGold");
    StepSeconds(10.0f);
    // Asserted first, because the loop below would pass on an empty list.
    ASSERT_GE(room->dropGoldList.size(), 4u);
    for (const auto& gold : room->dropGoldList) {
        EXPECT_GE(gold->userGold, 99);
        EXPECT_LE(gold->userGold, 101);
        EXPECT_EQ(gold->userExp, 0);
        const engine::Vector3 at = gold->transform()->localPosition();
        EXPECT_LE(std::abs(at.x), 5.5f);
        EXPECT_LE(std::abs(at.z), 8.5f);
    }
    // Ending the room hides the coins but keeps them in the list. Five more seconds would reveal a
    // drop that was still running.
    room->End();
    const size_t dropped = room->dropGoldList.size();
    StepSeconds(5.0f);
    EXPECT_EQ(room->dropGoldList.size(), dropped);
    for (const auto& gold : room->dropGoldList) EXPECT_FALSE(gold->gameObject()->activeSelf());
}

}  // namespace
