/*
 * Arms a dropped box and pays out its content on the hero's first touch. InitBox stores the kind
 * and starts the fall, OnLanded shows the glow, and OnTriggerEnter gives the reward, plays the
 * matching aura and frees the box through isUsed for another InitBox.
 */
#include "game/enemies/survival/survival_drop_box.h"

#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/hero/player_hp_bar.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_buff_effect.h"
#include "game/hero/skill_manager.h"

namespace {

// The hero's skill-acquired aura of each box kind (a skill box shows its skill's).
constexpr int32_t kHealAura = 32;
constexpr int32_t kUltimateAura = 65;

}  // namespace

void SurvivalDropBox::InitBox(int32_t type, int32_t skillIdx) {
    isUsed = true;
    boxType = type;
    randomSkillIdx = skillIdx;
    canGet = true;
    // The collider is off during the fall, so although canGet is already true the box cannot be
    // taken in the air.
    if (enterCollider) enterCollider->SetEnabled(false);
    if (effect) effect->SetActive(false);
    gameObject()->SetActive(true);
    PlayDropItemAnim();
}

void SurvivalDropBox::OnLanded() {
    if (effect) effect->SetActive(true);
}

void SurvivalDropBox::OnTriggerEnter(engine::Collider& other) {
    if (!canGet || !other.CompareTag("Player")) return;
    // Cleared before the reward, so a second contact gives nothing.
    canGet = false;
    if (effect) effect->SetActive(false);
    PlayerStatus* hero = PlayerStatus::instance;
    int32_t aura = randomSkillIdx;
    if (boxType == kUltimate) {
        if (hero) {
            hero->SetCurrentUltimateCount(2, true);
            if (hero->myHpBar) hero->myHpBar->UpdatePlayerUltimateBar();
        }
        aura = kUltimateAura;
    } else if (boxType == kHeal) {
        if (hero)
            hero->IncreasePlayerCurrentHp(static_cast<int32_t>(static_cast<float>(hero->MaxHp()) * 0.3f));
        // The heal is cut to whole points: a maximum of 455 gives 136.5, so 136 HP.
        aura = kHealAura;
    } else if (SkillManager* skills = SkillManager::instance; skills && randomSkillIdx >= 0) {
        skills->SelectSkill(randomSkillIdx, false);
    }
    // A skill box without a skill keeps an aura of -1 and shows none.
    if (hero && hero->skillBuffEffect && aura >= 0) hero->skillBuffEffect->InitEffect(aura);
    isUsed = false;
    if (enterCollider) enterCollider->SetEnabled(false);
    gameObject()->SetActive(false);
}
