// The smithy's controller: tabs, description popup, options view, the fusion stage's animation and
// result popup, and the disassembly tab's page, grade picker, preview and result.
#include "game/items/fusion_control.h"

#include <algorithm>

#include "engine/text/string_util.h"
#include "engine/ui/layout_rebuilder.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/items/disassemble_result.h"
#include "game/items/inventory.h"
#include "game/items/item_slot.h"
#include "game/items/screen_helpers.h"

using screen_helpers::SetText;
using screen_helpers::Show;
using screen_helpers::Text;

namespace {

const engine::Color kTitleColour(255.0f / 255.0f, 223.0f / 255.0f, 171.0f / 255.0f, 1.0f);
// Same hue as the lit title at a lower alpha, for the header of the tab that is not active.
const engine::Color kTitleColourDim(255.0f / 255.0f, 223.0f / 255.0f, 171.0f / 255.0f, 109.0f / 255.0f);
const engine::Color kGreyTab(128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f);
const engine::Color kLabelOn(255.0f / 255.0f, 218.0f / 255.0f, 134.0f / 255.0f, 1.0f);
const engine::Color kLabelOff(255.0f / 255.0f, 218.0f / 255.0f, 134.0f / 255.0f, 170.0f / 255.0f);

std::string LineBreaks(std::string text) {
    return PopupManager::ReplaceEscapedLineBreaks(text);
}

// Returns null for a position past the end, so callers cover a short list and an empty reference
// with one test. A negative number cast to size_t becomes huge and ends in the null case as well.
template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, size_t k) {
    return k < list.size() ? list[k].get() : nullptr;
}

}  // namespace

void FusionControl::Start() {
    SetDescriptionTexts();
}

void FusionControl::SetDescriptionTexts() {
    const std::string fusion[] = {LineBreaks(Text("Fusion_Description_Detail_1")),
                                  Text("Fusion_Description_Detail_2"), Text("Fusion_Description_Detail_3")};
    // The third line uses the fusion key, so a change to that text shows on both pages.
    const std::string disassemble[] = {LineBreaks(Text("Disassemble_Description_Detail_1")),
                                       Text("Disassemble_Description_Detail_2"),
                                       Text("Fusion_Description_Detail_3")};
    const engine::Ref<engine::Text>* fusionTexts[] = {&description_Detail_1, &description_Detail_2,
                                                      &description_Detail_3};
    const engine::Ref<engine::Text>* disassembleTexts[] = {&description_Detail_1_disassemble,
                                                           &description_Detail_2_disassemble,
                                                           &description_Detail_3_disassemble};
    for (size_t k = 0; k < 3; ++k) {
        if (*fusionTexts[k]) (*fusionTexts[k])->text = fusion[k];
        if (*disassembleTexts[k]) (*disassembleTexts[k])->text = disassemble[k];
    }
}

// ---- tabs ----

