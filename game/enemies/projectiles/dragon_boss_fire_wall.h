#pragma once

#include "engine/core/behaviour.h"

// Marks a fire wall of a dragon's arena; it has no behaviour of its own.
class DragonBossFireWall : public engine::Behaviour {};
