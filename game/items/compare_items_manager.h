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
    struct Side {
        engine::Ref<engine::Image> back, image, option_image_1, option_image_2;
        engine::Ref<engine::Text> name, level, option_text_1, option_text_2;
        int32_t item_index = 0;
        int32_t grade = 0;
        int32_t option_1 = 0;
        int32_t option_2 = 0;
    };

    engine::Ref<PopupFade> compare_panel;
    Side equipped, selected;
    std::shared_ptr<engine::Sprite> lock_image;
    std::vector<std::shared_ptr<engine::Sprite>> gemSprites;  // by option grade - 1
    std::vector<std::string> itemOptionColorTag = {"<color=#C1C1C1>", "<color=#5DC35B>", "<color=#4F8BD4>",
                                                   "<color=#AD6EFF>", "<color=#F560CB>", "<color=#FFE610>"};

    void Open_Item_Compare(int32_t equipped_index, int32_t selected_index);
    std::string Get_Option_Text(int32_t option_grade, int32_t option_index) const;

private:
    void Fill(Side& side, int32_t inven_index);
    void FillOption(const engine::Ref<engine::Image>& gem, const engine::Ref<engine::Text>& text,
                    int32_t option);
};
