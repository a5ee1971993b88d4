#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace engine {

// How wide a front end draws a stretch of text: the UI lays labels out with TextMetrics' measure, but a
// front end draws them with a real font whose letters are wider or narrower, so only its own measure
// says whether a word fits its box there. The front end that draws installs it while it exists; without
// one (headless), there is no drawn width and readers fall back to TextMetrics.
class DrawnTextWidth {
public:
    // Width in pixels of `text` drawn at `pixels` (one line, no wrapping).
    using Measure = std::function<float(std::string_view text, float pixels, bool bold)>;

    // Replaces the measure; an empty one removes it. `owner` tells whose it is, so that a front end
    // that goes away removes only its own.
    static void Install(const void* owner, Measure measure);
    static void Remove(const void* owner);
    static bool Installed();
    // The drawn width, or nothing without a measure.
    static std::optional<float> Of(std::string_view text, float pixels, bool bold);
};

}  // namespace engine
