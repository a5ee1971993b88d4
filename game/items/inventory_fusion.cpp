// The smithy's fusion tab on the equipment page: the candidate list, the choice of the main item and two
// materials, the fuse request and the result window.
#include <algorithm>
#include <map>
#include <tuple>

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/storage/player_prefs.h"
#include "engine/text/string_util.h"
#include "engine/ui/layout_rebuilder.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_items.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/items/character_select_manager.h"
#include "game/items/inventory.h"
#include "game/items/item_rules.h"
#include "game/items/lobby_item_pages.h"
#include "game/items/screen_helpers.h"
#include "game/lobby_core/lobby_screen_hooks.h"
#include "game/lobby_core/tap_manager.h"

using screen_helpers::Show;

namespace {

// The grade no fusion goes beyond. The candidate list takes grades strictly below it, so three
// grade-5 items can still become one of grade 6, while ApplyFusion turns down a reply that would
// raise the main item to 7.
constexpr int32_t kFusionTopGrade = 6;
// Grades whose fusion raises the red dot: a group of three grade-5 items is listed but not signalled.
constexpr int32_t kRedDotGrade = 5;

// Gives null both for an index outside the list and for an entry that is itself null, so callers
// need a single test for a place that is not wired up.
template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, int32_t k) {
    return k >= 0 && k < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(k)].get() : nullptr;
}

// Accepts null so that the result of At can be passed straight in.
void Put(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

void PlayPlacement() {
    if (SoundManager::instance) SoundManager::instance->PlaySetFusionItme();
}

// The new level cap line of a grade reached by fusion: the old cap and the new one.
std::pair<int32_t, int32_t> CapStep(int32_t newGrade) {
    // For a new grade of 3 this gives the caps of grades 2 and 3. The argument is the grade after
    // the fusion, not before it.
    return {item_rules::LevelCap(newGrade - 1), item_rules::LevelCap(newGrade)};
}

}  // namespace

// The pointer refers to the entry inside the design tables, so nothing is copied or owned here.
// Numbers below 1 count as no option, and an unknown number also gives null, which ApplyFusion
// uses to turn a reply down.
const ItemRandomOptionInfo* Inventory::OptionRecord(int32_t option) {
    const DataManager* data = DataManager::instance;
    if (!data || option < 1) return nullptr;
    const auto found = data->itemRandomOptionInfo.find(option);
    return found == data->itemRandomOptionInfo.end() ? nullptr : &found->second;
}

// Option grades count from 1 and the sprite list from 0: grade 3 takes gemSprites[2]. Grades
// outside the list give null.
Inventory::SpritePtr Inventory::GemSprite(int32_t optionGrade) const {
    if (optionGrade < 1 || optionGrade > static_cast<int32_t>(gemSprites.size())) return nullptr;
    return gemSprites[static_cast<size_t>(optionGrade - 1)];
}

// The item's isEquipped flag does not say which hero wears it, so the slot is derived from the
// item type and the current hero's entry in that slot is compared with the index. A type without
// an equip slot is never worn.
bool Inventory::WornByCurrentHero(int32_t user_item_index) const {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player || user_item_index <= 0) return false;
    const userHeroInfo* hero = player->Hero(player->Record().currentHeroIdx);
    const InvenItem* item = player->Item(user_item_index);
    const std::optional<int32_t> slot = item ? item_rules::EquipSlotOfType(item->itemType) : std::nullopt;
    return hero && slot && hero->SlotValue(*slot) == user_item_index;
}

// Both references are taken by value because the routine goes on after its caller has returned.
// The body gets its size from the cells only once a layout pass has run, hence the wait of one
// frame, and either object may be gone by then.
engine::Routine Inventory::FitContent(engine::Ref<engine::RectTransform> content,
                                      engine::Ref<engine::RectTransform> body) {
    co_await engine::NextFrame();
    if (!content || !body) co_return;
    content->SetSizeDelta(body->sizeDelta());
    content->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
}

// A null sprite and empty_Sprite both hide the mark. The sprite is written even when the mark is
// hidden, so an old check mark does not return when the object is next shown.
void Inventory::SetCheck(ItemSlot& cell, const SpritePtr& sprite) const {
    if (!cell.checkImage) return;
    cell.checkImage->SetActive(sprite != nullptr && sprite != empty_Sprite);
    if (engine::Image* image = cell.checkImage->GetComponent<engine::Image>()) image->sprite = sprite;
}

