#pragma once

#include "engine/core/behaviour.h"

// A castle of the lane: which side it belongs to. Hits reach the castle through its side record.
class PvpCastle : public engine::Behaviour {
public:
    bool isMyCastle = false;
};
