#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/backend_api/records/combine_item_reply.h"

class Inventory;
struct ItemRandomOptionInfo;

// The option-change panel of an item of grade 1 or higher: the normal tab rerolls every option for 100
// ruby, the special tab one chosen option for an option scroll. The backend rolls; the panel writes only
// the option numbers its reply confirms into the item and moves the stat effect of a worn item.
class ItemOptionChangePanel : public engine::Behaviour {
public:
    static constexpr int32_t kRubyPrice = 100;
    static constexpr int32_t kOptionScrollKind = 12;

    engine::Ref<Inventory> inven;  // the equipment page that opened the panel
    std::vector<engine::Ref<engine::GameObject>> optionChangePanel;  // 0 normal, 1 special
    int32_t itemInvenIdx = -1;
    int32_t selectedOrder = -1;
    engine::Ref<engine::Text> category0, category1;
    std::vector<engine::Ref<engine::Image>> categoryBackgroundImages;  // 2
    engine::Color selectCategoryColor =
        engine::Color(255.0f / 255.0f, 233.0f / 255.0f, 171.0f / 255.0f, 1.0f);
    std::vector<engine::Color> optionColors;                  // by option grade - 1
    std::vector<std::shared_ptr<engine::Sprite>> gemSprites;  // by option grade - 1
    std::shared_ptr<engine::Sprite> lockSprite;

    std::vector<engine::Ref<engine::Text>> normalBeforeSlotTexts, normalAfterSlotTexts;
    std::vector<engine::Ref<engine::Image>> normalBeforeSlotGemImages, normalAfterSlotImages;
    std::vector<engine::Ref<engine::RectTransform>> normalSlotRectTransforms;
    engine::Ref<engine::Animator> normalAfterSlotAnimator;
    engine::Ref<engine::GameObject> normalEffect;

    std::vector<engine::Ref<engine::Text>> specialSlotTexts;
    std::vector<engine::Ref<engine::Image>> specialSlotGemImages, specialSlotBackgroundImages;
    std::vector<engine::Ref<engine::GameObject>> checkMarks;
    engine::Ref<engine::Text> specialBeforeSlotText, specialAfterSlotText;
    engine::Ref<engine::Image> specialBeforeSlotGemImage, specialAfterSlotImage;
    std::vector<engine::Ref<engine::RectTransform>> specialSlotRectTransforms;
    engine::Ref<engine::Animator> specialAfterSlotAnimator;
    engine::Ref<engine::GameObject> specialEffect;
    engine::Ref<engine::GameObject> slotSelectWarningPanel, specialButton, specialCheckButton, blockPanel;

    void TouchChangeButton();
    void InitNormalChangePanel();
    void InitSpecialChangePanel();
    void TouchSpecialSlot(int32_t _idx);
    void ChangeItemOption(int32_t _type);
    void TouchSpecialCheckButton();
    void TouchExitButton();
    // Releases the block at the end of the after animation.
    void EndAni();

    // An option's name text: a positive value as "name value%", a negative one as "name |value|", 0 the
    // name alone.
    static std::string GetOptionName(const ItemRandomOptionInfo& info);

private:
    void SetNormalSlot();
    void SetSpecialSlot();
    void SetNormalAfterSlot();
    void SetSpeicalAfterSlot();
    void Block(bool on);
    void OnRubyReply(const CombineItemReply& reply, int32_t item);
    void OnScrollReply(const CombineItemReply& reply, int32_t item, int32_t order);
    // Writes one option's name text, colour and gem, or an empty text and the lock for none.
    void DrawOption(const engine::Ref<engine::Text>& text, const engine::Ref<engine::Image>& gem,
                    int32_t option, float alpha = 1.0f) const;
    int32_t HeroIndexSent() const;
    Inventory* Page() const;
};

// Sits on the panel's animated after column: its end releases the panel's block.
class ItemOptionChangeAnimatorEvent : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> blockPanel;
    void EndAni();
};
