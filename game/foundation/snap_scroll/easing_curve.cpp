/*
 * Sorts the keys once at construction, then evaluates by finding the two keys around a time and
 * blending their values and slopes.
 */
#include "game/foundation/snap_scroll/easing_curve.h"

#include <algorithm>
#include <cmath>

namespace QvTool {

EasingCurve::EasingCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    // The binary search in Evaluate needs this order; being stable, the sort keeps keys of equal
    // time as given.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

EasingCurve EasingCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return EasingCurve({Key{timeStart, valueStart, 0.0f, 0.0f}, Key{timeEnd, valueEnd, 0.0f, 0.0f}});
}

float EasingCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // Written as a negation so that a NaN time also returns the first value.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The two checks above keep the result off both the first key and the end, so next - 1 is
    // valid.
    const auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    if (!(span > 0.0f)) return b.value;
    const float u = (time - a.time) / span;
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2.0f * u3 - 3.0f * u2 + 1.0f;
    const float h10 = u3 - 2.0f * u2 + u;
    const float h01 = -2.0f * u3 + 3.0f * u2;
    const float h11 = u3 - u2;
    // Tangents are slopes per unit of time, hence the factor span. For EaseInOut(0, 0, 0.25, 1) at
    // 0.0625, u is 0.25 and the result 0.15625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

float EasingCurve::lastKeyTime() const {
    return keys_.empty() ? 0.0f : keys_.back().time;
}

}  // namespace QvTool
