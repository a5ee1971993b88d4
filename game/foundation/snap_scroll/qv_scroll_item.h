#pragma once

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"
#include "engine/ui/event_handlers.h"

namespace QvTool {

// One item of a snapping list. Tapping it runs its click handler, which the list sets to select it.
// Subclasses show the selected and current states and how the item scales near the centre.
class QvScrollItem : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    using DelOnClick = std::function<void(QvScrollItem*)>;

    DelOnClick eventOnClick;

    // The click handler: calls eventOnClick with this item, if set.
    virtual void OnClick();
    virtual void SetToCurrent() {}
    virtual void SetToNonCurrent() {}
    virtual void SetToSelect() {}
    virtual void SetToUnselect() {}
    // Sets the local scale to (size, size, size).
    virtual void SetScale(float size);

    engine::Vector3 worldPos() const;
    void LoginButtonEvent(DelOnClick handler) { eventOnClick = std::move(handler); }

    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace QvTool
