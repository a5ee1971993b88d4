#pragma once

#include "game/enemies/chapters_1_2/goblin_magic_controller.h"

// The burning-bomb goblin: the bomb goblin whose bombs leave a burning patch where they land.
class BombRemainArcherController : public GoblinMagicController {
public:
    void Attack() override;
};
