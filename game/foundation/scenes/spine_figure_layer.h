#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/behaviour.h"
#include "game/foundation/design_data/speech_design_records.h"

// One layer of a 2D skeletal figure on a UI panel: the figure data it shows, rebuilt on request.
class SpineFigureLayer : public engine::Behaviour {
public:
    std::shared_ptr<const SpineSkeletonData> skeletonDataAsset;
    int32_t rebuildCount = 0;

    // Rebuilds the figure from its data.
    void Initialize(bool overwrite) { ++rebuildCount; }
};
