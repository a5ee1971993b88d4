/*
 * Drives the images of one unit's bar: setup for a unit, fills while in use, and a reset that
 * frees it for another unit. The fill updates act only while isUsing is set, whereas showing,
 * hiding and resetting work regardless. Image references that are null are skipped.
 */
#include "game/pvp/units/pvp_hp_bar.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"

namespace {

void Fill(const engine::Ref<engine::Image>& image, float fraction) {
    if (image) image->SetFillAmount(fraction);
}

void Show(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

}  // namespace

// With star 2, marks 0 and 1 show and mark 2 hides. The second shield image is hidden here because
// ResetHpBar refills it without hiding it, so a reused bar could still show it.
void PvpHpBar::Init(engine::Transform* unit, bool isMine, int32_t star, bool shield) {
    heroPos = unit;
    if (hpImage) hpImage->color = (isMine ? hp_color_my_alpha : hp_color_enermy_alpha).ToColor();
    for (int32_t i = 0; i < static_cast<int32_t>(starObject.size()); ++i) {
        if (starObject[static_cast<size_t>(i)]) starObject[static_cast<size_t>(i)]->SetActive(i < star);
    }
    hasShield = shield;
    Show(shieldImage, shield);
    Show(shieldImage2, false);
}

void PvpHpBar::UpdateHpBar(float fraction) {
    if (isUsing) Fill(hpImage, fraction);
}

void PvpHpBar::UpdateShield(float fraction) {
    if (isUsing) Fill(shieldImage, fraction);
}

void PvpHpBar::Updatehero17ActiveShield(float fraction) {
    if (isUsing) Fill(shieldImage2, fraction);
}

void PvpHpBar::UpdateSkillBar(float fraction) {
    if (isUsing) Fill(passiveSkillImage, fraction);
}

void PvpHpBar::OnHero17ActiveShield() {
    Show(shieldImage2, true);
    Fill(shieldImage2, 1.0f);
}

void PvpHpBar::OffHero17ActiveShield() {
    Show(shieldImage2, false);
}

void PvpHpBar::OffShield() {
    Show(shieldImage, false);
}

void PvpHpBar::ResetHpBar() {
    isUsing = false;
    // Fills the images directly, since the update methods do nothing once isUsing is false.
    Fill(hpImage, 1.0f);
    Fill(shieldImage, 1.0f);
    Fill(shieldImage2, 1.0f);
    Fill(passiveSkillImage, 0.0f);
    gameObject()->SetActive(false);
}

engine::Vector3 PvpHpBar::GetHeroPos() const {
    if (engine::Transform* unit = heroPos.get()) return unit->position();
    return engine::Vector3(0.0f, 0.0f, 1000.0f);
}
