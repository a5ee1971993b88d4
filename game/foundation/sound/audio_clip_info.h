#pragma once

#include <cstdint>
#include <vector>

// Overlap tracker for one clip: a clip may sound at most once per timer slot at a time, and start at
// most once per frame. The sound service keeps one per projectile-destruction clip; the PvP sound
// component uses the same class for its hero attack and hit clips.
class AudioClipInfo {
public:
    static constexpr int32_t kDefaultSlots = 3;

    explicit AudioClipInfo(int32_t slots = kDefaultSlots);

    // Seconds left per allowed copy; 0 or less means the slot is free.
    std::vector<float> clipTimer;
    // Copies counted as playing.
    int32_t playClipCount = 0;
    // A copy was started in the current frame.
    bool isPlayingFrame = false;

    // Whether a copy may start now: fewer than three counted copies and none started this frame.
    bool CanStart() const {
        return playClipCount < static_cast<int32_t>(clipTimer.size()) && !isPlayingFrame;
    }
    // Takes the first free slot for a copy `length` seconds long; false (nothing taken) with no free slot.
    // A copy of no length ends at once: it takes no slot and counts nothing.
    bool Play(float length);
    // Runs every busy slot down by the frame time; a slot that reaches 0 frees its copy. Then a new copy
    // may start again in the next frame.
    void UpdateClipTimer(float deltaTime);
    // The same with the engine's scaled frame time.
    void UpdateClipTimer();
    // No copies, every slot free.
    void Reset();
};
