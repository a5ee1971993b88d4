#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"

// The shop page's banner carousel: a horizontal scroll view that snaps to one of its banners when a drag
// ends, with arrow buttons to step left and right.
class ShopScrollManager : public engine::Behaviour,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    static constexpr float kSnapStep = 0.015f;
    static constexpr float kSnapClose = 0.005f;

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Scrollbar> myScrollbar;
    engine::Ref<engine::RectTransform> contentRect;
    std::vector<float> scrollbarValues{0.0f, 0.5f, 1.0f};
    int32_t currentIdx = 0;
    engine::Ref<engine::GameObject> leftArrowButton, rightArrowButton;

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    // Snaps to the banner nearest the scrollbar's value (a tie goes to the later banner).
    void Snap();
    void TouchLeftArrowButton();
    void TouchRighttArrowButton();

protected:
    void OnEnable() override;

private:
    void SnapTo(float target);
    engine::Routine SnapAnimation(float target);
    int32_t LastIndex() const { return static_cast<int32_t>(scrollbarValues.size()) - 1; }

    bool enabledOnce_ = false;
    engine::CoroutineHandle snap_;
};
