/*
 * Runs the refit as a coroutine and tests the fitter again after the wait, as it may be gone by
 * then.
 */
#include "game/lobby/widgets/image_text_size_fitter.h"

void ImageTextSizeFitter::UpdateUISize() {
    StartCoroutine(Refit());
}

engine::Routine ImageTextSizeFitter::Refit() {
    if (!sizeFitter) co_return;
    sizeFitter->SetEnabled(false);
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (sizeFitter) sizeFitter->SetEnabled(true);
}
