#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/stage/info_slot_manager.h"

// The stage scene's skill manager: the in-run skills and the info slots that show them.
class SkillManager : public engine::Behaviour {
public:
    static SkillManager* instance;

    engine::Ref<InfoSlotManager> infoSlotManager;
    bool elementalTrailOn = true;

    void OnElementalTrail() { elementalTrailOn = true; }
    void OffElementalTrail() { elementalTrailOn = false; }

protected:
    void Awake() override;
    void OnDestroy() override;

    // ---- calls of the stage's offer panels ----
    // Stand-ins (skill_manager_offers.cpp) until the random skills are built here: the draws pick any
    // skill below its top level, a grant raises the skill's level and saves it.
public:
    int32_t GetAngelSkill();
    int32_t GetDevilSkill();
    void SelectSkill(int32_t _idx, bool _isLoad);
    // The level-up panel's selection ends / its selection animation ends.
    void EndSelect() {}
    void EndAni() {}
    int32_t RandomSkillMaxLevel(int32_t _idx) const;
    std::string RandomSkillName(int32_t _idx) const;
    std::string RandomSkillDes(int32_t _idx) const;
};
