/*
 * Turns the hero's HP, ultimate charge and shield into strip widths. SetPlayerHpSize sets the full
 * length that the other updates scale by; UpdateHpBar then sets the front bar and either moves the
 * trailing bar at once or lets TrailSequence shrink it over several frames. preHpValue is the
 * target the two share.
 */
#include "game/hero/player_hp_bar.h"

#include <algorithm>
#include <string>

#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hero/player_status.h"

float PlayerHpBar::WidthForMaxHp(int32_t maxHp) {
    if (maxHp < 1000) return 98.0f;
    // 4500 gives 4 thousands and a width of 138; 12000 is cut to 10 thousands, so 198.
    const int32_t thousands = std::min(maxHp / 1000, 10);
    return 98.0f + 10.0f * static_cast<float>(thousands);
}

void PlayerHpBar::SetWidth(engine::RectTransform* rect, float width, float height) {
    if (rect) rect->SetSizeDelta(engine::Vector2(width, height));
}

float PlayerHpBar::FrontWidth() const {
    return playerHpBarRectes[0] ? playerHpBarRectes[0]->sizeDelta().x : 0.0f;
}

float PlayerHpBar::TrailWidth() const {
    return playerHpBarRectes[1] ? playerHpBarRectes[1]->sizeDelta().x : 0.0f;
}

void PlayerHpBar::SetPlayerHpSize() {
    const PlayerStatus* hero = PlayerStatus::instance;
    // 1, 2.
    hpBarWidth = WidthForMaxHp(hero ? hero->MaxHp() : 0);
    SetWidth(playerHpBarRectes[0].get(), hpBarWidth, hpBarHeight);
    SetWidth(playerHpBarRectes[1].get(), hpBarWidth, hpBarHeight);
    // 3.
    UpdatePlayerUltimateBar();
    // 4.
    backgroundWidth = hpBarWidth + 22.7f;
    backgroundHeight = hpBarHeight + 30.0f;
    SetWidth(playerHpBarRectes[2].get(), backgroundWidth, backgroundHeight);
    SetWidth(hpBarParentRT.get(), backgroundWidth + 75.0f, backgroundHeight);
    // 5.
    if (hasShield) UpdatePlayerShield(shieldValue);
}

void PlayerHpBar::UpdateHpBar(float value, bool isLoad) {
    // 1.
    const float width = hpBarWidth * std::clamp(value, 0.0f, 1.0f);
    SetWidth(playerHpBarRectes[0].get(), width, hpBarHeight);
    preHpValue = width;
    // 2, 3.
    if (width < TrailWidth()) {
        // The new trail starts from the width the old one had reached, so quick hits merge into
        // one shrink.
        StopCoroutine(trail_);
        if (isLoad || !isActiveAndEnabled())
            SetWidth(playerHpBarRectes[1].get(), width, hpBarHeight);
        else
            trail_ = StartCoroutine(TrailSequence());
    } else {
        // A heal stops nothing: a running trail finds itself caught up and ends.
        SetWidth(playerHpBarRectes[1].get(), width, hpBarHeight);
    }
    // 4.
    if (hpText) {
        const PlayerStatus* hero = PlayerStatus::instance;
        // The number comes from the hero and not from value, so the hero's HP must be updated
        // before this call.
        hpText->text = std::to_string(hero ? hero->CurrentHp() : 0);
    }
}

engine::Routine PlayerHpBar::TrailSequence() {
    engine::RectTransform* trail = playerHpBarRectes[1].get();
    if (!trail) co_return;
    // The gap shrinks by a share of itself each frame, so it closes in a bounded number of frames once the
    // frame time is above zero; a paused game holds it where it is.
    while (preHpValue <= trail->sizeDelta().x - 5.0f) {
        calcFloat = trail->sizeDelta().x;
        // At a frame time of 0.02 the share is 0.06: from 98 towards 49 the first step goes to
        // 95.06. The clamp keeps a long frame from passing the target.
        calcFloat += (preHpValue - calcFloat) * std::clamp(engine::Time::deltaTime() * 3.0f, 0.0f, 1.0f);
        SetWidth(trail, calcFloat, hpBarHeight);
        co_await engine::NextFrame();
    }
    // Closes the last gap of under 5, which the easing would only approach.
    SetWidth(trail, preHpValue, hpBarHeight);
}

void PlayerHpBar::UpdatePlayerUltimateBar() {
    const PlayerStatus* hero = PlayerStatus::instance;
    const int32_t most = hero ? hero->UltimateCount : 0;
    // Without a hero most is 0, so hero is not dereferenced; 3 of 12 charges on a bar of 98 give a
    // strip of 24.5.
    const float share =
        most > 0 ? static_cast<float>(hero->CurrentUltimateCount()) / static_cast<float>(most) : 0.0f;
    SetWidth(ultimateBarRect.get(), hpBarWidth * share, 10.0f);
}

void PlayerHpBar::UpdatePlayerShield(float value) {
    // Kept so that SetPlayerHpSize can redraw the shield when the bar's length changes.
    shieldValue = value;
    SetWidth(playerShieldRect.get(), hpBarWidth * value, hpBarHeight);
}

void PlayerHpBar::InitShield() {
    hasShield = true;
    UpdatePlayerShield(1.0f);
}

void PlayerHpBar::OffShield() {
    hasShield = false;
    UpdatePlayerShield(0.0f);
}
