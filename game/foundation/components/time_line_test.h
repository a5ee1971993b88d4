#pragma once

#include <string>

#include "engine/animation/playable_director.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/event.h"

// A cut-scene hook: a signal set up in the cut scene calls AAAAAAAAAAAAAAAAAAAAA, which opens the boss
// appearance story of the stage and holds the cut scene.
class TimeLineTest : public engine::Behaviour {
public:
    engine::Ref<engine::PlayableDirector> playableDirector;
    // The cut-scene signal and its receiver, by name.
    std::string aa;
    std::string temp;
    engine::Event<> l;

    void AAAAAAAAAAAAAAAAAAAAA();
};
