#pragma once

#include "engine/math/vector3.h"

// The launch of a lobbed bomb: the speed at a fixed launch angle that carries it, under a gravity, over the
// straight-line distance from its start to its target, split into its forward and upward parts, and the
// flight time. An arc that cannot be flown (no distance, an angle without range, no gravity) is not valid:
// the bomb then lands where it is instead of flying a NaN arc.
struct BombArc {
    float distance = 0.0f;
    float velocity = 0.0f;
    float vx = 0.0f;
    float vy = 0.0f;
    float flightTime = 0.0f;
    bool valid = false;

    static BombArc Compute(const engine::Vector3& start, const engine::Vector3& end, float firingAngle,
                           float gravity);
};

// The apex arc of the lobbed bullets: it peaks at maxHeight whatever the distance. The launch velocity per
// unit of arc time (tempX, vy, tempZ) and the arc time T at which the height comes down to the landing
// height. Not valid when the launch point is at or above the apex or the landing point above it (no real
// launch speed or landing time), or without gravity.
struct ApexArc {
    float tempX = 0.0f;
    float vy = 0.0f;
    float tempZ = 0.0f;
    float deltaTime = 0.0f;
    bool valid = false;

    static ApexArc Compute(const engine::Vector3& start, const engine::Vector3& end, float maxHeight,
                           float gravity);
    // The arc's point at arc time t.
    engine::Vector3 At(const engine::Vector3& start, float t, float gravity) const;
};
