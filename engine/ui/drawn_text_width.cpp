/*
 * Keeps one process-wide text measure with its owner, replaced by each Install and asked by Of.
 */
#include "engine/ui/drawn_text_width.h"

#include <utility>

namespace engine {

namespace {
struct Current {
    const void* owner = nullptr;
    DrawnTextWidth::Measure measure;
};
Current& State() {
    static Current current;
    return current;
}
}  // namespace

void DrawnTextWidth::Install(const void* owner, Measure measure) {
    // An empty measure clears the owner too, so no owner is recorded without a measure.
    State().owner = measure ? owner : nullptr;
    State().measure = std::move(measure);
}

void DrawnTextWidth::Remove(const void* owner) {
    // A late Remove from an earlier owner leaves the measure installed after it in place.
    if (State().owner != owner) return;
    State() = Current{};
}

bool DrawnTextWidth::Installed() {
    return static_cast<bool>(State().measure);
}

std::optional<float> DrawnTextWidth::Of(std::string_view text, float pixels, bool bold) {
    const Measure& measure = State().measure;
    if (!measure) return std::nullopt;
    return measure(text, pixels, bold);
}

}  // namespace engine
