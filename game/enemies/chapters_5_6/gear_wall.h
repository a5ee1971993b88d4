#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Animator;
}

// A wall driven by gears that shuttles along one axis between two limits of its local position, its gear
// animation's "Dir" turning with the direction of travel. The limits are read in local space and the move
// is made in world space; the template orients the parent so that the two agree.
class GearWall : public engine::Behaviour {
public:
    bool isAct = false;
    int32_t gearType = 0;  // 0..3: axis, directions and gear sense
    int32_t type = 0;      // the limit pair of the gear type's range table
    float speed = 1.0f;
    std::vector<float> moveRange0{-0.6f, 0.6f, -1.8f, 1.6f, -2.8f, 2.8f};
    std::vector<float> moveRange1{-0.6f, 0.5f, -1.5f, 1.5f};
    std::vector<float> moveRange2{-0.7f, 0.1f, -1.8f, 1.0f, -3.0f, 2.1f};
    std::vector<float> moveRange3{-0.8f, 0.1f, -1.8f, 1.0f};
    engine::Vector3 moveDir;
    engine::Ref<engine::Animator> myAnimator;

    // A direction of travel and the value of "Dir".
    struct Heading {
        engine::Vector3 dir;
        float gear = 0.0f;
    };
    // Where a gear wall of `gearType` starts; false for an unknown gear type.
    static bool StartHeading(int32_t gearType, float speed, Heading& out);
    // The heading at local coordinate `local` against limits [min, max]: a turn below the minimum or
    // above the maximum, false inside them (or for an unknown gear type).
    static bool LimitHeading(int32_t gearType, float speed, float local, float min, float max, Heading& out);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    const std::vector<float>* Ranges() const;
    void Apply(const Heading& h);
    bool known_ = false;
};
