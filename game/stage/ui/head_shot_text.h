#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// One pooled head-shot label: the image rises 200 pixels, grows and fades in over 10 frames, then
// shrinks and fades out over 20.
class HeadShotText : public engine::Behaviour {
public:
    bool used = false;
    engine::Ref<engine::Text> textMesh;
    engine::Color tempColor;
    float moveSpeed = 0.0f;
    engine::Ref<engine::Image> headShotImage;
    engine::Vector3 calcScale{0.15f, 0.15f, 0.15f};
    engine::Vector3 originScale{0.1f, 0.1f, 0.1f};

    void MoveText();

private:
    engine::Routine MoveSequence();
    engine::CoroutineHandle motion_;
};
