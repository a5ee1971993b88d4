#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/popups/popup_fade.h"

class Inventory;
class Disassemble_Result_Slot;

// The smithy's controller: the fusion and disassembly tabs, the description popup, the options view of
// the chosen fusion items, the fusion stage's animation and result popup, and the disassembly page, grade
// picker, reward preview and result animation. The lists and the choices themselves are the equipment
// page's (Inventory).
class FusionControl : public engine::Behaviour {
public:
    static constexpr float kExitButtonDelay = 0.5f;

    engine::Ref<Inventory> inven;
    engine::Ref<engine::Animator> anim;  // states "Fusion_Init" and "Fusion_Item"
    int32_t currentPage = 0;             // 0 fusion, 1 disassembly

    // Tab headers and the per-tab parts.
    std::vector<engine::Ref<engine::Text>> smith_category_title;     // 2
    std::vector<engine::Ref<engine::Image>> smith_category_image;    // 2
    std::vector<engine::Ref<engine::Button>> smith_button;           // 0 fuse, 1 disassemble
    std::vector<engine::Ref<engine::GameObject>> smith_scroll_view;  // 0 fusion list, 1 disassembly list

    // Description popup.
    engine::Ref<PopupFade> fusion_Description;
    engine::Ref<engine::GameObject> fusion_description_panel, disassemble_description_panel;
    engine::Ref<engine::Text> description_Detail_1, description_Detail_2,
        description_Detail_3;  // fusion page
    engine::Ref<engine::Text> description_Detail_1_disassemble, description_Detail_2_disassemble,
        description_Detail_3_disassemble;
    engine::Ref<engine::RectTransform> description_Details, description_Details_disassemble;
    engine::Ref<engine::Text> description_btn_text_fusion, description_btn_text_disassemble;

    // Options view of the chosen items: the main item's picture, then two rows (a text and a gem) for the
    // main item and for each material.
    engine::Ref<PopupFade> show_option_panel;
    engine::Ref<engine::Image> item_background, item_image;
    std::vector<engine::Ref<engine::Text>> item_options, material_options_1, material_options_2;
    std::vector<engine::Ref<engine::Image>> item_option_images, material_option_images_1,
        material_option_images_2;
    std::shared_ptr<engine::Sprite> lock_image;

    // Fusion stage and result.
    engine::Ref<PopupFade> fusion_result;  // close route 4
    engine::Ref<engine::GameObject> Eff_Fusion_Basic, Eff_Level_1, Eff_Level_2, Eff_Level_3,
        Eff_Fusion_Legend, Eff_Fusion_Epic, Eff_Result_Confetti;
    engine::Ref<engine::GameObject> exitButton, block_title_panel;
    int32_t fusionGrade = 0;  // the new grade of the fusion shown

    // Disassembly.
    int32_t disassemble_page = 0;
    int32_t disassemble_item_count = 0;
    engine::Ref<engine::GameObject> disassemble_grade, disassemble_Grade_btn;
    engine::Ref<engine::Text> disassemble_grade_text;
    engine::Ref<engine::GameObject> disassemble_reward;
    engine::Ref<engine::Text> disassemble_reward_gold;
    std::vector<engine::Ref<engine::GameObject>> disassemble_reward_scrolls;  // 8
    std::vector<engine::Ref<engine::Image>> disassemble_reward_scroll_images;
    std::vector<engine::Ref<engine::Text>> disassemble_reward_scroll_texts;
    int32_t result_gold = 0;
    std::array<int32_t, 8> result_scrolls{};
    engine::Ref<engine::Animator> anim_disassemble;
    engine::Ref<engine::GameObject> Eff_Disassemble, disassemble_result;
    std::vector<engine::Ref<Disassemble_Result_Slot>> result_anim_slots;  // 0 gold, 1 to 8 scrolls
    engine::Ref<engine::GameObject> slot_panel, scroll_view_panel, bottom_panel;

    // ---- tabs and description ----
    void Smith_Init(int32_t index);
    void Open_Fusion_Description(int32_t index);
    void OpenFusionDescription();
    void Show_Option();

    // ---- fusion animation and result ----
    void Anim_Fusion_Start(int32_t grade);
    void StopFusionClip();
    void ResetMaterialSlots();
    void Anim_Fusion_End();
    void Anim_Fusion_Init();
    bool ExitButtonTimerRunning() const { return container.running(); }

    // ---- disassembly ----
    void Init_Page();
    void Disassemble_Next();
    void Disassemble_Previous();
    void Disassemble_Grade_Open();
    void Disassemble_Grade_Select(int32_t index);
    void Set_Reward(int32_t _gold, const std::array<int32_t, 8>& _scrolls);
    void Disassemble_Show();
    void Disassemble_Result_Set();
    void Disassemble_End();
    void Disassemble_Result_Close();
    void Stop_Disassemble_Sound() {}

protected:
    void Start() override;

private:
    engine::Routine ExitButtonTimer();
    void SetDescriptionTexts();
    void SetOptionRow(int32_t chosen, int32_t row, int32_t option);
    // The option texts and gems of chosen slot `chosen` (0 the main item, 1 and 2 the materials).
    const std::vector<engine::Ref<engine::Text>>& OptionTexts(int32_t chosen) const;
    const std::vector<engine::Ref<engine::Image>>& OptionImages(int32_t chosen) const;
    void ClearOptionRow(int32_t chosen, int32_t row);

    engine::CoroutineHandle container;
};
