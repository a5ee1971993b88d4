#include "game/pvp/skills/pvp_buff_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/screens/pvp_sound_manager.h"

void PvpBuffManager::OpenBuffPanel(bool isFirst) {
    isOpen = true;
    isFirstChoice = isFirst;
    if (buffPanel) buffPanel->SetActive(true);
    if (PvpSoundManager::instance) PvpSoundManager::instance->PlayOnDevilBuff();
}

void PvpBuffManager::CloseBuffPanel(int32_t buffIdx) {
    if (!isOpen) return;
    isOpen = false;
    if (buffPanel) buffPanel->SetActive(false);
    PvpGameManager* manager = PvpGameManager::Current();
    if (PvpSoundManager::instance) PvpSoundManager::instance->PlaySelectDevilBuff();
    if (isFirstChoice) {
        firstBuffIdx = buffIdx;
        PvpPlayerInfo* mine = manager ? manager->myPlayerInfo.get() : nullptr;
        if (mine && buffIdx >= 0 && buffIdx < pvp_rules::kDevilBuffCount) {
            mine->myBuff[static_cast<size_t>(buffIdx)] = 1;
            if (buffIdx == 12) mine->SetBuff12();
            if (buffIdx == 13) mine->SetBuff13();
            if (buffIdx == 14) mine->SetBuff14();
            if (buffIdx == 16) mine->SetBuff16();
        }
        // The manager owns the start delay so that it runs on the battle's object.
        if (manager) manager->StartDelayTimer();
    } else {
        secondBuffIdx = buffIdx;
        if (manager) {
            if (manager->myPlayerInfo) manager->myPlayerInfo->heroBuffIdx = buffIdx;
            engine::Time::SetTimeScale(manager->preTimeScale);
        }
    }
}
