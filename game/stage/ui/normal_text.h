#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/text.h"
#include "game/stage/ui/text_gradient.h"

// One pooled status text ("miss", heals, maximum HP changes, level-up, "Resurrection", "Block"): it
// rises and fades over 120 frames, the revive text over 60 with its own growth.
class NormalText : public engine::Behaviour {
public:
    int32_t type = 0;
    bool used = false;
    engine::Ref<engine::Text> textMesh;
    float moveSpeed = 0.0f;
    float orginFontSize = 50.0f;
    engine::Color tempColor;
    engine::Ref<engine::GameObject> levelUpImage;
    TextGradient gradient;

    void MoveText(int32_t _idx);
    // The font size as the motion grows it (the renderer takes whole sizes).
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);

private:
    engine::Routine MoveSequence(int32_t idx);
    engine::CoroutineHandle motion_;
    float fontSize_ = 50.0f;
};
