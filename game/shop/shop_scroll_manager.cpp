/*
 * Moves a scrollbar to one of the positions in scrollbarValues after a drag or an arrow tap. Both
 * routes go through SnapTo, unless a drag pulled the bar past an end, and its coroutine walks the
 * bar to the target frame by frame. currentIdx names the banner chosen, which the bar may not have
 * reached yet.
 */
#include "game/shop/shop_scroll_manager.h"

#include <algorithm>
#include <cmath>

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void ShopScrollManager::OnEnable() {
    // The reset runs on the first enable only, so showing the page again keeps the banner chosen
    // last.
    if (enabledOnce_) return;
    enabledOnce_ = true;
    if (contentRect) contentRect->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    currentIdx = 0;
    Show(leftArrowButton, false);
}

void ShopScrollManager::OnDrag(engine::PointerEventData&) {
    Show(leftArrowButton, false);
    Show(rightArrowButton, false);
}

void ShopScrollManager::OnEndDrag(engine::PointerEventData&) {
    Snap();
}

void ShopScrollManager::Snap() {
    if (!myScrollbar || scrollbarValues.empty()) return;
    const float value = myScrollbar->value();
    if (value < 0.0f) {
        Show(rightArrowButton, true);
        currentIdx = 0;
        return;
    }
    if (value > 1.0f) {
        Show(leftArrowButton, true);
        currentIdx = LastIndex();
        return;
    }
    for (int32_t i = 0; i < LastIndex(); ++i) {
        const float low = scrollbarValues[static_cast<size_t>(i)];
        const float high = scrollbarValues[static_cast<size_t>(i) + 1];
        if (value < low || value > high) continue;
        // With 0, 0.5 and 1, a value of 0.7 lies 0.2 from 0.5 and 0.3 from 1, so target is 1 and
        // the bar goes to 0.5.
        const int32_t target = (value - low) < (high - value) ? i : i + 1;
        SnapTo(scrollbarValues[static_cast<size_t>(target)]);
        currentIdx = target;
        if (target == 0) {
            Show(leftArrowButton, false);
            Show(rightArrowButton, true);
        } else {
            Show(leftArrowButton, true);
            Show(rightArrowButton, target != LastIndex());
        }
        if (scrollRect) scrollRect->StopMovement();
        return;
    }
}

void ShopScrollManager::SnapTo(float target) {
    // Two running animations would both write the bar, so the old one is stopped first.
    StopCoroutine(snap_);
    snap_ = StartCoroutine(SnapAnimation(target));
}

engine::Routine ShopScrollManager::SnapAnimation(float target) {
    const bool down = myScrollbar && myScrollbar->value() > target;
    while (myScrollbar) {
        const float value = myScrollbar->value();
        if (std::fabs(value - target) <= kSnapClose) {
            myScrollbar->SetValue(target);
            co_return;
        }
        const float next = down ? value - kSnapStep : value + kSnapStep;
        // A step that would pass the target lands on it: from 0.4 to 0.5 the bar is at 0.49 after
        // six steps, and the next, 0.505, is replaced by 0.5.
        if ((down && next <= target) || (!down && next >= target)) {
            myScrollbar->SetValue(target);
            co_return;
        }
        myScrollbar->SetValue(next);
        co_await engine::NextFrame{};
    }
}

void ShopScrollManager::TouchLeftArrowButton() {
    // The inner max keeps the upper bound at 0 for an empty list, where LastIndex is -1 and
    // std::clamp would get its bounds in the wrong order.
    const int32_t index = std::clamp(currentIdx - 1, 0, std::max(LastIndex(), 0));
    if (scrollbarValues.empty()) return;
    SnapTo(scrollbarValues[static_cast<size_t>(index)]);
    if (index == 0) {
        Show(leftArrowButton, false);
    } else if (rightArrowButton && !rightArrowButton->activeSelf()) {
        Show(rightArrowButton, true);
    }
    currentIdx = index;
}

void ShopScrollManager::TouchRighttArrowButton() {
    if (scrollbarValues.empty()) return;
    const int32_t index = std::clamp(currentIdx + 1, 0, LastIndex());
    SnapTo(scrollbarValues[static_cast<size_t>(index)]);
    if (index == LastIndex()) {
        Show(rightArrowButton, false);
    } else if (leftArrowButton && !leftArrowButton->activeSelf()) {
        Show(leftArrowButton, true);
    }
    currentIdx = index;
}
