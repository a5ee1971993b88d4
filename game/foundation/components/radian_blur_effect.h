#pragma once

#include "engine/core/behaviour.h"

// Marks an object as carrying the radial-blur effect; it has no behaviour of its own.
class RadianBlurEffect : public engine::Behaviour {};