void FusionControl::Smith_Init(int32_t index) {
    // Only 0 (fusion) and 1 (disassembly) are tabs; another index leaves the screen and
    // currentPage untouched.
    if (index != 0 && index != 1) return;
    // Lights the header of the active tab and dims the other; both branches below share it, so the
    // two headers cannot end up lit together.
    const auto headers = [this](int32_t active) {
        for (size_t k = 0; k < 2; ++k) {
            const bool on = static_cast<int32_t>(k) == active;
            if (engine::Text* title = At(smith_category_title, k))
                title->color = on ? kTitleColour : kTitleColourDim;
            if (engine::Image* image = At(smith_category_image, k))
                image->color = on ? engine::Color::white : kGreyTab;
        }
    };
    // Shows or hides the chosen fusion slots, which belong to the inventory and not to a scroll
    // view switched here, so each tab change has to set them explicitly.
    const auto chosenSlots = [this](bool shown) {
        if (!inven) return;
        for (const engine::Ref<ItemSlot>& slot : inven->selectedFusionItemSlots) {
            if (slot) slot->gameObject()->SetActive(shown);
        }
    };
    if (index == 0) {
        headers(0);
        if (engine::Button* b = At(smith_button, 0)) b->gameObject()->SetActive(true);
        if (engine::Button* b = At(smith_button, 1)) b->gameObject()->SetActive(false);
        Show(disassemble_Grade_btn, false);
        Show(disassemble_reward, false);
        chosenSlots(true);
        if (anim) anim->SetEnabled(true);
        if (engine::GameObject* view = At(smith_scroll_view, 0)) view->SetActive(true);
        if (engine::GameObject* view = At(smith_scroll_view, 1)) view->SetActive(false);
        currentPage = 0;
        return;
    }
    // The fusion animator stays off while the disassembly tab is up; the fusion branch above turns
    // it on again.
    if (anim) anim->SetEnabled(false);
    headers(1);
    if (engine::Button* b = At(smith_button, 1)) {
        // The button starts locked, since no selection has been made yet. Set_Reward unlocks it
        // once the preview holds at least 1 gold.
        b->interactable = false;
        b->gameObject()->SetActive(true);
    }
    if (engine::Button* b = At(smith_button, 0)) b->gameObject()->SetActive(false);
    SetText(disassemble_grade_text, Text("Disassemble_Lots"));
    Show(disassemble_Grade_btn, true);
    Show(disassemble_reward, false);
    if (inven) inven->ResetFusionItemSlot();
    chosenSlots(false);
    if (engine::GameObject* view = At(smith_scroll_view, 1)) view->SetActive(true);
    if (engine::GameObject* view = At(smith_scroll_view, 0)) view->SetActive(false);
    // The disassembly start: page 0, a fresh count, an empty selection.
    disassemble_page = 0;
    // The count is taken on entering the tab; Disassemble_Next and Disassemble_Previous do not
    // refresh it.
    Init_Page();
    // The selection is started before page 0 is filled, so the slots are drawn against the new
    // selection and not the one from an earlier visit.
    if (inven) inven->StartDisassembleSelection();
    if (inven) inven->InitDisassembleSlot(0);
    currentPage = 1;
}

void FusionControl::Open_Fusion_Description(int32_t index) {
    if (fusion_Description) fusion_Description->Open();
    // Here any index other than 0 means the disassembly page, whereas Smith_Init ignores unknown
    // numbers.
    const bool fusionPage = index == 0;
    Show(fusion_description_panel, fusionPage);
    Show(disassemble_description_panel, !fusionPage);
    if (description_btn_text_fusion) description_btn_text_fusion->color = fusionPage ? kLabelOn : kLabelOff;
    if (description_btn_text_disassemble)
        description_btn_text_disassemble->color = fusionPage ? kLabelOff : kLabelOn;
    const engine::Ref<engine::RectTransform>& shown =
        fusionPage ? description_Details : description_Details_disassemble;
    // The rebuild follows the panel switch above, so the page is already active when its layout is
    // computed, and only the visible page is rebuilt.
    if (shown) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(shown.get());
}

void FusionControl::OpenFusionDescription() {
    // currentPage holds the tab last set by Smith_Init, so the popup opens on the matching page.
    Open_Fusion_Description(currentPage);
}

// ---- options view ----

const std::vector<engine::Ref<engine::Text>>& FusionControl::OptionTexts(int32_t chosen) const {
    // 1 and 2 pick the two materials; any other number falls back to the main item. OptionImages
    // follows the same rule, so text and gem of a row stay together.
    return chosen == 2 ? material_options_2 : chosen == 1 ? material_options_1 : item_options;
}

const std::vector<engine::Ref<engine::Image>>& FusionControl::OptionImages(int32_t chosen) const {
    return chosen == 2   ? material_option_images_2
           : chosen == 1 ? material_option_images_1
                         : item_option_images;
}

