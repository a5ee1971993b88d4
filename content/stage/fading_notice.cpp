/*
 * Sets the group's alpha from the animator's state after each frame's updates, and once at start.
 */
#include "content/stage/fading_notice.h"

#include <algorithm>

namespace content::stage {

void FadingNotice::Start() {
    LateUpdate();
}

void FadingNotice::LateUpdate() {
    if (!group) return;
    float alpha = 0.0f;
    if (animator) {
        const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
        if (state.IsName(stateName)) {
            const float t = std::clamp(state.normalizedTime, 0.0f, 1.0f);
            // With fadeFrom 0.6, t 0.8 gives 1 - 0.2 / 0.4 = 0.5. A fadeFrom of 1 never divides.
            alpha = t <= fadeFrom ? 1.0f : std::max(0.0f, 1.0f - (t - fadeFrom) / (1.0f - fadeFrom));
        }
    }
    group->SetAlpha(alpha);
    if (takesTapsWhileSeen) group->blocksRaycasts = alpha > 0.0f;
}

}  // namespace content::stage
