#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "game/foundation/design_data/speech_design_records.h"

// A hero's 2D skeletal figure on a panel of the hero page: the figure data it shows, rebuilt on request,
// and the animation it plays on its one track.
class HeroFigure : public engine::Behaviour {
public:
    std::shared_ptr<const SpineSkeletonData> skeletonDataAsset;
    int32_t initializeCount = 0;
    std::string animationName;  // empty while nothing plays
    bool loop = false;

    // Rebuilds the figure from its data; nothing plays afterwards.
    void Initialize();
    void SetAnimation(int32_t trackIndex, const std::string& name, bool loops);
    // Takes a placement record's figure data, rebuilds, and stands at its position (x, y, 0), size and scale.
    void Place(const HeroSpinePosInfo& info);
};

// The placement record of hero `hero`'s figure: by skin index when it wears a skin, else by hero index;
// null when the lists do not reach it.
const HeroSpinePosInfo* HeroFigurePlacement(int32_t hero, bool skinAware = true);
