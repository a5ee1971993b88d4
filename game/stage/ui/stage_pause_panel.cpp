/*
 * Fills the pause panel from live run data each time it opens and hides it again on close.
 * OpenPanel pairs slot i with the i-th acquired skill, builds slots through NewSlot when the row
 * is too short, and switches the surplus ones off for later use. A touched slot passes its index
 * to UIManager, which opens the explanation; myIdx tells the passive from a skill.
 */
#include "game/stage/ui/stage_pause_panel.h"

#include <string>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/text/string_util.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/account/backend/server_loading_manager.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/reward_grant.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_manager.h"
#include "game/stage/ui_manager.h"

void StagePausePanellSlot::InitPassiveSlot() {
    // TouchSlot reads -1 as "the passive", so a skill index must not take this value.
    myIdx = -1;
    const PlayerInfo* player = PlayerInfo::instance;
    if (slotImage) slotImage->sprite = AtlasManager::Find(8, player ? player->Record().currentHeroIdx : 0);
    gameObject()->SetActive(true);
}

void StagePausePanellSlot::InitSkillSlot(int32_t _skillIdx) {
    myIdx = _skillIdx;
    if (slotImage) slotImage->sprite = AtlasManager::Find(9, _skillIdx);
    gameObject()->SetActive(true);
}

void StagePausePanellSlot::OffSlot() {
    gameObject()->SetActive(false);
}

void StagePausePanellSlot::TouchSlot() {
    UIManager* ui = UIManager::instance;
    if (!ui) return;
    if (myIdx == -1) {
        const PlayerInfo* player = PlayerInfo::instance;
        // The hero index is read at the touch, since myIdx holds no hero for the passive slot.
        ui->OnExpalinPanel(1, player ? player->Record().currentHeroIdx : 0);
    } else {
        ui->OnExpalinPanel(2, myIdx);
    }
}

StagePausePanellSlot* StagePausePanel::NewSlot() {
    // Without a slotParent the slots hang directly under the panel.
    engine::Transform* parent = slotParent ? static_cast<engine::Transform*>(slotParent.get()) : transform();
    engine::GameObject* go = slotPrefab
                                 ? engine::Instantiate(*slotPrefab, parent)
                                 : engine::GameObject::Create<engine::RectTransform>("SkillSlot", parent);
    // Named by its place in the row, so that each slot can be told apart.
    go->name = "SkillSlot" + std::to_string(skillSlots.size());
    StagePausePanellSlot* slot = go->GetComponent<StagePausePanellSlot>();
    if (!slot) slot = go->AddComponent<StagePausePanellSlot>();
    return slot;
}

void StagePausePanel::OpenPanel() {
    gameObject()->SetActive(true);
    PlayerInfo* player = PlayerInfo::instance;
    if (attackText)
        attackText->text =
            std::to_string(player ? player->GetCalcTempAttackStage(PlayerStatus::RunStats()) : 0);
    if (hpText) hpText->text = std::to_string(PlayerStatus::instance ? PlayerStatus::instance->MaxHp() : 0);
    if (passiveSlot) passiveSlot->InitPassiveSlot();
    // The skills taken in the run, in pick order, as the hero's skill manager keeps them.
    const SkillManager* skillManager = SkillManager::instance;
    // This is a copy; with no skill manager it is empty and the loop below turns the whole row
    // off.
    const std::vector<int32_t> skills =
        skillManager ? skillManager->acquiredSkillList : std::vector<int32_t>{};
    for (size_t i = 0; i < skills.size(); ++i) {
        // An empty entry is refilled in place, so that slot i stays matched to skill i.
        if (i >= skillSlots.size() || !skillSlots[i]) {
            tempSlot = NewSlot();
            if (i < skillSlots.size())
                skillSlots[i] = tempSlot;
            else
                skillSlots.push_back(tempSlot);
        }
        skillSlots[i]->InitSkillSlot(skills[i]);
    }
    // With five slots and three skills, slots 3 and 4 are turned off but stay in the list.
    for (size_t i = skills.size(); i < skillSlots.size(); ++i) {
        if (skillSlots[i]) skillSlots[i]->OffSlot();
    }
    // Rebuilt after the slots were switched, so that the row is laid out for the new set at once.
    if (slotParent) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(slotParent.get());
    if (infoText) {
        if (ServerLoadingManager::instance) {
            const int32_t id = player ? player->Record().userID : 0;
            // A user id of 0 is left blank, though the comma after it stays.
            infoText->text = engine::Concat(
                {"v", engine::Application::version(), ".36 ", engine::Application::platformName(), "(",
                 engine::SystemLanguageName(engine::Application::systemLanguage()), ") ",
                 id == 0 ? std::string() : std::to_string(id), ", ", RewardGrant::ServerNow().ToString("u")});
        } else {
            infoText->text.clear();
        }
    }
}

void StagePausePanel::ClosePanel() {
    // Only hides the panel; UIManager::OffPausePanel resets the pause flag and the time scale.
    gameObject()->SetActive(false);
}