// On fusion cells the new-item object serves as the cover over a cell; on the bag page the same
// object is the new-item mark.
void Inventory::SetCover(ItemSlot& cell, bool covered) const {
    if (cell.newItemImage) cell.newItemImage->SetActive(covered);
}

void Inventory::FillFusionCell(ItemSlot& cell, const InvenItem& item) {
    cell.SetFusionSlot(item.invenIdx, ItemIcon(item), GradeBackground(item.itemGrade),
                       TypeEmblem(item.itemType), item.itemLv);
}

// ---- candidates ----

std::vector<std::vector<int32_t>> Inventory::FusionGroups(int32_t belowGrade) const {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return {};
    // Grouping in key order keeps groups of equal grade and type in a fixed order.
    std::map<std::tuple<int32_t, int32_t, int32_t>, std::vector<const InvenItem*>> groups;
    // Worn items are grouped like the others. The groups hold pointers into the player's record,
    // which is not changed while this method runs.
    for (const auto& [key, item] : player->Record().invenItems)
        groups[{item.itemGrade, item.itemType, item.itemIdx}].push_back(&item);
    // The groups are copied into a vector because a map cannot be put in another order than that
    // of its keys.
    std::vector<std::pair<std::tuple<int32_t, int32_t, int32_t>, std::vector<const InvenItem*>>> offered;
    for (auto& [key, items] : groups) {
        // A fusion takes one main item and two materials, so smaller groups are dropped. The grade
        // test is strict: grade 5 passes with a limit of 6 and fails with a limit of 5.
        if (std::get<0>(key) < belowGrade && items.size() >= 3) offered.emplace_back(key, items);
    }
    // Highest grade first, then the lowest type. Keys (2,1,7), (4,3,2) and (4,0,9) come out as
    // (4,0,9), (4,3,2), (2,1,7). The stable sort leaves groups that tie on both in ascending
    // itemIdx, as the map had them.
    std::stable_sort(offered.begin(), offered.end(), [](const auto& a, const auto& b) {
        if (std::get<0>(a.first) != std::get<0>(b.first)) return std::get<0>(a.first) > std::get<0>(b.first);
        return std::get<1>(a.first) < std::get<1>(b.first);
    });
    std::vector<std::vector<int32_t>> result;
    for (auto& [key, items] : offered) {
        // Within a group the lowest level comes first, so levels 12, 1, 5 are listed as 1, 5, 12.
        std::stable_sort(items.begin(), items.end(),
                         [](const InvenItem* a, const InvenItem* b) { return a->itemLv < b->itemLv; });
        std::vector<int32_t> indexes;
        for (const InvenItem* item : items) indexes.push_back(item->invenIdx);
        result.push_back(std::move(indexes));
    }
    return result;
}

// The flag and the red dot are set even when no TapManager is running. The answer comes from a
// fresh grouping of the whole bag, so it is only as recent as the last call.
void Inventory::CanFusionItem() {
    canFusion = !FusionGroups(kRedDotGrade).empty();
    if (TapManager::instance) TapManager::instance->UpdateCanFusion(canFusion);
    Show(redImage, canFusion);
}

// Builds hidden, empty cells ahead of time; InitFusionSlot fills them. The count follows the
// red-dot limit, so groups of grade 5 get no cell here and InitFusionSlot adds theirs when needed.
// Each call appends to fusionSlots.
void Inventory::InstantiateFusionItemSlot() {
    if (!fusionSlotTemplate || !fusionRectTransform) return;
    for (const std::vector<int32_t>& group : FusionGroups(kRedDotGrade)) {
        for (size_t k = 0; k < group.size(); ++k) {
            engine::GameObject* made = engine::Instantiate(*fusionSlotTemplate, fusionRectTransform.get());
            ItemSlot* cell = made ? made->GetComponent<ItemSlot>() : nullptr;
            if (!cell) continue;
            cell->inventory = this;
            made->SetActive(false);
            fusionSlots.push_back(cell);
        }
    }
}

