#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/snap_scroll/demo_ui_scroll_item.h"
#include "game/foundation/snap_scroll/qv_scroll_ctrl.h"

namespace QvDemo {

// The demo screen of the snapping list: fills the list from its configuration, shows the selected
// record in a detail item and whether it is the current one, and makes it current with its button.
class Demo_UIScrollCtrl : public engine::Behaviour {
public:
    std::shared_ptr<const Demo_SObj_ScrollConfig> config;
    engine::Ref<QvTool::QvScrollCtrl> ctrl;
    engine::Ref<Demo_UIScrollItem> templateItem;
    engine::Ref<engine::Text> stateText;
    engine::Ref<engine::Button> selectButton;
    std::vector<engine::Ref<Demo_UIScrollItem>> uiItems;

    void OnSelectItemChange(QvTool::QvScrollItem* item);
    void OnClickSelect();
    void RefreshState();

protected:
    void Start() override;
};

}  // namespace QvDemo
