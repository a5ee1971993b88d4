/*
 * Plays the opening of an item box and hands the controls back afterwards. InitPanel or
 * InitPanel_Rebuy resets the panel through Prepare, then StartReveal starts a timeline and a time
 * limit side by side. The timeline's steps switch the box, effects and sounds, and Anim_End shows
 * the name, buttons and back key. revealRunning_ links the two: Anim_End clears it, which ends the
 * limit, and if that does not happen in time the limit runs the closing steps itself.
 */
#include "game/shop/buy_box_result_panel.h"

#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/items/inventory.h"
#include "game/items/lobby_item_pages.h"
#include "game/lobby_core/lobby_root_hooks.h"

namespace {
// Items of design index 201 and above are not shown in the ten-box grid.
constexpr int32_t kFirstHiddenItem = 201;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

SoundManager* Sound() {
    return SoundManager::instance;
}
}  // namespace

// A grade outside the table gives an empty tag instead of reading past its end.
std::string BuyBoxResultPanel::GetColorTag(int32_t grade) {
    if (grade < 0 || grade >= static_cast<int32_t>(std::size(ColorTag))) return {};
    return ColorTag[static_cast<size_t>(grade)];
}

void BuyBoxResultPanel::BackKey(bool on) {
    if (PopupManager::instance) PopupManager::instance->close = on;
}

// Other box types return early and keep the art already shown.
void BuyBoxResultPanel::SetBoxArt(int32_t boxType) {
    const bool gold = boxType == 1 || boxType == 3 || boxType == 11;
    const bool ruby = boxType == 2 || boxType == 4 || boxType == 10 || boxType == 12;
    if (!gold && !ruby) return;
    if (box_image) box_image->sprite = gold ? gold_box : ruby_box;
    if (box_open_image) box_open_image->sprite = gold ? gold_box_open : ruby_box_open;
}

// Clears the last reveal, then loads the picture, emblem and name for a single item. singleOnly
// forces that path whatever the type, which is how a rebuy uses it.
void BuyBoxResultPanel::Prepare(int32_t type, int32_t idx, bool singleOnly) {
    BackKey(false);
    if (nameText) nameText->text.clear();
    Show(goldBoxButton, false);
    Show(rubyBoxButton, false);
    Show(goldKeyBoxButton, false);
    Show(rubyKeyBoxButton, false);
    Show(exit_Btn, false);
    Show(exit_Btn_2, false);
    const Inventory* inventory = userInventory ? userInventory.get() : LobbyItemPages::inventory();
    if (EmblemImage) EmblemImage->sprite = inventory ? inventory->empty_Sprite : nullptr;
    Show(shadow, true);
    Show(itemFrame, true);
    tenReveal_ = !singleOnly && type == 10;
    // The grid cells start hidden because FillTenCells turns on just as many as there are items to
    // show.
    if (tenReveal_) {
        Show(itemFrame, false);
        for (const auto& cell : result_item_scripts) {
            if (cell) cell->gameObject()->SetActive(false);
        }
        Show(shadow, false);
        return;
    }
    if (!singleOnly && type != 0) return;
    const PlayerInfo* player = PlayerInfo::instance;
    const DataManager* data = DataManager::instance;
    if (!player) return;
    // idx is a key into the player's inventory; the item's design index, used for the name and
    // picture, is read from the entry found.
    const auto item = player->Record().invenItems.find(idx);
    if (item == player->Record().invenItems.end()) return;
    const InvenItem& got = item->second;
    std::string name;
    if (data) {
        const auto design = data->itemInfo.find(got.itemIdx);
        if (design != data->itemInfo.end()) name = design->second.itemName;
    }
    // Held back from nameText until Anim_End, so the name does not appear before the reveal is
    // over.
    tmp_nameText = GetColorTag(got.itemGrade) + name + colorEndTag;
    if (itemBackgroundImage) {
        itemBackgroundImage->SetEnabled(true);
        itemBackgroundImage->sprite = AtlasManager::Find(3, got.itemGrade);
    }
    if (itemImage) itemImage->sprite = AtlasManager::Find(2, got.itemIdx);
    if (EmblemImage) EmblemImage->sprite = AtlasManager::Find(4, got.itemType);
}

