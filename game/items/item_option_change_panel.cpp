/*
 * Runs the panel that replaces an item's random options, either the slots its grade allows for
 * rubies or one chosen slot for a scroll. TouchChangeButton fixes the item by its inventory index,
 * ChangeItemOption checks the price and sends the request, and the reply handlers write the new
 * options to the record, move the stats of a worn item and charge the price. The result is drawn
 * from the record, so the record must be changed first. Input is blocked from the request until a
 * refusal arrives or the closing animation calls EndAni.
 */
#include "game/items/item_option_change_panel.h"

#include <string>

#include "engine/ui/layout_rebuilder.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_items.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/items/inventory.h"
#include "game/items/lobby_item_pages.h"
#include "game/items/screen_helpers.h"

using screen_helpers::Notice;
using screen_helpers::Show;

namespace {

const engine::Color kGrey(128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f);
const engine::Color kDim(0.5f, 0.5f, 0.5f, 1.0f);

const InvenItem* OwnedItem(int32_t index) {
    return PlayerInfo::instance ? PlayerInfo::instance->Item(index) : nullptr;
}

// Returns a reference, so a position past the end needs an object that outlives the call: the
// static empty one. Callers then test the result like an unset widget.
template <typename T>
const engine::Ref<T>& At(const std::vector<engine::Ref<T>>& list, size_t k) {
    static const engine::Ref<T> none;
    return k < list.size() ? list[k] : none;
}

void Rebuild(const std::vector<engine::Ref<engine::RectTransform>>& rects) {
    for (const engine::Ref<engine::RectTransform>& rect : rects) {
        // Inactive rects are skipped, so a text has to be switched on before the rebuild if its
        // size is to count.
        if (rect && rect->gameObject()->activeInHierarchy())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect.get());
    }
}

void AllowBack(bool on) {
    if (PopupManager::instance) PopupManager::instance->canEscape = on;
}

}  // namespace

// The page that opened the panel comes first, and the registered inventory page stands in when
// none was set.
Inventory* ItemOptionChangePanel::Page() const {
    if (inven) return inven.get();
    return LobbyItemPages::inventory();
}

// Sends the hero's index plus 1, which keeps 0 free for an item not picked from an equipment slot:
// hero 0 is sent as 1, hero 4 as 5.
int32_t ItemOptionChangePanel::HeroIndexSent() const {
    const Inventory* page = Page();
    const PlayerInfo* player = PlayerInfo::instance;
    if (!page || !player || page->selectedEquipSlotIdx == -1) return 0;
    return player->Record().currentHeroIdx + 1;
}

// The sign of the value picks the format: 5 gives "Name 5%", -30 gives "Name 30" without a percent
// sign, and 0 gives the name alone. The negation is done in 64 bits, because the lowest 32-bit
// number has no positive counterpart.
std::string ItemOptionChangePanel::GetOptionName(const ItemRandomOptionInfo& info) {
    if (info.itemOptionValue > 0)
        return info.itemOptionName + " " + std::to_string(info.itemOptionValue) + "%";
    if (info.itemOptionValue < 0)
        return info.itemOptionName + " " + std::to_string(-static_cast<int64_t>(info.itemOptionValue));
    return info.itemOptionName;
}

void ItemOptionChangePanel::DrawOption(const engine::Ref<engine::Text>& text,
                                       const engine::Ref<engine::Image>& gem, int32_t option,
                                       float alpha) const {
    const ItemRandomOptionInfo* info = Inventory::OptionRecord(option);
    // An option without a record is drawn as a locked slot: no text and the lock sprite.
    if (!info) {
        if (text) text->text.clear();
        if (gem) gem->sprite = lockSprite;
        return;
    }
    // Grades start at 1 and the lists at 0, so grade 3 takes entry 2. A grade of 0 or less is
    // drawn like grade 1.
    const size_t grade = static_cast<size_t>(std::max(info->itemOptionGrade - 1, 0));
    if (text) {
        text->text = GetOptionName(*info);
        if (grade < optionColors.size()) {
            // Works on a copy, so the alpha does not change the shared colour list.
            engine::Color colour = optionColors[grade];
            colour.a = alpha;
            text->color = colour;
        }
    }
    if (gem) gem->sprite = grade < gemSprites.size() ? gemSprites[grade] : nullptr;
}

// The panel and the back key are switched together, so the player cannot leave with the back key
// while a request or its animation is running.
void ItemOptionChangePanel::Block(bool on) {
    Show(blockPanel, on);
    AllowBack(!on);
}

void ItemOptionChangePanel::TouchChangeButton() {
    const Inventory* page = Page();
    // The index is copied, and from here on the panel works with its own copy instead of the
    // page's selection. It is -1 when there is no page.
    itemInvenIdx = page ? page->selectedItemInvenIdx : -1;
    InitNormalChangePanel();
}

