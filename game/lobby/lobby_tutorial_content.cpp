/*
 * Stands in for the real lobby controls while they are hidden under their lit copies. On waking it
 * finds its manager, fills in the explanation labels and hands its parts over, all before the call
 * that instantiated it goes on. After that a tap travels one way: the handler first does what the
 * real control would have done, where that is needed (turn the page, open or close the item
 * information, close the box result), then calls the manager's step, which moves the copies and
 * the arrow to the next place. Without a manager only the lobby action runs.
 */
#include "game/lobby/lobby_tutorial_content.h"

#include <algorithm>

#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/items/inventory.h"
#include "game/items/item_slot.h"
#include "game/lobby/lobby_manager.h"
#include "game/lobby/lobby_tutorial_manager.h"
#include "game/lobby_core/tap_manager.h"
#include "game/shop/buy_box_result_panel.h"

namespace {

Inventory* Inven() {
    LobbyManager* lobby = LobbyManager::instance;
    return lobby ? lobby->inven.get() : nullptr;
}

// Never grows the destination: with 16 places and 14 parts, 14 are written and the last two keep
// what they had. An empty destination receives nothing, so the manager sizes its arrays before it
// creates the panel.
template <typename T>
void CopyInto(std::vector<T>& to, const std::vector<T>& from) {
    const size_t n = std::min(to.size(), from.size());
    for (size_t k = 0; k < n; ++k) to[k] = from[k];
}

}  // namespace

void LobbyTutorialContent::Awake() {
    // A reference that is already set wins, then a manager above the panel in the hierarchy, then
    // the one the lobby knows.
    if (!manager) manager = GetComponentInParent<LobbyTutorialManager>();
    if (!manager && LobbyManager::instance) manager = LobbyManager::instance->lobbyTutorialManager;
    LocalizationService* texts = LocalizationService::Instance();
    for (size_t k = 0; k < explainTexts.size() && k < explainKeys.size(); ++k) {
        // Without a localization service the label keeps the text it already has.
        if (explainTexts[k] && texts)
            explainTexts[k]->text =
                PopupManager::ReplaceEscapedLineBreaks(texts->GetTextByKey(explainKeys[k]));
    }
    // Comes within Awake because StartLobbyTutorial tests lobbyTutorialPanel directly after
    // instantiating and gives up if it is still empty.
    if (manager) HandOver(*manager);
}

void LobbyTutorialContent::HandOver(LobbyTutorialManager& target) {
    target.lobbyTutorialPanel = lobbyTutorialPanel;
    target.lobbyTutorialBackgroundImage = lobbyTutorialBackgroundImage;
    target.arrowImage = arrowImage;
    target.buyBoxPanel = buyBoxPanel;
    target.exitButton = exitButton;
    CopyInto(target.tutorialButtonRect, tutorialButtonRect);
    CopyInto(target.tutorialItemSlot, tutorialItemSlot);
    CopyInto(target.explainPanels, explainPanels);
}

void LobbyTutorialContent::TouchButton0() {
    // The page turns first, since the step that follows places its copies over the bag cells of
    // that page.
    if (TapManager* tabs = TapManager::instance) tabs->MoveTap(-1);
    if (Manager()) Manager()->TouchEquipTapTutorial();
}

void LobbyTutorialContent::TouchButton1(int32_t slot) {
    // The copy carries the real cell's item: the real cell opens its information, then the step runs.
    Inventory* inven = Inven();
    if (inven && slot >= 0 && slot < static_cast<int32_t>(inven->invenSlots.size()) &&
        inven->invenSlots[slot])
        inven->invenSlots[slot]->TouchInvenSlot(slot);
    // Runs even if the bag has no such cell; the step does its own range check and ignores slots
    // outside 0 to 2.
    if (Manager()) Manager()->OnItemInfoTutorial(slot);
}

void LobbyTutorialContent::TouchButton2() {
    if (Inventory* inven = Inven()) inven->ExitItemInfo();
    if (Manager()) Manager()->OffItemInfoTutorial();
}

void LobbyTutorialContent::TouchButton3() {
    if (Manager()) Manager()->TouchEquipButtonTutorial();
}

void LobbyTutorialContent::TouchButton4() {
    if (TapManager* tabs = TapManager::instance) tabs->MoveTap(-2);
    if (Manager()) Manager()->TouchStageTapTutorial();
}

void LobbyTutorialContent::TouchButton5() {
    // Nothing to do here first: the step opens the chapter panel itself.
    if (Manager()) Manager()->TouchChapterButtonTutorial();
}

void LobbyTutorialContent::TouchButton6() {
    if (Manager()) Manager()->TouchGameStartButton();
}

void LobbyTutorialContent::TouchButton7() {
    if (TapManager* tabs = TapManager::instance) tabs->MoveTap(0);
    if (Manager()) Manager()->TouchShopTapTutorial();
}

void LobbyTutorialContent::TouchButton8() {
    if (Manager()) Manager()->TouchGoldBoxButtonTutorial();
}

void LobbyTutorialContent::TouchButton9() {
    if (Manager()) Manager()->TouchBuyBoxButtonTutorial();
}

void LobbyTutorialContent::TouchButton10() {
    LobbyManager* lobby = LobbyManager::instance;
    if (lobby && lobby->buyBoxResultPanel) lobby->buyBoxResultPanel->CloseResultPanel();
    if (Manager()) Manager()->TouchBuyBoxExitButtonTutorial();
}

void LobbyTutorialContent::TouchButton11() {
    if (TapManager* tabs = TapManager::instance) tabs->MoveTap(-1);
    if (Manager()) Manager()->TouchEquipTapTutorial2();
}

void LobbyTutorialContent::TouchButton12() {
    // The armor's bag cell (real button 13) opens the armor's information.
    if (Manager()) {
        const auto& origins = Manager()->originButtonRect;
        if (origins.size() > 13 && origins[13]) {
            if (auto* cell = origins[13]->GetComponent<ItemSlot>()) {
                Inventory* inven = Inven();
                // Stays -1 when the cell is not among the inventory's slots, and the touch is then
                // passed on with -1.
                int32_t index = -1;
                if (inven) {
                    for (size_t k = 0; k < inven->invenSlots.size(); ++k) {
                        // Matched by identity, because FindArmorSlot may have pointed entry 13 at
                        // whichever bag cell holds the armor.
                        if (inven->invenSlots[k].get() == cell) index = static_cast<int32_t>(k);
                    }
                }
                cell->TouchInvenSlot(index);
            }
        }
        Manager()->OnItemInfoTutorial2(0);
    }
}

void LobbyTutorialContent::TouchButton13() {
    if (Manager()) Manager()->TouchLevelUpButtonTutorial();
}

void LobbyTutorialContent::TouchButton14() {
    if (Manager()) Manager()->TouchEquipArmor();
}

void LobbyTutorialContent::TouchButton15() {
    if (Manager()) Manager()->EndLobbyTutorial();
}
