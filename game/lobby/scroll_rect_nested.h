#pragma once

#include <array>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"

class ScrollRectManager;

// A scroll view inside a lobby page that hands sideways swipes to the outer strip, so that a swipe
// anywhere turns the page while the inner view still scrolls along its own axis.
class ScrollRectNested : public engine::ScrollRect {
public:
    // The outer view, its pager and its horizontal scrollbar (set in the scene or taken at creation from
    // the nearest scroll view above).
    engine::Ref<engine::ScrollRect> parentScrollRect;
    engine::Ref<ScrollRectManager> rectManager;
    engine::Ref<engine::Scrollbar> parentScrollbar;

    bool routeToParent = false;
    bool isDrag = false;
    engine::Vector3 inputStartPos;
    engine::Vector3 inputEndPos;
    std::array<float, 5> scrollbarValues{0.0f, 0.25f, 0.5f, 0.75f, 1.0f};

    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // The page a released swipe lands on, from the lobby page, the swipe's start and end and the release
    // speed d: one page on when the outer scrollbar moved 0.06 past the page's value or d reached 8 units
    // per event, clamped to pages 0 to 4. Moves the strip there.
    void SwapPage(float d);
    static int32_t ChoosePage(int32_t page, float startX, float endX, float scrollbarValue, float d);

protected:
    void Awake() override;
};
