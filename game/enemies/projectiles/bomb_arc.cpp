/*
 * Solves two kinds of throw in closed form, one from a fixed launch angle and one from a fixed
 * peak height. Both return a result whose valid flag stays false on every early exit, so callers
 * must test it before using the numbers.
 */
#include "game/enemies/projectiles/bomb_arc.h"

#include <cmath>

#include "engine/math/mathf.h"

BombArc BombArc::Compute(const engine::Vector3& start, const engine::Vector3& end, float firingAngle,
                         float gravity) {
    BombArc arc;
    arc.distance = engine::Vector3::Distance(start, end);
    const float rad = firingAngle * engine::Mathf::Deg2Rad;
    const float range = std::sin(2.0f * rad) / gravity;
    // The negated comparisons also reject NaN, which would slip through a plain "less than" test.
    if (!(arc.distance > 1e-4f) || !(gravity > 0.0f) || !(range > 1e-6f) || !(std::cos(rad) > 1e-6f))
        return arc;
    // Distance 8.66 at 60 degrees and gravity 100 gives velocity 31.6, vx 15.8, vy 27.4 and a
    // flight time of 0.55.
    arc.velocity = std::sqrt(arc.distance / range);
    arc.vx = arc.velocity * std::cos(rad);
    arc.vy = arc.velocity * std::sin(rad);
    arc.flightTime = arc.distance / arc.vx;
    arc.valid = std::isfinite(arc.flightTime) && std::isfinite(arc.vy);
    return arc;
}

ApexArc ApexArc::Compute(const engine::Vector3& start, const engine::Vector3& end, float maxHeight,
                         float gravity) {
    ApexArc arc;
    const float rise = maxHeight - start.y;
    if (!(gravity > 0.0f) || !(rise > 0.0f)) return arc;
    arc.vy = std::sqrt(rise * 2.0f * gravity);
    // This equals 8 * gravity * (maxHeight - end.y), so it is negative when the landing point lies
    // above the apex.
    const float root = 4.0f * arc.vy * arc.vy - 8.0f * gravity * (end.y - start.y);
    if (!(root >= 0.0f)) return arc;
    // The plus sign picks the later crossing, on the way down. Rising 5 under gravity 10 to land
    // at launch height gives vy 10 and time 2.
    arc.deltaTime = (2.0f * arc.vy + std::sqrt(root)) / (2.0f * gravity);
    if (!(arc.deltaTime > 1e-6f)) return arc;
    arc.tempX = (end.x - start.x) / arc.deltaTime;
    arc.tempZ = (end.z - start.z) / arc.deltaTime;
    arc.valid = std::isfinite(arc.tempX) && std::isfinite(arc.tempZ);
    return arc;
}

engine::Vector3 ApexArc::At(const engine::Vector3& start, float t, float gravity) const {
    return engine::Vector3(start.x + t * tempX, start.y + t * vy - 0.5f * gravity * t * t,
                           start.z + t * tempZ);
}