// Gives a row its locked look. Show_Option uses it for rows that the grade does not open or that
// have no item, and SetOptionRow for an option without a record.
void FusionControl::ClearOptionRow(int32_t chosen, int32_t row) {
    if (engine::Text* text = At(OptionTexts(chosen), static_cast<size_t>(row))) text->text.clear();
    if (engine::Image* gem = At(OptionImages(chosen), static_cast<size_t>(row))) gem->sprite = lock_image;
}

void FusionControl::SetOptionRow(int32_t chosen, int32_t row, int32_t option) {
    const ItemRandomOptionInfo* record = Inventory::OptionRecord(option);
    if (!record) return ClearOptionRow(chosen, row);
    const ItemRandomOptionInfo& info = *record;
    std::string line = info.itemOptionName;
    // For a name X, value 5 reads "X5%", value -30 reads "X30" and value 0 leaves the name alone.
    // The number follows the name directly, so a space has to come from the name itself.
    if (info.itemOptionValue > 0) {
        line += std::to_string(info.itemOptionValue) + "%";
    } else if (info.itemOptionValue < 0) {
        // Negated in 64 bits, because the lowest int32_t value has no positive counterpart in 32
        // bits.
        line += std::to_string(-static_cast<int64_t>(info.itemOptionValue));
    }
    if (engine::Text* text = At(OptionTexts(chosen), static_cast<size_t>(row))) text->text = line;
    if (engine::Image* gem = At(OptionImages(chosen), static_cast<size_t>(row))) {
        gem->sprite = inven ? inven->GemSprite(info.itemOptionGrade) : nullptr;
    }
}

void FusionControl::Show_Option() {
    if (show_option_panel) show_option_panel->Open();
    const PlayerInfo* player = PlayerInfo::instance;
    const ItemSlot* mainSlot = inven ? At(inven->selectedFusionItemSlots, 0) : nullptr;
    const InvenItem* main = player && mainSlot ? player->Item(mainSlot->invenIdx) : nullptr;
    // Without a main item all six rows are locked, even if material slots are filled, and the
    // background and picture fall back to entry 0 of their atlases.
    if (!main) {
        if (item_background) item_background->sprite = AtlasManager::Find(3, 0);
        if (item_image) item_image->sprite = AtlasManager::Find(2, 0);
        for (int32_t chosen = 0; chosen < 3; ++chosen) {
            for (int32_t row = 0; row < 2; ++row) ClearOptionRow(chosen, row);
        }
        return;
    }
    if (item_background) item_background->sprite = AtlasManager::Find(3, main->itemGrade);
    if (item_image) item_image->sprite = AtlasManager::Find(2, main->itemIdx);
    // The main item's grade sets the row count for all three items: 0 opens none, 1 opens one, 2
    // or more opens both. With a grade 1 main item, the second option of a material is therefore
    // shown as locked.
    const int32_t rows = main->itemGrade <= 0 ? 0 : (main->itemGrade == 1 ? 1 : 2);
    for (int32_t chosen = 0; chosen < 3; ++chosen) {
        // inven and player need no further test here, since main could only be found through both.
        // The slots and their items can still be missing one by one.
        const ItemSlot* slot = At(inven->selectedFusionItemSlots, static_cast<size_t>(chosen));
        const InvenItem* item = slot ? player->Item(slot->invenIdx) : nullptr;
        for (int32_t row = 0; row < 2; ++row) {
            if (item && row < rows) {
                SetOptionRow(chosen, row, item->randomOption[static_cast<size_t>(row)]);
            } else {
                ClearOptionRow(chosen, row);
            }
        }
    }
}

// ---- fusion animation and result ----

