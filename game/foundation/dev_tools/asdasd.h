#pragma once

#include "engine/core/behaviour.h"

// An empty developer component: it marks an object and does nothing.
class asdasd : public engine::Behaviour {};
