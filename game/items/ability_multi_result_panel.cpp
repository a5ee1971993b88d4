/*
 * Fills one row of the talent result list and plays its reveal after a delay set by the row's
 * place in the list. Set_Result shows the filled row at once and schedules Start_Anim, which plays
 * the animation and the gold sound; Set_Disable cancels that call and hides the row.
 */
#include "game/items/ability_multi_result_panel.h"

#include <string>

#include "engine/core/game_object.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/items/level_up_multi_manager.h"

void Ability_Multi_Result_Panel::Set_Result(Level_Up_Multi_Manager* m, int32_t i, int32_t before,
                                            int32_t after, int32_t order) {
    levelup_manager = m;
    talentIndex = i;
    if (DataManager::instance && ability_name) {
        const auto talent = DataManager::instance->abilityInfo.find(i);
        if (talent != DataManager::instance->abilityInfo.end())
            ability_name->text = talent->second.abilityName;
    }
    if (ability_image) ability_image->sprite = AtlasManager::Find(0, i);
    if (before_lv) before_lv->text = "Lv. " + std::to_string(before);
    if (after_lv) after_lv->text = "Lv. " + std::to_string(after);
    if (m && ability_name) {
        // Talents 0 to 2, 3 to 5 and 6 to 8 share a colour; any other index keeps the colour the
        // label had.
        if (i >= 0 && i <= 2) ability_name->color = m->ability_color_1;
        if (i >= 3 && i <= 5) ability_name->color = m->ability_color_2;
        if (i >= 6 && i <= 8) ability_name->color = m->ability_color_3;
    }
    gameObject()->SetActive(true);
    // A reused row first drops its pending call, so an earlier result can't start the animation
    // early. Order 3 starts it after 1.5 s.
    CancelInvoke("Start_Anim");
    Invoke(
        "Start_Anim", [this] { Start_Anim(); }, 0.5f * static_cast<float>(order));
}

void Ability_Multi_Result_Panel::Set_Disable() {
    CancelInvoke("Start_Anim");
    gameObject()->SetActive(false);
}

void Ability_Multi_Result_Panel::Start_Anim() {
    if (anim) anim->Play("LevelUp_Ability_Multi", 0, 0.0f);
    if (SoundManager::instance) SoundManager::instance->PlayGold();
}

engine::Routine Ability_Multi_Result_Panel::LevelUpEffect(int32_t order) {
    co_await engine::WaitForSeconds(0.5f * static_cast<float>(order));
}
