#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class BoxCollider;
class Image;
class Text;
}  // namespace engine

// The devil's bargain panel: one strong random skill for a permanent fifth of the in-run max HP.
class Devil : public engine::Behaviour {
public:
    int32_t skillIdx = -1;
    engine::Ref<engine::Text> devilName;
    engine::Ref<engine::Text> devilSpeech;
    engine::Ref<engine::Text> skillName;
    engine::Ref<engine::Image> skillImage;
    engine::Ref<engine::Text> skillDetailText;
    engine::Ref<engine::Animator> skillDetailAnimator;

    // Rolls a new bargain and records it as open in the run save.
    void SetSkill();
    // Shows a restored bargain; one whose skill has meanwhile reached its top level is rolled again.
    void LoadSelectedSkillIdx(int32_t idx);
    // Takes the bargain.
    void SelectDevillSkillButton1();
    // Declines it (the panel's close control).
    void TouchDeclineButton();
    void TouchSkillExplainButton();
    void PlayOnSkillButton();

    // Guards the take button against a second press before the panel closes.
    bool canSelect = true;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowOffer();
};

// The devil who appears once the elite room is cleared: touchable from his appear animation's attack
// event on; touching him opens the bargain.
class DevilCollider : public engine::Behaviour {
public:
    engine::Ref<Devil> devil;
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Ref<engine::Animator> myAnimator;

    void LoadDevilSkill(int32_t idx);
    // The devil's "On" animation (the panel opened).
    void PlayAni();
    // The appear animation's attack event: the devil becomes touchable.
    void OnCollider();
    // Without that event (an animation that never reaches it) the devil becomes touchable this long
    // after he appears.
    static constexpr float kAppearEventLimit = 3.0f;

protected:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine AppearEventFallback();
    // The hero has touched him since he appeared: his bargain is offered once, and the fallback above
    // must not make him touchable again.
    bool touched_ = false;
};