// Opens the tab and fills it, and also serves as its redraw: ApplyFusion and ReloadItems call it
// after the bag has changed, so the sound, the block panel and FastOpen run then too.
// ExitFusionWindow undoes the opening steps.
void Inventory::InitFusionSlot() {
    if (CharacterSelectManager* heroPage = LobbyItemPages::characterSelect()) {
        if (heroPage->selectedCharacter) heroPage->selectedCharacter->SetActive(false);
    }
    if (SoundManager::instance) SoundManager::instance->PlayBlackSmith();
    if (PopupManager::instance) PopupManager::instance->OnUpperUIBlockPanel();
    if (fusionWindow) fusionWindow->FastOpen();

    const PlayerInfo* player = PlayerInfo::instance;
    size_t cellIdx = 0;
    for (const std::vector<int32_t>& group : FusionGroups(kFusionTopGrade)) {
        for (const int32_t index : group) {
            // Cells are reused by position and the pool only grows. With 6 cells and 9 candidates,
            // the last three cells are made here and kept for later openings.
            if (cellIdx >= fusionSlots.size()) {
                engine::GameObject* made =
                    fusionSlotTemplate && fusionRectTransform
                        ? engine::Instantiate(*fusionSlotTemplate, fusionRectTransform.get())
                        : nullptr;
                ItemSlot* added = made ? made->GetComponent<ItemSlot>() : nullptr;
                if (!added) break;
                added->inventory = this;
                fusionSlots.push_back(added);
            }
            ItemSlot* cell = fusionSlots[cellIdx].get();
            ++cellIdx;
            if (!cell || !player) continue;
            cell->gameObject()->SetActive(true);
            // An invenIdx below 0 marks a cell as empty. A cell still holding an item from an
            // earlier pass is emptied before it takes the next one.
            if (cell->invenIdx >= 0) cell->ResetItemSlot();
            // FusionGroups returns each item's invenIdx while this lookup uses the map key, so the
            // two have to be equal; at throws on a key the map lacks.
            FillFusionCell(*cell, player->Record().invenItems.at(index));
            SetCover(*cell, false);
        }
    }
    Show(ment_NoFusion, cellIdx == 0);
    // Cells beyond the last candidate are emptied as well as hidden, because
    // SetSelectedFusionItemSlot walks the whole pool and skips a cell only by its negative
    // invenIdx. With 9 cells and 6 candidates these are cells 6 to 8.
    for (size_t k = cellIdx; k < fusionSlots.size(); ++k) {
        if (ItemSlot* cell = fusionSlots[k].get()) {
            cell->ResetItemSlot();
            cell->gameObject()->SetActive(false);
        }
    }
    // Started after the cells are switched on or off, so that the size read in the next frame
    // belongs to the new list.
    StartCoroutine(FitContent(contentRectTransform, fusionRectTransform));
    if (fusion) fusion->Smith_Init(0);
    // The tutorial starts for user levels up to 5 and only while the stored flag is 0; a flag
    // never written also reads as 0.
    if (player && player->Record().userLevel <= 5 && engine::PlayerPrefs::GetInt("ClickTutorial1", 0) == 0) {
        LobbyScreenHooks::startClickTutorial(1);
    }
}

// ---- choosing ----

