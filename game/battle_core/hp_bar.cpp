/*
 * Drives one pooled health bar whose HP fill jumps to the new value while a second fill slides
 * after it. UpdateHpBar stores the target in preHpValue and starts HpEffectSequence; the routine
 * reads that field again on each pass, so a further hit redirects the running slide. hpEffectCor
 * tells whether a slide runs and prevents a second one. StopHpEffect and ResetHpBar clear it by
 * hand, because a stopped routine does not reach its own last line.
 */
#include "game/battle_core/hp_bar.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/services/atlas_manager.h"

namespace {
void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}
}  // namespace

float HpBar::HpFill() const {
    return hpImage ? hpImage->fillAmount() : preHpValue;
}

float HpBar::TrailFill() const {
    return hpEffectImgae ? hpEffectImgae->fillAmount() : preHpValue;
}

void HpBar::UpdateHpBar(float _value, bool _hasShield) {
    showsShield = _hasShield;
    if (_hasShield) {
        // The shield branch leaves preHpValue and the HP fills as they were, so the bar continues
        // from the last HP when the shield is gone.
        SetShown(shieldImage, true);
        if (shieldImage) shieldImage->SetFillAmount(_value);
        return;
    }
    SetShown(shieldImage, false);
    preHpValue = std::clamp(_value, 0.0f, 1.0f);
    if (hpImage) hpImage->SetFillAmount(preHpValue);
    if (!hpEffectImgae) return;
    // If a slide is still running, raising the trail here makes its loop condition fail at the
    // next check, and the routine ends itself.
    if (HpFill() >= hpEffectImgae->fillAmount()) {
        // A heal or no change: the trail follows at once.
        hpEffectImgae->SetFillAmount(HpFill());
    } else if (!hpEffectCor && gameObject()->activeInHierarchy()) {
        hpEffect_ = StartCoroutine(HpEffectSequence());
    }
}

engine::Routine HpBar::HpEffectSequence() {
    hpEffectCor = true;
    // Within 0.005 of the target the slide stops and the last small step is snapped, since steps
    // proportional to the distance would shrink without quite arriving.
    while (hpEffectImgae && preHpValue <= hpEffectImgae->fillAmount() - 0.005f) {
        const float trail = hpEffectImgae->fillAmount();
        // The clamp keeps a frame longer than a third of a second from overshooting. At 0.02 s the
        // step is 0.06, so a trail at 1.0 with HP at 0.5 moves to 0.97.
        const float step = std::clamp(3.0f * engine::Time::deltaTime(), 0.0f, 1.0f);
        hpEffectImgae->SetFillAmount(trail + (preHpValue - trail) * step);
        co_await engine::NextFrame();
    }
    if (hpEffectImgae) hpEffectImgae->SetFillAmount(preHpValue);
    hpEffectCor = false;
}

void HpBar::StopHpEffect() {
    StopCoroutine(hpEffect_);
    if (hpEffectImgae) hpEffectImgae->SetFillAmount(preHpValue);
    hpEffectCor = false;
}

void HpBar::ResetHpBar() {
    isUsing = false;
    hpEffectCor = false;
    preHpValue = 1.0f;
    showsShield = false;
    shieldElement = 0;
    if (hpImage) hpImage->SetFillAmount(1.0f);
    if (hpEffectImgae) hpEffectImgae->SetFillAmount(1.0f);
    if (shieldImage) shieldImage->SetFillAmount(1.0f);
    StopCoroutine(hpEffect_);
    SetShown(debuffImage, false);
    if (myRectTransform) myRectTransform->SetSizeDelta(originSize);
    if (eliteImage) eliteImage->SetActive(false);
    SetShown(elementalDefImage, false);
    SetShown(shieldImage, false);
    gameObject()->SetActive(false);
}

void HpBar::OnShield(int32_t _elemetaldefIdx) {
    showsShield = true;
    shieldElement = _elemetaldefIdx;
    if (myRectTransform) myRectTransform->SetSizeDelta(eliteHpBarSize);
    SetShown(shieldImage, true);
    if (eliteImage) eliteImage->SetActive(true);
    if (_elemetaldefIdx > 0 && elementalDefImage) {
        elementalDefImage->sprite = AtlasManager::Find(22, _elemetaldefIdx);
        SetShown(elementalDefImage, true);
    }
}

void HpBar::OnDebuffImage(int32_t _idx) {
    if (!debuffImage) return;
    // The index is negated for the lookup: -3 picks sprite 3.
    debuffImage->sprite = AtlasManager::Find(17, -_idx);
    SetShown(debuffImage, true);
}

void HpBar::OffDebuffImage() {
    SetShown(debuffImage, false);
}
