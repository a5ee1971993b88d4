#pragma once

#include "game/enemies/chapters_1_2/goblin_magic_controller.h"

// The burning-bomb goblin: the bomb goblin whose bombs leave a burning patch where they land.
class BombRemainArcherController : public GoblinMagicController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    void Attack() override;
};
