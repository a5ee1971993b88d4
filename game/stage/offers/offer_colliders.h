#pragma once

#include "engine/core/behaviour.h"

// The offer figures of a run: the angel of rooms 5 and 15, the devil after room 10 and the roulette box.
// Their offers build on these.
class AngelCollider : public engine::Behaviour {};
class DevilCollider : public engine::Behaviour {};
class RouletteBoxCollider : public engine::Behaviour {};
