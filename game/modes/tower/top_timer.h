#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

// The tower's run clock: it runs while a floor is in play and the hero lives.
class TopTimer : public engine::Behaviour {
public:
    engine::Ref<engine::Text> timerText;
    float currentTime = 0.0f;

protected:
    void Update() override;
};
