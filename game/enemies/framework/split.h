#pragma once

#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class EnemyStatus;

// A split enemy: a parent that, when it dies, lets its two children into the fight where it fell. The
// template holds all three; the children wait inactive.
class Split : public engine::Behaviour {
public:
    engine::Ref<EnemyStatus> parent;
    std::array<engine::Ref<EnemyStatus>, 2> children;

    // Shows the children at the parent's position.
    void SplitChildren();
};
