#pragma once

#include <array>
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

// The hero's bar over its head: the front HP bar, a trailing bar that catches up after damage, the
// shield strip, the thin ultimate-charge strip and the HP number. Its length grows with the maximum HP.
// It reads the hero's numbers and changes nothing of them.
class PlayerHpBar : public engine::Behaviour {
public:
    engine::Ref<engine::Text> hpText;
    // [0] the front bar, [1] the trailing bar, [2] the background frame.
    std::array<engine::Ref<engine::RectTransform>, 3> playerHpBarRectes;
    engine::Ref<engine::RectTransform> playerShieldRect;
    engine::Ref<engine::RectTransform> ultimateBarRect;
    engine::Ref<engine::RectTransform> hpBarParentRT;
    float hpBarWidth = 98.0f;
    float hpBarHeight = 20.0f;
    float backgroundWidth = 0.0f;
    float backgroundHeight = 50.0f;
    float preHpValue = 0.0f;
    bool hasShield = false;
    float shieldValue = 0.0f;
    engine::Vector2 calcVec2;
    float calcFloat = 0.0f;

    // The full bar width for a maximum HP: 98 below 1000, 10 more per full thousand, 198 from 10000.
    static float WidthForMaxHp(int32_t maxHp);

    // Sizes the bar for the hero's current maximum HP (shown full until the next UpdateHpBar).
    void SetPlayerHpSize();
    // value is the HP share (0..1); with isLoad the trailing bar jumps instead of catching up.
    void UpdateHpBar(float value, bool isLoad);
    void UpdatePlayerUltimateBar();
    void UpdatePlayerShield(float value);
    void InitShield();
    void OffShield();

    // The bars' current widths.
    float FrontWidth() const;
    float TrailWidth() const;

private:
    static void SetWidth(engine::RectTransform* rect, float width, float height);
    engine::Routine TrailSequence();
    engine::CoroutineHandle trail_;
};
