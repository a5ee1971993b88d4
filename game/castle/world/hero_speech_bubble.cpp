/*
 * Shows the bubble at full strength, waits fadeTime, then fades it and switches its object off.
 */
#include "game/castle/world/hero_speech_bubble.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

void HeroSpeechBubble::StartTimerCoroutine() {
    isOn = true;
    if (canvasGroup) canvasGroup->SetAlpha(1.0f);
    if (bubbleImage) {
        calcColor = bubbleImage->color;
        calcColor.a = 0.75f;
        bubbleImage->color = calcColor;
    }
    // A timer left from an earlier talk would otherwise fade and hide the bubble during the new
    // one.
    if (container) StopCoroutine(container);
    container = StartCoroutine(TimerCoroutine());
}

engine::Routine HeroSpeechBubble::TimerCoroutine() {
    co_await engine::WaitForSeconds(fadeTime);
    float alpha = 1.0f;
    while (alpha > 0.0f) {
        // Alpha falls by 2 per second: a 0.02 s frame takes 0.04.
        alpha -= engine::Time::deltaTime() * 2.0f;
        if (canvasGroup) canvasGroup->SetAlpha(alpha < 0.0f ? 0.0f : alpha);
        if (alpha <= 0.0f) break;
        co_await engine::NextFrame();
    }
    isOn = false;
    container.reset();
    gameObject()->SetActive(false);
}
