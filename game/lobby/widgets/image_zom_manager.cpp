/*
 * Moves and scales one target image from touch input. Drag events shift its anchored position,
 * while Update polls for exactly two touches and hands them to Pinch, which works out the zoom
 * from its arguments and the current scale. Without a target, both do nothing.
 */
#include "game/lobby/widgets/image_zom_manager.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_event_data.h"

namespace {
constexpr float kLargest = 2.3f;
constexpr float kSmallest = 0.7f;
}  // namespace

void ImageZomManager::OnDrag(engine::PointerEventData& eventData) {
    if (!targetImage) return;
    const float step = 25.0f * engine::Time::deltaTime();
    targetImage->SetAnchoredPosition(targetImage->anchoredPosition() + eventData.delta * step);
}

void ImageZomManager::Update() {
    if (engine::Input::touchCount() != 2) return;
    const engine::Touch a = engine::Input::GetTouch(0);
    const engine::Touch b = engine::Input::GetTouch(1);
    Pinch(a.position, a.deltaPosition, b.position, b.deltaPosition, engine::Time::deltaTime());
}

void ImageZomManager::Pinch(engine::Vector2 first, engine::Vector2 firstDelta, engine::Vector2 second,
                            engine::Vector2 secondDelta, float deltaTime) {
    if (!targetImage) return;
    // Position minus delta is where a finger was a frame ago, so d is negative when the fingers
    // spread: 100 apart before and 110 now give d = -10, and the picture grows.
    const float before = ((first - firstDelta) - (second - secondDelta)).magnitude();
    const float now = (first - second).magnitude();
    const float d = before - now;
    if (std::fabs(d) < 0.1f) return;
    engine::Vector3 scale = targetImage->localScale();
    // Only the sign of d counts here: a frame of 0.02 s changes the scale by 0.04 however far the
    // fingers moved.
    const float change = 2.0f * deltaTime * (d < 0.0f ? 1.0f : -1.0f);
    scale = scale + engine::Vector3(change, change, change);
    // The limit is tested on x and then written to all three axes.
    if (d < 0.0f && scale.x > kLargest) scale = engine::Vector3(kLargest, kLargest, kLargest);
    if (d > 0.0f && scale.x < kSmallest) scale = engine::Vector3(kSmallest, kSmallest, kSmallest);
    targetImage->SetLocalScale(scale);
}
