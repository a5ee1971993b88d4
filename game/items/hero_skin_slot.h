#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

class Hero_Skin_Manager;

// One slot of the skin row: the base look (slot 0), a skin of the hero, or an empty slot.
class HeroSkinSlot : public engine::Behaviour {
public:
    engine::Ref<Hero_Skin_Manager> heroSkinManager;
    int32_t slotIdx = 0;
    int32_t skinIdx = -1;
    int32_t heroIdx = -1;
    bool hasSkin = false;
    engine::Ref<engine::Image> skinImage;
    engine::Ref<engine::GameObject> lockImgae;
    engine::Ref<engine::Button> slotButton;
    engine::Ref<engine::Button> chroma_btn;
    engine::Ref<engine::GameObject> limitImage;

    void InitOriginSlot(int32_t hero);
    void Initslot(int32_t slot, int32_t skin, int32_t hero, bool owned);
    void OnEmptySlot(int32_t slot);
    void ClickButton();
    void Open_Chroma();
    void Active_Chroma_Button(bool on);
};