void Inventory::SetSelectedFusionItemSlot() {
    // The touched cell arrives through selectedSlot. The first touch fills the main place and
    // narrows the list to matching items; later touches fill the two material places in order.
    ItemSlot* touched = selectedSlot.get();
    const PlayerInfo* player = PlayerInfo::instance;
    const InvenItem* item = touched && player ? player->Item(touched->invenIdx) : nullptr;
    if (!item || selectedFusionItemSlots.size() < 3) return;
    ItemSlot* mainSlot = selectedFusionItemSlots[0].get();
    if (!mainSlot) return;
    // An empty main place means this touch chooses the main item, whatever the material places
    // hold.
    if (mainSlot->invenIdx < 0) {
        for (const engine::Ref<ItemSlot>& cell : fusionSlots) {
            if (!cell || cell->invenIdx < 0) continue;
            const InvenItem* other = player->Item(cell->invenIdx);
            const bool sameKind =
                other && other->itemIdx == item->itemIdx && other->itemGrade == item->itemGrade;
            // Other kinds are covered, and so are worn items of the same kind. The touched item
            // itself may be a worn one, as the main item keeps its wearer through the fusion.
            SetCover(*cell, sameKind ? other->isEquipped : true);
        }
        mainSlot->SetFusionSlot(*touched, TypeEmblem(item->itemType));
        // The two lists run in parallel: place 0 is the main item, 1 and 2 the materials. This one
        // remembers the candidate cell each choice came from, so that undoing the choice can clear
        // its cover and mark.
        selectedItemFusionSlots[0] = touched;
        // Has to follow the loop above, which has just set this cell's cover from isEquipped like
        // that of any matching cell.
        SetCover(*touched, true);
        SetCheck(*touched, fusion_check_item);
        PlayPlacement();
        return;
    }
    const InvenItem* main = player->Item(mainSlot->invenIdx);
    for (int32_t k = 1; k <= 2; ++k) {
        ItemSlot* material = selectedFusionItemSlots[static_cast<size_t>(k)].get();
        // Takes the first free place. If material 1 was taken back while 2 is still filled, the
        // next touch goes to place 1 again.
        if (!material || material->invenIdx >= 0) continue;
        // The kind is compared again here, so a touch on a cell of another kind places nothing
        // even if it gets through the cover.
        if (main && item->itemType == main->itemType && item->itemIdx == main->itemIdx &&
            item->itemGrade == main->itemGrade) {
            material->SetFusionSlot(*touched, TypeEmblem(item->itemType));
            selectedItemFusionSlots[static_cast<size_t>(k)] = touched;
            SetCover(*touched, true);
            SetCheck(*touched, fusion_check_material);
            PlayPlacement();
        }
        // Ends the search at the first free place whether or not the item fitted; without it one
        // touch would put the same item into both material places.
        break;
    }
    selectedSlot = nullptr;
    // The fuse button is enabled only once all three places hold an item. The reset methods that
    // take a choice back disable it again.
    bool full = true;
    for (const engine::Ref<ItemSlot>& chosen : selectedFusionItemSlots)
        full = full && chosen && chosen->invenIdx >= 0;
    if (full) OnFusionButton();
}

// Empties one of the three places and clears the cover and check mark on the candidate cell it
// came from. A place that is already empty is left alone, so the call can be repeated.
void Inventory::ResetSelectedFusionSlot(int32_t _idx) {
    ItemSlot* chosen = At(selectedFusionItemSlots, _idx);
    if (!chosen || chosen->invenIdx < 0) return;
    chosen->ResetItemSlot();
    if (ItemSlot* source = At(selectedItemFusionSlots, _idx)) {
        SetCover(*source, false);
        SetCheck(*source, empty_Sprite);
    }
    // Cells are reused by position, so a link kept past this point could later lead to a cell
    // showing some other item.
    selectedItemFusionSlots[static_cast<size_t>(_idx)] = nullptr;
}

// Goes with removing the main item: it lifts the covers from the whole list, including those that
// hid other kinds, so the next touch may choose any candidate.
void Inventory::ResetSacrificeFusionItemSlot() {
    ResetSelectedFusionSlot(1);
    ResetSelectedFusionSlot(2);
    for (const engine::Ref<ItemSlot>& cell : fusionSlots) {
        if (cell) SetCover(*cell, false);
    }
}

// Finds the place by item index rather than by position. Taking back the main item also drops both
// materials, since they were chosen to match it; taking back a material leaves the rest.
void Inventory::ResetFusionSlot(int32_t _invenIdx) {
    for (int32_t k = 0; k < 3; ++k) {
        const ItemSlot* source = At(selectedItemFusionSlots, k);
        if (!source || source->invenIdx != _invenIdx) continue;
        ResetSelectedFusionSlot(k);
        if (k == 0) ResetSacrificeFusionItemSlot();
        break;
    }
    OffFusionButton();
}

// Does nothing, and plays no sound, while no main item is chosen. Otherwise the materials go too,
// because they only fit the main item that is being removed.
void Inventory::ResetFusionItemSlot() {
    ItemSlot* mainSlot = At(selectedFusionItemSlots, 0);
    if (!mainSlot || mainSlot->invenIdx < 0) return;
    PlayPlacement();
    OffFusionButton();
    ResetSelectedFusionSlot(0);
    mainSlot->ResetItemSlot();
    ResetSacrificeFusionItemSlot();
}

