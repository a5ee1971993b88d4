/*
 * Plays the head-shot label's motion as a coroutine that a new MoveText call stops and restarts.
 * `used` drops and the image is disabled only when the sequence reaches its end.
 */
#include "game/stage/ui/head_shot_text.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

void HeadShotText::MoveText() {
    StopCoroutine(motion_);
    motion_ = StartCoroutine(MoveSequence());
}

engine::Routine HeadShotText::MoveSequence() {
    engine::Transform* image = headShotImage ? headShotImage->transform() : transform();
    if (headShotImage) headShotImage->color.a = 0.5f;
    image->SetLocalScale(originScale);
    // The rise is a single jump relative to the current position, so the label must be placed anew
    // before each MoveText.
    transform()->SetPosition(transform()->position() + engine::Vector3(0.0f, 200.0f, 0.0f));
    // With the default steps the scale goes from 0.1 to 1.6 here, then loses 0.06 a frame and ends
    // at 0.4.
    for (int32_t i = 0; i < 10; ++i) {
        if (headShotImage && headShotImage->color.a < 1.0f) headShotImage->color.a += 0.1f;
        image->SetLocalScale(image->localScale() + calcScale);
        co_await engine::NextFrame();
    }
    for (int32_t i = 0; i < 20; ++i) {
        if (headShotImage && headShotImage->color.a > 0.0f) headShotImage->color.a -= 0.1f;
        image->SetLocalScale(image->localScale() - calcScale * 0.4f);
        co_await engine::NextFrame();
    }
    used = false;
    if (headShotImage) headShotImage->SetEnabled(false);
}
