#include "game/enemies/survival/survival_pick_up.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/trail_renderer.h"

void SurvivalPickUp::PlayDropItemAnim() {
    StopCoroutine(drop_);
    drop_ = StartCoroutine(DropAnim());
}

engine::Routine SurvivalPickUp::DropAnim() {
    // 1 and 2. Rise at 25 to 30 units a second up to height 5.
    speed = engine::Random::Range(250.0f, 300.0f);
    while (transform()->position().y < 5.0f) {
        transform()->SetPosition(transform()->position() + animVec * (speed * engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
    // 3. One frame of drift along a flat direction.
    const engine::Vector3 flat = engine::Random::RangeXZ(-0.5f, 0.5f, 0.0f, -0.5f, 0.5f);
    const engine::Vector3 drift =
        flat.magnitude() <= 0.00001f ? engine::Vector3::zero : flat.normalized() * 0.05f;
    transform()->SetPosition(transform()->position() + drift * (speed * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
    // 4. Fall back to the floor; a step that ends under 0.1 lands at 0.05 with its trail cut for a frame.
    const engine::Vector3 fall(drift.x * 0.2f, -0.1f, drift.z * 0.2f);
    while (transform()->position().y > 0.1f) {
        transform()->SetPosition(transform()->position() + fall * (speed * engine::Time::deltaTime()));
        if (transform()->position().y < 0.1f) {
            if (trail) trail->SetEnabled(false);
            co_await engine::NextFrame{};
            const engine::Vector3 p = transform()->position();
            transform()->SetPosition(engine::Vector3(p.x, 0.05f, p.z));
            if (trail) trail->SetEnabled(true);
            break;
        }
        co_await engine::NextFrame{};
    }
    // 5. Landed.
    if (myRigidbody) myRigidbody->velocity = engine::Vector3::zero;
    if (enterCollider) enterCollider->SetEnabled(true);
    OnLanded();
}
