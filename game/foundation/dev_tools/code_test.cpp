/*
 * Runs nested coroutines, the outer one awaiting the inner one twice in sequence.
 */
#include "game/foundation/dev_tools/code_test.h"

void Code_Test::Click_Test_1() {
    StartCoroutine(Outer(1));
}

void Code_Test::Click_Test_2() {
    StartCoroutine(Outer(2));
}

engine::Routine Code_Test::Outer(int32_t frames) {
    // Both buttons share this counter; Outer(2) running alone brings it to 4.
    framesWaited = 0;
    co_await Inner(frames);
    co_await Inner(frames);
}

engine::Routine Code_Test::Inner(int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) {
        co_await engine::NextFrame{};
        ++framesWaited;
    }
}
