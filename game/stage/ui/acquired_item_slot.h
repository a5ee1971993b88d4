#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// One pick-up notice: names what the hero just collected while its animation plays. The stage manager
// takes a free notice (`isUsed`) and fills it; the animation's end frees it again.
class AcquiredItemSlot : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> myAnimator;
    bool isUsed = false;
    int32_t itemIndex = 0;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> itemImgae;
    static constexpr const char* kTimes = " x ";

    void InitSlotItem(int32_t _itemIdx);
    void InitSlotScroll(int32_t _scrollIdx, int32_t _value);
    void InitSlotEventGoods();
    void InitSlotDungeonGoods(int32_t _value);
    void InitSlotDungeonBonus(int32_t _idx, int32_t _value) {}
    void InitSlotSurvivalGoods(int32_t _value);
    // Animation events: the notice starts the holder's drift; the notice ends.
    void StartMove();
    void EndAni();

    // The event token amount a notice names in a mode; empty where the mode names none.
    static std::string EventGoodsSuffix(int32_t mode);

private:
    void Play();
};

// A press effect for icon buttons: the icon shrinks while held and grows back when let go.
class AcquiredSkillButton : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> myRect;
    engine::Vector3 originSize{1.0f, 1.0f, 1.0f};
    engine::Vector3 selectSize{0.9f, 0.9f, 0.9f};
    engine::Vector3 speed{0.15f, 0.15f, 0.15f};
    bool isUp = false;
    bool isDown = false;

    void OnPointerDown();
    void OnPointerUp();

protected:
    void Update() override;
};

// Marks the speech bubble of an acquired skill's icon; it has no behaviour.
class AcquiredSkillSpeechBubble : public engine::Behaviour {};
