#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input_event.h"
#include "engine/input/touch.h"

namespace engine {

// The engine's input: events queued between frames (by the injector, or a platform layer) are applied
// at the start of the frame they are due in, before FixedUpdate and Update. Keys pressed in a frame
// read as down for that frame only; touches keep their phase for the frame; pointers go on to the UI's
// event system (buttons click, scroll views drag) and typed text to the focused input field. Losing
// the application's focus cancels every touch (no click, no drop) and releases held keys.
class InputSystem : public EngineSystem {
public:
    // The current engine's input system, created on first use.
    static InputSystem& Get();
    static InputSystem* Find();

    // After the UI system has placed its root canvases for the frame.
    int32_t order() const override { return -1000; }
    void PreUpdate() override;

    // Kept for game code that switches it; touches are tracked either way.
    bool multiTouchEnabled = true;

    // Queues an event for the frame `framesAhead` frames after the next one (0: the next frame).
    void Queue(InputEvent event, int32_t framesAhead = 0);
    bool hasQueuedEvents() const { return !queue_.empty(); }
    // Frames whose input has been applied.
    int64_t frame() const { return frame_; }

    // ---- state of the current frame ----
    bool GetKey(KeyCode key) const { return held_.count(key) != 0; }
    bool GetKeyDown(KeyCode key) const { return down_.count(key) != 0; }
    bool GetKeyUp(KeyCode key) const { return up_.count(key) != 0; }
    bool anyKey() const { return !held_.empty() || anyTouchHeld(); }
    bool anyKeyDown() const { return !down_.empty() || anyTouchBegan_; }
    // Touches in the order their fingers went down.
    const std::vector<Touch>& touches() const { return touchList_; }
    // The last position any pointer was at.
    Vector2 lastPointerPosition() const { return lastPosition_; }
    bool anyTouchBegan() const { return anyTouchBegan_; }
    bool anyTouchEnded() const { return anyTouchEnded_; }
    bool anyTouchHeld() const;
    // Text typed this frame.
    const std::string& inputString() const { return inputString_; }

private:
    struct Scheduled {
        int64_t dueFrame = 0;
        uint64_t sequence = 0;
        InputEvent event;
    };
    struct TouchState {
        Touch touch;
        int64_t order = 0;
        Vector2 frameStart;
        bool moved = false;
    };

    void BeginFrame();
    void Apply(const InputEvent& event);
    void ApplyFocus(bool focused);
    void RebuildTouchList();

    std::vector<Scheduled> queue_;
    uint64_t nextSequence_ = 0;
    int64_t frame_ = 0;
    int64_t nextTouchOrder_ = 0;

    std::set<KeyCode> held_;
    std::set<KeyCode> down_;
    std::set<KeyCode> up_;
    std::map<int32_t, TouchState> touchStates_;
    std::vector<Touch> touchList_;
    Vector2 lastPosition_;
    bool anyTouchBegan_ = false;
    bool anyTouchEnded_ = false;
    std::string inputString_;
};

}  // namespace engine
