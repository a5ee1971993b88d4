#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip_info.h"
#include "engine/animation/animator_controller.h"

// The animation controllers the rosters' enemies share the shape of, built from their clips.
namespace content::enemies::animators {

using Events = std::vector<std::pair<float, std::string>>;

// One clip: its name (also the bool or trigger that enters it), length and events.
struct Clip {
    std::string name;
    float length;
    Events events;
};

std::shared_ptr<const engine::AnimationClipInfo> MakeClip(const std::string& name, float length,
                                                          const Events& events, bool loop = false);

// A fighter's controller: "Idle", "Move" and "Die"; bool clips are entered from "Idle" and "Move" while
// their bool is on and left when "Idle" or "Move" is set; trigger clips are entered from any state and
// return to "Idle" at their end. A controller without an "Attack" clip still has the "Attack" bool, and one
// whose leap is a trigger named "Jump" has no "Jump" bool.
std::shared_ptr<const engine::AnimatorController> FighterAnimator(const std::string& name,
                                                                  const std::vector<Clip>& bools,
                                                                  const std::vector<Clip>& triggers = {});

// A raid boss's controller: "Idle", and each clip entered by its trigger from any state, back to "Idle" at
// its end.
std::shared_ptr<const engine::AnimatorController> TriggerClipAnimator(const std::string& name,
                                                                      const std::vector<Clip>& clips);

}  // namespace content::enemies::animators
