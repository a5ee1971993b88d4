#include "content/stage/gate_arrow.h"

#include <algorithm>
#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/rendering/camera.h"
#include "engine/ui/rect_transform.h"

namespace content::stage {

void GateArrow::LateUpdate() {
    if (!image) return;
    const bool open = animator && animator->GetCurrentAnimatorStateInfo(0).IsName("Open");
    if (image->enabled() != open) image->SetEnabled(open);
    auto* rect = dynamic_cast<engine::RectTransform*>(image->transform());
    if (!open || !rect) return;
    // Where the gate lies on the screen, from the canvas's centre; with no camera, beyond the band's top.
    engine::Vector2 target(0.0f, kHighest + 1000.0f);
    const engine::Camera* cam = engine::Camera::main();
    engine::Transform* canvas = rect->parent();
    if (cam && gate && canvas) {
        const engine::Vector3 screen = cam->WorldToScreenPoint(gate->position());
        const engine::Vector3 local =
            canvas->InverseTransformPoint(engine::Vector3(screen.x, screen.y, 0.0f));
        // A gate behind the camera is seen mirrored: it lies ahead, beyond the band's top.
        if (screen.z > 0.0f) target = engine::Vector2(local.x, local.y);
    }
    const engine::Vector2 at(std::clamp(target.x, -kSideMost, kSideMost),
                             std::clamp(target.y, kLowest, kHighest));
    rect->SetAnchoredPosition(at);
    // The arrow points up its rectangle; it turns to the gate when the gate lies away from it.
    const engine::Vector2 to = target - at;
    const float degrees = to.magnitude() < 1.0f ? 0.0f : std::atan2(-to.x, to.y) * 57.2957795f;
    rect->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, degrees));
}

}  // namespace content::stage
