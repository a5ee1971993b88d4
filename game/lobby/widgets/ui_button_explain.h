#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"

// A button that shows the material tooltip of what it stands for: a scroll kind, a hero token, an
// equipment item, or this week's featured hero token or mastery scroll.
class UIButton_Explain : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Animator> myAnimator;
    // Kind 0 and above shown as (type, index); -4 an equipment item (2, index); -3 this week's hero
    // token; -2 this week's mastery scroll; any other value shows nothing.
    int32_t type = -1;
    int32_t index = 0;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void Set_Explain(int32_t _type, int32_t _index);

    // The tooltip's kind and number for a button's type and index; absent when it shows nothing.
    static std::optional<std::pair<int32_t, int32_t>> Tooltip(int32_t type, int32_t index, int32_t weeklyHero,
                                                              int32_t weeklyMastery);
};
