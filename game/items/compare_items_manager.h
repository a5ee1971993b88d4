#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/foundation/popups/popup_fade.h"

// The comparison popup: the item the current hero wears in a slot and the item shown in the item-info
// popup side by side, each with its grade background, picture, name, level and first two random options.
// It only displays.
class Compare_Items_Manager : public engine::Behaviour {
public:
    engine::Ref<PopupFade> compare_panel;
    // The worn item's side.
    engine::Ref<engine::Image> equipped_back, equipped_image;
    engine::Ref<engine::Text> equipped_name, equipped_level;
    engine::Ref<engine::Image> equipped_option_image_1, equipped_option_image_2;
    engine::Ref<engine::Text> equipped_option_text_1, equipped_option_text_2;
    // The shown item's side.
    engine::Ref<engine::Image> selected_back, selected_image;
    engine::Ref<engine::Text> selected_name, selected_level;
    engine::Ref<engine::Image> selected_option_image_1, selected_option_image_2;
    engine::Ref<engine::Text> selected_option_text_1, selected_option_text_2;
    // Item number, grade and the option numbers shown, worn side and shown side.
    int32_t equipped_item_index = 0, equipped_grade = 0, equipped_option_1 = 0, equipped_option_2 = 0;
    int32_t selected_item_index = 0, selected_grade = 0, selected_option_1 = 0, selected_option_2 = 0;
    std::shared_ptr<engine::Sprite> lock_image;
    std::vector<std::shared_ptr<engine::Sprite>> gemSprites;  // by option grade - 1
    std::vector<std::string> itemOptionColorTag = {"<color=#C1C1C1>", "<color=#5DC35B>", "<color=#4F8BD4>",
                                                   "<color=#AD6EFF>", "<color=#F560CB>", "<color=#FFE610>"};

    void Open_Item_Compare(int32_t equipped_index, int32_t selected_index);
    std::string Get_Option_Text(int32_t option_grade, int32_t option_index) const;

private:
    // One side's parts, as the fill writes them.
    struct Side {
        engine::Ref<engine::Image>&back, &image, &option_image_1, &option_image_2;
        engine::Ref<engine::Text>&name, &level, &option_text_1, &option_text_2;
        int32_t &item_index, &grade, &option_1, &option_2;
    };
    Side Equipped();
    Side Selected();
    void Fill(const Side& side, int32_t inven_index);
    void FillOption(const engine::Ref<engine::Image>& gem, const engine::Ref<engine::Text>& text,
                    int32_t option);
};
