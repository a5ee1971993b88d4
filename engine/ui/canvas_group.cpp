/*
 * Combines the alpha and input switches of the canvas groups on an object and its ancestors. The
 * three queries share ForEachGroup, which hands each enabled group to a visitor: the switch
 * queries stop at the first refusal, while alpha multiplies to the end of the walk. A null
 * transform or a chain without enabled groups gives true, or 1 for alpha.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }

namespace {
// Visits the enabled groups from `t` upwards until one that ignores its parents; the visitor returns
// false to stop early.
template <typename Visit>
void ForEachGroup(const Transform* t, Visit visit) {
    for (; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group)) return;
            // Noted instead of returning here, so that other groups on the same object still
            // count.
            if (group->ignoreParentGroups) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const Transform* t) {
    bool allowed = true;
    // The assigned value is also the visitor's result, so the first false settles the answer and
    // ends the walk.
    ForEachGroup(t, [&](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const Transform* t) {
    bool allowed = true;
    ForEachGroup(t, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts; });
    return allowed;
}

float CanvasGroup::CombinedAlpha(const Transform* t) {
    float alpha = 1.0f;
    ForEachGroup(t, [&](const CanvasGroup& g) {
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

}  // namespace engine
