#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/rendering/material.h"

// The materials of one gate look of a chapter.
struct ChapterGateMaterialsClass {
    std::vector<std::shared_ptr<engine::Material>> materials;
};

// A chapter decoration of one arena half; chapter 7's carries the gate effects of that half.
class MapDecoration : public engine::Behaviour {
public:
    std::array<engine::Ref<engine::GameObject>, 2> gateEffects;
};

// A marker carried by scene objects; no operation reads it.
class SpawnEnemyInfo : public engine::Behaviour {
public:
    int32_t enemyId = 0;
};
