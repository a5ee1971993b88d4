#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

// Sky pieces drifting along +x; a piece past 30.5 moves back by `sizeVec`, so the sky never runs out.
class MoveSky : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> skyRT;
    engine::Vector3 sizeVec{-60.0f, 0.0f, 0.0f};
    float speed = 1.0f;

protected:
    void Update() override;
};
