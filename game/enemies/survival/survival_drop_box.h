#pragma once

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/enemies/survival/survival_pick_up.h"

// The box a survival giant leaves: a heal (30 % of the hero's maximum HP), two ultimate charges, or an
// in-run skill drawn when the box was made. The hero takes it by touch once it has landed.
class SurvivalDropBox : public SurvivalPickUp {
public:
    static constexpr int32_t kHeal = 0;
    static constexpr int32_t kUltimate = 1;
    static constexpr int32_t kSkill = 2;
    int32_t boxType = 0;
    int32_t randomSkillIdx = -1;
    bool canGet = false;
    engine::Ref<engine::GameObject> effect;

    // Arms the box with its kind and skill (-1 for the kinds without one) and drops it where it stands.
    void InitBox(int32_t type, int32_t skillIdx);
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnLanded() override;
};
