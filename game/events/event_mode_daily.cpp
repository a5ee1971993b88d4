/*
 * Fills the 15 rows of an adventure level list with their numbers and covers the rows the player
 * cannot start yet.
 */
#include "game/events/event_mode_daily.h"

#include <string>

#include "engine/text/format.h"
#include "game/account/record/player_info.h"
#include "game/foundation/localisation/localization_service.h"

void Event_Mode_Daily::Set_Block_Panel(int32_t c) {
    if (c < 0 || c > 2) return;
    LocalizationService* texts = LocalizationService::Instance();
    const std::string format =
        texts ? texts->GetTextByKey("Stage_Event_Level") : std::string("Stage_Event_Level");
    const PlayerInfo* player = PlayerInfo::instance;
    const size_t entry = static_cast<size_t>(11 + c);
    // Missing progress counts as 0, which leaves only level 1 open. With p = 3, rows 0 to 3 are
    // uncovered, that is levels 1 to 4.
    const int32_t p = player && entry < player->Record().userAchieveInfo.size()
                          ? player->Record().userAchieveInfo[entry]
                          : 0;
    for (int32_t i = 0; i < kLevels; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (block_panels[k]) block_panels[k]->SetActive(i > p);
        if (level_texts[k]) level_texts[k]->text = engine::Format(format, i + 1);
    }
}
