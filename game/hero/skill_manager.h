#pragma once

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
};
