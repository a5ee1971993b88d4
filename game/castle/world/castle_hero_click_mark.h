#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "game/foundation/popups/popup_fade.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

// A hero's full name as the castle shows it: the first name (the skin's name when `skinIdx` is 0 or
// more), a space and the last name.
std::string CastleHeroFullName(int32_t heroIdx, int32_t skinIdx);

// The floating panel over a tapped castle hero: the hero's full name and a button to its special-story
// list; hidden again after 3 s.
class CastleHeroClickMark : public engine::Behaviour {
public:
    static constexpr float kOffDelay = 3.0f;

    bool isOn = false;
    int32_t heroIdx = -1;
    int32_t heroListIdx = -1;
    engine::Ref<engine::Button> myButton;
    engine::Ref<engine::RectTransform> myRectT;
    engine::CoroutineHandle timerCoroutine;
    float offDelay = kOffDelay;
    engine::Ref<engine::Text> heroNameText;
    engine::Ref<PopupFade> myPanel;

    void InitMark(int32_t _heroIdx);
    void OnMark();
    // `_flag` changes nothing (the back key passes 1, the other callers 0).
    void OffMark(int32_t _flag);
    void TouchReplaySpecialButton();
    void SetMarkPos(engine::Vector2 _pos);

private:
    engine::Routine HideTimer();
};
