#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/rendering/post_process_profile.h"

namespace engine {

// The screen post-processing effect on a camera: the profiles the scene offers, chosen by number,
// and the one in use. Headless, it only records the choice. The scene may also set `profile`
// directly; a profile chosen that way has no index.
class PostProcessEffect : public Behaviour {
public:
    std::vector<std::shared_ptr<const PostProcessProfile>> profiles;
    std::shared_ptr<const PostProcessProfile> profile;

    // Takes profiles[index]. An index outside the list, or an empty slot, keeps the profile in use,
    // reports a warning and returns false.
    bool SelectProfile(int32_t index);
    // The number of the profile in use within `profiles`, or -1 when it is none of them.
    int32_t profileIndex() const;
    // How many times a profile was selected (a selection of the same one counts too).
    int32_t selectCount() const { return selectCount_; }

private:
    int32_t selectCount_ = 0;
};

}  // namespace engine
