#include "game/events/event_mode_manager.h"

#include <utility>
#include <vector>

#include "game/account/record/player_info.h"

int32_t Event_Mode_Manager::GetHeroMaxHp(int32_t hero_index) {
    PlayerInfo* record = PlayerInfo::instance;
    if (!record) return 0;

    // Borrow a scratch slot array: same numbering and names, nothing else.
    std::vector<PlayerStatusInfo> scratch(record->statusInfo.size());
    for (size_t i = 0; i < scratch.size(); ++i) {
        scratch[i].statusIndex = record->statusInfo[i].statusIndex;
        scratch[i].statusName = record->statusInfo[i].statusName;
    }
    std::swap(record->statusInfo, scratch);
    const std::vector<int32_t> savedEquipment = record->equippedItemInvenIdx;
    const int32_t savedCalcVal = record->calcVal, savedCalcPer = record->calcPer;
    const int32_t savedAttackType = record->playerAttackType, savedWeaponType = record->playerWeaponType;

    record->currentHeroIdx = hero_index;
    record->SetEquipItems();
    record->ResetStatusInfoItem();
    for (const int32_t user_item_index : record->equippedItemInvenIdx) {
        if (user_item_index > 0) record->ApplyItemStatus(user_item_index, false);
    }
    record->InitPlayerStatusInfo();
    record->SetHeroStatusBasic_Raid();
    const int32_t maxHp = record->MultCalc1(20);

    // Put back the selected hero, its equipment list, the weapon class and the real slots.
    record->currentHeroIdx = record->selected_hero_index;
    record->equippedItemInvenIdx = savedEquipment;
    record->calcVal = savedCalcVal;
    record->calcPer = savedCalcPer;
    record->playerAttackType = savedAttackType;
    record->playerWeaponType = savedWeaponType;
    std::swap(record->statusInfo, scratch);
    return maxHp;
}
