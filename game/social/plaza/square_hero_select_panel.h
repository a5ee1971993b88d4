#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Camera;
}  // namespace engine

class SquareManager;
class SquarePlayerController;

// The plaza's full-screen touch layer behind the sticks: a touch that presses and lifts on the same
// other player's avatar opens the name popup over that avatar. The avatars are found by a ray from the
// picking camera against their layer only.
class SquareHeroSelectPanel : public engine::Behaviour,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler {
public:
    // The layer mask of the avatars' colliders and the longest pick.
    static constexpr int32_t kAvatarMask = 2048;
    static constexpr float kPickDistance = 100.0f;
    // The popup opens this far above the avatar's feet.
    static constexpr float kPopupHeight = 3.0f;

    engine::Ref<SquareManager> squareManager;
    engine::Ref<engine::Camera> cam;
    engine::RaycastHit hitInfo;
    engine::Ref<SquarePlayerController> tempHeroDown;
    engine::Ref<SquarePlayerController> tempHero;
    engine::Vector3 calcVec;

    // ---- touches (screen points) ----
    void Press(const engine::Vector2& screenPoint);
    void Release(const engine::Vector2& screenPoint);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    // The avatar under the screen point, or null.
    SquarePlayerController* Pick(const engine::Vector2& screenPoint);
};
