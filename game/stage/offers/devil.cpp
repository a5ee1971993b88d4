/*
 * Runs the devil's bargain from the hero's touch to the closing of the panel. DevilCollider
 * becomes touchable through its animation event or a timed fallback, and a touch loads a saved
 * offer into Devil if there is one, opens the panel and then the gate. Devil keeps the offered
 * index in skillIdx, which the display, the grant and the panel close all read. Taking and
 * declining share canSelect, so the first press of either shuts out the other until the panel is
 * enabled again.
 */
#include "game/stage/offers/devil.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/ui/text_manager.h"
#include "game/stage/ui_manager.h"

namespace {

constexpr int32_t kDevilNpc = 0;
constexpr int32_t kSkillAtlas = 9;

// The result points into the data manager's own map, so use it at once and do not store it. A
// missing manager or entry gives null.
const NpcInfo* Npc(int32_t idx) {
    const DataManager* data = DataManager::instance;
    if (!data) return nullptr;
    const auto found = data->npcInfo.find(idx);
    return found == data->npcInfo.end() ? nullptr : &found->second;
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

GameManager* Game() {
    return GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
}

}  // namespace

void Devil::Awake() {
    if (const NpcInfo* npc = Npc(kDevilNpc)) SetText(devilName, npc->npcFirstName + " " + npc->npcLastName);
}

void Devil::OnEnable() {
    if (skillDetailAnimator) skillDetailAnimator->gameObject()->SetActive(false);
    const NpcInfo* npc = Npc(kDevilNpc);
    // The roll is checked against the list: with two lines, a roll of 3 leaves the previous speech
    // standing.
    const int32_t line = engine::Random::Range(0, 4);
    if (npc && line < static_cast<int32_t>(npc->npcSpeech.size()))
        SetText(devilSpeech, npc->npcSpeech[static_cast<size_t>(line)]);
    canSelect = true;
}

void Devil::ShowOffer() {
    const SkillManager* skills = SkillManager::instance;
    SetText(skillName, skills ? skills->RandomSkillName(skillIdx) : std::string());
    SetText(skillDetailText, skills ? skills->RandomSkillDes(skillIdx) : std::string());
    if (skillImage) skillImage->sprite = AtlasManager::Find(kSkillAtlas, skillIdx);
}

void Devil::SetSkill() {
    SkillManager* skills = SkillManager::instance;
    // Without a skill manager the offer becomes -1, and that value is still shown and saved.
    skillIdx = skills ? skills->GetDevilSkill() : -1;
    ShowOffer();
    // Panel number 2 is the one DevilCollider::OnTriggerEnter asks for when it looks for an open
    // offer.
    if (InGameSaveManager::instance)
        InGameSaveManager::instance->SaveSelectPanelOnOff(2, true, skillIdx, -1, -1);
}

void Devil::LoadSelectedSkillIdx(int32_t idx) {
    const SkillManager* skills = SkillManager::instance;
    const PlayerStatus* hero = PlayerStatus::instance;
    // Tested first in the condition below, so an index such as -1 short-circuits before it can
    // subscript playerSkills.
    const bool inRange = idx >= 0 && idx < PlayerStatus::kSkillCount;
    // A skill that reached its top level since the offer was saved cannot be taken again: roll anew.
    if (!inRange || !skills || !hero ||
        hero->playerSkills[static_cast<size_t>(idx)] >= skills->RandomSkillMaxLevel(idx)) {
        SetSkill();
        return;
    }
    skillIdx = idx;
    ShowOffer();
}

void Devil::SelectDevillSkillButton1() {
    if (!canSelect) return;
    canSelect = false;
    if (SoundManager::instance) SoundManager::instance->PlaySkillSelect();
    if (PlayerStatus* hero = PlayerStatus::instance) {
        // Read before the cost is applied, so the floating number is the real loss: a maximum
        // going from 1000 to 800 shows 200.
        const int32_t before = hero->MaxHp();
        hero->UpdateDevilCount();
        hero->SetPlayerMaxHp(false);
        if (TextManager::instance)
            TextManager::instance->SetNormalText(hero->transform()->position(), before - hero->MaxHp(), 3);
    }
    // Granted after the loss was measured, so a skill that changes the maximum HP cannot distort
    // the number shown.
    if (SkillManager::instance) SkillManager::instance->SelectSkill(skillIdx, false);
    if (UIManager::instance) UIManager::instance->OffDevilPanel(skillIdx);
    if (GameManager* game = Game()) game->BUGOPENGATE();
}

void Devil::TouchDeclineButton() {
    if (!canSelect) return;
    canSelect = false;
    // -1 tells the panel close that no skill was taken.
    if (UIManager::instance) UIManager::instance->OffDevilPanel(-1);
}

void Devil::TouchSkillExplainButton() {
    if (!skillDetailAnimator) return;
    skillDetailAnimator->gameObject()->SetActive(true);
    skillDetailAnimator->SetTrigger("ExpOn");
}

void Devil::PlayOnSkillButton() {
    if (SoundManager::instance) SoundManager::instance->PlayFusionItem();
}

// ---- the devil in the room ----

void DevilCollider::OnEnable() {
    // Touchable only once his appear animation reaches its attack event.
    if (boxCollider) boxCollider->SetEnabled(false);
    // Cleared before the fallback starts, because each appearance allows one touch of its own.
    touched_ = false;
    StartCoroutine(AppearEventFallback());
}

engine::Routine DevilCollider::AppearEventFallback() {
    co_await engine::WaitForSeconds(kAppearEventLimit);
    // A disabled box can mean "not yet touchable" or "already touched". If the hero touched him
    // after two seconds, the box is off again at three, and touched_ alone keeps the fallback from
    // enabling it.
    if (boxCollider && !boxCollider->enabled() && !touched_) OnCollider();
}

void DevilCollider::LoadDevilSkill(int32_t idx) {
    if (devil) devil->LoadSelectedSkillIdx(idx);
}

void DevilCollider::PlayAni() {
    if (myAnimator) myAnimator->SetTrigger("On");
}

void DevilCollider::OnCollider() {
    if (boxCollider) boxCollider->SetEnabled(true);
}

void DevilCollider::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (boxCollider && !boxCollider->enabled()) return;
    if (boxCollider) boxCollider->SetEnabled(false);
    touched_ = true;
    InGameSaveManager* save = InGameSaveManager::instance;
    const bool restored = save && save->LoadInGameDataSelectPanelOnOff(2);
    // The offer is loaded before the panel opens. Loading may itself roll and save a new skill
    // when the saved one no longer qualifies.
    if (restored) LoadDevilSkill(save->loadedOffer[0]);
    if (UIManager::instance) UIManager::instance->OnDevilPanel(restored);
    if (GameManager* game = Game()) game->OpenGate();
}