void FusionControl::Anim_Fusion_Start(int32_t grade) {
    // Kept for Anim_Fusion_End, which runs later and passes it to the inventory's result effect.
    fusionGrade = grade;
    const auto set = [](const engine::Ref<engine::GameObject>& effect, bool on) { Show(effect, on); };
    // Up to grade 4 the effects build on the basic one: grade 3 adds the first level, grade 4 the
    // second as well. Grades 5 and 6 each switch on an effect of their own in place of the basic
    // one.
    if (grade <= 4) {
        set(Eff_Fusion_Basic, true);
        set(Eff_Level_1, grade >= 3);
        set(Eff_Level_2, grade >= 4);
        set(Eff_Level_3, false);
        set(Eff_Fusion_Legend, false);
        set(Eff_Fusion_Epic, false);
    } else {
        set(Eff_Fusion_Basic, false);
        set(Eff_Fusion_Legend, grade == 5);
        set(Eff_Fusion_Epic, grade == 6);
    }
    if (anim) anim->Play("Fusion_Item", -1, 0.0f);
}

void FusionControl::StopFusionClip() {
    if (SoundManager* sound = SoundManager::instance) {
        sound->StopFusionItem();
        sound->PlayFusionResult();
    }
}

void FusionControl::ResetMaterialSlots() {
    if (inven) inven->ResetMaterialSlots();
}

void FusionControl::Anim_Fusion_End() {
    if (fusion_result) fusion_result->Open();
    if (inven) {
        inven->SetFusionResultItemName();
        inven->SetFusionResultEffect(fusionGrade);
    }
    if (SoundManager::instance) SoundManager::instance->PlayFusionResult2();
    // A repeated end event while the timer still runs does not start a second one, so the exit
    // button is not hidden again halfway through.
    if (!container.running()) container = StartCoroutine(ExitButtonTimer());
}

// Runs as a coroutine: the exit button is hidden at once, and only after the delay do the button
// and the popup manager's close setting come on together.
engine::Routine FusionControl::ExitButtonTimer() {
    Show(exitButton, false);
    co_await engine::WaitForSeconds(kExitButtonDelay);
    Show(exitButton, true);
    if (PopupManager::instance) PopupManager::instance->SetClose(true);
}

void FusionControl::Anim_Fusion_Init() {
    if (anim) anim->Play("Fusion_Init", -1, 0.0f);
    if (inven) {
        inven->ResetOriginFusionSlot();
        inven->ResetFusionResultEffect();
    }
    // The title block stays up through a successful fusion; the closed result hands the tabs back.
    Show(block_title_panel, false);
}

// ---- disassembly ----

void FusionControl::Init_Page() {
    // Without an inventory the count drops to 0, so no earlier count is left behind.
    disassemble_item_count = inven ? static_cast<int32_t>(inven->DisassembleCandidates().size()) : 0;
}

void FusionControl::Disassemble_Next() {
    ++disassemble_page;
    if (inven) inven->InitDisassembleSlot(disassemble_page);
}

void FusionControl::Disassemble_Previous() {
    // Page 0 is the first, so a step back from it is ignored and the inventory is not asked for
    // page -1.
    if (disassemble_page <= 0) return;
    --disassemble_page;
    if (inven) inven->InitDisassembleSlot(disassemble_page);
}

void FusionControl::Disassemble_Grade_Open() {
    Show(disassemble_grade, true);
}

// The picker counts from 1 and the inventory call from 0: choosing 3 shows the text
// Disassemble_Lots_3 and passes 2. An index outside 1 to 4 keeps the current label, but still
// closes the picker and is passed on less one.
void FusionControl::Disassemble_Grade_Select(int32_t index) {
    if (index >= 1 && index <= 4)
        SetText(disassemble_grade_text, Text("Disassemble_Lots_" + std::to_string(index)));
    Show(disassemble_grade, false);
    if (inven) inven->DisassembleSlot_Grade_Select(index - 1);
}

