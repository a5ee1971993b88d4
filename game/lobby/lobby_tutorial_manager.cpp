/*
 * Walks a new player through the lobby by hiding one real button at a time and showing a lit copy
 * in its place, with an arrow and an explanation. The recorded tutorial_index decides where
 * StartLobbyTutorial picks up. Taps either change the view directly or go through
 * SaveTutorialIdx_Server; there the view moves on only after the backend answers OK, by way of
 * OnSaveReply and ApplyStep. Real buttons and copies share one numbering, resolved by Origin and
 * Copy. A button hidden by ShowCopy stays hidden until RestoreCopy is called with the same number,
 * so the steps have to pair the two.
 */
#include "game/lobby/lobby_tutorial_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/events/mission_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/items/inventory.h"
#include "game/items/item_slot.h"
#include "game/lobby/chapter_select_manager.h"
#include "game/lobby/lobby_click_tutorial_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/lobby_core/tap_manager.h"
#include "game/shop/buy_box_result_panel.h"

namespace {

// Copy numbers (the real buttons they cover).
enum Copy : int32_t {
    kEquipTab = 0,
    kFirstBagCell = 1,
    kInfoClose = 4,
    kInfoEquip = 5,
    kHomeTab = 6,
    kChapterButton = 7,
    kGameStart = 8,
    kShopTab = 9,
    kGoldBox = 10,
    kBoxResultExit = 11,
    kEquipTab2 = 12,
    kArmorCell = 13,
    kLevelUp = 14,
    kArmorEquip = 15,
};

// The inventory key of the gold box's armor and its equip slot; the daily mission of a gold box.
constexpr int32_t kArmorItem = 4;
constexpr int32_t kArmorEquipSlot = 1;
constexpr int32_t kWeaponEquipSlot = 0;
constexpr int32_t kArmorScroll = 4;
constexpr size_t kGoldBoxDailyMission = 7;
// The click tutorial that follows when the first stage was cleared.
constexpr int32_t kStageClickTutorial = 5;
constexpr int32_t kFirstStageCleared = 20;

Inventory* Inven() {
    LobbyManager* lobby = LobbyManager::instance;
    return lobby ? lobby->inven.get() : nullptr;
}

void MoveTap(int32_t page) {
    if (TapManager::instance) TapManager::instance->MoveTap(page);
}

// Shows a tab's stand-in in the tab bar at the tab's size now, so that the tabs beside it keep their
// places while the tab itself is hidden under its lit copy.
void ShowStandIn(engine::RectTransform* standIn, const engine::RectTransform* tab) {
    if (!standIn) return;
    if (tab) standIn->SetSizeDelta(tab->sizeDelta());
    standIn->gameObject()->SetActive(true);
}

}  // namespace

void LobbyTutorialManager::OnDestroy() {
    // The follower writes to the copies and the arrow through this object, so it must not outlive
    // it.
    StopCoroutine(moveShopTap);
}

// ---- entry ----

void LobbyTutorialManager::StartLobbyTutorial() {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    // The panel is created once; a later call finds the reference set and goes straight to the
    // recorded step.
    if (!lobbyTutorialPanel) {
        // Sizing comes before instantiation because the panel's HandOver fills only places that
        // exist. resize keeps the real buttons already assigned, while the three assign calls
        // start the copies from empty references.
        originButtonRect.resize(kButtonCount);
        tutorialButtonRect.assign(kButtonCount, {});
        tutorialItemSlot.assign(kItemSlotCount, {});
        explainPanels.assign(kExplainCount, {});
        engine::Transform* parent = panelParent ? panelParent.get() : transform();
        if (const engine::Prefab* prefab = engine::Resources::LoadPrefab(kPanelPath))
            engine::Instantiate(*prefab, parent);
        // Still empty when the prefab could not be loaded or its content handed nothing over; the
        // tutorial then does not start.
        if (!lobbyTutorialPanel) return;
    }
    switch (player->Record().tutorial_index) {
        case 0:
            Show(lobbyTutorialPanel.get(), true);
            // Over the tab itself; the stand-in then keeps its place in the bar while it is hidden.
            PlaceOver(Copy(kEquipTab), Origin(kEquipTab));
            Show(Copy(kEquipTab) ? Copy(kEquipTab)->gameObject() : nullptr, true);
            ShowStandIn(emptyTapEquipSlot.get(), Origin(kEquipTab));
            // Hidden last, after its position and size have been read, as PlaceOver lays out the
            // bar only while the tab is active.
            Show(Origin(kEquipTab) ? Origin(kEquipTab)->gameObject() : nullptr, false);
            SetArrowImage(kEquipTab);
            ShowExplain(0, true);
            break;
        case 1:
            Show(lobbyTutorialPanel.get(), true);
            // Resuming here skips the lit home tab and acts as if it had just been tapped.
            TouchStageTapTutorial();
            break;
        case 2:
            Show(lobbyTutorialPanel.get(), true);
            ShowStandIn(emptyTapShopSlot.get(), Origin(kShopTab));
            SetButtonPos(kShopTab, kShopTab + 1);
            ShowCopy(kShopTab);
            SetArrowImage(kShopTab);
            ShowExplain(4, false);
            ShowExplain(5, true);
            break;
        // Both steps resume at the equip tab. OnItemInfoTutorial2 later tells them apart: 3 still
        // has the level-up ahead, 4 only the equipping.
        case 3:
        case 4:
            Show(lobbyTutorialPanel.get(), true);
            TouchBuyBoxExitButtonTutorial();
            break;
        default:
            break;
    }
}

