/*
 * Keeps a copy of the record in data and redraws on SetData; code that edits data directly has to
 * call Refresh itself. Scaling goes through ScaleTarget, so with a separate target set the item's
 * own transform keeps its size.
 */
#include "game/foundation/snap_scroll/demo_ui_scroll_item.h"

namespace QvDemo {

engine::Transform* Demo_UIScrollItem::ScaleTarget() const {
    engine::Transform* target = mScaleTarget.get();
    return target ? target : transform();
}

void Demo_UIScrollItem::SetData(const Demo_ParamsScrollItem& record) {
    data = record;
    Refresh();
}

void Demo_UIScrollItem::Refresh() {
    if (engine::Text* t = nameText.get()) t->text = data.name;
    if (engine::Text* t = infoText.get()) t->text = data.desc;
    if (engine::Image* i = icon.get()) i->sprite = data.sprite;
}

void Demo_UIScrollItem::SetScale(float size) {
    ScaleTarget()->SetLocalScale(engine::Vector3(size, size, size));
}

}  // namespace QvDemo
