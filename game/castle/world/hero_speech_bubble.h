#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// A hero's speech bubble over the castle: bound to one hero for the visit, shown for 3 s after each
// talk and then faded out in about half a second.
class HeroSpeechBubble : public engine::Behaviour {
public:
    static constexpr float kShowSeconds = 3.0f;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> textRect;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> heroImage;
    engine::Ref<engine::Image> bubbleImage;
    int32_t heroIdx = -1;
    int32_t heroListIdx = -1;
    bool isUesed = false;
    bool isOn = false;
    int32_t preMentIdx = -1;
    int32_t touchCnt = 0;
    float fadeTime = kShowSeconds;
    engine::Color calcColor;
    engine::CoroutineHandle container;

    // Shows the bubble and (re)starts its 3 s wait and fade.
    void StartTimerCoroutine();

private:
    engine::Routine TimerCoroutine();
};