void LobbyTutorialManager::CanStartHeroDrawTutorial() {
    // Hidden whatever the step is; the rest runs for step 5 alone.
    Show(lobbyTutorialPanel.get(), false);
    PlayerInfo* player = PlayerInfo::instance;
    if (!player || player->Record().tutorial_index != 5) return;
    ServerFunctionAccount* server = ServerFunctionAccount::instance;
    if (!server) {
        FinishLobbyTutorial();
        return;
    }
    engine::Ref<LobbyTutorialManager> self(this);
    // Like every other step, step 6 is recorded only once the backend has stored it. A refused save
    // leaves step 5, so the next arrival in the lobby finishes again; the panel is already hidden, so
    // nothing holds the player meanwhile.
    server->Tutorial_Save(player->Record().userID, 6, 0, [self](const std::string& code) {
        if (code != "OK") {
            if (PopupManager::instance) {
                LocalizationService* texts = LocalizationService::Instance();
                PopupManager::instance->Open_Notice_Panel(
                    texts ? texts->GetTextByKey("Lobby_ServerError_Detail")
                          : std::string("Lobby_ServerError_Detail"));
            }
            return;
        }
        // The reply may arrive after the lobby is gone. The step is then still recorded on the
        // player, but no page is turned and no click tutorial starts.
        if (self) {
            self->FinishLobbyTutorial();
        } else if (PlayerInfo* record = PlayerInfo::instance) {
            record->SetTutorialIndex(6);
        }
    });
}

void LobbyTutorialManager::FinishLobbyTutorial() {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    // Recorded before the checks below, so the tutorial counts as finished even when no click
    // tutorial follows.
    player->SetTutorialIndex(6);
    // The comparison is for equality: a player whose chapter_clear is already past this value gets
    // no click tutorial. Neither does one with a nonzero value stored under "ClickTutorial5".
    if (player->Record().chapter_clear != kFirstStageCleared ||
        engine::PlayerPrefs::GetInt("ClickTutorial" + std::to_string(kStageClickTutorial)) != 0) {
        return;
    }
    MoveTap(-2);
    LobbyManager* lobby = LobbyManager::instance;
    if (lobby && lobby->lobbyClickTutorialManager)
        lobby->lobbyClickTutorialManager->StartClickTutorial(kStageClickTutorial);
}

// ---- the weapon ----

