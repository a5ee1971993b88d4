#pragma once

#include "engine/core/behaviour.h"

// The tutorial comic on the tutorial scene's comic canvas. Least behaviour until the comic player is
// built: a touch ends the comic, storing the tutorial's progress 1 and handing over to the tutorial
// flow's fade, as the comic does after its last page.
class TextTypingEffect : public engine::Behaviour {
public:
    // The comic's touch (and its own page turn).
    void NextPage(bool isSkip);
};
