#pragma once

#include "engine/core/behaviour.h"
#include "engine/rendering/camera.h"

// Fits the castle camera's picture to a 9:16 frame with black bars: above and below on a narrower
// screen, left and right on a wider one.
class Cam : public engine::Behaviour, public engine::CameraRenderCallbacks {
public:
    void OnPreCull() override;

protected:
    void Start() override;
};