void LobbyTutorialManager::TouchEquipTapTutorial() {
    RestoreCopy(kEquipTab);
    ShowExplain(0, false);
    Inventory* inven = Inven();
    // The bag's grid lays its cells out before three of them are hidden, so that each copy is put where
    // its real cell stands and not where the grid had it before it was filled.
    SettleLayout(Origin(kFirstBagCell));
    // Here the real cells are hidden before SetButtonPos runs. PlaceOver does not lay out the grid
    // for a hidden target, so the places settled above are the ones the copies get.
    for (int32_t k = 0; k < 3; ++k) {
        ItemSlot* copy =
            k < static_cast<int32_t>(tutorialItemSlot.size()) ? tutorialItemSlot[k].get() : nullptr;
        const ItemSlot* real = inven && k < static_cast<int32_t>(inven->invenSlots.size())
                                   ? inven->invenSlots[k].get()
                                   : nullptr;
        if (copy && real) copy->SetItemSlot_Tutorial(*real);
        // A cell the bag does not show (no item in it) has no place in the grid: its copy stays hidden.
        const bool shown = real && real->gameObject()->activeSelf();
        Show(Origin(kFirstBagCell + k) ? Origin(kFirstBagCell + k)->gameObject() : nullptr, false);
        Show(copy ? copy->gameObject() : nullptr, shown);
    }
    Show(emptyItemSlot.get(), true);
    SetButtonPos(kFirstBagCell, kFirstBagCell + 3);
    // Has to follow both the showing and the placing of the copies, since it measures the active
    // ones where they stand.
    PlaceBehind(emptyItemSlot.get(), kFirstBagCell, kFirstBagCell + 3);
    Show(emptyTapEquipSlot ? emptyTapEquipSlot->gameObject() : nullptr, false);
    OffArrowImage();
    ShowExplain(1, true);
}

void LobbyTutorialManager::OnItemInfoTutorial(int32_t slot) {
    // Slots 0 to 2 are the weapon choices; copy 3 belongs to the armor and is handled by
    // OnItemInfoTutorial2.
    if (slot < 0 || slot >= 3 || slot >= static_cast<int32_t>(tutorialItemSlot.size())) return;
    for (int32_t k = 0; k < 3; ++k) {
        if (ItemSlot* copy = tutorialItemSlot[k].get()) Show(copy->gameObject(), false);
    }
    ShowCopy(kInfoClose);
    ShowCopy(kInfoEquip);
    SetArrowImage(kInfoEquip);
    // The end is exclusive: 4 to 6 places copies 4 and 5.
    SetButtonPos(kInfoClose, kInfoEquip + 1);
    // The item's inventory index is kept, not the slot number, because the save and the equipping
    // both work with the inventory index.
    selectedItemIdx = tutorialItemSlot[slot] ? tutorialItemSlot[slot]->invenIdx : -1;
    ShowExplain(1, false);
}

void LobbyTutorialManager::OffItemInfoTutorial() {
    for (int32_t k = 0; k < 3 && k < static_cast<int32_t>(tutorialItemSlot.size()); ++k) {
        if (ItemSlot* copy = tutorialItemSlot[k].get()) Show(copy->gameObject(), true);
    }
    RestoreCopy(kInfoClose);
    RestoreCopy(kInfoEquip);
    OffArrowImage();
    // Clears the choice, so TouchEquipButtonTutorial does nothing until a cell is opened again.
    selectedItemIdx = -1;
    ShowExplain(1, true);
}

void LobbyTutorialManager::TouchEquipButtonTutorial() {
    // Inventory index 0 is no item: nothing is chosen yet.
    if (selectedItemIdx <= 0) return;
    // The view does not change here; ApplyStep equips the weapon and lights the home tab once the
    // save has succeeded.
    SaveTutorialIdx_Server(1, selectedItemIdx);
}

// ---- the first stage ----

void LobbyTutorialManager::TouchStageTapTutorial() {
    // Also the entry point for a resumed step 1, where the home tab was never swapped; restoring
    // it then leaves it visible as it was.
    RestoreCopy(kHomeTab);
    Show(emptyTapStageSlot ? emptyTapStageSlot->gameObject() : nullptr, false);
    OffArrowImage();
    SetButtonPos(kChapterButton, kChapterButton + 1);
    ShowCopy(kChapterButton);
    SetArrowImage(kChapterButton);
    // The shift is relative, so it must come after SetArrowImage, which puts the arrow back on the
    // button's centre.
    MoveArrow(0.0f, 125.0f);
    ShowExplain(2, false);
    ShowExplain(3, true);
}

void LobbyTutorialManager::TouchChapterButtonTutorial() {
    // Opened before the start button's copy is placed.
    if (chapterSelectPanel) chapterSelectPanel->Open_Chapter_Panel();
    RestoreCopy(kChapterButton);
    SetButtonPos(kGameStart, kGameStart + 1);
    ShowCopy(kGameStart);
    SetArrowImage(kGameStart);
    ShowExplain(3, false);
    ShowExplain(4, true);
}

