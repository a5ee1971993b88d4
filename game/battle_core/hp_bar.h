#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

// One enemy health bar of the pool: the HP fill with a trailing damage fill that slides down after a
// hit, a shield fill, the elite frame and two status icons. Fills are fractions 0 to 1.
class HpBar : public engine::Behaviour {
public:
    bool isUsing = false;
    engine::Ref<engine::RectTransform> myRectTransform;
    engine::Ref<engine::Image> hpEffectImgae;
    engine::Ref<engine::Image> hpImage;
    bool hpEffectCor = false;
    float preHpValue = 1.0f;
    engine::Ref<engine::Image> shieldImage;
    engine::Ref<engine::GameObject> eliteImage;
    engine::Vector2 originSize{100.0f, 30.0f};
    engine::Vector2 eliteHpBarSize{150.0f, 40.0f};
    engine::Ref<engine::Image> elementalDefImage;
    engine::Ref<engine::Image> debuffImage;
    // Mirrors of the last call, for readers without the widgets (the shield stands; its element).
    bool showsShield = false;
    int32_t shieldElement = 0;

    // The shield fraction while a shield stands (`_hasShield`), else the HP fraction.
    virtual void UpdateHpBar(float _value, bool _hasShield);
    // Back to the pool: full fills, normal size, icons and frame hidden, the bar hidden.
    void ResetHpBar();
    // An elite with a shield: the larger bar, the shield fill, the frame and the element icon (0 none).
    void OnShield(int32_t _elemetaldefIdx);
    void OnDebuffImage(int32_t _idx);
    void OffDebuffImage();
    // Ends a running trail and snaps the trailing fill to the HP shown.
    void StopHpEffect();

    float HpFill() const;
    float TrailFill() const;

private:
    engine::Routine HpEffectSequence();
    engine::CoroutineHandle hpEffect_;
};
