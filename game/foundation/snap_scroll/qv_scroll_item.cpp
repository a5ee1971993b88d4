/*
 * Passes a pointer click on to eventOnClick through the virtual OnClick, and supplies the default
 * scaling and the world position that the list measures with.
 */
#include "game/foundation/snap_scroll/qv_scroll_item.h"

#include "engine/core/transform.h"

namespace QvTool {

void QvScrollItem::OnClick() {
    if (eventOnClick) eventOnClick(this);
}

void QvScrollItem::SetScale(float size) {
    transform()->SetLocalScale(engine::Vector3(size, size, size));
}

engine::Vector3 QvScrollItem::worldPos() const {
    return transform()->position();
}

void QvScrollItem::OnPointerClick(engine::PointerEventData&) {
    OnClick();
}

}  // namespace QvTool
