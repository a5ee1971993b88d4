// The remaining-time label every timed lobby screen shows: its texts by span, the minute timer under the
// last hour, the end (hidden for good, or the reset's text that the next opening replaces) and the
// restarted timer of the weekly reset.
#include "game/lobby_core/remain_time_label.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/account/backend/server_function.h"
#include "game/foundation/localisation/localization_service.h"
#include "tests/support/engine_test.h"

namespace {

constexpr const char* kReconnect = "Lobby_Daily_ReconnectError_Detail";

std::string Text(const char* key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

std::string DaysHours(int32_t days, int32_t hours) {
    return std::to_string(days) + Text("SeasonPass_Remain_Day") + " " + std::to_string(hours) +
           Text("SeasonPass_Remain_Hour") + " " + Text("SeasonPass_Remain");
}

std::string Minutes(int32_t minutes) {
    return std::to_string(minutes) + Text("SeasonPass_Remain_Minutes") + " " + Text("SeasonPass_Remain");
}

class RemainTimeLabelTest : public test_support::EngineTest {
protected:
    // A label on its own object showing two texts, as the screens that show one span twice.
    RemainTimeLabel* Make(double secondsLeft, const std::string& endedKey = "") {
        auto* label = engine::GameObject::Create("Remain")->AddComponent<RemainTimeLabel>();
        for (engine::Text*& text : texts)
            text = engine::GameObject::Create("Text")->AddComponent<engine::Text>();
        for (engine::Text* text : texts) label->labels.emplace_back(text);
        label->endDate = ServerFunctionAccount::ServerNow().AddSeconds(secondsLeft);
        label->endedKey = endedKey;
        return label;
    }
    engine::Text* texts[2] = {};
};

TEST_F(RemainTimeLabelTest, AnOpeningWritesTheSpanOrHidesOrNamesTheEnd) {
    struct Case {
        const char* name;
        double secondsLeft;
        const char* endedKey;
        std::string text;  // what both texts show
        bool shown;
        bool timer;
    };
    const Case cases[] = {
        {"days and hours", ((2 * 24 + 5) * 60 + 30) * 60.0, "", DaysHours(2, 5), true, false},
        {"hours only", (23 * 60 + 59) * 60.0, "", DaysHours(0, 23), true, false},
        {"exactly an hour", 3600.0, "", DaysHours(0, 1), true, false},
        // Under the hour the minute timer writes at once and keeps the label fresh.
        {"last hour", 59 * 60.0 + 30.0, "", Minutes(59), true, true},
        {"last minute", 30.0, "", Minutes(0), true, true},
        {"ended", -1.0, "", "", false, false},
        {"ended, reset text", -1.0, kReconnect, Text(kReconnect), true, false},
    };
    for (const Case& c : cases) {
        RemainTimeLabel* label = Make(c.secondsLeft, c.endedKey);
        label->Remain_Time();
        for (engine::Text* text : texts) {
            EXPECT_EQ(text->text, c.text) << c.name;
            EXPECT_EQ(text->gameObject()->activeSelf(), c.shown) << c.name;
        }
        EXPECT_EQ(label->hidden, !c.shown) << c.name;
        EXPECT_EQ(label->TimerRunning(), c.timer) << c.name;
    }
}

TEST_F(RemainTimeLabelTest, TheMinuteTimerCountsDownAndStopsAtTheEnd) {
    for (const char* endedKey : {"", kReconnect}) {
        RemainTimeLabel* label = Make(2 * 60.0 + 30.0, endedKey);
        label->Remain_Time();
        EXPECT_EQ(texts[0]->text, Minutes(2)) << endedKey;
        // A few seconds past each tick, so that the frame the tick falls on does not matter.
        StepSeconds(RemainTimeLabel::kTick + 5.0f);
        EXPECT_EQ(texts[0]->text, Minutes(1)) << endedKey;
        StepSeconds(2 * RemainTimeLabel::kTick);
        EXPECT_FALSE(label->TimerRunning()) << endedKey;
        if (*endedKey == '\0') {
            EXPECT_FALSE(texts[0]->gameObject()->activeSelf());
            EXPECT_TRUE(label->hidden);
        } else {
            EXPECT_EQ(texts[0]->text, Text(kReconnect));
            EXPECT_TRUE(texts[0]->gameObject()->activeSelf());
        }
    }
}

// A hidden label stays hidden whatever a later opening sees; a reset's text gives way to the next span.
TEST_F(RemainTimeLabelTest, AfterTheEndOnlyTheResetTextComesBack) {
    for (const char* endedKey : {"", kReconnect}) {
        RemainTimeLabel* label = Make(-1.0, endedKey);
        label->Remain_Time();
        label->endDate = ServerFunctionAccount::ServerNow().AddDays(3);
        label->Remain_Time();
        if (*endedKey == '\0') {
            EXPECT_FALSE(texts[0]->gameObject()->activeSelf());
            EXPECT_TRUE(texts[0]->text.empty());
        } else {
            EXPECT_EQ(texts[0]->text, DaysHours(3, 0));
        }
    }
}

TEST_F(RemainTimeLabelTest, RedrawsKeepTheRunningTimerUnlessEachOpeningRestartsIt) {
    for (const bool restart : {false, true}) {
        RemainTimeLabel* label = Make(30 * 60.0);
        label->restartTimer = restart;
        for (int32_t opening = 0; opening < 3; ++opening) {
            label->Remain_Time();
            StepFrames(1);
        }
        EXPECT_TRUE(label->TimerRunning()) << restart;
        EXPECT_EQ(label->timerStarts, restart ? 3 : 1) << restart;
    }
}

// A screen's label is made once on the screen's object and follows the text and end it is given.
TEST_F(RemainTimeLabelTest, OfMakesOneLabelPerSlotAndRepointsIt) {
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    engine::Ref<RemainTimeLabel> slot;
    engine::Ref<engine::Text> first = engine::GameObject::Create("First")->AddComponent<engine::Text>();
    engine::Ref<engine::Text> second = engine::GameObject::Create("Second")->AddComponent<engine::Text>();
    RemainTimeLabel& made = RemainTimeLabel::Of(slot, *screen, first, ServerFunctionAccount::ServerNow());
    RemainTimeLabel& again =
        RemainTimeLabel::Of(slot, *screen, second, ServerFunctionAccount::ServerNow().AddDays(2));
    EXPECT_EQ(&made, &again);
    EXPECT_EQ(screen->GetComponent<RemainTimeLabel>(), &made);
    again.Remain_Time();
    EXPECT_EQ(second->text, DaysHours(2, 0));
    EXPECT_TRUE(first->text.empty());
}

}  // namespace
