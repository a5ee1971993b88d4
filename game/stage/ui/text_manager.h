#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance_slot.h"
#include "engine/math/vector3.h"

// The stage's floating texts: damage numbers, head-shot texts and short notices. This holds what was
// asked to be shown, in order; the pooled text objects that draw them belong to the stage's interface.
class TextManager : public engine::Behaviour {
public:
    static inline TextManager* instance = nullptr;

    struct Shown {
        engine::Vector3 position;
        int32_t value = 0;
        int32_t type = 0;  // colour index; 6 carries the execution number
        bool isCritical = false;
        int32_t style = 0;  // 0 damage number, 1 the aura style, 2 head shot, 3 notice
    };
    std::vector<Shown> shown;

    void SetDamageText(const engine::Vector3& pos, int32_t dmg, int32_t type, bool isCritical) {
        shown.push_back({pos, dmg, type, isCritical, 0});
    }
    void SetDamageText2(const engine::Vector3& pos, int32_t dmg, int32_t type, bool isCritical) {
        shown.push_back({pos, dmg, type, isCritical, 1});
    }
    void SetHeadShotText(const engine::Vector3& pos) { shown.push_back({pos, 0, 0, false, 2}); }
    void SetNormalText(const engine::Vector3& pos, int32_t value, int32_t type) {
        shown.push_back({pos, value, type, false, 3});
    }

protected:
    void Awake() override { engine::ClaimInstance(instance, this); }
    void OnDestroy() override { engine::ReleaseInstance(instance, this); }
};