void LobbyTutorialManager::TouchGameStartButton() {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    player->SelectChapter(0, 0);
    // The stage starts at once, with no start request: it saves step 2 itself when it opens.
    ScenesManager* scenes = ScenesManager::instance;
    if (!scenes) return;
    scenes->gameObject()->SetActive(true);
    scenes->LoadScene(ScenesManager::kStage);
}

// ---- the gold box ----

void LobbyTutorialManager::TouchShopTapTutorial() {
    Show(emptyTapShopSlot ? emptyTapShopSlot->gameObject() : nullptr, false);
    RestoreCopy(kShopTab);
    // Only shown here; its place and size come from the follower, because the page is still
    // moving.
    ShowCopy(kGoldBox);
    // Ends an earlier follower, so that two of them never move the copy and the arrow together.
    StopCoroutine(moveShopTap);
    moveShopTap = StartCoroutine(MOVESHOPTAP());
    ShowExplain(5, false);
    ShowExplain(6, true);
}

engine::Routine LobbyTutorialManager::MOVESHOPTAP() {
    // The shop page slides in: the copy and the arrow follow its gold box button for a while.
    for (float elapsed = 0.0f; elapsed < kFollowSeconds; elapsed += engine::Time::deltaTime()) {
        SetButtonPos(kGoldBox, kGoldBox + 1);
        // Centred anew each frame before the shift, so the offset of 250 does not add up from
        // frame to frame.
        SetArrowImage(kGoldBox);
        MoveArrow(0.0f, 250.0f);
        co_await engine::NextFrame{};
    }
    moveShopTap.reset();
}

void LobbyTutorialManager::TouchGoldBoxButtonTutorial() {
    ShowExplain(6, false);
    // Stopped before the arrow moves to the purchase panel; a running follower would pull it back
    // to the gold box button on its next frame.
    StopCoroutine(moveShopTap);
    moveShopTap.reset();
    Show(buyBoxPanel.get(), true);
    if (arrowImage && buyBoxPanel) {
        if (auto* box = buyBoxPanel->GetComponent<engine::RectTransform>()) PlaceOver(arrowImage.get(), box);
        MoveArrow(0.0f, -275.0f);
    }
}

void LobbyTutorialManager::TouchBuyBoxButtonTutorial() {
    OffArrowImage();
    // The item argument is 0 because only step 1 sends a chosen weapon. Step 2 is not saved from
    // here but by the stage.
    SaveTutorialIdx_Server(3, 0);
}

void LobbyTutorialManager::EndBuyBoxAniTutorial() {
    // Brings the dimming back after ApplyStep cleared it to 0 for the box reveal.
    SetBackgroundAlpha(lobbyTutorialBackgroundImage.get(), 0.4f);
    SetButtonPos(kBoxResultExit, kBoxResultExit + 1);
    ShowCopy(kBoxResultExit);
    SetArrowImage(kBoxResultExit);
    MoveArrow(50.0f, 50.0f);
    ShowExplain(7, true);
}

// Serves two ways in: the tap that closes the box result, and StartLobbyTutorial resuming step 3
// or 4. It therefore relies on nothing the box steps set up.
void LobbyTutorialManager::TouchBuyBoxExitButtonTutorial() {
    RestoreCopy(kBoxResultExit);
    ShowStandIn(emptyTapEquipSlot2.get(), Origin(kEquipTab2));
    ShowCopy(kEquipTab2);
    SetButtonPos(kEquipTab2, kEquipTab2 + 1);
    SetArrowImage(kEquipTab2);
    ShowExplain(7, false);
    ShowExplain(8, true);
}

// ---- the armor ----

