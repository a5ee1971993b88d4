/*
 * Switches the profile in use to one from the list and works back from that profile to its index.
 */
#include "engine/rendering/post_process_effect.h"

#include <string>

#include "engine/rendering/rendering_system.h"

namespace engine {

bool PostProcessEffect::SelectProfile(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= profiles.size() || !profiles[static_cast<size_t>(index)]) {
        RenderingSystem::Warn("post-process:" + std::to_string(index),
                              "post-processing profile " + std::to_string(index) + " does not exist (" +
                                  std::to_string(profiles.size()) + " profiles); the profile in use is kept");
        return false;
    }
    profile = profiles[static_cast<size_t>(index)];
    ++selectCount_;
    return true;
}

int32_t PostProcessEffect::profileIndex() const {
    if (!profile) return -1;
    for (size_t i = 0; i < profiles.size(); ++i) {
        // Compares pointers, not settings, and the first match wins: if slots 0 and 2 share one
        // profile, selecting 2 reports 0.
        if (profiles[i] == profile) return static_cast<int32_t>(i);
    }
    return -1;
}

}  // namespace engine
