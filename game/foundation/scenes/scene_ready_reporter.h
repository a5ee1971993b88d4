#pragma once

#include "engine/core/behaviour.h"

// Reports its scene ready to the scene flow when it starts. It stands in for the main component of a
// scene whose own manager does not exist yet, so that a change into that scene completes.
class SceneReadyReporter : public engine::Behaviour {
protected:
    void Start() override;
};
