#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace content::scenes {

// A lobby tab's name under its icon gives way to the tab's own bold label while the tab is the chosen
// one, so that the two never draw over each other.
class TabNameLook : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> label;
    engine::Ref<engine::Text> name;

protected:
    void LateUpdate() override {
        if (name) name->SetEnabled(!(label && label->activeSelf()));
    }
};

}  // namespace content::scenes