// The flag goes up before the limit starts, since the limit's wait ends as soon as it is false.
// The earlier limit is stopped so that it cannot cut this reveal short.
void BuyBoxResultPanel::StartReveal(const char* state) {
    revealRunning_ = true;
    if (myAnimator) myAnimator->Play(state, -1, 0.0f);
    StopCoroutine(revealLimit_);
    revealLimit_ = StartCoroutine(RevealLimit());
}

engine::Routine BuyBoxResultPanel::RevealLimit() {
    const bool ended = co_await engine::WaitUntil([this] { return !revealRunning_; }, kRevealLimitSeconds);
    if (ended) co_return;
    // The timeline never reached its end step: show what came out and give the controls back.
    if (tenReveal_) {
        FillTenCells();
        Anim_Active_Panel_10();
    }
    Show(eff_box_charge, false);
    if (Sound()) Sound()->StopCharging();
    Anim_End();
}

// type 0 opens a single item and type 10 a grid of ten; any other type plays no reveal. The drawn
// items and box type are stored before the reveal because its steps read them.
void BuyBoxResultPanel::InitPanel(int32_t boxType, int32_t type, int32_t idx, const BoxDrawReply& drawn) {
    tenItems_ = drawn.box10_output;
    Prepare(type, idx, false);
    tmp_boxType = boxType;
    SetBoxArt(boxType);
    Show(eff_flash, false);
    if (panel && !panel->gameObject()->activeSelf()) {
        panel->Open();
        if (PopupManager::instance) PopupManager::instance->OnUpperUIBlockPanel();
        LobbyRootHooks::lobbyCanvasActive(false);
    }
    if (type == 0) StartReveal("Test_box_open");
    if (type == 10) StartReveal("Box10_Open_Ready");
    // With no reveal to run, nothing would ever give the back key back.
    if (type != 0 && type != 10) BackKey(true);
    if (userInventory) {
        userInventory->InitInvenPage(1);
    } else if (Inventory* page = LobbyItemPages::inventory()) {
        page->InitInvenPage(1);
    }
}

// Runs as a single draw whatever type is passed. It does not open the panel, so the panel must
// already be up from an earlier InitPanel.
void BuyBoxResultPanel::InitPanel_Rebuy(int32_t boxType, int32_t type, int32_t idx) {
    (void)type;
    Prepare(0, idx, true);
    tmp_boxType = boxType;
    // Types outside 1 to 4, such as 10 to 12, keep the art on screen.
    if (boxType >= 1 && boxType <= 4) SetBoxArt(boxType);
    StartReveal("Test_box_open_Rebuy");
    if (userInventory) {
        userInventory->InitInvenPage(1);
    } else if (Inventory* page = LobbyItemPages::inventory()) {
        page->InitInvenPage(1);
    }
}

// The limit's wait captures this object, so it has to stop before the object is gone.
void BuyBoxResultPanel::OnDestroy() {
    StopCoroutine(revealLimit_);
}

// ---- steps ----

void BuyBoxResultPanel::Anim_Init() {
    Show(box10_result_panel, false);
    if (Sound()) Sound()->PauseBGM();
    Show(eff_box_open, false);
    Show(eff_box_open_10, false);
    Show(eff_box_charge, true);
    Show(box, true);
    Show(box_open, false);
    if (Sound()) Sound()->PlayDropBox();
}

// The counter follows filled cells, not drawn positions, so hidden items leave no gap: design
// indexes 5, 201 and 7 fill cell 0 with 5 and cell 1 with 7. Further items are dropped once the
// cells run out.
void BuyBoxResultPanel::FillTenCells() {
    size_t k = 0;
    for (const auto& [position, entry] : tenItems_) {
        if (entry.item_index >= kFirstHiddenItem) continue;
        if (k >= result_item_scripts.size()) break;
        if (result_item_scripts[k]) {
            result_item_scripts[k]->gameObject()->SetActive(true);
            result_item_scripts[k]->Init_Object(entry.item_index, entry.item_grade);
        }
        ++k;
    }
}

// The ten-box counterpart of Anim_Init: the same closed, charging box, but with the grid shown and
// filled.
void BuyBoxResultPanel::Box10_Init() {
    Show(box10_result_panel, true);
    FillTenCells();
    if (Sound()) Sound()->PauseBGM();
    Show(eff_box_open, false);
    Show(eff_box_open_10, false);
    Show(eff_box_charge, true);
    Show(box, true);
    Show(box_open, false);
    if (Sound()) Sound()->PlayDropBox();
}