void ItemOptionChangePanel::InitNormalChangePanel() {
    Show(At(optionChangePanel, 0), true);
    Show(At(optionChangePanel, 1), false);
    SetNormalSlot();
    // Going back to this tab drops the slot chosen on the other one, so the special tab opens
    // again with its request to choose a slot.
    selectedOrder = -1;
    if (category0) category0->color = selectCategoryColor;
    if (category1) category1->color = kGrey;
    if (const auto& bg = At(categoryBackgroundImages, 0)) bg->color = engine::Color::white;
    if (const auto& bg = At(categoryBackgroundImages, 1)) bg->color = kGrey;
}

// Shows the state before a reroll: current options on the left side, the result texts and the
// effect hidden. It also lifts the block, so a caller that wants the block must set it afterwards.
void ItemOptionChangePanel::SetNormalSlot() {
    const PlayerInfo* player = PlayerInfo::instance;
    const InvenItem* item = player ? player->Item(itemInvenIdx) : nullptr;
    for (size_t k = 0; k < 3; ++k) {
        DrawOption(At(normalBeforeSlotTexts, k), At(normalBeforeSlotGemImages, k),
                   item ? item->randomOption[k] : 0);
        if (const auto& after = At(normalAfterSlotTexts, k)) after->gameObject()->SetActive(false);
    }
    Rebuild(normalSlotRectTransforms);
    Show(normalEffect, false);
    Block(false);
}

void ItemOptionChangePanel::InitSpecialChangePanel() {
    Show(At(optionChangePanel, 1), true);
    Show(At(optionChangePanel, 0), false);
    SetSpecialSlot();
    if (category1) category1->color = selectCategoryColor;
    if (category0) category0->color = kGrey;
    if (const auto& bg = At(categoryBackgroundImages, 1)) bg->color = engine::Color::white;
    if (const auto& bg = At(categoryBackgroundImages, 0)) bg->color = kGrey;
}

// Redraws the whole special tab from selectedOrder, where -1 means no slot is chosen and brings up
// the warning panel. Like SetNormalSlot, it ends by lifting the block.
void ItemOptionChangePanel::SetSpecialSlot() {
    const PlayerInfo* player = PlayerInfo::instance;
    const InvenItem* item = player ? player->Item(itemInvenIdx) : nullptr;
    const auto option = [item](size_t k) { return item ? item->randomOption[k] : 0; };
    if (selectedOrder < 0) {
        if (specialBeforeSlotText) specialBeforeSlotText->text.clear();
        if (specialBeforeSlotGemImage) specialBeforeSlotGemImage->sprite = lockSprite;
        Show(slotSelectWarningPanel, true);
    } else {
        Show(slotSelectWarningPanel, false);
        DrawOption(specialBeforeSlotText, specialBeforeSlotGemImage,
                   option(static_cast<size_t>(selectedOrder)));
    }
    for (size_t k = 0; k < 3; ++k) {
        const bool holds = Inventory::OptionRecord(option(k)) != nullptr;
        const bool selected = static_cast<int32_t>(k) == selectedOrder;
        // With slot 1 chosen, slots 0 and 2 are drawn at half alpha and darkened. With nothing
        // chosen, no slot is dimmed for that reason, but slots without a known option are still
        // darkened below.
        const bool dimmed = selectedOrder >= 0 && !selected;
        const auto& gem = At(specialSlotGemImages, k);
        const auto& background = At(specialSlotBackgroundImages, k);
        if (!holds) {
            if (const auto& text = At(specialSlotTexts, k)) text->text.clear();
            if (gem) gem->sprite = lockSprite;
        } else {
            DrawOption(At(specialSlotTexts, k), gem, option(k), dimmed ? 0.5f : 1.0f);
        }
        const engine::Color tint = !holds || dimmed ? kDim : engine::Color::white;
        if (gem) gem->color = tint;
        if (background) background->color = tint;
        Show(At(checkMarks, k), holds && selected);
    }
    // Puts the reroll button back in place of the check button, which OnScrollReply shows after a
    // result.
    Show(specialCheckButton, false);
    Show(specialButton, true);
    if (specialAfterSlotText) specialAfterSlotText->gameObject()->SetActive(false);
    Rebuild(specialSlotRectTransforms);
    Show(specialEffect, false);
    Block(false);
}

