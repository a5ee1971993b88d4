/*
 * Answers game code's input queries by passing them to the current InputSystem, which is looked up
 * on every call and never kept. When there is none, queries fall back to a neutral answer instead
 * of failing. Touches also stand in for a mouse, so code written for button 0 works with fingers.
 */
#include "engine/input/input.h"

#include "engine/input/input_system.h"

namespace engine {

namespace {
// Reading input never creates the system: without one, nothing is pressed.
const InputSystem* Current() {
    return InputSystem::Find();
}
}  // namespace

bool Input::GetKey(KeyCode key) {
    const InputSystem* s = Current();
    return s && s->GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    const InputSystem* s = Current();
    return s && s->GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    const InputSystem* s = Current();
    return s && s->GetKeyUp(key);
}
bool Input::anyKey() {
    const InputSystem* s = Current();
    return s && s->anyKey();
}
bool Input::anyKeyDown() {
    const InputSystem* s = Current();
    return s && s->anyKeyDown();
}

bool Input::GetMouseButton(int32_t button) {
    const InputSystem* s = Current();
    // Buttons other than 0 read as up even while fingers are down.
    return button == 0 && s && s->anyTouchHeld();
}
bool Input::GetMouseButtonDown(int32_t button) {
    const InputSystem* s = Current();
    return button == 0 && s && s->anyTouchBegan();
}
bool Input::GetMouseButtonUp(int32_t button) {
    const InputSystem* s = Current();
    return button == 0 && s && s->anyTouchEnded();
}
Vector3 Input::mousePosition() {
    const InputSystem* s = Current();
    if (!s) return Vector3::zero;
    const Vector2 p = s->lastPointerPosition();
    return Vector3(p.x, p.y, 0.0f);
}

int32_t Input::touchCount() {
    const InputSystem* s = Current();
    return s ? static_cast<int32_t>(s->touches().size()) : 0;
}
Touch Input::GetTouch(int32_t index) {
    const InputSystem* s = Current();
    // The size is cast to signed so that the index is compared as a signed number; a negative one
    // is refused before it could wrap in the cast below.
    if (!s || index < 0 || index >= static_cast<int32_t>(s->touches().size())) return Touch{};
    return s->touches()[static_cast<size_t>(index)];
}
std::vector<Touch> Input::touches() {
    const InputSystem* s = Current();
    return s ? s->touches() : std::vector<Touch>{};
}
bool Input::multiTouchEnabled() {
    const InputSystem* s = Current();
    // Without a system this answers true, unlike the key and button queries, which answer false.
    return !s || s->multiTouchEnabled;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    // Without an engine the setting is dropped, not remembered for a later one.
    if (Engine::CurrentOrNull()) InputSystem::Get().multiTouchEnabled = enabled;
}

std::string Input::inputString() {
    const InputSystem* s = Current();
    return s ? s->inputString() : std::string();
}

}  // namespace engine
