/*
 * Holds input events until their frame comes, then turns them into the key, touch and text state
 * that game code reads during that frame. PreUpdate drives the work: it advances the frame
 * counter, clears the one-frame state, applies the due events and rebuilds the public touch list.
 * Pointer events also go on to the current EventSystem, and text goes to a focused InputField. A
 * finished touch stays in the map until the next frame starts, so its last phase can still be
 * read.
 */
#include "engine/input/input_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"

namespace engine {

InputSystem& InputSystem::Get() {
    return Engine::Current().System<InputSystem>();
}

// Unlike Get, this copes with there being no current engine and returns null then, so callers must
// check the result.
InputSystem* InputSystem::Find() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->FindSystem<InputSystem>() : nullptr;
}

// PreUpdate raises frame_ before comparing, so an event queued at frame 10 with framesAhead 0 gets
// dueFrame 11 and runs in the very next PreUpdate. Negative offsets count as 0.
void InputSystem::Queue(InputEvent event, int32_t framesAhead) {
    Scheduled s;
    s.dueFrame = frame_ + 1 + std::max(framesAhead, 0);
    s.sequence = nextSequence_++;
    s.event = std::move(event);
    queue_.push_back(std::move(s));
}

bool InputSystem::anyTouchHeld() const {
    return std::any_of(touchStates_.begin(), touchStates_.end(), [](const auto& entry) {
        const TouchPhase phase = entry.second.touch.phase;
        return phase != TouchPhase::Ended && phase != TouchPhase::Canceled;
    });
}

// Drops touches that ended or were canceled in the previous frame and makes the others Stationary
// until an event changes them. held_ and lastPosition_ are left alone because they carry over
// between frames.
void InputSystem::BeginFrame() {
    down_.clear();
    up_.clear();
    inputString_.clear();
    anyTouchBegan_ = false;
    anyTouchEnded_ = false;
    const float dt = Engine::CurrentOrNull() ? Engine::Current().time().unscaledDeltaTime : 0.0f;
    for (auto it = touchStates_.begin(); it != touchStates_.end();) {
        const TouchPhase phase = it->second.touch.phase;
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
            // erase returns the following element, so the iterator must not be advanced again on
            // this path.
            it = touchStates_.erase(it);
            continue;
        }
        TouchState& state = it->second;
        state.touch.phase = TouchPhase::Stationary;
        state.touch.deltaPosition = Vector2::zero;
        state.touch.deltaTime = dt;
        state.frameStart = state.touch.position;
        state.moved = false;
        ++it;
    }
}

void InputSystem::PreUpdate() {
    ++frame_;
    BeginFrame();
    // Due events in the order they were queued; events queued while these run wait for a later frame.
    std::vector<Scheduled> due;
    std::vector<Scheduled> later;
    for (Scheduled& s : queue_) {
        (s.dueFrame <= frame_ ? due : later).push_back(std::move(s));
    }
    // queue_ is replaced before any event is applied; doing it afterwards would discard events
    // queued during Apply.
    queue_ = std::move(later);
    std::stable_sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) {
        // The earlier due frame goes first, and the queueing sequence decides only between events
        // due in the same frame.
        return a.dueFrame != b.dueFrame ? a.dueFrame < b.dueFrame : a.sequence < b.sequence;
    });
    for (const Scheduled& s : due) Apply(s.event);
    RebuildTouchList();
}

// The map iterates by pointer id, so the touches are sorted by the order number given at
// PointerDown. Until this runs, touches() still returns the previous frame's list.
void InputSystem::RebuildTouchList() {
    std::vector<const TouchState*> ordered;
    for (const auto& [id, state] : touchStates_) ordered.push_back(&state);
    std::sort(ordered.begin(), ordered.end(),
              [](const TouchState* a, const TouchState* b) { return a->order < b->order; });
    touchList_.clear();
    for (const TouchState* state : ordered) touchList_.push_back(state->touch);
}

