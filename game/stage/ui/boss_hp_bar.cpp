/*
 * Draws a boss's HP as stacked layers with a trail behind the fill. `InitBossHpBar` must come
 * first, as it fixes the layer size and the counts. `UpdateHpBar` only stores a value;
 * `LateUpdate` then derives the layer count, fill and sprites from it, so many hits in a frame
 * cost one redraw. `DrawTrail` runs after the fill because it follows the share left in
 * `preHpValue`.
 */
#include "game/stage/ui/boss_hp_bar.h"

#include <algorithm>
#include <string>

#include "engine/core/time.h"
#include "engine/text/string_util.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/account/backend/server_function.h"

namespace {
constexpr float kHeight = 46.0f;

void SetWidth(const engine::Ref<engine::RectTransform>& rect, float width) {
    if (rect) rect->SetSizeDelta(engine::Vector2(width, kHeight));
}

float Width(const engine::Ref<engine::RectTransform>& rect) {
    return rect ? rect->sizeDelta().x : 0.0f;
}

bool Shown(const engine::Ref<engine::Image>& image) {
    return image && image->gameObject()->activeSelf();
}

void Show(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}
}  // namespace

int32_t BossHpBar::LayerSize(int32_t maxHp, bool smallLayers) {
    // From 2,000,000 to 4,999,999 HP the layers are 20,000, above that 50,000; the switch
    // overrides both.
    if (smallLayers || maxHp <= 1999999) return 10000;
    if (maxHp > 4999999) return 50000;
    return 20000;
}

void BossHpBar::SetSprite(const engine::Ref<engine::Image>& image, int32_t idx) {
    if (!image || hpBarSprites.empty()) return;
    // Cycles through at most the first three sprites: with three, index 4 shows sprite 1.
    image->sprite = hpBarSprites[static_cast<size_t>(idx) % std::min<size_t>(3, hpBarSprites.size())];
}

void BossHpBar::InitBossHpBar(int32_t _maxHp) {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    const bool small = server && server->serverFlags.size() > 7 && server->serverFlags[7];
    _maxHp = std::max(_maxHp, 0);
    HPDELTA = LayerSize(_maxHp, small);
    currentHp = _maxHp;
    maxHpCount = _maxHp / HPDELTA;
    SetSprite(hpImage, 0);
    // With 25,000 HP and layers of 10,000 there are 2 layers, the upper of 10,000 and the bottom
    // of 15,000. Less than two full layers, such as 15,000, makes a single layer that holds
    // everything.
    if (maxHpCount > 1) {
        preHpCount = currentHpCount = maxHpCount;
        lastHpDelta = HPDELTA + _maxHp % HPDELTA;
        SetSprite(hpBackgroundImage, 1);
        Show(hpBackgroundImage, true);
        isLowHp = false;
    } else {
        lastHpDelta = std::max(_maxHp, 1);
        maxHpCount = preHpCount = currentHpCount = 1;
        Show(hpBackgroundImage, false);
        isLowHp = true;
    }
    if (hpCountText) hpCountText->text = engine::Concat({"x", std::to_string(preHpCount)});
    preHpValue = 1.0f;
    SetWidth(hpImageRectTransform, originSize.x);
    SetWidth(hpEffectRectTransform, originSize.x);
    SetWidth(hpEffect2RectTransform, originSize.x);
    Show(hpEffectImgae, true);
    Show(hpEffectImgae2, false);
    spriteIdx = 0;
}

void BossHpBar::UpdateHpBar(int32_t _currentHp) {
    currentHp = _currentHp;
}

void BossHpBar::ResetHpBar() {
    hpEffectCor = false;
    SetWidth(hpImageRectTransform, originSize.x);
    SetWidth(hpEffectRectTransform, originSize.x);
    StopCoroutine(trail_);
    gameObject()->SetActive(false);
}

void BossHpBar::LateUpdate() {
    Draw();
}

