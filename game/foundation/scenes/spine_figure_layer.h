#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "game/foundation/design_data/speech_design_records.h"

// One layer of a 2D skeletal figure on a UI panel: the figure data it shows, rebuilt on request, and the
// animation it plays on its one track.
class SpineFigureLayer : public engine::Behaviour {
public:
    std::shared_ptr<const SpineSkeletonData> skeletonDataAsset;
    int32_t rebuildCount = 0;

    // Rebuilds the figure from its data.
    void Initialize(bool overwrite) { ++rebuildCount; }

    // ---- the animation on track 0 ----
    std::string animationName;  // empty while nothing plays
    bool loop = false;
    void SetAnimation(int32_t trackIndex, const std::string& name, bool loops) {
        if (trackIndex != 0) return;
        animationName = name;
        loop = loops;
    }
};
