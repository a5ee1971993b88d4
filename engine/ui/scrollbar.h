#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

// A scroll position from 0 to 1 with a handle `size` long (a fraction of the track). With
// numberOfSteps above 1 the value reads in that many even steps. Dragging the handle moves it; a
// ScrollRect keeps its scrollbars in step with its content and follows them when they are set.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction : int32_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    Event<float> onValueChanged;

    float value() const;
    // Clamped to 0..1; raises onValueChanged when the (stepped) value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float size() const { return size_; }
    void SetSize(float size);
    int32_t numberOfSteps() const { return numberOfSteps_; }
    // Clamped to 0..11.
    void SetNumberOfSteps(int32_t steps);

    void UpdateVisuals();

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(float input, bool sendCallback);
    bool MayDrag(const PointerEventData& eventData) const;
    int32_t axis() const;
    bool reverseValue() const;

    float value_ = 0.0f;
    float size_ = 0.2f;
    int32_t numberOfSteps_ = 0;
    Vector2 offset_;
};

}  // namespace engine
