#pragma once

#include "engine/core/behaviour.h"

// The only component of the intermediate scene "LoadingScene": between the old scene and the new one it
// frees what is no longer referenced, then starts the second half of the change.
class LoadingSceneManager : public engine::Behaviour {
protected:
    void Start() override;
};
