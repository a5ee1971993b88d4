#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

// Keeps the texture of a panel image scrolling, for the moving backgrounds of the box result layouts:
// every frame the main texture offset of the image's material moves by `speed` and `speed_y` texture
// units per second. The offset is never wrapped; the texture repeats.
class Background_Flow : public engine::Behaviour {
public:
    engine::Ref<engine::Image> renderer;
    float speed = 1.0f;
    float speed_y = 1.0f;
    float offset = 0.0f;
    float offset_y = 0.0f;

protected:
    // Takes the image of its own object, with a material of its own so that other images drawn with the
    // same material keep still.
    void Start() override;
    void Update() override;
};