// Accepts only places 1 and 2. The covers on other kinds stay, because the main item is still
// chosen and still decides what fits.
void Inventory::ResetSacrificeFusionItemSlot(int32_t _idx) {
    const ItemSlot* material = At(selectedFusionItemSlots, _idx);
    if (_idx < 1 || _idx > 2 || !material || material->invenIdx < 0) return;
    PlayPlacement();
    OffFusionButton();
    ResetSelectedFusionSlot(_idx);
}

void Inventory::OnFusionButton() {
    if (fusionButton) fusionButton->interactable = true;
}

void Inventory::OffFusionButton() {
    if (fusionButton) fusionButton->interactable = false;
}

void Inventory::OnSelectedFusionItemButtons() {
    for (const engine::Ref<engine::Button>& button : selectedFusionItemButtons) {
        if (button) button->interactable = true;
    }
}

// Empties the three places and clears all check marks and covers, so the next opening starts
// without a choice. It also brings back the hero figure and takes away the block panel that
// InitFusionSlot put up.
void Inventory::ExitFusionWindow() {
    if (CharacterSelectManager* heroPage = LobbyItemPages::characterSelect()) {
        if (heroPage->selectedCharacter) heroPage->selectedCharacter->SetActive(true);
    }
    for (int32_t k = 0; k < 3; ++k) {
        ItemSlot* chosen = At(selectedFusionItemSlots, k);
        if (!chosen) continue;
        chosen->gameObject()->SetActive(true);
        chosen->ResetItemSlot();
        if (ItemSlot* source = At(selectedItemFusionSlots, k)) SetCheck(*source, empty_Sprite);
    }
    for (const engine::Ref<ItemSlot>& cell : fusionSlots) {
        if (cell) SetCover(*cell, false);
    }
    OffFusionButton();
    if (PopupManager::instance) PopupManager::instance->OffUpperUIBlockPanel();
    if (fusionWindow) fusionWindow->FastClose();
}

// ---- the request ----

void Inventory::TouchFusionButton() {
    if (SoundManager::instance) SoundManager::instance->PlayBlackSmith();
    for (int32_t k = 0; k < 3; ++k) {
        const ItemSlot* chosen = At(selectedFusionItemSlots, k);
        // FusionItem_Server reads all three places without testing them, so this check has to come
        // before it.
        if (!chosen || chosen->invenIdx < 0) return;
    }
    // Raised before the request goes out; RestoreAfterFailedFusion lowers it when the fusion does
    // not go through.
    if (fusion) Show(fusion->block_title_panel, true);
    FusionItem_Server();
}

// Expects all three places to be filled, which TouchFusionButton checks. The item indexes are read
// once and travel with the request, so the reply is applied to the items that were sent, not to
// whatever the places hold by then.
void Inventory::FusionItem_Server() {
    PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameItems* server = ServerFunctionGameItems::Running();
    const int32_t mainIdx = selectedFusionItemSlots[0]->invenIdx;
    const int32_t material1 = selectedFusionItemSlots[1]->invenIdx;
    const int32_t material2 = selectedFusionItemSlots[2]->invenIdx;
    const InvenItem* main = player ? player->Item(mainIdx) : nullptr;
    const ItemInfo* design = main ? GetSelectedItemInfo(main->itemIdx) : nullptr;
    if (!server || !design) {
        RestoreAfterFailedFusion();
        return;
    }
    // From here until the answer arrives the popup cannot be closed and the choices cannot be
    // taken back. RestoreAfterFailedFusion lifts both locks.
    if (PopupManager::instance) PopupManager::instance->SetClose(false);
    for (const engine::Ref<engine::Button>& button : selectedFusionItemButtons) {
        if (button) button->interactable = false;
    }
    const engine::Ref<Inventory> self(this);
    server->Combine_Item(player->Record().userID, mainIdx, design->itemType, design->itemOptionType,
                         material1, material2,
                         [self, mainIdx, material1, material2](const CombineItemReply& reply) {
                             // The page can be gone by the time the reply arrives.
                             if (!self) return;
                             if (reply.msg == "OK") {
                                 self->ApplyFusion(reply, mainIdx, material1, material2);
                             } else {
                                 self->RestoreAfterFailedFusion();
                             }
                         });
}