void LobbyTutorialManager::TouchEquipTapTutorial2() {
    RestoreCopy(kEquipTab2);
    Show(emptyTapEquipSlot2 ? emptyTapEquipSlot2->gameObject() : nullptr, false);
    // Must run before Origin(kArmorCell) is used, since the armor's cell depends on how the bag is
    // filled.
    FindArmorSlot();
    ItemSlot* copy = tutorialItemSlot.size() > 3 ? tutorialItemSlot[3].get() : nullptr;
    const auto* real = Origin(kArmorCell) ? Origin(kArmorCell)->GetComponent<ItemSlot>() : nullptr;
    if (copy && real) copy->SetItemSlot_Tutorial(*real);
    // The grid is laid out while the real cell still takes part in it. ShowCopy then hides the
    // cell, and SetButtonPos reads the settled rectangle without another layout. Hiding first
    // would leave the copy to whatever place the last reflow gave.
    SettleLayout(Origin(kArmorCell));
    ShowCopy(kArmorCell);
    Show(emptyItemSlot.get(), true);
    SetButtonPos(kArmorCell, kArmorCell + 1);
    PlaceBehind(emptyItemSlot.get(), kArmorCell, kArmorCell + 1);
    OffArrowImage();
    PlayerInfo* player = PlayerInfo::instance;
    // The level-up is shown as possible: the account has no armor scroll of its own yet.
    if (player && player->Record().tutorial_index == 3) player->SetScrollCount(kArmorScroll, 1);
    ShowExplain(8, false);
    ShowExplain(9, true);
}

// The slot number is not used; the recorded step alone decides which button is lit.
void LobbyTutorialManager::OnItemInfoTutorial2(int32_t) {
    if (tutorialItemSlot.size() > 3 && tutorialItemSlot[3]) Show(tutorialItemSlot[3]->gameObject(), false);
    ShowExplain(9, false);
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    if (player->Record().tutorial_index == 3) {
        ShowCopy(kLevelUp);
        // The arrow is centred on the real button, not on its copy, so it can be set before the
        // copy is placed.
        SetArrowImage(kLevelUp);
        SetButtonPos(kLevelUp, kLevelUp + 1);
        ShowExplain(10, true);
    } else if (player->Record().tutorial_index == 4) {
        ShowCopy(kArmorEquip);
        SetButtonPos(kArmorEquip, kArmorEquip + 1);
        SetArrowImage(kArmorEquip);
        ShowExplain(11, true);
    }
}

void LobbyTutorialManager::TouchLevelUpButtonTutorial() {
    PlayerInfo* player = PlayerInfo::instance;
    // Takes back the scroll lent by TouchEquipTapTutorial2 before the step is sent.
    if (player) player->SetScrollCount(kArmorScroll, 0);
    SaveTutorialIdx_Server(4, 0);
}

void LobbyTutorialManager::TouchEquipArmor() {
    // No choice is checked here, unlike for the weapon: ApplyStep equips the fixed kArmorItem.
    SaveTutorialIdx_Server(5, 0);
}

void LobbyTutorialManager::EndLobbyTutorial() {
    Show(exitButton.get(), false);
    const PlayerInfo* player = PlayerInfo::instance;
    if (player && player->Record().tutorial_index == 5) CanStartHeroDrawTutorial();
}

// ---- saves ----

void LobbyTutorialManager::SaveTutorialIdx_Server(int32_t idx, int32_t weapon) {
    // Sends a step to the backend and leaves the view as it is until the reply. Without a backend
    // object or a player nothing is sent and the step stays open.
    ServerFunctionAccount* server = ServerFunctionAccount::instance;
    const PlayerInfo* player = PlayerInfo::instance;
    if (!server || !player) return;
    engine::Ref<LobbyTutorialManager> self(this);
    server->Tutorial_Save(player->Record().userID, idx, weapon,
                          [self, idx, weapon](const TutorialSaveReply& reply) {
                              if (self) self->OnSaveReply(idx, weapon, reply);
                          });
}

void LobbyTutorialManager::OnSaveReply(int32_t idx, int32_t weapon, const TutorialSaveReply& reply) {
    // On a refusal neither the recorded step nor the copies change. The notice shows the bare key
    // when there is no localization service.
    if (reply.msg != "OK") {
        if (PopupManager::instance) {
            LocalizationService* texts = LocalizationService::Instance();
            PopupManager::instance->Open_Notice_Panel(texts ? texts->GetTextByKey("Lobby_ServerError_Detail")
                                                            : std::string("Lobby_ServerError_Detail"));
        }
        return;
    }
    // The step is recorded first: the box reveal that step 3 opens may end at once, and its end looks
    // for step 3.
    if (PlayerInfo::instance) PlayerInfo::instance->SetTutorialIndex(idx);
    ApplyStep(idx, weapon, reply.buyBoxIdx);
}

