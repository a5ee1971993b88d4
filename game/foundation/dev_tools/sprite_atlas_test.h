#pragma once

#include "engine/core/behaviour.h"

// An empty developer component left from a sprite atlas check: it does nothing.
class Sprite_Atlas_Test : public engine::Behaviour {};
