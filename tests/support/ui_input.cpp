/*
 * Turns one user action into queued input plus the frames that play it out, so a test can check
 * the outcome as soon as the call returns. Clicks and scroll drags can be refused by the injector;
 * then no frame is stepped and the result tells the caller why.
 */
#include "tests/support/ui_input.h"

#include <algorithm>

namespace test_support {

using engine::InputInjector;

InputInjector::ClickResult ClickButton(TestWorld& world, std::string_view path) {
    const InputInjector::ClickResult result = InputInjector::ClickButton(path);
    if (result == InputInjector::ClickResult::Queued) world.StepFrames(2);
    return result;
}

InputInjector::ClickResult ClickObject(TestWorld& world, const engine::GameObject* object) {
    const InputInjector::ClickResult result = InputInjector::ClickObject(object);
    if (result == InputInjector::ClickResult::Queued) world.StepFrames(2);
    return result;
}

void Tap(TestWorld& world, engine::Vector2 position, int32_t pointerId) {
    // The injector returns the number of frames the tap needs, and that number is stepped.
    world.StepFrames(InputInjector::Tap(position, pointerId));
}

void Drag(TestWorld& world, engine::Vector2 from, engine::Vector2 to, int32_t moveFrames, bool holdAtEnd,
          int32_t pointerId) {
    world.StepFrames(InputInjector::Drag(from, to, moveFrames, pointerId, holdAtEnd));
}

InputInjector::ClickResult DragScrollView(TestWorld& world, std::string_view path, engine::Vector2 delta,
                                          int32_t moveFrames, bool holdAtEnd) {
    const InputInjector::ClickResult result =
        InputInjector::DragScrollView(path, delta, moveFrames, holdAtEnd);
    // The scroll drag returns a result, not a frame count, so the count is worked out here: 10
    // moves take 12 frames, or 13 when held at the end. A move count below 1 counts as 1.
    if (result == InputInjector::ClickResult::Queued)
        world.StepFrames(std::max(moveFrames, 1) + (holdAtEnd ? 3 : 2));
    return result;
}

void PressBack(TestWorld& world) {
    InputInjector::PressBack();
    world.StepFrames(2);
}

}  // namespace test_support