// Undoes the locks set for the request. The three chosen items stay in their places and the fuse
// button is not touched, so the player can try again at once.
void Inventory::RestoreAfterFailedFusion() {
    ShowNotice("Lobby_ServerError_Detail");
    if (PopupManager::instance) PopupManager::instance->SetClose(true);
    OnSelectedFusionItemButtons();
    if (fusion) Show(fusion->block_title_panel, false);
}

// Checks the whole reply before changing anything, so a refused one leaves no partial result.
// After that come the refunds, the main item's grade, the removal of the materials, the combat
// values and finally the redraw.
void Inventory::ApplyFusion(const CombineItemReply& reply, int32_t mainIdx, int32_t material1,
                            int32_t material2) {
    PlayerInfo* player = PlayerInfo::instance;
    const InvenItem* main = player ? player->Item(mainIdx) : nullptr;
    // The reply confirms a fusion of these three items; without them, or with a new option the tables do
    // not know, there is nothing sound to apply.
    const int32_t newGrade = main ? main->itemGrade + 1 : 0;
    // These are the grades that open a random option slot: 1 opens slot 0, 2 opens slot 1 and 6
    // opens slot 2. For a new grade of 3, 4 or 5 the option number in the reply is not looked up.
    const bool opensOption = newGrade == 1 || newGrade == 2 || newGrade == 6;
    if (!player || !main || !player->Item(material1) || !player->Item(material2) ||
        newGrade > kFusionTopGrade || (opensOption && !OptionRecord(reply.newRandomOptionIdx)) ||
        reply.refundGold < 0 || reply.refundScroll < 0) {
        RestoreAfterFailedFusion();
        // The backend said it fused: its inventory is the one to trust, so the bag is read again.
        ReloadItems();
        return;
    }
    if (SoundManager::instance) SoundManager::instance->PlayFusionItem();
    OffFusionButton();
    player->UpdateUserGold(reply.refundGold, true);
    UpdateScrollSlot(main->itemType, reply.refundScroll);

    // The worn main item's share of the status is taken off while the item still has its old grade
    // and added back by PlusItemStatus after the raise. In the other order the subtraction would
    // meet the new grade.
    const bool mainWorn = WornByCurrentHero(mainIdx);
    if (mainWorn) MinusItemStatus(mainIdx);
    // Checked above: the grade below the top, and an opened slot's option known.
    player->RaiseItemGrade(mainIdx, reply.newRandomOptionIdx);
    if (fusion) fusion->Anim_Fusion_Start(newGrade);
    if (main->isEquipped) {
        if (ItemSlot* chosen = At(selectedFusionItemSlots, 0); chosen && chosen->equipImage)
            chosen->equipImage->SetActive(false);
    }

    for (const int32_t material : {material1, material2}) {
        const InvenItem* item = player->Item(material);
        if (item && item->isEquipped) {
            // Read before the item is taken off its wearer, after which the hero's slot would no
            // longer show it.
            const bool onPage = WornByCurrentHero(material);
            player->Unequip_Item_Fusion(material);
            if (onPage) {
                // UnequipItem gets no slot as an argument, so the slot is set as the selected one
                // first.
                selectedEquipSlotIdx = item_rules::EquipSlotOfType(item->itemType).value_or(0);
                UnequipItem(true);
            }
        }
        // Taken off its wearer above, the worn mark goes with it. A material some hero still wears (two
        // heroes holding one item) is not removed: the bag no longer matches the backend's, which is read
        // again.
        player->SetItemEquipped(material, false);
        if (player->RemoveInvenItems({material}) != PlayerInfo::ItemRefusal::None) ReloadItems();
    }

    if (main->isEquipped) {
        // The wearer may be a hero other than the one on the page. That hero's combat value is
        // brought up to date either way, while the equip cell and the status texts change only for
        // the current hero.
        const int32_t wearer = player->Get_Equipped_Hero(mainIdx);
        if (wearer >= 0) player->Fusion_Item_Combat(wearer, mainIdx);
        if (mainWorn) {
            const int32_t slot = item_rules::EquipSlotOfType(main->itemType).value_or(0);
            if (ItemSlot* cell = At(equipSlots, slot)) cell->SetItemSlotGrade(GradeBackground(newGrade));
            PlusItemStatus(mainIdx);
            SetEquipmentPanelTexts(false);
        }
    }
    // Comes after the grade was raised, because the window takes the new grade from the player's
    // record. The lists are rebuilt afterwards, now that the materials have left the bag.
    SetFusionResultWindow(reply);
    InitFusionSlot();
    InitInvenPage(0);
    InitEquipItem();
}

