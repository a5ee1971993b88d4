#pragma once

#include "engine/core/behaviour.h"

// The shared base of the behaviour components of enemies and the hero.
class Controller : public engine::Behaviour {};
