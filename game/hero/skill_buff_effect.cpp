/*
 * Gives the aura one skill's texture and particle colour, then restarts it by switching its object
 * off and on.
 */
#include "game/hero/skill_buff_effect.h"

#include "engine/core/game_object.h"
#include "engine/rendering/material.h"
#include "engine/rendering/particle_system.h"
#include "game/hero/skill_manager.h"

void SkillBuffEffect::InitEffect(int32_t skillIdx) {
    lastSkill = skillIdx;
    // The sign is tested before the cast, because a negative id turned into size_t would become a
    // huge index.
    if (skillMaterial && skillIdx >= 0 && static_cast<size_t>(skillIdx) < textures.size() &&
        textures[static_cast<size_t>(skillIdx)])
        skillMaterial->SetMainTexture(textures[static_cast<size_t>(skillIdx)]);
    const Skill* info = SkillManager::instance ? SkillManager::instance->Info(skillIdx) : nullptr;
    if (info && info->Random_Skill_Color >= 0 &&
        static_cast<size_t>(info->Random_Skill_Color) < particleColor.size()) {
        const engine::Color colour = particleColor[static_cast<size_t>(info->Random_Skill_Color)];
        for (const engine::Ref<engine::ParticleSystem>& system : particleSystems) {
            if (system) system->main()->startColor = colour;
        }
    }
    // With no separate effect object, the component's own object is toggled. Off comes first so
    // that an aura still showing is activated afresh.
    engine::GameObject* shown = effect ? effect.get() : gameObject();
    shown->SetActive(false);
    shown->SetActive(true);
}
