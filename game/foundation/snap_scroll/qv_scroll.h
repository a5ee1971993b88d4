#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"

namespace QvTool {

class QvScrollCtrl;

// Added to the scroll view's object by its controller: notes when a drag is in progress and tells the
// controller when one ends.
class QvScroll : public engine::Behaviour, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    bool isDraging = false;
    engine::Ref<QvScrollCtrl> ctrl;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};

}  // namespace QvTool
