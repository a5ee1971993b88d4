#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/stage/ui/text_gradient.h"

// One pooled damage number: pops, rises and fades over 40 frames (the simple variant over 20), with
// an optional bonus number beside it. Free again when its motion ends.
class DamageText : public engine::Behaviour {
public:
    bool used = false;
    engine::Ref<engine::Text> textMesh;
    engine::Ref<engine::Text> additionalTextMesh;
    engine::Ref<engine::GameObject> criticalGO;
    engine::Ref<engine::Image> criticalImage;
    engine::Vector2 startPos;
    engine::Vector3 distance{0.0f, 150.0f, 0.0f};
    engine::Vector2 desPos;
    engine::Vector2 desPos2;
    float orginFontSize = 50.0f;
    float moveSpeed = 0.0f;
    engine::Color myColor;
    engine::Vector3 upSizeDelta{0.3f, 0.3f, 0.3f};
    engine::Vector3 upSizeDelta2{0.5f, 0.5f, 0.5f};
    engine::Vector3 calcVec;
    int32_t cnt = 0;
    engine::Ref<engine::RectTransform> scalePivot;
    // The colours the renderer draws the number and the bonus number with.
    TextGradient gradient;
    TextGradient additionalGradient;

    void FlotingText(bool _isAdditional);
    void FlotingTextSimple(bool _isAdditional);

private:
    engine::Routine FlotingSequence(bool additional);
    engine::Routine SimpleSequence();
    void SetAlpha(engine::Text* text, float alpha);
    void AddAlpha(engine::Text* text, float delta);
    void End();
    engine::CoroutineHandle motion_;
    float additionalFontSize_ = 45.0f;
};
