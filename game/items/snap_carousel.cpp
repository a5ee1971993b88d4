/*
 * Keeps a scroll position, a selected slot and the slot sizes in step. BeginDrag ends a running
 * glide, FixedUpdate resizes slots while the finger moves, and EndDrag starts Snap, which picks
 * the nearer slot and calls UpdateInfo on arrival; MovePage gets there without a glide. The old
 * glide is stopped before a new one starts, so two never pull at the position together. The values
 * in scrollbarValues must ascend, because the position is located between neighbouring pairs.
 */
#include "game/items/snap_carousel.h"

#include <algorithm>
#include <cmath>

#include "game/foundation/sound/sound_manager.h"

// An index outside the row gives the position of the nearest end, and an empty row gives 0.
float SnapCarousel::P(int32_t i) const {
    if (scrollbarValues.empty()) return 0.0f;
    return scrollbarValues[static_cast<size_t>(std::clamp(i, 0, Positions() - 1))];
}

float SnapCarousel::ScrollPosition() const {
    return scrollbar ? scrollbar->value() : ownPosition_;
}

void SnapCarousel::SetScrollPosition(float v) {
    ownPosition_ = v;
    if (scrollbar) scrollbar->SetValue(v);
}

void SnapCarousel::SetSize(int32_t slot, float size) {
    SetSize(slot, engine::Vector2(size, size));
}

void SnapCarousel::SetSize(int32_t slot, engine::Vector2 size) {
    std::vector<engine::Ref<engine::RectTransform>>& rects = SlotRects();
    if (slot < 0 || slot >= static_cast<int32_t>(rects.size()) || !rects[static_cast<size_t>(slot)]) return;
    rects[static_cast<size_t>(slot)]->SetSizeDelta(size);
}

void SnapCarousel::SettleSizes() {
    for (int32_t i = 0; i < Positions(); ++i) SetSize(i, i == selectedSlotIdx ? selectedSize : originSize);
}

void SnapCarousel::StopSnap() {
    StopCoroutine(snap_);
}

void SnapCarousel::MovePage(int32_t k) {
    StopSnap();
    // Set before SettleSizes, which reads it to decide the one slot that rests larger.
    selectedSlotIdx = k;
    SetScrollPosition(P(k));
    SettleSizes();
    UpdateInfo();
}

void SnapCarousel::BeginDrag() {
    isDrag = true;
    HideActions();
    StopSnap();
}

void SnapCarousel::EndDrag() {
    isDrag = false;
    StopSnap();
    snap_ = StartCoroutine(Snap());
}

void SnapCarousel::FixedUpdate() {
    if (!isDrag || Positions() < 2) return;
    const float v = ScrollPosition();
    const int32_t last = std::clamp(selectedHeroSkinCount, 0, Positions() - 1);
    if (v >= 0.0f && v <= P(last)) {
        for (int32_t i = 0; i + 1 < Positions(); ++i) {
            if (P(i) <= v && v <= P(i + 1)) {
                // With the default fields and v = 0.2, d is 0.2: slot 0 shrinks to 300 - 20 = 280
                // and slot 1 grows to 200 + 20 = 220.
                const float d = v - P(i);
                SetSize(i, selectedSizeX - d * speed);
                SetSize(i + 1, originSizeX + d * speed);
                idx1 = i;
                // Remembering i + 1 keeps the next pass from putting the slot just sized back to
                // originSize.
                idx2 = i + 1;
            } else if (i != idx1 && i != idx2) {
                SetSize(i, originSize);
            }
        }
    } else if (v <= 0.0f) {
        // Pulled past either end, the row keeps its end slot at full size.
        SetSize(0, selectedSize);
    } else {
        SetSize(last, selectedSize);
    }
    idx1 = -1;
    idx2 = -1;
}

engine::Routine SnapCarousel::Snap() {
    const int32_t last = std::clamp(selectedHeroSkinCount, 0, std::max(Positions() - 1, 0));
    // A row has at most a few dozen positions; the glide closes 15 % of the distance a frame and jumps the
    // last stretch, so it arrives within a few hundred frames. The bound only guards against a scrollbar
    // that will not hold the value it is given.
    for (int32_t step = 0; step < 100000; ++step) {
        // With fewer than two positions there is no interval to glide in, so the row settles on
        // slot 0 without a page sound.
        if (Positions() < 2) {
            selectedSlotIdx = 0;
            SettleSizes();
            UpdateInfo();
            co_return;
        }
        float v = ScrollPosition();
        // The first pass must choose a slot before arrival is tested: with the index still -1, P
        // gives the first position, and a row resting there would finish with no slot selected.
        // The exact comparison can succeed because the last step assigns the slot's own position.
        if (step > 0 && v == P(selectedSlotIdx)) {
            SettleSizes();
            ++pageSounds;
            if (SoundManager::instance) SoundManager::instance->PlayPageUp();
            UpdateInfo();
            co_return;
        }
        if (v < 0.0f) v = 0.0f;
        // Pulls the row back to the last selectable slot, so positions beyond it cannot be chosen.
        if (v > P(last)) v = P(last);
        SetScrollPosition(v);
        for (int32_t i = 0; i + 1 < Positions(); ++i) {
            const float a = P(i);
            const float b = P(i + 1);
            if (!(a <= v && v <= b)) continue;
            const float d1 = std::fabs(a - v);
            const float d2 = std::fabs(b - v);
            float moved = v;
            // An exact tie goes to the right-hand slot.
            if (d1 < d2) {
                selectedSlotIdx = i;
                if (d1 < kSnapEpsilon) {
                    moved = a;
                } else {
                    // From v = 0.2 between 0 and 0.5, d1 is 0.2 and d2 is 0.3, so the left slot
                    // wins and v moves to 0.2 - 0.15 * 0.2 = 0.17.
                    moved = v - kSnapFactor * d1;
                    if (moved <= a) moved = a;
                }
            } else {
                selectedSlotIdx = i + 1;
                if (d2 < kSnapEpsilon) {
                    moved = b;
                } else {
                    moved = v + kSnapFactor * d2;
                    if (moved >= b) moved = b;
                }
            }
            SetScrollPosition(moved);
            const float e = moved - a;
            SetSize(i, std::max(selectedSizeX - e * speed, originSizeX));
            SetSize(i + 1, std::min(originSizeX + e * speed, selectedSizeX));
            // Ends the scroll view's own inertia, which would otherwise work against the glide.
            if (myRect) myRect->StopMovement();
            // A position on a shared boundary lies in two intervals; only the first one handles
            // it.
            break;
        }
        co_await engine::NextFrame();
    }
}
