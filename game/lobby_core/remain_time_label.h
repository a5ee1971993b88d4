#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/text/date_time.h"
#include "engine/text/time_span.h"
#include "engine/ui/text.h"

// The remaining-time labels of a timed lobby screen: hidden for good once the end has passed; under an
// hour a minute count refreshed every 60 s; otherwise days and hours, written once per opening. Several
// labels may show the same span.
//
// Two screens count down to a weekly reset instead, which comes again: with `endedKey` set, an ended span
// writes that text (by key) instead of hiding the labels, the next opening looks again, and the minute
// timer stops at the end. With `restartTimer` set, every opening under an hour restarts the minute timer
// (its first step at once) instead of leaving a running one alone.
class RemainTimeLabel : public engine::Behaviour {
public:
    static constexpr float kTick = 60.0f;

    std::vector<engine::Ref<engine::Text>> labels;
    engine::DateTime endDate;
    engine::TimeSpan remainSpan;
    bool hidden = false;
    std::string endedKey;
    bool restartTimer = false;
    // How often an opening started the minute timer.
    int32_t timerStarts = 0;

    // Applies the rule once (an opening of the screen).
    void Remain_Time();
    // One step of the minute timer.
    void Event_Remain_Repeat();
    // True while the minute timer runs.
    bool TimerRunning() const { return timer.running(); }

    // The label a screen keeps in `slot` for its one text `label`: made on the screen's object `host` on
    // first use, and pointed at `label` and `end` on every use (the screen may have been given another
    // text or end since).
    static RemainTimeLabel& Of(engine::Ref<RemainTimeLabel>& slot, engine::GameObject& host,
                               const engine::Ref<engine::Text>& label, engine::DateTime end);

private:
    void Hide();
    void Ended();
    void Write();
    engine::Routine Repeat();
    engine::CoroutineHandle timer;
};
