#pragma once

#include "engine/ui/shadow.h"

namespace engine {

// An outline around the graphic: the shadow's copy drawn at the four diagonal offsets.
class Outline : public Shadow {};

}  // namespace engine
