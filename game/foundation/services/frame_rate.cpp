/*
 * Applies the 60 frames per second target once, at Start.
 */
#include "game/foundation/services/frame_rate.h"

#include "engine/core/application.h"

void FrameRate::Start() {
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
}
