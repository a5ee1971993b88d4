/*
 * Moves a trail straight along its forward axis, one physics step at a time, until a stop rule
 * disables the component. InitTrail arms it and sets the facing that FixedUpdate follows. Type 0
 * stops near desPos and leaves isArrive false, while type 1 stops on a trigger touch and sets it.
 */
#include "game/enemies/framework/trail_maker.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/trail_renderer.h"

void TrailMaker::InitTrail(const engine::Vector3& _dir, const engine::Vector3& dPos, int32_t _type) {
    if (!enabled()) SetEnabled(true);
    // Dropping y keeps the trail level. A zero direction keeps the old rotation, since it gives no
    // facing.
    dir = engine::Vector3(_dir.x, 0.0f, _dir.z);
    desPos = dPos;
    type = _type;
    isArrive = false;
    if (dir.sqrMagnitude() > 0.0f) transform()->SetRotation(engine::Quaternion::LookRotation(dir));
}

void TrailMaker::FixedUpdate() {
    const engine::Vector3 from = rigidbody ? rigidbody->position() : transform()->position();
    const engine::Vector3 next = from + transform()->forward() * (speed * engine::Time::fixedDeltaTime());
    if (rigidbody)
        rigidbody->MovePosition(next);
    else
        transform()->SetPosition(next);
    if (type == 0 && engine::Vector3::Distance(next, desPos) <= 1.0f) SetEnabled(false);
}

void TrailMaker::OnTriggerEnter(engine::Collider& other) {
    (void)other;
    // A trail that has already stopped ignores later touches.
    if (type != 1 || !enabled()) return;
    isArrive = true;
    SetEnabled(false);
}

void TrailMaker::SetWidth(float w) {
    if (!nyTrailRenderer) return;
    nyTrailRenderer->startWidth = w;
    nyTrailRenderer->endWidth = w;
}

void TrailMaker::ClearTrail() {
    if (nyTrailRenderer) nyTrailRenderer->Clear();
}