void BossHpBar::Draw() {
    // `lastHpDelta` is 0 until `InitBossHpBar` has run; the test also keeps the divisions below
    // off 0.
    if (lastHpDelta <= 0 || HPDELTA <= 0) return;
    // In 64 bits: the difference of two HP values can pass 32 bits.
    const int64_t d = static_cast<int64_t>(currentHp) - lastHpDelta;
    // `d` is the HP above the bottom layer. With 25,000 at most, 20,000 HP gives d = 5,000 and
    // 15,000 / 10,000 = 1, so the count is 2; 14,000 gives -1,000 and 9,000 / 10,000 = 0, so it is
    // 1. Without the added layer both would truncate to 0.
    const int64_t layers = isLowHp ? d / lastHpDelta : (d + HPDELTA) / HPDELTA;
    currentHpCount = static_cast<int32_t>(
        std::clamp<int64_t>(std::min<int64_t>(layers + 1, maxHpCount), INT32_MIN, INT32_MAX));
    if (currentHpCount <= 0) return;
    const int32_t lost = preHpCount - currentHpCount;
    if (currentHpCount == 1) {
        float f = static_cast<float>(currentHp % lastHpDelta) / static_cast<float>(lastHpDelta);
        // The remainder is 0 for a full layer and for an empty one; the next line tells them apart
        // by the HP.
        if (f == 0.0f) f = 1.0f;
        if (currentHp <= 0) f = 0.0f;
        preHpValue = f;
        SetWidth(hpImageRectTransform, originSize.x * f);
        if (lost > 0) {
            spriteIdx += lost;
            SetSprite(hpImage, spriteIdx);
            Show(hpBackgroundImage, false);
            preHpCount = currentHpCount;
        }
    } else {
        float f = static_cast<float>(d % HPDELTA) / static_cast<float>(HPDELTA);
        if (f == 0.0f) f = 1.0f;
        preHpValue = f;
        SetWidth(hpImageRectTransform, originSize.x * f);
        if (lost > 0) {
            spriteIdx += lost;
            SetSprite(hpImage, spriteIdx);
            // The layer underneath shows the sprite that moves to the top at the next break.
            SetSprite(hpBackgroundImage, spriteIdx + 1);
            preHpCount = currentHpCount;
        }
    }
    DrawTrail();
    if (hpCountText) hpCountText->text = engine::Concat({"x", std::to_string(currentHpCount)});
}

// Compares the fill's width with the first trail's. A narrower fill pulls that trail down, a wider
// one means the fill jumped back up, and from 5 below to 1 above nothing moves.
void BossHpBar::DrawTrail() {
    const float t = originSize.x * preHpValue;
    float w = Width(hpEffectRectTransform);
    const float dt = engine::Time::deltaTime();
    if (t < w - 5.0f) {
        // The clamp keeps a long frame from carrying the trail past the fill. With a share of 0.1,
        // a trail of 774 over a fill of 387 goes to 735.3.
        w += (t - w) * std::clamp(6.0f * dt, 0.0f, 1.0f);
        if (Shown(hpEffectImgae2)) {
            Show(hpEffectImgae, true);
            SetWidth(hpEffectRectTransform, originSize.x);
            w = originSize.x;
            if (hpEffect2RectTransform) hpEffect2RectTransform->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
            Show(hpEffectImgae2, false);
            if (fakeEffectImage) fakeEffectImage->SetActive(false);
        }
        // Closes the last stretch at once, where easing alone would only creep closer.
        if (t > w - 15.0f) w = t;
        SetWidth(hpEffectRectTransform, w);
    } else if (t > w + 1.0f) {
        if (Shown(hpEffectImgae)) {
            Show(hpEffectImgae, false);
            // The second trail takes over the first one's width. The first keeps that width while
            // hidden, so the next frames come back to this branch until the shrink ends.
            SetWidth(hpEffect2RectTransform, w);
            Show(hpEffectImgae2, true);
            if (fakeEffectImage) fakeEffectImage->SetActive(true);
        }
        float w2 = Width(hpEffect2RectTransform);
        w2 += (0.0f - w2) * std::clamp(10.0f * dt, 0.0f, 1.0f);
        SetWidth(hpEffect2RectTransform, w2);
        if (w2 <= 15.0f) {
            Show(hpEffectImgae, true);
            SetWidth(hpEffectRectTransform, originSize.x);
            Show(hpEffectImgae2, false);
            if (fakeEffectImage) fakeEffectImage->SetActive(false);
        }
    }
}
