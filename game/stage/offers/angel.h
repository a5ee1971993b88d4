#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class BoxCollider;
class Image;
class Text;
}  // namespace engine

// The angel's offer panel: one random skill or one recovery (a heal, or ultimate charges).
class Angel : public engine::Behaviour {
public:
    // The random-skill entries that picture the two recoveries.
    static constexpr int32_t kHealEntry = 32;
    static constexpr int32_t kUltimateEntry = 65;

    int32_t skillIdx = -1;
    engine::Ref<engine::Text> angelName;
    engine::Ref<engine::Text> angelSpeech;
    engine::Ref<engine::Text> skillName;
    engine::Ref<engine::Image> skillImage;
    engine::Ref<engine::Text> skillDetailText;
    engine::Ref<engine::Animator> skillDetailAnimator;
    engine::Ref<engine::Image> recoveryImage;
    engine::Ref<engine::Text> recoveryDetailText;
    engine::Ref<engine::Animator> recoveryDetailAnimator;
    engine::Ref<engine::Text> recoveryText;
    bool canSelect = true;
    // 0 heal, 1 ultimate charges; -1 before the first offer.
    int32_t recoveryIdx = -1;

    // The recovery kind for the hero's missing ultimate charges and a roll of 0 to 99.
    static int32_t RecoveryKind(int32_t missingCharges, int32_t roll);

    // Rolls a new offer and records it as open in the run save.
    void SetSkill();
    // Shows a restored offer without saving it.
    void LoadSelectedSkillIdx(int32_t idx0, int32_t idx1);
    void SelectAngelSkillButton1();
    void SelectAngelSkillButton2();
    void TouchSkillExplainButton();
    void TouchRecoveryExplainButton();
    void PlayOnSkillButton();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowOffer();
};

// The angel standing in the angel rooms: touching her opens the angel panel.
class AngelCollider : public engine::Behaviour {
public:
    engine::Ref<Angel> angel;
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Ref<engine::Animator> myAnimator;

    // A restored offer handed to the panel.
    void LoadAngelSkill(int32_t idx0, int32_t idx1);

protected:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
