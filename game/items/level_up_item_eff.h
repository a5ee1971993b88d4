#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

// On an item level-up effect: each time the effect is shown, the level-up button, the popup stack and
// the top bar take no input for 0.75 s; then the effect hides itself and releases them together.
class Level_Up_Item_Eff : public engine::Behaviour {
public:
    static constexpr float WaitTime = 0.75f;

    engine::Ref<engine::Button> Levelup_Btn;
    engine::Ref<engine::GameObject> blockPanel;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Block();
    void Release();
    bool blocking_ = false;
};
