#pragma once

#include "engine/core/behaviour.h"

// The animation-event receiver of the castle figure's model; its clips call nothing.
class CastlePlayerAniEvent : public engine::Behaviour {};