// A slot can be chosen only if it holds an option the tables know.
void ItemOptionChangePanel::TouchSpecialSlot(int32_t _idx) {
    const PlayerInfo* player = PlayerInfo::instance;
    const InvenItem* item = player ? player->Item(itemInvenIdx) : nullptr;
    if (item && _idx >= 0 && _idx < 3 &&
        Inventory::OptionRecord(item->randomOption[static_cast<size_t>(_idx)])) {
        selectedOrder = _idx;
        SetSpecialSlot();
    } else {
        selectedOrder = -1;
    }
}

// Type 1 is the ruby reroll, and other values reroll the chosen slot for one scroll. The prices
// are checked here before sending, but they are charged in the reply handlers.
void ItemOptionChangePanel::ChangeItemOption(int32_t _type) {
    PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameItems* server = ServerFunctionGameItems::Running();
    const InvenItem* item = player ? player->Item(itemInvenIdx) : nullptr;
    if (!item || !server) return;
    const engine::Ref<ItemOptionChangePanel> self(this);
    // Copied for the reply, because TouchExitButton resets itemInvenIdx to -1 and the answer may
    // come after that.
    const int32_t index = itemInvenIdx;
    if (_type == 1) {
        if (player->Record().userRuby < kRubyPrice) {
            if (PopupManager::instance && PopupManager::instance->rubyLackPanel)
                PopupManager::instance->rubyLackPanel->Open();
            return;
        }
        // Clears the result of an earlier reroll. It must run before Block(true), as it lifts the
        // block itself.
        SetNormalSlot();
        Block(true);
        const ItemRandomOptionInfo* first = Inventory::OptionRecord(item->randomOption[0]);
        server->Buy_Option_Reroll_Ruby(player->Record().userID, index, HeroIndexSent(),
                                       first ? first->itemOptionType : 0, item->itemGrade,
                                       [self, index](const CombineItemReply& reply) {
                                           if (self) self->OnRubyReply(reply, index);
                                       });
        return;
    }
    if (selectedOrder < 0) {
        Notice("Lobby_ItemOptionChange_Warning");
        return;
    }
    const size_t scrollKind = static_cast<size_t>(kOptionScrollKind);
    if (scrollKind >= player->Record().userScrollInfo.size() ||
        player->Record().userScrollInfo[scrollKind] < 1) {
        Notice("Lobby_OptionScroll_Lack_Detail");
        return;
    }
    Block(true);
    // The handler gets the slot as it was at the time of the request. The server is sent the
    // position counted from 1, so slot 0 goes out as 1.
    const int32_t order = selectedOrder;
    const ItemRandomOptionInfo* chosen =
        Inventory::OptionRecord(item->randomOption[static_cast<size_t>(order)]);
    server->Buy_Option_Reroll(player->Record().userID, index, HeroIndexSent(), order + 1,
                              chosen ? chosen->itemOptionType : 0,
                              [self, index, order](const CombineItemReply& reply) {
                                  if (self) self->OnScrollReply(reply, index, order);
                              });
}

// Refusals lift the block here. After a success the block stays on while the result animation
// plays, and EndAni lifts it.
void ItemOptionChangePanel::OnRubyReply(const CombineItemReply& reply, int32_t index) {
    PlayerInfo* player = PlayerInfo::instance;
    const std::string& code = reply.msg;
    const InvenItem* item = OwnedItem(index);
    if (code == "NEED") {
        Block(false);
        if (PopupManager::instance && PopupManager::instance->rubyLackPanel)
            PopupManager::instance->rubyLackPanel->Open();
        return;
    }
    if (code != "OK" || !item || !player) {
        Block(false);
        return;
    }
    // The slots the item's grade rerolls, and the numbers the reply gives them; every one must be an option
    // the tables know, or nothing is applied.
    const int32_t news[3] = {reply.newOptionIdx_1, reply.newOptionIdx_2, reply.newOptionIdx_3};
    // The grade decides how many slots change: grade 1 rolls the first, grades 2 to 5 the first
    // two, and grade 6 and up all three.
    const bool rolls[3] = {item->itemGrade >= 1, item->itemGrade >= 2, item->itemGrade >= 6};
    for (size_t k = 0; k < 3; ++k) {
        // The numbers are checked in a loop of their own before the first write, so an unknown one
        // in the last slot cannot leave the item half changed. The items are then loaded again
        // instead.
        if (rolls[k] && !Inventory::OptionRecord(news[k])) {
            Block(false);
            if (Inventory* page = Page()) page->ReloadItems();
            return;
        }
    }
    Inventory* page = Page();
    for (size_t k = 0; k < 3; ++k) {
        if (!rolls[k]) continue;
        // The old option must be read before it is overwritten, since the page needs it to take
        // its effect out of the stats.
        const int32_t before = item->randomOption[k];
        player->ChangeItemRandomOption(index, static_cast<int32_t>(k), news[k]);
        // The stats in use are the current hero's, so an item that hero does not wear changes the
        // record and its display but not the stats.
        if (page && page->WornByCurrentHero(index)) page->ChangeItemRanOption(before, news[k]);
        if (page) page->UpdateItemInfoRandomOption(index, static_cast<int32_t>(k));
    }
    player->UpdateRuby(-kRubyPrice, true);
    SetNormalAfterSlot();
}

