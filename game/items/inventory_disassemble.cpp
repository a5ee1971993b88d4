// The smithy's disassembly tab on the equipment page: the paged list of items that can be disassembled,
// the selection (one by one or a whole grade), the reward preview and the request.
#include <algorithm>
#include <set>

#include "engine/text/string_util.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/server_function_game_items.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/items/inventory.h"
#include "game/items/item_rules.h"
#include "game/items/screen_helpers.h"

using screen_helpers::Show;

namespace {

// Highest itemGrade that may be disassembled. It is also the last index into kGradeGold and
// kGradeScrolls, so raising it means adding an entry to both tables, or the reward sum reads past
// their end.
constexpr int32_t kMaxDisassembleGrade = 3;
// The counter texts spell this limit out as a literal 100, so they have to change along with it.
constexpr size_t kMaxChosen = 100;
constexpr int32_t kPage = 100;
// Base reward for each item, indexed by itemGrade 0 to 3. Each step is three times the one before,
// for gold and for scrolls alike.
constexpr int32_t kGradeGold[] = {1000, 3000, 9000, 27000};
constexpr int32_t kGradeScrolls[] = {2, 6, 18, 54};

bool Chosen(const std::vector<int32_t>& list, int32_t index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

}  // namespace

// Gathers unworn items up to the top grade and sorts them by grade, then itemIdx; the stable sort
// leaves equal items in the record's own order. Only inventory indices are returned, so no pointer
// into the record outlives the call. Callers look them up with at(), which throws on an absent
// key, so an item's invenIdx must equal its key in invenItems.
std::vector<int32_t> Inventory::DisassembleCandidates() const {
    std::vector<const InvenItem*> items;
    if (const PlayerInfo* player = PlayerInfo::instance) {
        for (const auto& [key, item] : player->Record().invenItems) {
            if (!item.isEquipped && item.itemGrade <= kMaxDisassembleGrade) items.push_back(&item);
        }
    }
    std::stable_sort(items.begin(), items.end(), [](const InvenItem* a, const InvenItem* b) {
        if (a->itemGrade != b->itemGrade) return a->itemGrade < b->itemGrade;
        return a->itemIdx < b->itemIdx;
    });
    std::vector<int32_t> keys;
    keys.reserve(items.size());
    for (const InvenItem* item : items) keys.push_back(item->invenIdx);
    return keys;
}

// Forgets the selection but leaves the marks on the cells alone. They follow the list the next
// time InitDisassembleSlot draws a page.
void Inventory::StartDisassembleSelection() {
    disassemble_item_list.clear();
    SetText(disassemble_cnt_text, "(0/100)");
}

// Draws one zero-based page of the candidates. With 250 candidates, page 2 starts at index 200,
// fills 50 cells, hides the others and is titled (3/3), with the previous button shown and the
// next one hidden.
void Inventory::InitDisassembleSlot(int32_t page) {
    if (SoundManager::instance) SoundManager::instance->PlayBlackSmith();
    const PlayerInfo* player = PlayerInfo::instance;
    const std::vector<int32_t> candidates = DisassembleCandidates();
    const size_t first = static_cast<size_t>(std::max(page, 0)) * kPage;
    size_t cell = 0;
    for (size_t i = first; player && i < candidates.size() && cell < disassembleSlots.size() &&
                           cell < static_cast<size_t>(kPage);
         ++i, ++cell) {
        ItemSlot* slot = disassembleSlots[cell].get();
        if (!slot) continue;
        const InvenItem& item = player->Record().invenItems.at(candidates[i]);
        slot->gameObject()->SetActive(true);
        // A cell that still holds an item from an earlier draw is emptied before it is filled
        // again.
        if (slot->invenIdx >= 0) slot->ResetItemSlot();
        slot->SetFusionSlot(item.invenIdx, AtlasManager::Find(2, item.itemIdx),
                            GradeBackground(item.itemGrade), TypeEmblem(item.itemType), item.itemLv);
        // On this tab newItemImage serves as the mark of a chosen item. Drawing it from the list
        // keeps choices visible when the player pages away and back.
        Show(slot->newItemImage, Chosen(disassemble_item_list, item.invenIdx));
    }
    // The loop stops with cell equal to the number of cells used; the next loop carries on from
    // there to hide the remainder.
    slots_count = static_cast<int32_t>(cell);
    Show(ment_NoAssemble, slots_count == 0);
    for (; cell < disassembleSlots.size(); ++cell) {
        if (ItemSlot* slot = disassembleSlots[cell].get()) slot->gameObject()->SetActive(false);
    }
    StartCoroutine(FitContent(disassemble_contentRectTransform, disassembleRectTransform));

    const int32_t eligible = static_cast<int32_t>(candidates.size());
    const std::string title = Text("Disassemble_List");
    if (eligible > kPage) {
        // Rounds up, so 101 candidates make (101 + 99) / 100 = 2 pages. Exactly 100 fit on one
        // page and take the plain title below.
        const int32_t pages = (eligible + kPage - 1) / kPage;
        SetText(disassemble_page_text,
                title + "<size=37> (" + std::to_string(page + 1) + "/" + std::to_string(pages) + ")</size>");
        Show(disassemble_Previous, page > 0);
        Show(disassemble_Next, page < pages - 1);
    } else {
        SetText(disassemble_page_text, title);
        Show(disassemble_Previous, false);
        Show(disassemble_Next, false);
    }
}

void Inventory::SetDisassembleCounter() {
    const size_t count = disassemble_item_list.size();
    if (count >= kMaxChosen) {
        SetText(disassemble_cnt_text, "(<color=#FF321C>100</color>/100)");
    } else {
        SetText(disassemble_cnt_text, engine::Concat({"(", std::to_string(count), "/100)"}));
    }
}

// Nonzero isAdd chooses the item, zero drops it. Adding one already chosen, adding beyond 100 or
// dropping one not chosen returns before anything changes, so the list never holds an index twice
// and the texts stay in step with it.
void Inventory::Select_Disassemble_Slot(int32_t inven_index, int32_t isAdd) {
    const auto found = std::find(disassemble_item_list.begin(), disassemble_item_list.end(), inven_index);
    if (isAdd != 0) {
        if (found != disassemble_item_list.end() || disassemble_item_list.size() >= kMaxChosen) return;
        disassemble_item_list.push_back(inven_index);
    } else {
        if (found == disassemble_item_list.end()) return;
        disassemble_item_list.erase(found);
    }
    // A chosen item on another page has no matching cell here; it gets its mark when that page is
    // drawn.
    for (const engine::Ref<ItemSlot>& slot : disassembleSlots) {
        if (slot && slot->invenIdx == inven_index) Show(slot->newItemImage, isAdd != 0);
    }
    SetDisassembleCounter();
    // With nothing chosen there is no reward to work out, so the button is disabled and the
    // preview hidden instead.
    if (disassemble_item_list.empty()) {
        if (fusion && fusion->smith_button.size() > 1 && fusion->smith_button[1])
            fusion->smith_button[1]->interactable = false;
        if (fusion) Show(fusion->disassemble_reward, false);
    } else {
        Disassemble_Result_Calculation();
    }
    if (fusion) SetText(fusion->disassemble_grade_text, Text("Disassemble_Lots"));
}

// Replaces the whole selection instead of adding to it. Candidates arrive sorted, so when a grade
// has more than 100 items, those with the lowest itemIdx are taken. A grade without candidates
// leaves an empty list, and the reward is then worked out as zeros.
void Inventory::DisassembleSlot_Grade_Select(int32_t grade) {
    const PlayerInfo* player = PlayerInfo::instance;
    disassemble_item_list.clear();
    if (player) {
        for (const int32_t index : DisassembleCandidates()) {
            if (disassemble_item_list.size() >= kMaxChosen) break;
            if (player->Record().invenItems.at(index).itemGrade == grade)
                disassemble_item_list.push_back(index);
        }
    }
    SetDisassembleCounter();
    Disassemble_Result_Calculation();
    for (const engine::Ref<ItemSlot>& slot : disassembleSlots) {
        // Hidden cells are passed over because InitDisassembleSlot hides them without clearing the
        // index they last held.
        if (!slot || !slot->gameObject()->activeSelf()) continue;
        const InvenItem* item = player ? player->Item(slot->invenIdx) : nullptr;
        Show(slot->newItemImage, item && item->itemGrade == grade);
    }
}

// Works out the preview from the design data; what is finally credited comes from the backend's
// reply. A grade 2 item of type 3 whose level has accumulated 500 gold and 4 scrolls adds 9000 +
// 500 = 9500 gold and 18 + 4 = 22 scrolls of kind 3.
void Inventory::Disassemble_Result_Calculation() {
    const PlayerInfo* player = PlayerInfo::instance;
    const DataManager* data = DataManager::instance;
    int64_t gold = 0;
    std::array<int64_t, 8> scrolls{};
    for (const int32_t index : disassemble_item_list) {
        const InvenItem* item = player ? player->Item(index) : nullptr;
        // Both values become array indices below: grades 0 to 3 for the tables, types 1 to 8 for
        // scroll entries 0 to 7. An item that is gone or out of range adds nothing.
        if (!item || item->itemGrade < 0 || item->itemGrade > kMaxDisassembleGrade || item->itemType < 1 ||
            item->itemType > 8) {
            continue;
        }
        const size_t kind = static_cast<size_t>(item->itemType - 1);
        gold += kGradeGold[item->itemGrade];
        scrolls[kind] += kGradeScrolls[item->itemGrade];
        // From level 2 on, the accumulated upgrade cost is added to the base reward. A level
        // absent from the design data leaves the base reward alone.
        if (item->itemLv >= 2 && data) {
            const auto cost = data->upgradeItemInfo.find(item->itemLv);
            if (cost != data->upgradeItemInfo.end()) {
                gold += cost->second.accumulated_Gold;
                scrolls[kind] += cost->second.accumulated_Scroll;
            }
        }
    }
    // The sums run in 64 bits and are narrowed only here, so a large total is clamped instead of
    // wrapping round.
    result_gold = stat_math::ClampToInt32(gold);
    for (size_t k = 0; k < 8; ++k) result_scroll[k] = stat_math::ClampToInt32(scrolls[k]);
    if (fusion) fusion->Set_Reward(result_gold, result_scroll);
}

// Checks the selection once more against the record as it is now, since an item may have been put
// on or removed after it was chosen. The order of choosing is kept.
std::vector<int32_t> Inventory::DisassembleSendList() const {
    const PlayerInfo* player = PlayerInfo::instance;
    std::vector<int32_t> sent;
    std::set<int32_t> seen;
    for (const int32_t index : disassemble_item_list) {
        if (sent.size() >= kMaxChosen) break;
        const InvenItem* item = player ? player->Item(index) : nullptr;
        // The insert stands last, so only an item that passed the other tests is remembered; it
        // reports false for an index already sent.
        if (!item || item->isEquipped || item->itemGrade > kMaxDisassembleGrade || !seen.insert(index).second)
            continue;
        sent.push_back(index);
    }
    return sent;
}

void Inventory::TouchDisassembleButton() {
    // The panel goes up before the request because Disassemble_Server takes it down again when
    // there is nothing to send. The other way round it would stay up.
    if (fusion) Show(fusion->block_title_panel, true);
    Disassemble_Server();
}

void Inventory::Disassemble_Server() {
    ServerFunctionGameItems* server = ServerFunctionGameItems::Running();
    const PlayerInfo* player = PlayerInfo::instance;
    const std::vector<int32_t> sent = DisassembleSendList();
    if (!server || !player || sent.empty()) {
        if (fusion) Show(fusion->block_title_panel, false);
        return;
    }
    std::string text;
    // Joins the indices with commas and no trailing one: 12, 40 and 7 become 12,40,7.
    for (const int32_t index : sent) text += engine::Concat({text.empty() ? "" : ",", std::to_string(index)});
    const engine::Ref<Inventory> self(this);
    // The handler holds its own copy of the sent list, so choices made before the reply do not
    // alter which items are removed.
    server->Disassemble_Item(player->Record().userID, text, [self, sent](const Disassemble_Output& reply) {
        if (!self) return;
        // The scrolls are optional and are read only once this test has found them present. A
        // single negative amount refuses the whole reply, before any of it reaches the record.
        bool fits = reply.callback_msg == "OK" && reply.accumulated_scrolls && reply.accumulated_gold >= 0;
        if (fits) {
            for (const int32_t amount : *reply.accumulated_scrolls) fits = fits && amount >= 0;
        }
        if (!fits) {
            self->ShowNotice("Lobby_ServerError_Detail");
            if (self->fusion) Show(self->fusion->block_title_panel, false);
            return;
        }
        self->ApplyDisassemble(sent, reply.accumulated_gold, *reply.accumulated_scrolls);
    });
}

void Inventory::ApplyDisassemble(const std::vector<int32_t>& sent, int32_t gold,
                                 const std::array<int32_t, 8>& scrolls) {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    if (fusion) {
        if (fusion->smith_button.size() > 1 && fusion->smith_button[1])
            fusion->smith_button[1]->interactable = false;
        Show(fusion->disassemble_reward, false);
    }
    player->UpdateUserGold(gold, true);
    // Scroll kinds count from 1, the reply's array from 0.
    for (int32_t k = 1; k <= 8; ++k) UpdateScrollSlot(k, scrolls[static_cast<size_t>(k - 1)]);
    // What the backend took is what was sent. When the bag no longer holds all of it unworn, it does not
    // match the backend's and is read again.
    if (player->RemoveInvenItems(sent) != PlayerInfo::ItemRefusal::None) ReloadItems();
    InitFusionSlot();
    if (fusion) {
        fusion->Smith_Init(1);
        // The result shows what the reply credited.
        fusion->result_gold = gold;
        // Disassemble_Show takes no arguments, so both result fields must be filled before it is
        // called.
        fusion->result_scrolls = scrolls;
        fusion->Disassemble_Show();
    }
    InitInvenPage(0);
}
