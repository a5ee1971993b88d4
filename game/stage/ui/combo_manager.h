#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/stage/ui/text_gradient.h"

// The HUD's hit-combo counter: every basic, jump or ultimate hit on an enemy adds one, any damage the hero
// takes clears it; the badge and the number's colours step up at 150 and at 300 hits. Scenes without a
// counter have no instance, and callers check for it.
class ComboManager : public engine::Behaviour {
public:
    static ComboManager* instance;

    engine::Ref<engine::Animator> myAnimator;
    engine::Ref<engine::Text> comboText;
    engine::Ref<engine::Image> comboImgae;
    std::vector<std::shared_ptr<engine::Sprite>> comboSprites;
    int32_t comboCnt = 0;
    // Pairs of top and bottom colours: 0/1 the first tier, 2/3 from 150 hits, 4/5 from 300.
    std::vector<engine::Color32> textColors;
    TextGradient gradient;

    void AddCombo();
    void ResetCombo();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetBadge(size_t sprite);
    void SetTier(size_t top);
    engine::Color32 ColourAt(size_t idx) const;
};

// The empty scene component of the stages that carry the counter.
class StageComboManager : public engine::Behaviour {};
