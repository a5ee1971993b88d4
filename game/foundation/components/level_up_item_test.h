#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

// On the item level-up effect: while the effect plays (1 s of game time from each enabling) the
// level-up button takes no input; then the effect switches itself off.
class Level_Up_Item_Test : public engine::Behaviour {
public:
    engine::Ref<engine::Button> Levelup_Btn;
    float fireDotTime = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Block();
};
