#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/items/snap_carousel.h"

class Chroma_Skin_Slot;
class Hero_Skin_Manager;

// The colour-variant panel of the skin screen: the base look and the hero's variants of one look in a row
// of four snapping slots. The browsed variant goes on the skin screen's model; below the row an equip
// button, a buy button with the price, or a status label.
class Drag_Scroll_View : public SnapCarousel {
public:
    static constexpr int32_t kBaseLookOffset = 200;

    engine::Ref<Hero_Skin_Manager> skin_manager;
    std::vector<engine::Ref<Chroma_Skin_Slot>> chroma_slots;
    std::vector<engine::Ref<engine::RectTransform>> chroma_slots_RT;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::GameObject> buyButton, equipButton;
    engine::Ref<engine::Text> equipped_text;
    int32_t hero_index = -1;
    int32_t skin_index = -1;
    int32_t equip_chroma_index = -1;

    void Init(int32_t hero, int32_t look);
    void Set_Chroma_Slots(int32_t hero, int32_t look);
    void UpdateInfo() override;
    void UpdateInfoText() {}
    void Click_Buy_Chroma();
    void Equip_Chroma();
    void Check_Change();
    void After_Buy();
    void Set_Button();
    Chroma_Skin_Slot* Slot(int32_t k) const;

protected:
    std::vector<engine::Ref<engine::RectTransform>>& SlotRects() override { return chroma_slots_RT; }
    void HideActions() override;

private:
    void ShowLabel(const char* key);
};
