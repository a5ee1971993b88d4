#pragma once

#include <string>

#include "engine/text/time_span.h"

// The label of a season's or a week's remaining time: whole days and the hours part, or the minutes
// part under an hour, each number followed by its unit's text and the words "remaining". Parts are
// truncated, never rounded.
namespace remain_time {

// True when the span has run out (a negative whole span).
inline bool Ended(engine::TimeSpan span) {
    return span.TotalSeconds() < 0.0;
}
// True when the label shows minutes and needs a repeating refresh.
inline bool UnderAnHour(engine::TimeSpan span) {
    return span.TotalSeconds() < 3600.0;
}
// "1Day 23Hour remaining" or "30Minutes remaining" with the unit texts of the current language.
std::string Label(engine::TimeSpan span);

}  // namespace remain_time