void FusionControl::Set_Reward(int32_t _gold, const std::array<int32_t, 8>& _scrolls) {
    engine::Button* button = At(smith_button, 1);
    // Stored before the gold test, so the kept values match the latest call even when the preview
    // is hidden. Disassemble_Result_Set reads them later, which makes the result show the same
    // amounts as the last preview.
    result_gold = _gold;
    result_scrolls = _scrolls;
    // Gold decides alone: below 1 the whole preview is hidden and the button locked, even if
    // scroll amounts were passed.
    if (_gold < 1) {
        Show(disassemble_reward, false);
        if (button) button->interactable = false;
        return;
    }
    Show(disassemble_reward, true);
    SetText(disassemble_reward_gold, std::to_string(_gold));
    // Position k stands for scroll kind k + 1: with _scrolls[2] at 5, the third entry shows sprite
    // 3 of atlas 5 and "x5". Entries with an amount below 1 are hidden and keep their old picture
    // and text.
    for (size_t k = 0; k < 8; ++k) {
        const bool shown = _scrolls[k] >= 1;
        if (engine::GameObject* entry = At(disassemble_reward_scrolls, k)) entry->SetActive(shown);
        if (!shown) continue;
        if (engine::Image* image = At(disassemble_reward_scroll_images, k))
            image->sprite = AtlasManager::Find(5, static_cast<int32_t>(k) + 1);
        if (engine::Text* text = At(disassemble_reward_scroll_texts, k))
            text->text = engine::Concat({"x", std::to_string(_scrolls[k])});
    }
    if (button) button->interactable = true;
}

// Clears the selection area away, fills the result cells and starts the animation, in that order,
// so the amounts are in place before the clip can show them. Disassemble_Result_Close brings the
// area back.
void FusionControl::Disassemble_Show() {
    // Closing a result does not hide this object, so it is hidden here and stays so until
    // Disassemble_End shows it.
    Show(disassemble_result, false);
    if (anim_disassemble) {
        // The object is activated and its animator enabled before Play is called below; both are
        // switched off again when the result closes.
        anim_disassemble->gameObject()->SetActive(true);
        anim_disassemble->SetEnabled(true);
    }
    Show(slot_panel, false);
    Show(scroll_view_panel, false);
    Show(bottom_panel, false);
    if (engine::GameObject* view = At(smith_scroll_view, 1)) view->SetActive(false);
    Show(Eff_Disassemble, true);
    Disassemble_Result_Set();
    if (anim_disassemble) anim_disassemble->Play("Disassemble_Item", -1, 0.0f);
}

void FusionControl::Disassemble_Result_Set() {
    // Cell 0 is the gold and gets the bare number, without the "x" that Init_Result_Slot puts
    // before scroll amounts.
    if (Disassemble_Result_Slot* gold = At(result_anim_slots, 0)) {
        if (gold->reward_amount) gold->reward_amount->text = std::to_string(result_gold);
    }
    // Cells 1 to 8 match the scroll kinds, while the array starts at 0, hence k - 1: cell 3 shows
    // result_scrolls[2].
    for (size_t k = 1; k <= 8; ++k) {
        Disassemble_Result_Slot* cell = At(result_anim_slots, k);
        if (!cell) continue;
        // Hidden first and switched on again only for an amount above 0, so a cell from an earlier
        // result does not linger.
        cell->gameObject()->SetActive(false);
        if (result_scrolls[k - 1] > 0) cell->Init_Result_Slot(static_cast<int32_t>(k), result_scrolls[k - 1]);
    }
}

// Called through Disassemble_Result, which relays the event from the animated object.
void FusionControl::Disassemble_End() {
    Show(disassemble_result, true);
}

// Counterpart of Disassemble_Show: each panel, view and effect hidden or shown there is set back
// here. The selection and the stored reward are not touched.
void FusionControl::Disassemble_Result_Close() {
    if (anim_disassemble) {
        anim_disassemble->gameObject()->SetActive(false);
        anim_disassemble->Play("Fusion_Init", -1, 0.0f);
        anim_disassemble->SetEnabled(false);
    }
    Show(slot_panel, true);
    Show(scroll_view_panel, true);
    Show(bottom_panel, true);
    if (engine::GameObject* view = At(smith_scroll_view, 1)) view->SetActive(true);
    Show(Eff_Disassemble, false);
    // Disassemble_Show does not set this panel; it is lowered here as Anim_Fusion_Init does after
    // a fusion.
    Show(block_title_panel, false);
}