// Changes the view and the inventory for a step that is already stored. Only 1, 3, 4 and 5 are
// handled: step 2 is saved by the stage and step 6 by CanStartHeroDrawTutorial. The weapon matters
// to step 1 alone and boxItem to step 3 alone.
void LobbyTutorialManager::ApplyStep(int32_t idx, int32_t weapon, int32_t boxItem) {
    PlayerInfo* player = PlayerInfo::instance;
    Inventory* inven = Inven();
    switch (idx) {
        case 1:
            // Inclusive, numbers 1 to 5: the three bag cells and the close and equip buttons of
            // the item information get their real objects back.
            for (int32_t i = kFirstBagCell; i <= kInfoEquip; ++i) RestoreCopy(i);
            for (const auto& copy : tutorialItemSlot) Show(copy ? copy->gameObject() : nullptr, false);
            Show(emptyItemSlot.get(), false);
            PlaceOver(Copy(kHomeTab), Origin(kHomeTab));
            Show(Copy(kHomeTab) ? Copy(kHomeTab)->gameObject() : nullptr, true);
            ShowStandIn(emptyTapStageSlot.get(), Origin(kHomeTab));
            Show(Origin(kHomeTab) ? Origin(kHomeTab)->gameObject() : nullptr, false);
            SetArrowImage(kHomeTab);
            if (player) player->Equip_Item(kWeaponEquipSlot, weapon);
            if (inven) {
                // SwapItem receives only the equip slot, so the item has to be selected
                // beforehand.
                inven->SetSelectedItemInvenIdx(weapon);
                inven->SwapItem(kWeaponEquipSlot);
                inven->ExitItemInfo();
            }
            ShowExplain(1, false);
            ShowExplain(2, true);
            break;
        case 3: {
            // Undimmed for the reveal; EndBuyBoxAniTutorial dims the lobby again.
            SetBackgroundAlpha(lobbyTutorialBackgroundImage.get(), 0.0f);
            Show(buyBoxPanel.get(), false);
            RestoreCopy(kGoldBox);
            LobbyManager* lobby = LobbyManager::instance;
            if (lobby && lobby->buyBoxResultPanel) lobby->buyBoxResultPanel->InitPanel(1, 0, boxItem);
            // Entry 7 needs a list of at least 8 missions; a shorter one is left alone. The count
            // is set before the mission manager looks for rewards.
            if (player && player->Record().userDailyMissionInfo.size() > kGoldBoxDailyMission)
                player->SetMissionCount(PlayerInfo::Counter::Daily, kGoldBoxDailyMission, 1);
            if (Mission_Manager::instance) Mission_Manager::instance->CanRewardDailyMission();
            break;
        }
        case 4:
            if (inven) inven->LevelUpTutorial();
            if (tutorialItemSlot.size() > 3 && tutorialItemSlot[3])
                Show(tutorialItemSlot[3]->gameObject(), false);
            // The real level-up button returns and the light passes to the equip button, without
            // the armor's information being opened a second time.
            RestoreCopy(kLevelUp);
            ShowCopy(kArmorEquip);
            SetButtonPos(kArmorEquip, kArmorEquip + 1);
            SetArrowImage(kArmorEquip);
            ShowExplain(10, false);
            ShowExplain(11, true);
            break;
        case 5:
            RestoreCopy(kArmorEquip);
            Show(emptyItemSlot.get(), false);
            OffArrowImage();
            if (player) player->Equip_Item(kArmorEquipSlot, kArmorItem);
            if (inven) {
                inven->SetSelectedItemInvenIdx(kArmorItem);
                inven->SwapItem(kArmorEquipSlot);
                inven->ExitItemInfo();
            }
            SetBackgroundAlpha(lobbyTutorialBackgroundImage.get(), 0.7f);
            // The closing button leads to EndLobbyTutorial, which goes on to save step 6.
            Show(exitButton.get(), true);
            ShowExplain(11, false);
            ShowExplain(12, true);
            break;
        default:
            break;
    }
}

// ---- view helpers ----