void InputSystem::Apply(const InputEvent& event) {
    EventSystem* events = EventSystem::current();
    switch (event.kind) {
        case InputEvent::Kind::PointerDown: {
            // A down with an id that is still in the map restarts that entry as a new touch with a
            // new order number.
            TouchState& state = touchStates_[event.pointerId];
            state.order = nextTouchOrder_++;
            state.touch = Touch{};
            state.touch.fingerId = event.pointerId;
            state.touch.position = state.touch.rawPosition = event.position;
            state.touch.phase = TouchPhase::Began;
            state.frameStart = event.position;
            lastPosition_ = event.position;
            anyTouchBegan_ = true;
            if (events) events->PointerDown(event.pointerId, event.position);
            break;
        }
        case InputEvent::Kind::PointerMove: {
            auto it = touchStates_.find(event.pointerId);
            if (it != touchStates_.end()) {
                Touch& touch = it->second.touch;
                // This leaves the whole case, so a move after the touch has finished changes
                // neither lastPosition_ nor the EventSystem.
                if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) break;
                touch.position = touch.rawPosition = event.position;
                // Measured from the frame's start, so several moves add up: from x 100, moves to
                // 110 and then 130 give a delta of 30, not 20.
                touch.deltaPosition = event.position - it->second.frameStart;
                // A touch that lands and moves within one frame keeps Began, otherwise readers of
                // the phase would miss its start.
                if (touch.phase != TouchPhase::Began) touch.phase = TouchPhase::Moved;
            }
            // Reached also for a pointer that has no touch entry, such as one moving without being
            // pressed.
            lastPosition_ = event.position;
            if (events) events->PointerMove(event.pointerId, event.position);
            break;
        }
        case InputEvent::Kind::PointerUp: {
            auto it = touchStates_.find(event.pointerId);
            // An up without a known touch is dropped and does not reach the EventSystem.
            if (it == touchStates_.end()) break;
            Touch& touch = it->second.touch;
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) break;
            touch.position = touch.rawPosition = event.position;
            touch.deltaPosition = event.position - it->second.frameStart;
            touch.phase = TouchPhase::Ended;
            lastPosition_ = event.position;
            anyTouchEnded_ = true;
            if (events) events->PointerUp(event.pointerId, event.position);
            break;
        }
        case InputEvent::Kind::PointerCancel: {
            auto it = touchStates_.find(event.pointerId);
            if (it == touchStates_.end()) break;
            it->second.touch.phase = TouchPhase::Canceled;
            anyTouchEnded_ = true;
            if (events) events->PointerCancel(event.pointerId);
            break;
        }
        case InputEvent::Kind::Scroll:
            if (events) events->Scroll(event.position, event.scrollDelta);
            break;
        case InputEvent::Kind::KeyDown:
            // Only the first down of a key counts; repeats while it is held do not set it as down
            // again.
            if (held_.insert(event.key).second) down_.insert(event.key);
            break;
        case InputEvent::Kind::KeyUp:
            // A key pressed and released in one frame is in both down_ and up_, but no longer in
            // held_.
            if (held_.erase(event.key) != 0) up_.insert(event.key);
            break;
        case InputEvent::Kind::Text: {
            inputString_ += event.text;
            GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
            InputField* field = selected ? selected->GetComponent<InputField>() : nullptr;
            if (field && field->isFocused()) field->ProcessKeyboardText(event.text);
            break;
        }
        case InputEvent::Kind::Focus:
            ApplyFocus(event.flag);
            break;
        case InputEvent::Kind::Pause:
            if (Engine* engine = Engine::CurrentOrNull()) engine->SetApplicationPause(event.flag);
            break;
    }
}

// On loss of focus, touches and keys are released first, so that state is settled before the
// engine is told. The canceled touches stay readable for this frame and are erased by the next
// BeginFrame.
void InputSystem::ApplyFocus(bool focused) {
    if (!focused) {
        // Fingers and keys do not survive the application going to the background.
        for (auto& [id, state] : touchStates_) {
            if (state.touch.phase != TouchPhase::Ended && state.touch.phase != TouchPhase::Canceled) {
                state.touch.phase = TouchPhase::Canceled;
                anyTouchEnded_ = true;
            }
        }
        if (EventSystem* events = EventSystem::current()) events->CancelAllPointers();
        for (KeyCode key : held_) up_.insert(key);
        held_.clear();
    }
    if (Engine* engine = Engine::CurrentOrNull()) engine->SetApplicationFocus(focused);
}

}  // namespace engine
