#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

// The lobby's talent screen. Its upgrade price and highlight depend on the gold owned.
class AbilityManager : public engine::Behaviour {
public:
    static AbilityManager* instance;

    // Rewrites the next talent upgrade's price and highlight from the record's gold.
    void UpdateAbilityRedHighlight();
    int32_t highlightRefreshCount = 0;

protected:
    void Awake() override;
    void OnDestroy() override;
};
