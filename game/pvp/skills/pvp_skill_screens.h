#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/rendering/material_property_block.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class Renderer;
class Text;
}  // namespace engine

// The detail screen of a battle skill, opened by holding its draw slot.
class PvpSkillBuffDetailPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Image> skillImage;
    engine::Ref<engine::Image> skillCategoryImage;
    engine::Ref<engine::Text> skillNameText, skillDetailText;
    int32_t skillIdx = -1;

    void OpenPanel(int32_t skillIdx);
    void ClosePanel();
};

// The aura a timed battle skill shows on a unit: the skill's picture and its colour on the aura's
// particles, restarted at each new skill.
class PvpSkillBuffEffect : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    engine::Ref<engine::GameObject> effect;
    std::vector<engine::Color> particleColor{
        engine::Color(1.0f, 0.4f, 0.3f, 1.0f), engine::Color(0.3f, 0.8f, 1.0f, 1.0f),
        engine::Color(0.5f, 1.0f, 0.4f, 1.0f), engine::Color(1.0f, 0.9f, 0.3f, 1.0f)};
    engine::MaterialPropertyBlock materialPropertyBlock;
    engine::Ref<engine::Renderer> iconParticleRenderer;
    // The skill shown last (-1 none).
    int32_t shownSkill = -1;

    void InitEffect(int32_t idx);
    void OffEffect();
};
