#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/text/date_time.h"
#include "engine/text/time_span.h"
#include "engine/ui/text.h"

// The lobby's energy regeneration: while the lobby is open and the energy is below 20, one point every
// 12 minutes from the record's `countStartTime`, with the time to the next point as "mm : ss". The time
// is the server's clock of the player record (the server time of the login plus the time run since), so
// a device clock set forward regenerates nothing.
class EnergyTimer : public engine::Behaviour {
public:
    static constexpr int32_t kRegenerationTop = 20;
    static constexpr int32_t kStepMinutes = 12;

    // The countdown text as shown (empty when no countdown runs); `timeText` shows the same.
    std::string shownText;
    engine::Ref<engine::Text> timeText;
    engine::TimeSpan increaseEnergyTime = engine::TimeSpan::FromMinutes(kStepMinutes);
    engine::TimeSpan calcTime;

    // Starts the countdown when the energy is 19 or less (a running countdown starts again from the
    // record's values).
    void StartTimer();
    bool running() const { return container.running(); }

    // The text of a span still to wait: minutes and seconds, two digits each, joined by " : ". A span
    // below zero reads as zero; one above the step as the step.
    static std::string SpanText(engine::TimeSpan remaining, engine::TimeSpan step);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Countdown();
    void ShowText(const std::string& text);

    engine::CoroutineHandle container;
};
