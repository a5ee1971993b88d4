#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/resources.h"

// Developer instancing test: when it starts it lays out a 50 by 50 grid of copies of `clone`, one unit
// apart from its own position, and gives copy (i, j) the rim values of number 50 i + j.
class Material_Test : public engine::Behaviour {
public:
    static constexpr int32_t kGridSide = 50;
    const engine::Prefab* clone = nullptr;

protected:
    void Start() override;
};
