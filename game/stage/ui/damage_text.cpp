/*
 * Animates a damage number that starts at a random offset, swells, drifts up or down by `distance`
 * and fades. `FlotingText` runs the full motion, with an optional second number, and
 * `FlotingTextSimple` a shorter one; each places the object, stops the running coroutine and
 * starts its own. The sequences share `cnt`, `desPos` and `moveSpeed`, so only one may run at a
 * time, and both finish in `End`.
 */
#include "game/stage/ui/damage_text.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"

namespace {
// Lengths in frames, not seconds: fading and swelling run faster at a higher frame rate, while
// `Glide` goes by elapsed time.
constexpr int32_t kFrames = 40;
constexpr int32_t kSimpleFrames = 20;

engine::Vector2 Glide(engine::Vector2 from, engine::Vector2 to, float speed) {
    // Covers a share of the remaining way, so the motion slows as it nears `to`; 0.02 s at speed
    // 2.5 gives a share of 0.05. The cap at 1 keeps a long frame from overshooting.
    return engine::Vector2::Lerp(from, to, engine::Mathf::Min(1.0f, engine::Time::deltaTime() * speed));
}
}  // namespace

void DamageText::SetAlpha(engine::Text* text, float alpha) {
    if (text) text->color.a = alpha;
}

void DamageText::AddAlpha(engine::Text* text, float delta) {
    if (text) text->color.a += delta;
}

void DamageText::FlotingText(bool _isAdditional) {
    const int32_t x = engine::Random::Range(-75, 75);
    const int32_t y = engine::Random::Range(1, 100);
    calcVec = engine::Vector3(static_cast<float>(x), static_cast<float>(y), 0.0f);
    transform()->SetPosition(transform()->position() + engine::Vector3(calcVec.x, 150.0f + calcVec.y, 0.0f));
    // The last motion moved the pivot itself, so it returns to the object before the new start.
    if (scalePivot) scalePivot->SetLocalPosition(engine::Vector3::zero);
    // A number that last played the simple motion starts again from the template's size.
    if (textMesh) textMesh->fontSize = engine::Mathf::RoundToInt(orginFontSize);
    if (additionalTextMesh) {
        if (!_isAdditional) {
            additionalTextMesh->gameObject()->SetActive(false);
        } else {
            // The last motion may have moved this text, and `desPos2` is measured from here.
            additionalTextMesh->transform()->SetLocalPosition(engine::Vector3(70.0f, 100.0f, 0.0f));
        }
    }
    StopCoroutine(motion_);
    // The sequence uses the second text unchecked while setting up, so the flag is true only if
    // that text exists.
    motion_ = StartCoroutine(FlotingSequence(_isAdditional && additionalTextMesh));
}

