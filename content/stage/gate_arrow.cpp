#include "content/stage/gate_arrow.h"

#include <algorithm>
#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/rendering/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/hero/player_status.h"

namespace content::stage {

void GateArrow::LateUpdate() {
    if (!image) return;
    const bool open = animator && animator->GetCurrentAnimatorStateInfo(0).IsName("Open");
    auto* rect = dynamic_cast<engine::RectTransform*>(image->transform());
    if (!open || !rect) {
        if (image->enabled()) image->SetEnabled(false);
        return;
    }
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
    engine::Vector2 at(std::clamp(target.x, -kSideMost, kSideMost), std::clamp(target.y, kLowest, kHighest));
    // The hero is never hidden under the arrow: where the hero stands on its place, the arrow steps aside
    // (towards the screen's middle) and points from there.
    const PlayerStatus* hero = PlayerStatus::instance;
    if (cam && canvas && hero && hero->gameObject()->activeInHierarchy()) {
        const engine::Vector3 screen =
            cam->WorldToScreenPoint(hero->transform()->position() + engine::Vector3(0.0f, 0.8f, 0.0f));
        const engine::Vector3 local =
            canvas->InverseTransformPoint(engine::Vector3(screen.x, screen.y, 0.0f));
        if (screen.z > 0.0f && std::abs(local.x - at.x) < kHeroClearance &&
            std::abs(local.y - at.y) < kHeroClearance) {
            const float side = local.x > 0.0f ? -1.0f : 1.0f;
            at.x = std::clamp(local.x + side * kHeroClearance * 1.5f, -kSideMost, kSideMost);
        }
    }
    if (!image->enabled()) image->SetEnabled(true);
    rect->SetAnchoredPosition(at);
    // The arrow points up its rectangle; it turns to the gate when the gate lies away from it.
    const engine::Vector2 to = target - at;
    const float degrees = to.magnitude() < 1.0f ? 0.0f : std::atan2(-to.x, to.y) * 57.2957795f;
    rect->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, degrees));
}

}  // namespace content::stage
