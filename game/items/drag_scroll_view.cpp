/*
 * Runs a row of four slots: the base look and up to three colour variants. Init stores the hero
 * and the worn variant, Set_Chroma_Slots fills the slots and moves to the worn one, and UpdateInfo
 * matches the label and buttons to the selected slot and reports a changed selection to the skin
 * manager. Buying and equipping are handed to that manager. equip_chroma_index must be set before
 * the slots are filled, because the fill looks for it.
 */
#include "game/items/drag_scroll_view.h"

#include "engine/text/string_util.h"
#include "game/account/record/player_info.h"
#include "game/items/chroma_skin_slot.h"
#include "game/items/hero_skin_manager.h"
#include "game/items/screen_helpers.h"
#include "game/items/skin_records.h"

using screen_helpers::SetText;
using screen_helpers::Show;

namespace {
constexpr int32_t kSlots = 4;

// Turns a variant number into the order value that Change_Chroma takes. A variant without a record
// gives 0, the value also used for the base look.
int32_t OrderOf(int32_t chroma) {
    const ChromaInfo* row = skin_records::Chroma(chroma);
    return row ? row->chroma_order : 0;
}
}  // namespace

Chroma_Skin_Slot* Drag_Scroll_View::Slot(int32_t k) const {
    if (k < 0 || k >= static_cast<int32_t>(chroma_slots.size())) return nullptr;
    return chroma_slots[static_cast<size_t>(k)].get();
}

void Drag_Scroll_View::Init(int32_t hero, int32_t look) {
    scrollbarValues = {0.0f, 0.33f, 0.66f, 1.0f};
    selectedHeroSkinCount = kSlots - 1;
    hero_index = hero;
    skin_index = look;
    const PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* record = player ? player->Hero(hero) : nullptr;
    equip_chroma_index = record ? record->hero_chroma : -1;
    Set_Chroma_Slots(hero, look);
    // UpdateInfo skips the model change while preSlotIdx is -1, as it is right after a refill, so
    // a worn variant is applied here.
    if (equip_chroma_index >= 0 && skin_manager) skin_manager->Change_Chroma(OrderOf(equip_chroma_index));
}

void Drag_Scroll_View::Set_Chroma_Slots(int32_t hero, int32_t look) {
    const PlayerInfo* player = PlayerInfo::instance;
    // The base look counts as owned, and its price of -1 keeps it apart from the price 0 case.
    if (Chroma_Skin_Slot* origin = Slot(0)) origin->Init_Slots(hero + kBaseLookOffset, -1, true);
    for (int32_t k = 1; k < kSlots; ++k) {
        if (Chroma_Skin_Slot* slot = Slot(k)) slot->gameObject()->SetActive(false);
    }
    const std::vector<int32_t> rows = skin_records::ChromasOf(hero, look);
    int32_t next = 1;
    int32_t start = 0;
    // Two passes put owned variants first and keep the row order within each group: rows 10, 11
    // and 12 with only 12 owned fill slots 1 to 3 as 12, 10, 11. Once the three slots are used up,
    // further rows are dropped.
    for (const bool ownedPass : {true, false}) {
        for (const int32_t row : rows) {
            const bool owned = player && skin_records::OwnsChroma(*player, row);
            if (owned != ownedPass || next >= kSlots) continue;
            if (Chroma_Skin_Slot* slot = Slot(next)) {
                slot->gameObject()->SetActive(true);
                const ChromaInfo* info = skin_records::Chroma(row);
                slot->Init_Slots(row, info ? info->chroma_price : 0, owned);
            }
            if (owned && row == equip_chroma_index && equip_chroma_index >= 0) start = next;
            ++next;
        }
    }
    // Marks that no slot has been shown yet, so the next UpdateInfo records the selection without
    // touching the model.
    preSlotIdx = -1;
    MovePage(start);
}

void Drag_Scroll_View::HideActions() {
    Show(equipButton, false);
    Show(buyButton, false);
    if (equipped_text) equipped_text->gameObject()->SetActive(false);
}

void Drag_Scroll_View::ShowLabel(const char* key) {
    Show(equipButton, false);
    Show(buyButton, false);
    if (equipped_text) {
        equipped_text->gameObject()->SetActive(true);
        equipped_text->text = screen_helpers::Text(key);
    }
}

void Drag_Scroll_View::UpdateInfo() {
    if (selectedSlotIdx < 0) return;
    const Chroma_Skin_Slot* slot = Slot(selectedSlotIdx);
    if (selectedSlotIdx != preSlotIdx) {
        if (preSlotIdx != -1 && skin_manager) {
            skin_manager->Change_Chroma(slot && slot->chroma_index >= 0 ? OrderOf(slot->chroma_index) : 0);
        }
        preSlotIdx = selectedSlotIdx;
    }
    const PlayerInfo* player = PlayerInfo::instance;
    // Tested before the slot, because a hero the player lacks gets neither button, whatever the
    // slot holds.
    if (!player || !skin_records::OwnsHero(*player, hero_index)) return ShowLabel("Lobby_Hero_Lack_Detail");
    if (!slot) return HideActions();
    if (slot->is_have) {
        // The base slot's index is -1, so it counts as equipped when equip_chroma_index is -1 too.
        if (slot->chroma_index == equip_chroma_index) return ShowLabel("Fusion_Equipped_Text");
        Show(equipButton, true);
        Show(buyButton, false);
        if (equipped_text) equipped_text->gameObject()->SetActive(false);
        return;
    }
    // An unowned slot with price 0 gets a label in place of the buy button. Set_Chroma_Slots also
    // passes 0 for a variant without a record.
    if (slot->chroma_price == 0) return ShowLabel("Chroma_Price_Zero");
    Show(buyButton, true);
    SetText(priceText, engine::Concat({"x", std::to_string(slot->chroma_price)}));
    Show(equipButton, false);
    if (equipped_text) equipped_text->gameObject()->SetActive(false);
}

void Drag_Scroll_View::Click_Buy_Chroma() {
    const Chroma_Skin_Slot* slot = Slot(selectedSlotIdx);
    if (slot && skin_manager) skin_manager->Open_Buy_Check_Chroma(slot->chroma_index);
}

void Drag_Scroll_View::Equip_Chroma() {
    const Chroma_Skin_Slot* slot = Slot(selectedSlotIdx);
    if (slot && skin_manager) skin_manager->Equip_Chroma_Server(slot->chroma_index);
}

void Drag_Scroll_View::Check_Change() {
    const PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* record = player ? player->Hero(hero_index) : nullptr;
    const int32_t order = record && record->hero_chroma >= 0 ? OrderOf(record->hero_chroma) : 0;
    if (order != selectedSlotIdx && skin_manager) skin_manager->Change_Chroma(order);
}

void Drag_Scroll_View::After_Buy() {
    Set_Button();
    // Marks the slot as owned, so a later UpdateInfo takes the owned branch and no longer offers
    // the purchase.
    if (Chroma_Skin_Slot* slot = Slot(selectedSlotIdx)) slot->Block_Off();
}

void Drag_Scroll_View::Set_Button() {
    Show(equipButton, true);
    Show(buyButton, false);
}
