#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

// One orbiting elemental or sword: it hurts the enemies it touches with its element.
class Elemental : public engine::Behaviour {
public:
    int32_t elementalType = 0;  // its element is elementalType + 1

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

// The ring of orbiting elementals (random skills 24..27) or swords (28..31) around the hero: kind k shows
// circles 2k and 2k+1, laid out by how many pairs are shown.
class RoataElementalManager : public engine::Behaviour {
public:
    std::array<engine::Ref<engine::GameObject>, 8> circles;
    std::array<engine::Ref<engine::GameObject>, 8> trails;  // elementals only
    int32_t count = 0;
    // Local positions: one entry per circle for the 1-, 2- and 4-pair layouts, and the 3-pair layout.
    std::vector<engine::Vector3> circlesPositions;
    std::vector<engine::Vector3> circles3Positions;
    std::vector<engine::Vector3> circlesTrailPositions;
    std::vector<engine::Vector3> circles3TrailPositions;
    // The swords' local turns in degrees, in the same layouts.
    std::vector<engine::Vector3> rotateAngles;
    std::vector<engine::Vector3> rotate3Angles;

    void SetCirclePos(int32_t kind) { Place(kind, false); }
    void SetSwordPos(int32_t kind) { Place(kind, true); }
    void ResetElemental();

private:
    void Place(int32_t kind, bool sword);
    void Put(size_t circle, size_t entry, bool threePairs, bool sword);
};
