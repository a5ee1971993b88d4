#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/text/date_time.h"
#include "engine/text/time_span.h"
#include "engine/ui/text.h"

// The remaining-time labels of a timed lobby screen: hidden for good once the end has passed; under an
// hour a minute count refreshed every 60 s; otherwise days and hours, written once per opening. Several
// labels may show the same span.
class RemainTimeLabel : public engine::Behaviour {
public:
    static constexpr float kTick = 60.0f;

    std::vector<engine::Ref<engine::Text>> labels;
    engine::DateTime endDate;
    engine::TimeSpan remainSpan;
    bool hidden = false;

    // Applies the rule once (an opening of the screen).
    void Remain_Time();
    // One step of the minute timer.
    void Event_Remain_Repeat();

private:
    void Hide();
    void Write();
    engine::Routine Repeat();
    engine::CoroutineHandle timer;
};
