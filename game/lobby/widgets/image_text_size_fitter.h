#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/ui/content_size_fitter.h"

// Forces a fresh layout of a sized text: the size fitter is switched off for two frames, then on again.
class ImageTextSizeFitter : public engine::Behaviour {
public:
    engine::Ref<engine::ContentSizeFitter> sizeFitter;

    void UpdateUISize();

private:
    engine::Routine Refit();
};