void Inventory::ReloadItems() {
    ServerFunctionGameItems* server = ServerFunctionGameItems::Running();
    const PlayerInfo* player = PlayerInfo::instance;
    if (!server || !player) return;
    const engine::Ref<Inventory> self(this);
    server->Item_Load(player->Record().userID, [self](const std::string& code) {
        // Any other code leaves the bag and the page as they were, without a notice.
        if (!self || code != "OK") return;
        if (PlayerInfo::instance) PlayerInfo::instance->Set_Equip_Inven();
        self->InitInvenPage(0);
        self->InitEquipItem();
        // InitFusionSlot also opens the window, so it is called only if the tab is already
        // showing.
        if (self->fusionWindow && self->fusionWindow->gameObject()->activeSelf()) self->InitFusionSlot();
    });
}

// ---- the result window ----

void Inventory::ResetMaterialSlots() {
    ResetSelectedFusionSlot(1);
    ResetSelectedFusionSlot(2);
    ItemSlot* chosen = At(selectedFusionItemSlots, 0);
    const InvenItem* main =
        chosen && PlayerInfo::instance ? PlayerInfo::instance->Item(chosen->invenIdx) : nullptr;
    if (!chosen || !main) return;
    // Below grade 4 the picture already in the place is kept; from grade 4 on the icon is looked
    // up anew for the item.
    const SpritePtr icon =
        main->itemGrade < 4 && chosen->itemImage ? chosen->itemImage->sprite : ItemIcon(*main);
    chosen->SetFusionSlot(main->invenIdx, icon, GradeBackground(main->itemGrade), TypeEmblem(main->itemType),
                          main->itemLv);
    if (chosen->equipImage) chosen->equipImage->SetActive(false);
}

void Inventory::SetFusionResultItemName() {
    for (int32_t k = 0; k < 2; ++k) {
        if (engine::Text* text = At(fusionResultText, k)) text->gameObject()->SetActive(true);
    }
}

// The lists start at grade 1: grade 1 uses entry 0. Grade 0 gives index -1, for which At returns
// null, so nothing lights up.
void Inventory::SetFusionResultEffect(int32_t grade) {
    if (engine::GameObject* back = At(Fusion_Result_Eff_Back, grade - 1)) back->SetActive(true);
    if (engine::GameObject* front = At(Fusion_Result_Eff_Front, grade - 1)) front->SetActive(true);
}

void Inventory::ResetFusionResultEffect() {
    for (auto* list : {&Fusion_Result_Eff_Back, &Fusion_Result_Eff_Front}) {
        for (const engine::Ref<engine::GameObject>& effect : *list) Show(effect, false);
    }
}

void Inventory::ResetOriginFusionSlot() {
    ResetSelectedFusionSlot(0);
    if (ItemSlot* chosen = At(selectedFusionItemSlots, 0)) chosen->ResetItemSlot();
    for (int32_t k = 0; k < 2; ++k) {
        if (engine::Text* text = At(fusionResultText, k)) text->gameObject()->SetActive(false);
    }
}

void Inventory::ExitFusionResultWindow() {
    Show(fusionResultPanel, false);
    for (int32_t k = 0; k < 2; ++k) {
        if (engine::Text* text = At(fusionResultText, k)) text->gameObject()->SetActive(false);
    }
}

