#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector2.h"

namespace engine {

class RectTransform;

// Clips the children to this object's rectangle, without a graphic; pointers outside it do not reach
// them.
class RectMask2D : public Behaviour {
public:
    Vector2 softness = Vector2::zero;
    RectTransform* rectTransform() const;

protected:
    void Awake() override;
};

}  // namespace engine
