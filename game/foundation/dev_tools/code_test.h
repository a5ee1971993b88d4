#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"

// Developer sequence test: each button starts small nested sequences that only wait frames.
class Code_Test : public engine::Behaviour {
public:
    void Click_Test_1();
    void Click_Test_2();
    // Frames the last test has waited, for the developer's log.
    int32_t framesWaited = 0;

private:
    engine::Routine Outer(int32_t frames);
    engine::Routine Inner(int32_t frames);
};
