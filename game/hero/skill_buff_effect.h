#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace engine {
class GameObject;
class Material;
class ParticleSystem;
struct Texture;
}  // namespace engine

// The aura played on the hero when a skill is picked: its picture is the skill's and its particles take
// the skill's colour.
class SkillBuffEffect : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    std::shared_ptr<engine::Material> skillMaterial;
    std::vector<std::shared_ptr<const engine::Texture>> textures;  // by skill id
    engine::Ref<engine::GameObject> effect;
    std::vector<engine::Color> particleColor;  // by the skill table's colour index
    int32_t lastSkill = -1;

    // Plays the aura for skill id from its start; an id or colour outside the tables keeps what it has.
    void InitEffect(int32_t skillIdx);
};
