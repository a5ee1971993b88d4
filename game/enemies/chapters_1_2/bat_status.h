#pragma once

#include "game/enemies/framework/enemy_status.h"

// The bat's status: an ordinary enemy status; the bat's template carries it so that its kind is known.
class BatStatus : public EnemyStatus {};
