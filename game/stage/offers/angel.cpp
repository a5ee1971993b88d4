/*
 * Runs an offer of a skill or a recovery, together with the room trigger that opens it. When the
 * hero touches AngelCollider, it either restores a saved offer or has Angel::SetSkill roll and
 * save a new one, and then opens the panel. ShowOffer draws both choices from skillIdx and
 * recoveryIdx, and the two select buttons act on those same indices. canSelect is armed in
 * OnEnable and cleared by the first choice, so a second press has no effect.
 */
#include "game/stage/offers/angel.h"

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
#include "game/stage/ui_manager.h"

namespace {

constexpr int32_t kAngelNpc = 1;
constexpr int32_t kSkillAtlas = 9;

const NpcInfo* Npc(int32_t idx) {
    const DataManager* data = DataManager::instance;
    if (!data) return nullptr;
    const auto found = data->npcInfo.find(idx);
    // The pointer refers to the table's own entry and is valid only as long as that entry exists;
    // callers here use it at once.
    return found == data->npcInfo.end() ? nullptr : &found->second;
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void HidePopup(const engine::Ref<engine::Animator>& popup) {
    if (popup) popup->gameObject()->SetActive(false);
}

void OpenPopup(const engine::Ref<engine::Animator>& popup) {
    if (!popup) return;
    // The object is switched on before the trigger is set, so the animator is already active when
    // it receives it.
    popup->gameObject()->SetActive(true);
    popup->SetTrigger("ExpOn");
}

}  // namespace

int32_t Angel::RecoveryKind(int32_t missingCharges, int32_t roll) {
    // At least two charges must be missing and the roll must be 67 or more, 33 of the 100 values
    // SetSkill can draw. Two missing with a roll of 67 gives 1; a roll of 66, or one missing
    // charge, gives 0.
    return missingCharges > 1 && roll > 66 ? 1 : 0;
}

void Angel::Awake() {
    if (const NpcInfo* npc = Npc(kAngelNpc)) SetText(angelName, npc->npcFirstName + " " + npc->npcLastName);
}

void Angel::OnEnable() {
    HidePopup(skillDetailAnimator);
    HidePopup(recoveryDetailAnimator);
    const NpcInfo* npc = Npc(kAngelNpc);
    const int32_t line = engine::Random::Range(0, 4);
    // A speech list shorter than the drawn line leaves the previous text in place.
    if (npc && line < static_cast<int32_t>(npc->npcSpeech.size()))
        SetText(angelSpeech, npc->npcSpeech[static_cast<size_t>(line)]);
    canSelect = true;
}

void Angel::ShowOffer() {
    const SkillManager* skills = SkillManager::instance;
    SetText(skillName, skills ? skills->RandomSkillName(skillIdx) : std::string());
    SetText(skillDetailText, skills ? skills->RandomSkillDes(skillIdx) : std::string());
    if (skillImage) skillImage->sprite = AtlasManager::Find(kSkillAtlas, skillIdx);
    // Value 1 selects the ultimate entry and everything else the heal entry, the same split the
    // second select button uses when it pays out.
    const int32_t entry = recoveryIdx == 1 ? kUltimateEntry : kHealEntry;
    SetText(recoveryText, skills ? skills->RandomSkillName(entry) : std::string());
    SetText(recoveryDetailText, skills ? skills->RandomSkillDes(entry) : std::string());
    if (recoveryImage) recoveryImage->sprite = AtlasManager::Find(kSkillAtlas, entry);
}

void Angel::SetSkill() {
    SkillManager* skills = SkillManager::instance;
    skillIdx = skills ? skills->GetAngelSkill() : -1;
    const PlayerStatus* hero = PlayerStatus::instance;
    // Without a hero nothing counts as missing, so the recovery falls back to healing.
    const int32_t missing = hero ? hero->UltimateCount - hero->CurrentUltimateCount() : 0;
    recoveryIdx = RecoveryKind(missing, engine::Random::Range(0, 100));
    ShowOffer();
    // Saving the rolled pair lets a later touch restore this offer instead of drawing another. The
    // first argument matches the one AngelCollider loads with.
    if (InGameSaveManager::instance)
        InGameSaveManager::instance->SaveSelectPanelOnOff(1, true, skillIdx, recoveryIdx, -1);
}

void Angel::LoadSelectedSkillIdx(int32_t idx0, int32_t idx1) {
    // Takes the indices as given, with no roll and no save, so the restored offer stays as it was.
    skillIdx = idx0;
    recoveryIdx = idx1;
    ShowOffer();
}

void Angel::SelectAngelSkillButton1() {
    if (!canSelect) return;
    // Cleared before any effect runs, which also blocks the other button.
    canSelect = false;
    if (SoundManager::instance) SoundManager::instance->PlaySkillSelect();
    if (GameManager* game =
            GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr)
        game->gameState = GameState::Clear;
    if (SkillManager::instance) SkillManager::instance->SelectSkill(skillIdx, false);
    // The chosen skill's index goes to the panel; the recovery choice passes -1 instead.
    if (UIManager::instance) UIManager::instance->OffAngelPanel(skillIdx);
}

void Angel::SelectAngelSkillButton2() {
    if (!canSelect) return;
    canSelect = false;
    if (SoundManager::instance) SoundManager::instance->PlaySkillSelect();
    if (GameManager* game =
            GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr)
        game->gameState = GameState::Clear;
    if (PlayerStatus* hero = PlayerStatus::instance) {
        if (recoveryIdx == 1) {
            hero->SetCurrentUltimateCount(2, true);
            if (SoundManager::instance) SoundManager::instance->PlayUltimateReady();
            if (InGameSaveManager::instance) InGameSaveManager::instance->SaveUltimateCount();
        } else {
            // Heals 30 percent of maximum HP with the fraction cut off: 1005 HP gives 301.
            hero->IncreasePlayerCurrentHp(static_cast<int32_t>(static_cast<float>(hero->MaxHp()) * 0.3f));
        }
    }
    if (UIManager::instance) UIManager::instance->OffAngelPanel(-1);
    // The cleared stage is saved last, after the recovery has been applied to the hero.
    if (InGameSaveManager::instance) InGameSaveManager::instance->SaveClearStage();
}

void Angel::TouchSkillExplainButton() {
    OpenPopup(skillDetailAnimator);
}

void Angel::TouchRecoveryExplainButton() {
    OpenPopup(recoveryDetailAnimator);
}

void Angel::PlayOnSkillButton() {
    if (SoundManager::instance) SoundManager::instance->PlayFusionItem();
}

// ---- the angel in the room ----

void AngelCollider::OnEnable() {
    // Arms the trigger again each time the object is enabled, since a successful touch switches it
    // off.
    if (boxCollider) boxCollider->SetEnabled(true);
}

void AngelCollider::LoadAngelSkill(int32_t idx0, int32_t idx1) {
    if (angel) angel->LoadSelectedSkillIdx(idx0, idx1);
}

void AngelCollider::OnTriggerEnter(engine::Collider& other) {
    // Only the hero's touch opens the offer.
    if (!other.CompareTag("Player")) return;
    // Ignores a contact that still arrives after the collider has been disabled.
    if (boxCollider && !boxCollider->enabled()) return;
    InGameSaveManager* save = InGameSaveManager::instance;
    // loadedOffer is read only after the load reports a saved open offer. Either branch sets the
    // choices before the panel opens.
    if (save && save->LoadInGameDataSelectPanelOnOff(1)) {
        LoadAngelSkill(save->loadedOffer[0], save->loadedOffer[1]);
    } else if (angel) {
        angel->SetSkill();
    }
    if (UIManager::instance) UIManager::instance->OnAngelPanel();
    if (myAnimator) myAnimator->SetTrigger("On");
    // Turning the collider off keeps the offer from being opened or rolled again until the next
    // OnEnable.
    if (boxCollider) boxCollider->SetEnabled(false);
}
