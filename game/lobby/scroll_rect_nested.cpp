/*
 * Lets a page's own scroll view share one touch with the page strip around it. OnBeginDrag decides
 * once whether the gesture belongs to the page or to the parent, and routeToParent carries that
 * choice through OnDrag to OnEndDrag, which clears it. A gesture given to the parent ends in
 * SwapPage, where ChoosePage picks the page and the strip, the tab bar and lobbyIdx are brought in
 * line with it.
 */
#include "game/lobby/scroll_rect_nested.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/pointer_event_data.h"
#include "game/lobby/scroll_rect_manager.h"
#include "game/lobby_core/tap_manager.h"

namespace {
constexpr float kTurnPast = 0.06f;
constexpr float kTurnSpeed = 8.0f;
constexpr float kReleaseFactor = 1.4f;
}  // namespace

void ScrollRectNested::Awake() {
    engine::ScrollRect::Awake();
    // The search starts at the parent object, so it cannot return this view itself.
    if (!parentScrollRect && transform()->parent()) {
        parentScrollRect = transform()->parent()->gameObject()->GetComponentInParent<engine::ScrollRect>();
    }
    if (parentScrollRect) {
        if (!rectManager) rectManager = parentScrollRect->gameObject()->GetComponent<ScrollRectManager>();
        if (!parentScrollbar) parentScrollbar = parentScrollRect->horizontalScrollbar();
    }
}

void ScrollRectNested::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    // Both views are prepared, since the direction of the drag is not known yet.
    if (parentScrollRect) parentScrollRect->OnInitializePotentialDrag(eventData);
    engine::ScrollRect::OnInitializePotentialDrag(eventData);
}

void ScrollRectNested::OnBeginDrag(engine::PointerEventData& eventData) {
    isDrag = true;
    inputStartPos = engine::Vector3(eventData.position.x, eventData.position.y, 0.0f);
    const float dx = std::fabs(eventData.delta.x);
    const float dy = std::fabs(eventData.delta.y);
    // The 1.3 favours the parent in near-diagonal drags. In a vertical-only page, dx 10 and dy 12
    // go to the strip because 13 > 12.
    if ((!horizontal && dx * 1.3f > dy) || (!vertical && dx < dy * 1.3f)) routeToParent = true;
    if (routeToParent) {
        if (parentScrollRect) parentScrollRect->OnBeginDrag(eventData);
    } else {
        engine::ScrollRect::OnBeginDrag(eventData);
    }
}

void ScrollRectNested::OnDrag(engine::PointerEventData& eventData) {
    if (routeToParent) {
        // A slide still running would write the same offset as the finger, so it is stopped first.
        if (rectManager) rectManager->StopSlide();
        if (parentScrollRect) parentScrollRect->OnDrag(eventData);
    } else {
        engine::ScrollRect::OnDrag(eventData);
    }
}

void ScrollRectNested::OnEndDrag(engine::PointerEventData& eventData) {
    isDrag = false;
    inputEndPos = engine::Vector3(eventData.position.x, eventData.position.y, 0.0f);
    if (routeToParent) {
        if (parentScrollRect) parentScrollRect->OnEndDrag(eventData);
        // The last movement is scaled up before it meets the speed limit of 8: a release at 6
        // units counts as 8.4 and turns the page.
        SwapPage(kReleaseFactor * eventData.delta.x);
    } else {
        engine::ScrollRect::OnEndDrag(eventData);
    }
    routeToParent = false;
}

// Turns at most one page, by distance or by speed. From page 2 with the finger moving left, a
// scrollbar at 0.57 passes 0.5 + 0.06 and gives page 3; at 0.53 it needs d of -8 or less. With no
// horizontal travel the page stays, and the final clamp holds the ends, so page 4 never becomes 5.
int32_t ScrollRectNested::ChoosePage(int32_t page, float startX, float endX, float scrollbarValue, float d) {
    static constexpr float kValues[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    const int32_t at = std::clamp(page, 0, 4);
    const float s = startX - endX;
    int32_t next = at;
    if (s > 0.0f) {
        if (scrollbarValue >= kValues[at] + kTurnPast || d <= -kTurnSpeed) next = at + 1;
    } else if (s < 0.0f) {
        if (scrollbarValue <= kValues[at] - kTurnPast || d >= kTurnSpeed) next = at - 1;
    }
    return std::clamp(next, 0, ScrollRectManager::kLastPage);
}

void ScrollRectNested::SwapPage(float d) {
    if (!rectManager) return;
    const float value = parentScrollbar ? parentScrollbar->value() : scrollbarValues[2];
    const int32_t next = ChoosePage(rectManager->lobbyIdx, inputStartPos.x, inputEndPos.x, value, d);
    // Must run before lobbyIdx changes, as it needs the page being left. It is called for an
    // unchanged page too, which slides a half-dragged strip back into place.
    rectManager->MovePage(rectManager->lobbyIdx, next);
    if (TapManager::instance) TapManager::instance->SelectTap(next);
    rectManager->lobbyIdx = next;
    if (TapManager::instance) TapManager::instance->currentTap = next;
}
