#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/items/snap_carousel.h"

class Drag_Scroll_View;
class HeroFigure;
class HeroSkinSlot;
class Hero_Material_Manager;

// The skin screen of one hero: its base look and its skins in a snapping row, the preview of the selected
// look (2D figure and 3D model), its name and bonus, and one control: buy (diamonds), equip, or for a skin
// not for sale a note with the way to where it is won. The base look opens the colour-variant panel.
// Every purchase and equip is confirmed by the backend before the record changes.
class Hero_Skin_Manager : public SnapCarousel {
public:
    static constexpr int32_t kSkinsInTableOrderSwitch = 13;
    static constexpr int32_t kHideChromaButtonSwitch = 20;
    static constexpr int32_t kSideStoryClosedSwitch = 6;

    engine::Ref<PopupFade> panel;  // the screen's own popup (opened by Init)
    int32_t selectedHeroIdx = -1;
    std::vector<engine::Ref<HeroSkinSlot>> heroSkinSlots;
    std::vector<engine::Ref<engine::RectTransform>> chapterUIRectTransforms;
    engine::Ref<engine::RectTransform> rowRect;  // the row whose layout follows the shown slots

    // Preview.
    engine::Ref<HeroFigure> heroSpine;
    engine::Ref<engine::GameObject> spineAlpha;
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::GameObject> model;
    engine::Vector3 modelPosition = engine::Vector3(-283.0f, 213.0f, -250.0f);
    engine::Vector3 scal = engine::Vector3(200.0f, 200.0f, 200.0f);
    engine::Ref<Hero_Material_Manager> hero_material_manager;

    // Texts and controls.
    engine::Ref<engine::Text> skinNameText, nameText, priceText, diaText;
    std::vector<engine::Ref<engine::Text>> skinOptionTexts;  // 2
    engine::Ref<engine::GameObject> buyButton, equipButton, limitMent, go_mystic, heroErrorMent, skinOptionGO,
        normalSkinOptionGo, chroma_btn;
    engine::Ref<engine::Text> limitMent_text;
    engine::Ref<engine::RectTransform> title_line_left, title_line_right;

    // The purchase confirmation.
    engine::Ref<PopupFade> buy_check_panel;
    engine::Ref<engine::Image> check_image;
    engine::Ref<engine::Text> check_skin_name, check_hero_name, check_price, check_price_chroma;
    engine::Ref<engine::GameObject> buy_skin_btn, buy_chroma_btn;
    int32_t buy_chroma_index = -1;

    // The colour-variant panel.
    engine::Ref<PopupFade> chroma_panel;
    engine::Ref<Drag_Scroll_View> chroma_manager;

    void Init(int32_t hero);
    void UpdateInfoText();
    void SetButton();
    void Open_Buy_Check();
    void BuySkin_Server();
    void EquipSkin_Server();
    void TouchMoveButton();
    void MoveToSubStory(int32_t sideStory);
    void Open_Mystic_Cube();
    void Open_Chroma_Panel(int32_t hero, int32_t skin);
    void Close_Chroma_Panel();
    void Change_Chroma(int32_t order);
    void Open_Buy_Check_Chroma(int32_t chroma);
    void Buy_Chroma_Server();
    void Equip_Chroma_Server(int32_t chroma);
    // The skin of the selected slot (-1 for the base look).
    int32_t SelectedSkin() const;
    void UpdateInfo() override;

protected:
    void Start() override;
    std::vector<engine::Ref<engine::RectTransform>>& SlotRects() override { return chapterUIRectTransforms; }
    void HideActions() override;

private:
    void RebuildPreview();
    HeroSkinSlot* Slot(int32_t k) const;
    bool HeroOwned() const;
    void SetDiamondText();
};
