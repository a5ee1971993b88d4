/*
 * Relays the end of a drag to the controller, clearing isDraging first so that OnScroll may snap
 * again.
 */
#include "game/foundation/snap_scroll/qv_scroll.h"

#include "game/foundation/snap_scroll/qv_scroll_ctrl.h"

namespace QvTool {

void QvScroll::OnBeginDrag(engine::PointerEventData&) {
    isDraging = true;
}

void QvScroll::OnEndDrag(engine::PointerEventData&) {
    isDraging = false;
    if (QvScrollCtrl* c = ctrl.get()) c->StickWithDragEnd();
}

}  // namespace QvTool