void ItemOptionChangePanel::OnScrollReply(const CombineItemReply& reply, int32_t index, int32_t order) {
    PlayerInfo* player = PlayerInfo::instance;
    const std::string& code = reply.msg;
    const InvenItem* item = OwnedItem(index);
    if (code == "NEED") {
        Notice("Lobby_OptionScroll_Lack_Detail");
        Block(false);
        return;
    }
    if (code != "OK" || !item || !player || order < 0 || order > 2 ||
        !Inventory::OptionRecord(reply.newOptionIdx)) {
        Block(false);
        // The server accepted the reroll but the reply cannot be applied here, so the items are
        // loaded again. For other codes there is nothing to fetch.
        if (code == "OK" && Page()) Page()->ReloadItems();
        return;
    }
    Inventory* page = Page();
    const int32_t before = item->randomOption[static_cast<size_t>(order)];
    player->ChangeItemRandomOption(index, order, reply.newOptionIdx);
    if (page && page->WornByCurrentHero(index)) page->ChangeItemRanOption(before, reply.newOptionIdx);
    if (page) {
        page->UpdateItemInfoRandomOption(index, order);
        // UpdateScrollSlot spends the scroll and redraws its cell. Without a page the record is
        // charged directly, so one scroll goes in either case.
        page->UpdateScrollSlot(kOptionScrollKind, -1);
    } else {
        player->SpendScrolls(kOptionScrollKind, 1);
    }
    // The check button takes the reroll button's place until the player confirms the result, which
    // leads back through SetSpecialSlot.
    Show(specialButton, false);
    Show(specialCheckButton, true);
    SetSpeicalAfterSlot();
}

// Reads the options from the record, which by now holds the new ones, while the texts on the
// before side still show the old ones.
void ItemOptionChangePanel::SetNormalAfterSlot() {
    const PlayerInfo* player = PlayerInfo::instance;
    const InvenItem* item = player ? player->Item(itemInvenIdx) : nullptr;
    for (size_t k = 0; k < 3; ++k) {
        const auto& text = At(normalAfterSlotTexts, k);
        if (text) text->gameObject()->SetActive(true);
        DrawOption(text, At(normalAfterSlotImages, k), item ? item->randomOption[k] : 0);
    }
    Rebuild(normalSlotRectTransforms);
    if (SoundManager::instance) SoundManager::instance->PlayItemOptionEnd();
    if (normalAfterSlotAnimator) normalAfterSlotAnimator->SetTrigger("On");
    Show(normalEffect, true);
}

void ItemOptionChangePanel::SetSpeicalAfterSlot() {
    const PlayerInfo* player = PlayerInfo::instance;
    const InvenItem* item = player ? player->Item(itemInvenIdx) : nullptr;
    if (item && selectedOrder >= 0 && selectedOrder < 3)
        DrawOption(specialAfterSlotText, specialAfterSlotImage,
                   item->randomOption[static_cast<size_t>(selectedOrder)]);
    // SetSpecialSlot had hidden this text. It is shown before the rebuild so that its size is
    // counted.
    if (specialAfterSlotText) specialAfterSlotText->gameObject()->SetActive(true);
    Rebuild(specialSlotRectTransforms);
    if (SoundManager::instance) SoundManager::instance->PlayItemOptionEnd();
    if (specialAfterSlotAnimator) specialAfterSlotAnimator->SetTrigger("On");
    Show(specialEffect, true);
}

void ItemOptionChangePanel::TouchSpecialCheckButton() {
    // The chosen slot stays selected, so the new option now appears on the before side and can be
    // rerolled again.
    SetSpecialSlot();
}

void ItemOptionChangePanel::TouchExitButton() {
    // A reply still on its way uses its own copy of the index, so the new options reach the record
    // even after the panel is closed.
    itemInvenIdx = -1;
    selectedOrder = -1;
    Inventory* page = Page();
    if (page && page->itemOptionChangePanelParent) page->itemOptionChangePanelParent->Close();
}

// Ends the block that a successful reply left on. If it did not run, the panel and the back key
// would stay blocked until a tab was redrawn.
void ItemOptionChangePanel::EndAni() {
    Block(false);
}

// Does the same work for an animator that carries this component, using the component's own
// reference to the block panel.
void ItemOptionChangeAnimatorEvent::EndAni() {
    Show(blockPanel, false);
    AllowBack(true);
}
