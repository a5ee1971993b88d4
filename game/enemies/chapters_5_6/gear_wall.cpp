/*
 * Shuttles a wall between two limits. Start picks the first heading, then each physics step
 * compares the local position with the limits, takes a new heading if one is passed and moves the
 * wall. Between the limits the last heading stays in force. isAct must already be true at Start,
 * because known_ is set only there and FixedUpdate does nothing without it.
 */
#include "game/enemies/chapters_5_6/gear_wall.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace {
const engine::Vector3 kLeft(-1.0f, 0.0f, 0.0f);
const engine::Vector3 kRight(1.0f, 0.0f, 0.0f);
const engine::Vector3 kAhead(0.0f, 0.0f, 1.0f);
const engine::Vector3 kBack(0.0f, 0.0f, -1.0f);
}  // namespace

bool GearWall::StartHeading(int32_t gear, float s, Heading& out) {
    switch (gear) {
        case 0:
            out = {kLeft, s};
            return true;
        case 1:
            out = {kLeft, -s};
            return true;
        case 2:
            out = {kAhead, s};
            return true;
        case 3:
            out = {kBack, s};
            return true;
        default:
            return false;
    }
}

// For type 0 at speed 1 with limits -0.6 and 0.6, local -0.7 gives left with "Dir" 1, and local
// 0.7 gives right with "Dir" -1. A position exactly on a limit doesn't turn.
bool GearWall::LimitHeading(int32_t gear, float s, float local, float min, float max, Heading& out) {
    if (gear < 0 || gear > 3) return false;
    if (local < min) {
        switch (gear) {
            case 0:
                out = {kLeft, s};
                break;
            case 1:
                out = {kLeft, -s};
                break;
            case 2:
                out = {kAhead, s};
                break;
            default:
                out = {kAhead, -s};
                break;
        }
        return true;
    }
    if (local > max) {
        switch (gear) {
            case 0:
                out = {kRight, -s};
                break;
            case 1:
                out = {kRight, s};
                break;
            case 2:
                out = {kBack, -s};
                break;
            default:
                out = {kBack, s};
                break;
        }
        return true;
    }
    return false;
}

const std::vector<float>* GearWall::Ranges() const {
    switch (gearType) {
        case 0:
            return &moveRange0;
        case 1:
            return &moveRange1;
        case 2:
            return &moveRange2;
        case 3:
            return &moveRange3;
        default:
            return nullptr;
    }
}

// Sets direction and gear animation together, so the gears don't turn against the travel.
void GearWall::Apply(const Heading& h) {
    moveDir = h.dir;
    if (myAnimator) myAnimator->SetFloat("Dir", h.gear);
}

void GearWall::Start() {
    if (!isAct) return;
    Heading h;
    known_ = StartHeading(gearType, speed, h);
    if (known_) Apply(h);
}

void GearWall::FixedUpdate() {
    if (!isAct || !known_) return;
    const std::vector<float>* ranges = Ranges();
    // Type 1 reads entries 2 and 3, which for gear type 0 are -1.8 and 1.6.
    const size_t lo = static_cast<size_t>(2 * type);
    // A limit pair the table lacks leaves the wall where it is.
    if (!ranges || type < 0 || lo + 1 >= ranges->size()) return;
    const engine::Vector3 local = transform()->localPosition();
    // Gear types 0 and 1 are limited along local x, 2 and 3 along local y.
    const float along = gearType <= 1 ? local.x : local.y;
    Heading h;
    // Tested before the move, so a wall found past its limit already heads back in this step.
    // Until it is inside again, the same heading is simply applied anew.
    if (LimitHeading(gearType, speed, along, (*ranges)[lo], (*ranges)[lo + 1], h)) Apply(h);
    transform()->SetPosition(transform()->position() + moveDir * (speed * engine::Time::fixedDeltaTime()));
}
