#pragma once

#include <cstdint>

// What the test overlay reads of the running stage mode manager: the experience balls on the field.
// A mode manager that counts them derives from this as well as from GameManager.
class ExpBallCounter {
public:
    virtual ~ExpBallCounter() = default;
    virtual int32_t expBallCount() const = 0;
};