engine::Routine DamageText::FlotingSequence(bool additional) {
    SetAlpha(textMesh.get(), 1.0f);
    if (criticalImage) criticalImage->color.a = 1.0f;
    cnt = 0;
    // Without a pivot the object itself moves and swells.
    engine::Transform* pivot = scalePivot ? static_cast<engine::Transform*>(scalePivot.get()) : transform();
    desPos = engine::ToVector2(pivot->position()) + engine::Vector2(0.0f, distance.y);
    moveSpeed = engine::Random::Range(2.0f, 3.0f);
    if (additional) {
        SetAlpha(additionalTextMesh.get(), 1.0f);
        additionalFontSize_ = 45.0f;
        additionalTextMesh->fontSize = 45;
        desPos2 = engine::ToVector2(additionalTextMesh->transform()->localPosition()) +
                  engine::Vector2(0.0f, distance.y * 0.5f);
    }
    while (cnt < kFrames) {
        const engine::Vector2 at = Glide(engine::ToVector2(pivot->position()), desPos, moveSpeed);
        pivot->SetPosition(engine::ToVector3(at));
        // Frames 21 to 39 make 19 steps of 0.05, which leaves an alpha of 0.05 until `End` turns
        // the text off.
        if (cnt > 20) {
            AddAlpha(textMesh.get(), -0.05f);
            if (criticalImage) criticalImage->color.a -= 0.05f;
        }
        // Five steps up and five down cancel out, so after frame 9 the scale is back where it
        // began.
        if (cnt < 5)
            pivot->SetLocalScale(pivot->localScale() + upSizeDelta);
        else if (cnt <= 9)
            pivot->SetLocalScale(pivot->localScale() - upSizeDelta);
        if (additional && additionalTextMesh) {
            engine::Text* bonus = additionalTextMesh.get();
            // Hidden for the first five frames; then it pops to 145 and back to 45, and glides.
            bonus->gameObject()->SetActive(cnt >= 5);
            if (cnt < 5) {
            } else if (cnt < 10) {
                additionalFontSize_ += 20.0f;
            } else if (cnt < 15) {
                additionalFontSize_ -= 20.0f;
            } else {
                engine::Transform* t = bonus->transform();
                t->SetLocalPosition(
                    engine::ToVector3(Glide(engine::ToVector2(t->localPosition()), desPos2, moveSpeed)));
            }
            bonus->fontSize = engine::Mathf::RoundToInt(additionalFontSize_);
            if (cnt > 20) AddAlpha(bonus, -0.05f);
        }
        ++cnt;
        co_await engine::NextFrame();
    }
    if (additionalTextMesh) additionalTextMesh->gameObject()->SetActive(false);
    // Clears what rounding in the steps may have left.
    pivot->SetLocalScale(engine::Vector3::one);
    End();
}

void DamageText::FlotingTextSimple(bool _isAdditional) {
    (void)_isAdditional;
    const float x = engine::Random::Range(-30.0f, 30.0f);
    const float y = engine::Random::Range(10.0f, 50.0f);
    calcVec = engine::Vector3(x, y, 0.0f);
    transform()->SetPosition(transform()->position() + engine::Vector3(calcVec.x, 100.0f + calcVec.y, 0.0f));
    if (scalePivot) scalePivot->SetLocalPosition(engine::Vector3::zero);
    if (textMesh) textMesh->fontSize = 35;
    if (additionalTextMesh) additionalTextMesh->gameObject()->SetActive(false);
    StopCoroutine(motion_);
    motion_ = StartCoroutine(SimpleSequence());
}

engine::Routine DamageText::SimpleSequence() {
    SetAlpha(textMesh.get(), 1.0f);
    if (criticalImage) criticalImage->color.a = 1.0f;
    cnt = 0;
    engine::Transform* pivot = scalePivot ? static_cast<engine::Transform*>(scalePivot.get()) : transform();
    desPos = engine::ToVector2(pivot->position()) + engine::Vector2(0.0f, distance.y);
    moveSpeed = engine::Random::Range(2.0f, 3.0f);
    while (cnt < kSimpleFrames) {
        pivot->SetPosition(engine::ToVector3(Glide(engine::ToVector2(pivot->position()), desPos, moveSpeed)));
        if (cnt > 10) {
            AddAlpha(textMesh.get(), -0.1f);
            // The picture fades at half the text's rate: after nine steps the text is at 0.1 and
            // the picture at 0.55, and `End` then hides them.
            if (criticalImage) criticalImage->color.a -= 0.05f;
        }
        // Three steps up and three down, again ending at the starting scale.
        if (cnt < 3)
            pivot->SetLocalScale(pivot->localScale() + upSizeDelta2);
        else if (cnt <= 5)
            pivot->SetLocalScale(pivot->localScale() - upSizeDelta2);
        ++cnt;
        co_await engine::NextFrame();
    }
    pivot->SetLocalScale(engine::Vector3::one);
    End();
}

// Marks the number as free and hides it. Neither start method undoes this, so setting `used` and
// enabling the text again is left to the caller.
void DamageText::End() {
    used = false;
    if (textMesh) textMesh->SetEnabled(false);
    if (criticalGO) criticalGO->SetActive(false);
}
