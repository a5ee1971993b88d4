#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

// The boss bar at the top of the screen: the boss's HP split into layers of a fixed amount (the bottom
// layer holds the remainder too), the top layer drawn over the next one, a layer counter ("x" and the
// layers left) and a two-stage trail: the first trail slides down after damage, the second shrinks away
// when a layer breaks and the fill jumps back to full.
class BossHpBar : public engine::Behaviour {
public:
    engine::Ref<engine::Image> hpEffectImgae;
    engine::Ref<engine::RectTransform> hpEffectRectTransform;
    engine::Ref<engine::Image> hpImage;
    engine::Ref<engine::RectTransform> hpImageRectTransform;
    engine::Ref<engine::Image> hpBackgroundImage;
    engine::Ref<engine::Image> hpEffectImgae2;
    engine::Ref<engine::RectTransform> hpEffect2RectTransform;
    engine::Ref<engine::GameObject> fakeEffectImage;
    std::vector<std::shared_ptr<engine::Sprite>> hpBarSprites;
    int32_t spriteIdx = 0;
    bool hpEffectCor = false;
    float preHpValue = 1.0f;
    engine::Ref<engine::Text> hpCountText;
    int32_t HPDELTA = 10000;
    int32_t lastHpDelta = 0;
    int32_t currentHp = 0;
    int32_t maxHpCount = 0;
    int32_t preHpCount = 0;
    int32_t currentHpCount = 0;
    bool isLowHp = false;
    engine::Vector2 originSize{774.0f, 46.0f};

    // Layer size by the boss's maximum HP, counts, sprites and full fills.
    void InitBossHpBar(int32_t _maxHp);
    // Stores the HP; the bar redraws after the frame's updates.
    virtual void UpdateHpBar(int32_t _currentHp);
    // Full fill and trail, the bar hidden.
    void ResetHpBar();

    // The layer size for a boss of `maxHp` (`smallLayers`: the feature switch that keeps 10,000).
    static int32_t LayerSize(int32_t maxHp, bool smallLayers);

protected:
    void LateUpdate() override;

private:
    void SetSprite(const engine::Ref<engine::Image>& image, int32_t idx);
    void Draw();
    void DrawTrail();
    engine::CoroutineHandle trail_;
};
