#pragma once

#include "engine/core/behaviour.h"

namespace engine {

class Transform;

// Alpha and input switches for a subtree. Groups combine down the hierarchy (alpha multiplies, the
// switches must all allow) until a group that ignores its parents.
class CanvasGroup : public Behaviour {
public:
    // Clamped to 0..1.
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    // Selectables below accept input only while every group above allows it.
    bool interactable = true;
    // Graphics below can be hit by pointers only while every group above allows it.
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Combined over the enabled groups from `t` upwards.
    static bool AllowsInteraction(const Transform* t);
    static bool AllowsRaycasts(const Transform* t);
    static float CombinedAlpha(const Transform* t);

private:
    float alpha_ = 1.0f;
};

}  // namespace engine
