/*
 * Moves a pooled status text upward and fades it, with the kind passed to MoveText choosing the
 * jump, speed, growth and duration. The sequence starts from the text's current position, so the
 * text must be placed first. At its end it restores the font size, clears `used` and disables the
 * text.
 */
#include "game/stage/ui/normal_text.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

// The exact size is kept beside the rounded one; otherwise steps of 0.2 would be rounded away and
// the text would never grow.
void NormalText::SetFontSize(float size) {
    fontSize_ = size;
    if (textMesh) textMesh->fontSize = engine::Mathf::RoundToInt(size);
}

void NormalText::MoveText(int32_t _idx) {
    type = _idx;
    StopCoroutine(motion_);
    motion_ = StartCoroutine(MoveSequence(_idx));
}

engine::Routine NormalText::MoveSequence(int32_t idx) {
    if (textMesh) textMesh->color.a = 1.0f;
    if (idx == 4) {
        transform()->SetPosition(transform()->position() +
                                 engine::Vector3(0.0f, engine::Random::Range(230.0f, 300.0f), 0.0f));
        if (levelUpImage) levelUpImage->SetActive(true);
    } else {
        transform()->SetPosition(transform()->position() +
                                 engine::Vector3(0.0f, engine::Random::Range(200.0f, 230.0f), 0.0f));
        if (idx == 5) SetFontSize(35.0f);
    }
    int32_t count = 0;
    moveSpeed = engine::Random::Range(20.0f, 50.0f);
    if (idx == 6) {
        for (; count < 60; ++count) {
            transform()->SetPosition(
                transform()->position() +
                engine::Vector3(0.0f, 2.0f * moveSpeed * engine::Time::deltaTime(), 0.0f));
            SetFontSize(fontSize_ + 0.2f);
            // Fades on 29 frames (counts 31 to 59) by 1.16 in all, so the text is gone before the
            // end.
            if (count > 30 && textMesh) textMesh->color.a -= 0.04f;
            co_await engine::NextFrame();
        }
    } else {
        for (; count < 120; ++count) {
            transform()->SetPosition(transform()->position() +
                                     engine::Vector3(0.0f, moveSpeed * engine::Time::deltaTime(), 0.0f));
            // Only 59 steps of 0.01 run, so alpha is still about 0.41 when the text is disabled.
            if (count > 60 && textMesh) textMesh->color.a -= 0.01f;
            co_await engine::NextFrame();
        }
    }
    if (idx == 4 && levelUpImage) levelUpImage->SetActive(false);
    // Kinds 5 and 6 change the size, and the next use of this pooled text may be another kind.
    SetFontSize(orginFontSize);
    used = false;
    if (textMesh) textMesh->SetEnabled(false);
}
