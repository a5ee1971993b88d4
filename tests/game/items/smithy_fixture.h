#pragma once

#include <string>

#include "content/animation/animation_events.h"
#include "content/scenes/smithy_panels.h"
#include "game/items/disassemble_result.h"
#include "game/items/fusion_control.h"
#include "game/items/item_rules.h"
#include "tests/game/items/inventory_fixture.h"

namespace items_test {

// The equipment page with its smithy as the lobby builds it.
class SmithyTest : public InventoryTest {
protected:
    SmithyTest() {
        content::animation::RegisterAnimationEvents();
        content::scenes::RegisterSmithyTemplates();
        content::scenes::BuildSmithy(canvas->transform(), *page);
        fusion = page->fusion.get();
        popups->rubyLackPanel = content::scenes::MakePopup("Ruby Lack Panel", canvas->transform());
    }

    // A JSON reply with the code in "msg" and the given members (already written as "key": value pairs).
    void ReplyJson(const std::string& path, const std::string& code, const std::string& members = "") {
        scripted->SetReply(path, engine::ScriptedReply::Ok("{\"msg\":\"" + code + "\"" +
                                                           (members.empty() ? "" : "," + members) + "}"));
    }
    // The fusion list cell showing an item, or null.
    ItemSlot* FusionCell(int32_t index) const {
        for (const auto& cell : page->fusionSlots) {
            if (cell && cell->gameObject()->activeSelf() && cell->invenIdx == index) return cell.get();
        }
        return nullptr;
    }
    // The order of the shown fusion cells.
    std::vector<int32_t> FusionList() const {
        std::vector<int32_t> shown;
        for (const auto& cell : page->fusionSlots) {
            if (cell && cell->gameObject()->activeSelf()) shown.push_back(cell->invenIdx);
        }
        return shown;
    }
    bool Covered(int32_t index) const {
        const ItemSlot* cell = FusionCell(index);
        return cell && cell->newItemImage->activeSelf();
    }
    void Choose(int32_t index) {
        ItemSlot* cell = FusionCell(index);
        ASSERT_NE(cell, nullptr) << index;
        cell->TouchFusionSlot();
    }
    int32_t Chosen(int32_t k) const {
        return page->selectedFusionItemSlots[static_cast<size_t>(k)]->invenIdx;
    }
    bool FuseOn() const { return page->fusionButton->interactable; }

    FusionControl* fusion = nullptr;
};

}  // namespace items_test
