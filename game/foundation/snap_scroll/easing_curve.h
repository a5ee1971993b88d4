#pragma once

#include <vector>

namespace QvTool {

// A motion profile: keys of (time, value) joined by cubic Hermite segments with the keys' tangents.
// Before the first key it holds the first value, after the last the last value.
class EasingCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    EasingCurve() = default;
    explicit EasingCurve(std::vector<Key> keys);

    // From `valueStart` at `timeStart` to `valueEnd` at `timeEnd` with zero slopes at both ends.
    static EasingCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;
    // The time of the last key; 0 without keys.
    float lastKeyTime() const;
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace QvTool
