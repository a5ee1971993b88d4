#pragma once

#include "engine/core/behaviour.h"

namespace engine {

class RectTransform;

// Clips the children to this object's rectangle; pointers outside it do not reach them.
class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;
    RectTransform* rectTransform() const;

protected:
    void Awake() override;
};

}  // namespace engine
