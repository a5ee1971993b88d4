#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// Developer overlay: shows the running stage's count of experience balls on the field, every frame.
class QAManager : public engine::Behaviour {
public:
    engine::Ref<engine::Text> a;

protected:
    void Update() override;
};
