#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/foundation/snap_scroll/qv_scroll_item.h"

namespace QvDemo {

// One record of the demo list.
struct Demo_ParamsScrollItem {
    std::string name;
    std::shared_ptr<engine::Sprite> sprite;
    std::string desc;
};

// The demo's list content: its records.
struct Demo_SObj_ScrollConfig {
    std::vector<Demo_ParamsScrollItem> items;
};

// A demo item: shows a record in its name text, info text and icon, and scales its scale target.
class Demo_UIScrollItem : public QvTool::QvScrollItem {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Transform> mScaleTarget;
    Demo_ParamsScrollItem data;

    // The scale target, else the item's own transform.
    engine::Transform* ScaleTarget() const;
    void SetData(const Demo_ParamsScrollItem& record);
    // Shows the record in whichever of the three widgets are present.
    void Refresh();
    void SetScale(float size) override;
};

}  // namespace QvDemo
