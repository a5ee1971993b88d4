#pragma once

#include "game/enemies/framework/enemy_controller.h"

// A skeleton caster with the framework's behaviour alone: it turns to the hero and plays its attack, and
// hurts only by touch.
class Skeleton_MageController : public EnemyController {};
