#include "game/events/event_mode_manager.h"

#include "game/account/record/player_info.h"

int32_t Event_Mode_Manager::GetHeroMaxHp(int32_t hero_index) {
    return PlayerInfo::instance ? PlayerInfo::instance->GetHeroMaxHp(hero_index) : 0;
}