void Inventory::SetFusionResultWindow(const CombineItemReply& reply) {
    const ItemSlot* chosen = At(selectedFusionItemSlots, 0);
    const PlayerInfo* player = PlayerInfo::instance;
    const InvenItem* item = chosen && player ? player->Item(chosen->invenIdx) : nullptr;
    const ItemInfo* design = item ? GetSelectedItemInfo(item->itemIdx) : nullptr;
    if (!item || !design) return;
    // This is the grade after the fusion, so the previous level cap is that of the grade below it.
    const int32_t grade = item->itemGrade;
    const engine::Color colour = grade >= 0 && grade < static_cast<int32_t>(gradeColor.size())
                                     ? gradeColor[static_cast<size_t>(grade)]
                                     : engine::Color::white;
    if (engine::Text* name = At(fusionResultText, 0)) {
        name->text = design->itemName;
        name->color = colour;
    }
    if (engine::Text* gradeName = At(fusionResultText, 1)) {
        gradeName->text = grade >= 0 && grade < static_cast<int32_t>(gradeStrings.size())
                              ? gradeStrings[static_cast<size_t>(grade)]
                              : std::string();
        gradeName->color = colour;
    }
    const auto [oldCap, newCap] = CapStep(grade);
    Put(At(fusionOptionIncreaseText, 0), std::to_string(oldCap));
    Put(At(fusionOptionIncreaseText, 1), "<color=#00FF31>" + std::to_string(newCap) + "</color>");

    Show(fusionResultBaseOptionParent, false);
    engine::Text* optionTitle = At(fusionResultText, 2);
    engine::Text* optionLine = At(fusionOptionIncreaseText, 2);
    const auto showOption = [&](bool shown) {
        if (optionTitle) optionTitle->gameObject()->SetActive(shown);
        if (optionLine) optionLine->gameObject()->SetActive(shown);
        if (fusionResultGemImage) fusionResultGemImage->gameObject()->SetActive(shown);
    };
    // The option slot this grade has just opened, or -1 when it opened none. Grade 2 shows slot 1;
    // grade 3 gives -1 and the option line, its title and the gem are hidden.
    const int32_t gained = grade == 1 ? 0 : grade == 2 ? 1 : grade == 6 ? 2 : -1;
    const ItemRandomOptionInfo* option =
        gained >= 0 ? OptionRecord(item->randomOption[static_cast<size_t>(gained)]) : nullptr;
    if (option) {
        showOption(true);
        const std::string tag = item_rules::OptionColorTag(option->itemOptionGrade);
        std::string line = tag + option->itemOptionName;
        // A value of 15 is shown as 15%, a value of -20 as 20 without sign or percent, and 0 as
        // the name alone. Each branch closes the colour tag opened before the name.
        if (option->itemOptionValue > 0) {
            line += engine::Concat({" ", std::to_string(option->itemOptionValue), "%</color>"});
        } else if (option->itemOptionValue < 0) {
            // Widened before the sign is turned, since the lowest 32-bit value has no positive
            // counterpart in 32 bits.
            line += engine::Concat(
                {" ", std::to_string(-static_cast<int64_t>(option->itemOptionValue)), "</color>"});
        } else {
            line += "</color>";
        }
        if (optionLine) optionLine->text = line;
        if (fusionResultGemImage) fusionResultGemImage->sprite = GemSprite(option->itemOptionGrade);
    } else {
        showOption(false);
    }
    // At grade 4 the second value of the fixed option is added to the first: values 10 and 5 read
    // as 10% before and 15% after. A negative status number means there is no second option.
    if (grade == 4 && design->itemOptionStatusType.size() > 1 && design->itemOptionValues.size() > 1 &&
        design->itemOptionStatusType[1] >= 0) {
        Show(fusionResultBaseOptionParent, true);
        const PlayerStatusInfo* stat = player->Status(design->itemOptionStatusType[1]);
        SetText(fusionResultBaseOptionName, stat ? stat->statusName : std::string());
        Put(At(fusionResultBaseOptionTexts, 0), std::to_string(design->itemOptionValues[0]) + "%");
        Put(At(fusionResultBaseOptionTexts, 1),
            std::to_string(static_cast<int64_t>(design->itemOptionValues[0]) + design->itemOptionValues[1]) +
                "%");
    }

    // The refund block appears only if both amounts are at least 1; 500 gold with no scrolls keeps
    // it hidden.
    const bool refund = reply.refundGold >= 1 && reply.refundScroll >= 1;
    Show(fusionRefundTitle, refund);
    for (int32_t k = 0; k < 2; ++k) {
        if (engine::Text* text = At(fusionRefundTexts, k)) text->gameObject()->SetActive(refund);
        if (engine::Image* image = At(fusionRefundImages, k)) image->gameObject()->SetActive(refund);
    }
    if (!refund) return;
    Put(At(fusionRefundTexts, 0), "x " + std::to_string(reply.refundGold));
    Put(At(fusionRefundTexts, 1), "x " + std::to_string(reply.refundScroll));
    if (engine::Image* scroll = At(fusionRefundImages, 1))
        scroll->sprite = AtlasManager::Find(5, item->itemType);
}
