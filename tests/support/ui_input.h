#pragma once

#include <cstdint>
#include <string_view>

#include "engine/input/input_injector.h"
#include "engine/math/vector2.h"
#include "tests/support/test_world.h"

namespace test_support {

// Input helpers for tests: each queues its input with engine::InputInjector and steps the frames it
// takes, so that when it returns the input has been handled.

// Taps the centre of the button at `path` (see InputInjector::ClickButton) and steps the two frames of
// the tap. Nothing is stepped when the button is not found or not on a screen-space canvas.
engine::InputInjector::ClickResult ClickButton(TestWorld& world, std::string_view path);
engine::InputInjector::ClickResult ClickObject(TestWorld& world, const engine::GameObject* object);
void Tap(TestWorld& world, engine::Vector2 position, int32_t pointerId = 0);
// A drag from `from` to `to` with one move per frame (see InputInjector::Drag), stepped to its end.
void Drag(TestWorld& world, engine::Vector2 from, engine::Vector2 to, int32_t moveFrames = 10,
          bool holdAtEnd = false, int32_t pointerId = 0);
engine::InputInjector::ClickResult DragScrollView(TestWorld& world, std::string_view path,
                                                  engine::Vector2 delta, int32_t moveFrames = 10,
                                                  bool holdAtEnd = false);
// The back button: down for one frame, released in the next; both frames are stepped.
void PressBack(TestWorld& world);

}  // namespace test_support