void BuyBoxResultPanel::PlayChargingClip() {
    if (Sound()) Sound()->PlayCharging();
}

void BuyBoxResultPanel::PlayHeroClip() {
    if (Sound()) Sound()->PlayHero();
}

void BuyBoxResultPanel::PlaySlotClip() {
    if (Sound()) Sound()->PlayBuyBoxSlot();
}

void BuyBoxResultPanel::Anim_Open() {
    Show(box, false);
    Show(box_open, true);
    Show(eff_box_open, true);
    Show(eff_box_open_10, false);
    Show(eff_box_charge, false);
    if (Sound()) {
        Sound()->StopCharging();
        Sound()->PlayOpenBox();
    }
}

// Differs from Anim_Open in the effect it shows: eff_box_open_10 instead of eff_box_open.
void BuyBoxResultPanel::Anim_Open_10() {
    Show(box, false);
    Show(box_open, true);
    Show(eff_box_open, false);
    Show(eff_box_open_10, true);
    Show(eff_box_charge, false);
    if (Sound()) {
        Sound()->StopCharging();
        Sound()->PlayOpenBox();
    }
}

void BuyBoxResultPanel::Open_Items() {
    Show(box10_result_panel, true);
    if (myAnimator) myAnimator->Play("Box10_Open_Items 1", -1, 0.0f);
}

void BuyBoxResultPanel::Anim_Active_Skip() {
    Show(skip_button, true);
}

void BuyBoxResultPanel::Anim_Active_Skip_False() {
    Show(skip_button, false);
}

void BuyBoxResultPanel::Anim_Active_Panel_10() {
    Show(box10_result_panel, true);
}

// Jumps the timeline to its closing state. revealRunning_ is left alone, so the time limit still
// covers the rest until Anim_End.
void BuyBoxResultPanel::Skip_Draw() {
    if (Sound()) Sound()->PlayOpenBox();
    Show(skip_button, false);
    Show(box10_result_panel, false);
    Show(eff_flash, true);
    Show(eff_box_charge, false);
    if (myAnimator) myAnimator->Play("Box10_Open_Items_10_End", -1, 0.0f);
}

// Ends the reveal, whether the timeline or the time limit calls it. The box type stored at the
// start picks which buttons come back.
void BuyBoxResultPanel::Anim_End() {
    revealRunning_ = false;
    if (nameText) nameText->text = tmp_nameText;
    const PlayerInfo* player = PlayerInfo::instance;
    switch (tmp_boxType) {
        case 1:
            Show(goldBoxButton, true);
            Show(exit_Btn, true);
            if (player && player->Record().tutorial_index == 3) LobbyRootHooks::endBuyBoxAniTutorial();
            break;
        case 2:
            Show(rubyBoxButton, true);
            Show(exit_Btn, true);
            break;
        // A key box offers another key opening while at least one key is left, with the count on
        // the button; at 0 it falls back to the button of the plain box. Type 4 does the same for
        // ruby keys.
        case 3:
            if (player && player->Record().goldKeyCount >= 1) {
                Show(goldKeyBoxButton, true);
                if (goldkeyCountText) goldkeyCountText->text = std::to_string(player->Record().goldKeyCount);
            } else {
                Show(goldBoxButton, true);
            }
            Show(exit_Btn, true);
            break;
        case 4:
            if (player && player->Record().rubyKeyCount >= 1) {
                Show(rubyKeyBoxButton, true);
                if (rubykeyCountText) rubykeyCountText->text = std::to_string(player->Record().rubyKeyCount);
            } else {
                Show(rubyBoxButton, true);
            }
            Show(exit_Btn, true);
            break;
        // These types get the second exit button and no buy button.
        case 10:
        case 11:
        case 12:
            Show(exit_Btn_2, true);
            break;
        // Other types bring no button back, but the back key is still given back below.
        default:
            break;
    }
    BackKey(true);
    if (Sound()) Sound()->PlayBGM();
}

// Ends the reveal as well, so a limit still waiting cannot run the closing steps on a panel
// already closed.
void BuyBoxResultPanel::CloseResultPanel() {
    revealRunning_ = false;
    StopCoroutine(revealLimit_);
    LobbyRootHooks::lobbyCanvasActive(true);
    if (panel) panel->Close();
    if (PopupManager::instance) PopupManager::instance->OffUpperUIBlockPanel();
}
