/*
 * Fills the detail panel and the unit aura of a battle skill from the row, sprite and texture that
 * PvpSkillManager holds for its index. The panel also takes its category icon from the current
 * PvpGameManager and keeps that manager's isOnSkillDetailPanel flag in step with its own
 * visibility. A missing manager or unknown skill leaves texts blank or earlier pictures in place.
 */
#include "game/pvp/skills/pvp_skill_screens.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/rendering/particle_system.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/skills/pvp_skill_manager.h"

void PvpSkillBuffDetailPanel::OpenPanel(int32_t idx) {
    skillIdx = idx;
    const PvpSkillManager* skills = PvpSkillManager::instance;
    const PvpSkill* skill = skills ? skills->Skill(idx) : nullptr;
    if (skillImage && skills) skillImage->sprite = skills->SkillSprite(idx);
    if (skillNameText) skillNameText->text = skill ? skill->skillName : std::string();
    if (skillDetailText) skillDetailText->text = skill ? skill->skillDes : std::string();
    PvpGameManager* manager = PvpGameManager::Current();
    if (skillCategoryImage) {
        // Types count from 1 while attackTypeSprites counts from 0, so type 2 shows sprite 1. Type
        // 0, which a missing row also gives, hides the icon.
        const int32_t type = skill ? skill->skillType : 0;
        const bool typed =
            type >= 1 && manager && static_cast<size_t>(type - 1) < manager->attackTypeSprites.size();
        skillCategoryImage->gameObject()->SetActive(typed);
        if (typed) skillCategoryImage->sprite = manager->attackTypeSprites[static_cast<size_t>(type - 1)];
    }
    gameObject()->SetActive(true);
    if (manager) manager->isOnSkillDetailPanel = true;
}

void PvpSkillBuffDetailPanel::ClosePanel() {
    if (PvpGameManager* manager = PvpGameManager::Current()) manager->isOnSkillDetailPanel = false;
    gameObject()->SetActive(false);
}

void PvpSkillBuffEffect::InitEffect(int32_t idx) {
    shownSkill = idx;
    const PvpSkillManager* skills = PvpSkillManager::instance;
    // An index without a texture leaves the block's earlier picture in place.
    if (skills && idx >= 0 && static_cast<size_t>(idx) < skills->skillTexture.size()) {
        materialPropertyBlock.SetTexture("_MainTex", skills->skillTexture[static_cast<size_t>(idx)]);
    }
    if (iconParticleRenderer) iconParticleRenderer->SetPropertyBlock(materialPropertyBlock);
    const PvpSkill* skill = skills ? skills->Skill(idx) : nullptr;
    // A missing row falls back to colour 0. A negative skillColor becomes a huge size_t and fails
    // the range check below.
    const size_t colour = skill ? static_cast<size_t>(skill->skillColor) : 0;
    if (colour < particleColor.size()) {
        for (const auto& particles : particleSystems) {
            if (particles) particles->mainSettings().startColor = particleColor[colour];
        }
    }
    if (effect) {
        // Switching off first makes an aura that is already showing start again.
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

void PvpSkillBuffEffect::OffEffect() {
    if (effect) effect->SetActive(false);
}
