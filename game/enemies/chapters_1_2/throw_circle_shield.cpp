/*
 * Moves a thrown shield round a circle by angle alone, without physics steering. Init derives the
 * circle from the shield's and the hero's positions, and Update walks it until the knight takes
 * the shield back.
 */
#include "game/enemies/chapters_1_2/throw_circle_shield.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "game/enemies/chapters_1_2/knight_boss_controller.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"

void ThrowCircleShield::Init(KnightBossController* knight) {
    parent = knight;
    const engine::Vector3 p = roster::Flat(transform()->position());
    engine::Vector3 q = p;
    roster::HeroPosition(q);
    q = roster::Flat(q);
    // Start and hero are opposite ends of a diameter. From (0, 0) to a hero at (10, 0) the centre
    // is (5, 0), the radius 5, and degree runs from 180 to 540.
    radius = engine::Vector3::Distance(p, q) * 0.5f;
    centerPos = (p + q) * 0.5f;
    const engine::Vector3 from = p - centerPos;
    degree = std::atan2(from.z, from.x) * engine::Mathf::Rad2Deg;
    endDegree = degree + 360.0f;
}

void ThrowCircleShield::Update() {
    const float rad = degree * engine::Mathf::Deg2Rad;
    transform()->SetPosition(
        engine::Vector3(centerPos.x + radius * std::cos(rad), 1.0f, centerPos.z + radius * std::sin(rad)));
    KnightBossController* knight = parent.get();
    // The catch pose is requested on every update of the last 30 degrees.
    if (knight && degree >= endDegree - 30.0f) knight->PlayerSetShieldAni();
    if (!knight || degree >= endDegree) {
        if (knight) knight->SetThrowShield();
        engine::Destroy(gameObject());
        // Destruction may wait until the frame ends; disabling prevents another Update and a
        // second catch.
        SetEnabled(false);
        return;
    }
    degree += speed * 3.0f;
}

void ThrowCircleShield::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player")) enemy_projectile::HurtHero(1, damage, -1);
}
