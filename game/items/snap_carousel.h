#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"

// A horizontal row of square slots in a scroll view that snaps to one slot: a drag resizes the two slots
// around the scroll position, a release glides to the nearest slot (15 % of the remaining distance per
// frame, the last stretch under 0.008 at once), and a tap jumps to a slot. The selected slot rests larger.
// The skin row and the colour-variant row are both carousels; each gives its own arrival update and the
// widgets a drag hides. It takes the drag events of the scroll view it shares an object with.
class SnapCarousel : public engine::Behaviour,
                     public engine::IBeginDragHandler,
                     public engine::IEndDragHandler {
public:
    static constexpr float kSnapFactor = 0.15f;
    static constexpr float kSnapEpsilon = 0.008f;

    engine::Ref<engine::ScrollRect> myRect;
    engine::Ref<engine::Scrollbar> scrollbar;
    std::vector<float> scrollbarValues = {0.0f, 0.5f, 1.0f};
    int32_t selectedHeroSkinCount = 0;  // the last slot that may be selected
    int32_t selectedSlotIdx = -1;
    int32_t preSlotIdx = -1;
    engine::Vector2 originSize = engine::Vector2(250.0f, 250.0f);
    engine::Vector2 selectedSize = engine::Vector2(300.0f, 300.0f);
    float originSizeX = 200.0f;
    float selectedSizeX = 300.0f;
    float speed = 100.0f;
    bool isDrag = false;
    int32_t idx1 = -1;
    int32_t idx2 = -1;
    int32_t pageSounds = 0;  // page sounds the snaps played

    // Jumps to slot k at once and runs the arrival update.
    void MovePage(int32_t k);
    // The finger goes down on the row and lifts from it.
    void BeginDrag();
    void EndDrag();
    void OnBeginDrag(engine::PointerEventData& eventData) override { BeginDrag(); }
    void OnEndDrag(engine::PointerEventData& eventData) override { EndDrag(); }
    // The scroll position (the scrollbar's value; a value of its own without one).
    float ScrollPosition() const;
    void SetScrollPosition(float v);
    bool IsSnapping() const { return snap_.running(); }

protected:
    // The slot rectangles by slot index.
    virtual std::vector<engine::Ref<engine::RectTransform>>& SlotRects() = 0;
    virtual void UpdateInfo() = 0;
    // Hides the row's action widgets while a drag runs.
    virtual void HideActions() = 0;

    void FixedUpdate() override;

private:
    engine::Routine Snap();
    void StopSnap();
    void SetSize(int32_t slot, float size);
    void SetSize(int32_t slot, engine::Vector2 size);
    void SettleSizes();
    int32_t Positions() const { return static_cast<int32_t>(scrollbarValues.size()); }
    float P(int32_t i) const;

    engine::CoroutineHandle snap_;
    float ownPosition_ = 0.0f;
};
