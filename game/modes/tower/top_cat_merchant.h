#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class BoxCollider;
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

class EnemyAnimationEvent;
class TopCatMerchant;

// One offer of the cat merchant: a fixed good (0 heal 30 %, 1 full heal, 2 two ultimate charges) or a
// skill (3), its price in tower points, and whether it is still for sale.
class TopCatMerchantSlot : public engine::Behaviour {
public:
    int32_t goodsType = 0;
    int32_t skillIdx = -1;
    int32_t price = 0;
    bool canBuy = true;
    engine::Ref<engine::Image> goodsImage;
    engine::Ref<engine::Image> skillCategory;
    engine::Ref<engine::Image> questionMarkImage;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Image> buttonBackgroundImage;
    std::vector<std::shared_ptr<engine::Sprite>> buttonBackgroundSprites;
    engine::Ref<engine::Image> pointImage;
    engine::Ref<engine::Text> priceText;
    std::string xString = "x ";
    engine::Ref<engine::Animator> explainAnimator;
    engine::Ref<engine::Text> goodsNameText;
    engine::Ref<engine::Text> goodsDetailText;
    engine::Ref<engine::GameObject> soldOutImage;

    void InitNormalSlot();
    void InitSkillSlot(int32_t _skillIdx, int32_t skillGrade);
    // The price of this slot's good on the current floor (sale prices on a sale node).
    void SetPrice(int32_t value);
    void CanBuyGoods();
    void OnGoodsUI();
    void OffGoodsUI();
    void BuyGoodsUI();
    void TouchExplainButton();
    // Buys the good when it is unsold and affordable; true when bought.
    bool BuyGoods();
    // Whether the button takes a touch now.
    bool IsBuyable() const;
    bool IsSoldLook() const;

private:
    void Reset();
    void Tint(float value);
};

// The merchant's panel: three fixed goods and three drawn skills, at most two purchases a visit. The
// offers are drawn again every time the panel is shown.
class TopCatMerchant : public engine::Behaviour {
public:
    engine::Ref<engine::Text> npcName;
    engine::Ref<engine::Text> npcSpeech;
    std::string xString = "x ";
    engine::Ref<engine::Text> myPointText;
    engine::Ref<engine::Text> remainText;
    engine::Ref<engine::GameObject> saleBanner;
    std::array<engine::Ref<TopCatMerchantSlot>, 6> slots;
    std::array<int32_t, 3> selectedRandomSkillIdx{-1, -1, -1};
    int32_t remainCount = 2;

    void TouchBuyButton(int32_t slotIdx);
    // Draws the offers and resets the visit (run whenever the panel is shown).
    void OpenPanel();
    // The three different skills of a visit, drawn with `roll` (a skill the hero may still take, or -1).
    // On floors 10 and 20 a first skill of grade 4 or 5 makes the other two below grade 4. Every draw is
    // bounded: a slot that finds no new skill stays empty (-1).
    static std::array<int32_t, 3> DrawSkills(int32_t floor, const std::function<int32_t()>& roll,
                                             const std::function<int32_t(int32_t)>& gradeOf);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void UpdateTexts();
};

// The merchant character in its room: its arrival animation arms the trigger; touching it opens the
// panel once per arrival and opens the room's gate.
class TopCatMerchantCollider : public engine::Behaviour {
public:
    engine::Ref<TopCatMerchant> catMerchant;
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Ref<engine::Animator> myAnimator;
    engine::Ref<EnemyAnimationEvent> aniEvent;
    engine::Ref<engine::GameObject> walkEffect;

    void OnCollider();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