void LobbyTutorialManager::SetButtonPos(int32_t l, int32_t r) {
    // The range is half open: 1 to 4 handles copies 1, 2 and 3. A range that runs past the array
    // is refused whole rather than cut short.
    if (r > static_cast<int32_t>(originButtonRect.size()) || l < 0 ||
        l >= static_cast<int32_t>(originButtonRect.size())) {
        return;
    }
    for (int32_t i = l; i < r; ++i) {
        // Position first: MatchSize keeps the centre it finds, so the copy ends up both centred on
        // the button and as large as it.
        PlaceOver(Copy(i), Origin(i));
        MatchSize(Copy(i), Origin(i));
    }
}

void LobbyTutorialManager::SetArrowImage(int32_t i) {
    if (!arrowImage) return;
    // If there is no such button the arrow keeps its old position but is shown all the same.
    PlaceOver(arrowImage.get(), Origin(i));
    arrowImage->gameObject()->SetActive(true);
}

void LobbyTutorialManager::OffArrowImage() {
    if (arrowImage) arrowImage->gameObject()->SetActive(false);
}

void LobbyTutorialManager::MoveArrow(float x, float y) {
    // Adds to the present anchored position, so two calls without SetArrowImage between them add
    // up.
    if (arrowImage) arrowImage->SetAnchoredPosition(arrowImage->anchoredPosition() + engine::Vector2(x, y));
}

// Swaps the real button for its copy without placing it; SetButtonPos does that, before or after.
// An index with no object on one side still switches the other.
void LobbyTutorialManager::ShowCopy(int32_t i) {
    Show(Origin(i) ? Origin(i)->gameObject() : nullptr, false);
    Show(Copy(i) ? Copy(i)->gameObject() : nullptr, true);
}

// The counterpart of ShowCopy. Calling it for a button that was never swapped just leaves the real
// one visible and the copy hidden.
void LobbyTutorialManager::RestoreCopy(int32_t i) {
    Show(Origin(i) ? Origin(i)->gameObject() : nullptr, true);
    Show(Copy(i) ? Copy(i)->gameObject() : nullptr, false);
}

void LobbyTutorialManager::ShowExplain(int32_t i, bool shown) {
    if (i >= 0 && i < static_cast<int32_t>(explainPanels.size())) Show(explainPanels[i].get(), shown);
}

void LobbyTutorialManager::FindArmorSlot() {
    Inventory* inven = Inven();
    // Entry 13 must exist, so at least 14 entries are needed.
    if (!inven || originButtonRect.size() <= kArmorCell) return;
    for (const auto& cell : inven->invenSlots) {
        if (cell && cell->invenIdx == kArmorItem) {
            // Redirects the real button's entry to the cell holding the armor. If no cell holds
            // it, the entry stays as it was.
            originButtonRect[kArmorCell] = cell->GetComponent<engine::RectTransform>();
            return;
        }
    }
}

engine::RectTransform* LobbyTutorialManager::Origin(int32_t i) const {
    return i >= 0 && i < static_cast<int32_t>(originButtonRect.size()) ? originButtonRect[i].get() : nullptr;
}

engine::RectTransform* LobbyTutorialManager::Copy(int32_t i) const {
    // Numbers 1 to 3 map to item copies 0 to 2, so Copy(2) is tutorialItemSlot[1]. The entries of
    // tutorialButtonRect with these numbers are not used here.
    if (i >= kFirstBagCell && i < kFirstBagCell + 3) {
        const size_t k = static_cast<size_t>(i - kFirstBagCell);
        return k < tutorialItemSlot.size() && tutorialItemSlot[k]
                   ? tutorialItemSlot[k]->GetComponent<engine::RectTransform>()
                   : nullptr;
    }
    // The armor's copy is the fourth item copy, index 3.
    if (i == kArmorCell) {
        return tutorialItemSlot.size() > 3 && tutorialItemSlot[3]
                   ? tutorialItemSlot[3]->GetComponent<engine::RectTransform>()
                   : nullptr;
    }
    return i >= 0 && i < static_cast<int32_t>(tutorialButtonRect.size()) ? tutorialButtonRect[i].get()
                                                                         : nullptr;
}

