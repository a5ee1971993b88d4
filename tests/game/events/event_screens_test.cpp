// The rules of the event screens that stand on their own: the draw board laid out from its seed, the
// bingo's lines and cell shades, the season kind, the roulette's run at several frame times and the
// carriage's remaining-time repeat.
#include <algorithm>
#include <array>
#include <numeric>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/account/backend/server_function.h"
#include "game/events/event_bingo_manager.h"
#include "game/events/event_draw_manager.h"
#include "game/events/event_manager.h"
#include "game/events/event_special_manager.h"
#include "game/events/golden_carriage_manager.h"
#include "tests/support/engine_test.h"

namespace {

TEST(EventDrawBoard, TheSameSeedGivesTheSameBoardOfAllThirtyCards) {
    // The seeds include zero and both ends of the 32-bit range. The lowest one is written as a
    // subtraction because 2147483648 does not fit an int literal, and negating it has no 32-bit
    // result either.
    for (int32_t seed : {0, 1, 12345, -12345, 2147483647, -2147483647 - 1}) {
        const auto board = EventDrawManager::Placement(seed);
        EXPECT_EQ(board, EventDrawManager::Placement(seed)) << seed;
        // A sorted copy equal to 0, 1, 2 and so on up to kCards - 1 proves the board is a
        // permutation: no card is missing and none is dealt twice.
        auto sorted = board;
        std::sort(sorted.begin(), sorted.end());
        std::array<int32_t, EventDrawManager::kCards> all{};
        std::iota(all.begin(), all.end(), 0);
        EXPECT_EQ(sorted, all) << seed;
    }
    // The checks above would also pass for a fixed board, so two seeds must differ here.
    EXPECT_NE(EventDrawManager::Placement(1), EventDrawManager::Placement(2));
    // A seed and its negative are seeded alike.
    EXPECT_EQ(EventDrawManager::Placement(77), EventDrawManager::Placement(-77));
}

TEST(EventBingoBoard, LinesAndCheckerboard) {
    EXPECT_EQ(Event_Bingo_Manager::LineCells(0), (std::array<int32_t, 6>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Event_Bingo_Manager::LineCells(6), (std::array<int32_t, 6>{0, 6, 12, 18, 24, 30}));
    EXPECT_EQ(Event_Bingo_Manager::LineCells(11), (std::array<int32_t, 6>{5, 11, 17, 23, 29, 35}));
    EXPECT_EQ(Event_Bingo_Manager::LineCells(12), (std::array<int32_t, 6>{0, 7, 14, 21, 28, 35}));
    EXPECT_EQ(Event_Bingo_Manager::LineCells(13), (std::array<int32_t, 6>{5, 10, 15, 20, 25, 30}));
    const engine::Color dark = Event_Bingo_Slot::ColourOf(0, false);
    const engine::Color light = Event_Bingo_Slot::ColourOf(1, false);
    // The shade follows row plus column, not the index alone. Cell 7 is row 1, column 1, an even
    // sum like cell 0, although 7 itself is odd; cell 6 is row 1, column 0, an odd sum like cell
    // 1.
    EXPECT_EQ(Event_Bingo_Slot::ColourOf(7, false).r, dark.r);
    EXPECT_EQ(Event_Bingo_Slot::ColourOf(6, false).r, light.r);
    EXPECT_NE(dark.r, light.r);
}

TEST(EventHubSeason, OddSeasonsAreBingoOthersDraw) {
    struct Case {
        int32_t season;
        bool draw;
    };
    // Season -1 counts as a draw season although it is odd: in C++ -1 % 2 is -1, not 1.
    for (const Case c : {Case{2, true}, Case{4, true}, Case{1, false}, Case{3, false}, Case{17, false},
                         Case{-1, true}, Case{0, true}}) {
        EXPECT_EQ(Event_Manager::IsDrawSeason(c.season), c.draw) << c.season;
    }
}

TEST(EventHubPromotion, OnlyKoreanTablesBeforeItsEnd) {
    // The end is exclusive: one minute before it the promotion shows, at the very instant it is
    // gone. Each refused case below changes a single argument of the accepted one.
    const engine::DateTime before(2023, 7, 31, 23, 59, 0);
    const engine::DateTime after(2023, 8, 1, 0, 0, 0);
    EXPECT_TRUE(Event_Zovek_Collaboration::Visible(false, "KR", before));
    EXPECT_FALSE(Event_Zovek_Collaboration::Visible(false, "KR", after));
    EXPECT_FALSE(Event_Zovek_Collaboration::Visible(false, "EN", before));
    EXPECT_FALSE(Event_Zovek_Collaboration::Visible(true, "KR", before));
}

TEST(RouletteWheel, SlotAngles) {
    // Slot i stands at 90 + 36 * i degrees, wrapped at 360: slot 8 is 378 - 360 = 18.
    EXPECT_EQ(RouletteSpin::SlotAngles(),
              (std::array<float, 10>{90, 126, 162, 198, 234, 270, 306, 342, 18, 54}));
    EXPECT_EQ(RouletteSpin::StopSlotOf(12), 9);
    EXPECT_EQ(RouletteSpin::StopSlotOf(3), 3);
}

// At every frame time the wheel runs exactly 100 slowing steps, never drops below a phase's floor, and
// stops on the prize's slot within a bounded number of frames.
TEST(RouletteWheel, StopsOnThePrizeAtEveryFrameTime) {
    for (float dt : {0.016f, 0.067f, 0.1f}) {
        for (int32_t kind : {0, 3, 5, 9, 12}) {
            for (float offset : {-5.0f, 0.0f, 5.0f}) {
                RouletteSpin spin;
                spin.Begin(kind, 0.0f, 0.0f);
                int32_t frames = 0;
                int32_t phaseOneSteps = 0;
                // The frame cap turns a wheel that does not settle into a failed assertion instead
                // of an endless test.
                while (!spin.stopped && frames < 20000) {
                    // The phase is read before the step, so the step that leaves phase 1 is
                    // counted too.
                    if (spin.phase == 1) ++phaseOneSteps;
                    spin.Step(dt, [offset] { return offset; });
                    ++frames;
                }
                ASSERT_TRUE(spin.stopped) << dt << " " << kind;
                EXPECT_EQ(phaseOneSteps, 100) << dt;
                const float target =
                    spin.indexAngle[static_cast<size_t>(RouletteSpin::StopSlotOf(kind))] + offset;
                // Angles wrap, so the shorter way round counts: 359 against 2 differs by 357,
                // which becomes 3.
                float gap = std::fabs(spin.z - target);
                gap = std::min(gap, 360.0f - gap);
                // With the offset of up to 5 degrees the wheel rests less than 12 from the slot's
                // centre, inside the slot's half width of 18.
                EXPECT_LT(gap, 7.0f) << dt << " " << kind << " " << offset;
                EXPECT_GE(spin.lowestSpeed[1], 500.0f);
                EXPECT_GE(spin.lowestSpeed[2], 300.0f);
                EXPECT_GE(spin.lowestSpeed[3], 20.0f);
            }
        }
    }
}

class CarriageTimerTest : public test_support::EngineTest {};

// Under the last hour every redraw of the screen keeps the one repeating label timer.
TEST_F(CarriageTimerTest, RedrawsShareOneRemainingTimeRepeat) {
    auto* carriage = engine::GameObject::Create("Carriage")->AddComponent<Golden_Carriage_Manager>();
    carriage->remain_time = engine::GameObject::Create("Remain")->AddComponent<engine::Text>();
    // Thirty minutes lies under the hour from which the label repeats.
    carriage->End_Date = ServerFunctionAccount::ServerNow().AddMinutes(30);
    for (int32_t redraw = 0; redraw < 5; ++redraw) {
        carriage->Remain_Time();
        StepFrames(1);
    }
    EXPECT_TRUE(carriage->RemainTimerRunning());
    // A running timer alone would not show restarts; one start per redraw would count 5 here.
    EXPECT_EQ(carriage->remainTimerStarts, 1);
    EXPECT_FALSE(carriage->remain_time->text.empty());
}

}  // namespace
