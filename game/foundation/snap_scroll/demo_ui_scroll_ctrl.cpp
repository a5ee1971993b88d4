/*
 * Fills a scroll list with one item per config entry and shows the selection in a template item
 * and a state text. Start creates the items and then subscribes to the list and the button; both
 * handlers end in RefreshState, which derives the text from the list's current state.
 */
#include "game/foundation/snap_scroll/demo_ui_scroll_ctrl.h"

namespace QvDemo {

void Demo_UIScrollCtrl::Start() {
    QvTool::QvScrollCtrl* list = ctrl.get();
    if (!config || !list) return;
    const auto& created = list->CreateItems(static_cast<int32_t>(config->items.size()));
    // Bounded by both sizes, so neither list is read past its end if the counts differ.
    for (size_t i = 0; i < created.size() && i < config->items.size(); ++i) {
        auto* item = dynamic_cast<Demo_UIScrollItem*>(created[i].get());
        if (!item) continue;
        item->SetData(config->items[i]);
        uiItems.emplace_back(item);
    }
    // The listeners hold a Ref rather than a bare this and resolve it on each call, doing nothing
    // when it yields null.
    engine::Ref<Demo_UIScrollCtrl> self(this);
    list->onSelectItemChange.AddListener([self](QvTool::QvScrollItem* item) {
        if (Demo_UIScrollCtrl* demo = self.get()) demo->OnSelectItemChange(item);
    });
    if (engine::Button* button = selectButton.get()) {
        button->onClick.AddListener([self] {
            if (Demo_UIScrollCtrl* demo = self.get()) demo->OnClickSelect();
        });
    }
}

void Demo_UIScrollCtrl::OnSelectItemChange(QvTool::QvScrollItem* item) {
    auto* selected = dynamic_cast<Demo_UIScrollItem*>(item);
    if (selected && templateItem) templateItem->SetData(selected->data);
    RefreshState();
}

void Demo_UIScrollCtrl::OnClickSelect() {
    // Makes the selected item the current one before RefreshState asks the list whether the two
    // match.
    if (QvTool::QvScrollCtrl* list = ctrl.get()) list->SetSelectItemToCurrentItem();
    RefreshState();
}

void Demo_UIScrollCtrl::RefreshState() {
    const QvTool::QvScrollCtrl* list = ctrl.get();
    if (engine::Text* text = stateText.get(); text && list) {
        text->text = list->IsChosenWithSelectItem() ? "Current" : "Choose";
    }
}

}  // namespace QvDemo
