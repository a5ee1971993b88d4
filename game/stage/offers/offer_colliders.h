#pragma once

// The offer figures of a run: the angel of rooms 5 and 15, the devil after room 10 and the roulette box.
#include "game/stage/offers/angel.h"
#include "game/stage/offers/devil.h"
#include "game/stage/offers/roulette_box.h"