void LobbyTutorialManager::SettleLayout(const engine::RectTransform* rect) {
    // The layout group that places `rect` lays it out now, so that its rectangle is the one the player
    // sees and not one from before the group's last reflow. Only that group: the groups around it (the
    // lobby's pages) hold places the game sets by itself.
    engine::Transform* parent = rect ? rect->parent() : nullptr;
    // A parent that is no rectangle, or has no layout group, is left alone.
    auto* group = parent ? dynamic_cast<engine::RectTransform*>(parent) : nullptr;
    if (group && group->gameObject()->GetComponent<engine::LayoutGroup>())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
}

void LobbyTutorialManager::PlaceOver(engine::RectTransform* rect, const engine::RectTransform* target) {
    if (!rect || !target) return;
    if (target->gameObject()->activeInHierarchy()) SettleLayout(target);
    // Centres are compared rather than positions, because the two pivots may differ. With the
    // target's centre at (300, 200) and the rectangle's at (100, 50), the shift is (200, 150); a
    // position of (80, 50) becomes (280, 200) and the centres meet.
    const engine::Vector3 shift = target->worldCenter() - rect->worldCenter();
    rect->SetPosition(rect->position() + shift);
}

void LobbyTutorialManager::MatchSize(engine::RectTransform* rect, const engine::RectTransform* target) {
    // As large as the real button, so that the lit copy covers it whole.
    if (!rect || !target) return;
    const engine::Vector3 targetScale = target->lossyScale();
    const engine::Vector3 ownScale = rect->lossyScale();
    // The scales are divisors below; a copy scaled to zero or mirrored keeps its size.
    if (ownScale.x <= 0.0f || ownScale.y <= 0.0f) return;
    // Taken before resizing, since a rectangle grows around its pivot and its centre can drift;
    // the last line moves it back.
    const engine::Vector3 centre = rect->worldCenter();
    const engine::Rect size = target->rect();
    // Converts through world size: a button 200 wide at scale 1.5 covers 300, so a copy at scale
    // 0.5 has to be 600 wide.
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                    size.width * targetScale.x / ownScale.x);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                    size.height * targetScale.y / ownScale.y);
    rect->SetPosition(rect->position() + (centre - rect->worldCenter()));
}

// Stretches the placeholder over the bounding box of the copies l to r - 1 that are visible.
void LobbyTutorialManager::PlaceBehind(engine::GameObject* placeholder, int32_t l, int32_t r) {
    auto* rect = placeholder ? placeholder->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    // Over the copies shown (each on its real cell), drawn under them.
    bool any = false;
    engine::Vector3 low;
    engine::Vector3 high;
    for (int32_t i = l; i < r; ++i) {
        const engine::RectTransform* copy = Copy(i);
        // Hidden copies do not count, so a bag with two items gets a backing for two cells.
        if (!copy || !copy->gameObject()->activeInHierarchy()) continue;
        for (const engine::Vector3& corner : copy->GetWorldCorners()) {
            // The first corner starts both extremes, so the unset vectors never enter the
            // comparison.
            low = any ? engine::Vector3(std::min(low.x, corner.x), std::min(low.y, corner.y), corner.z)
                      : corner;
            high = any ? engine::Vector3(std::max(high.x, corner.x), std::max(high.y, corner.y), corner.z)
                       : corner;
            any = true;
        }
    }
    const engine::Vector3 scale = rect->lossyScale();
    if (!any || scale.x <= 0.0f || scale.y <= 0.0f) {
        // With no visible copy there is nothing to back, and the placeholder goes off even though
        // the caller has just shown it.
        placeholder->SetActive(false);
        return;
    }
    // World extent back to local size: copies spanning x 0 to 100 and 110 to 210 give 210, which
    // at scale 0.5 becomes a width of 420.
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, (high.x - low.x) / scale.x);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, (high.y - low.y) / scale.y);
    // Moved after resizing, as that may shift the centre. In the same example the centre lands at
    // x 105.
    rect->SetPosition(rect->position() + ((low + high) * 0.5f - rect->worldCenter()));
}

void LobbyTutorialManager::Show(engine::GameObject* object, bool shown) {
    // Accepts null, so the steps can pass on parts that the panel or the lobby does not have.
    if (object) object->SetActive(shown);
}

void LobbyTutorialManager::SetBackgroundAlpha(engine::Image* image, float alpha) {
    if (!image) return;
    // Only the opacity changes; the tint set on the image is kept.
    engine::Color color = image->color;
    color.a = alpha;
    image->color = color;
}
