/*
 * Stretches a box collider behind a moving point and lets it linger after the movement. Init must
 * come first, since UpdatePos measures from startPos and EndMove uses the emission module fetched
 * there.
 */
#include "game/enemies/projectiles/trail_trap.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "game/enemies/framework/temp_area.h"

void TrailTrap::Init(const engine::Vector3& start, int32_t damage) {
    if (TempArea* area = tempArea.get()) area->damage = damage;
    startPos = start;
    transform()->SetPosition(start + engine::Vector3(0.0f, 0.04f, 0.0f));
    if (engine::ParticleSystem* system = particle.get()) particleEmission = system->emission();
}

void TrailTrap::UpdatePos(const engine::Vector3& pos) {
    transform()->SetPosition(pos + engine::Vector3(0.0f, 0.04f, 0.0f));
    moveDis = engine::Vector3::Distance(startPos, transform()->position());
    if (engine::BoxCollider* box = myCollider.get()) {
        // The box lies behind the object along its local z. For a length of 4 it is 4 deep and
        // centred at -2, so it spans -4 to 0.
        box->size = engine::Vector3(1.0f, 1.0f, moveDis);
        box->center = engine::Vector3(0.0f, 0.0f, -moveDis / 2.0f);
    }
    if (isFirst) {
        deltaDis = moveDis;
        isFirst = false;
    }
}

void TrailTrap::EndMove() {
    particleEmission->rateOverDistance = 0.0f;
    StartCoroutine(Fade());
}

engine::Routine TrailTrap::Fade() {
    co_await engine::WaitForSeconds{8.5f};
    // Damage stops here, while the object lives one more second so that particles already emitted
    // can fade.
    if (engine::BoxCollider* box = myCollider.get()) box->SetEnabled(false);
    engine::Destroy(gameObject(), 1.0f);
}
