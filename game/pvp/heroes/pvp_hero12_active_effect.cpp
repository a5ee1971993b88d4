/*
 * Flies the drain effect in two phases told apart by isStop: travel towards a fixed point, then a
 * short linger before it hides. StartEffect resets both phases, which is what lets one object
 * serve many drains.
 */
#include "game/pvp/heroes/pvp_hero12_active_effect.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "game/pvp/heroes/pvp_hero0_12_shared.h"

void PvpHero12ActiveEffect::Place(const engine::Vector3& position) {
    transform()->SetPosition(position);
    // A move the body still holds for this step would put it back.
    if (myBody) myBody->MovePosition(position);
}

void PvpHero12ActiveEffect::StartEffect(const engine::Vector3& destination) {
    const engine::Vector3 here = transform()->position();
    calcVec = pvp_hero_skills::Flat(destination - here);
    if (calcVec.sqrMagnitude() > 0.0f) transform()->SetRotation(engine::Quaternion::LookRotation(calcVec));
    isStop = false;
    tempTime = 0.0f;
    desPos = destination;
    // The flight runs at height 1, whatever the height of either unit.
    Place(engine::Vector3(here.x, 1.0f, here.z));
    gameObject()->SetActive(true);
}

void PvpHero12ActiveEffect::FixedUpdate() {
    const float step = engine::Time::fixedDeltaTime();
    tempTime += step;
    if (!isStop) {
        // Travel follows the object's own forward axis, so the rotation set in StartEffect decides
        // the course.
        pvp_hero_skills::MoveBy(*this, myBody, transform()->forward() * (kSpeed * step));
        const engine::Vector3 here = transform()->position();
        const engine::Vector3 flatHere(here.x, 0.0f, here.z);
        // A 0.02 s step covers 0.16 units, far less than this radius, so the effect cannot jump
        // across it.
        if ((flatHere - pvp_hero_skills::Flat(desPos)).magnitude() < 1.0f) {
            Place(engine::Vector3(desPos.x, 1.0f, desPos.z));
            isStop = true;
            tempTime = 0.0f;
        }
    } else if (tempTime > kLinger) {
        gameObject()->SetActive(false);
    }
}
