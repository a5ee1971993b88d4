/*
 * Counts hits on the HUD and restyles the counter at fixed counts. Its object is hidden while the
 * count is 0: the first `AddCombo` shows it, and `ResetCombo`, also run from `Awake`, hides it and
 * restores the first colours.
 */
#include "game/stage/ui/combo_manager.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"

ComboManager* ComboManager::instance = nullptr;

void ComboManager::Awake() {
    if (!instance) instance = this;
    ResetCombo();
}

void ComboManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

engine::Color32 ComboManager::ColourAt(size_t idx) const {
    return idx < textColors.size() ? textColors[idx] : engine::Color32(255, 255, 255, 255);
}

void ComboManager::SetBadge(size_t sprite) {
    if (comboImgae && sprite < comboSprites.size()) comboImgae->sprite = comboSprites[sprite];
}

void ComboManager::SetTier(size_t top) {
    // `gradient` keeps the pair, while the text itself takes only the top colour.
    gradient = TextGradient::Vertical(ColourAt(top), ColourAt(top + 1));
    if (comboText) comboText->color = gradient.topLeft.ToColor();
}

void ComboManager::AddCombo() {
    if (comboCnt == 0) {
        SetBadge(0);
        gameObject()->SetActive(true);
    }
    ++comboCnt;
    // Equality is enough: the count rises by one at a time and so meets 150 and 300 exactly.
    if (comboCnt == 150) {
        SetBadge(1);
        SetTier(2);
    } else if (comboCnt == 300) {
        SetBadge(2);
        SetTier(4);
    }
    if (comboText) comboText->text = std::to_string(comboCnt);
    if (myAnimator) myAnimator->SetTrigger("On");
}

void ComboManager::ResetCombo() {
    comboCnt = 0;
    gameObject()->SetActive(false);
    SetTier(0);
}
