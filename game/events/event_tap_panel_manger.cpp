/*
 * Routes taps on the tab strip and locks two of the tabs behind chapter progress. A tap first lets
 * the chosen tab's manager load or open, where it has one, and then SwitchTab repaints the strip
 * and shows the matching page. The lock covers are set in Start, but the locks themselves read the
 * record again on each tap.
 */
#include "game/events/event_tap_panel_manger.h"

#include <string>

#include "engine/text/format.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/events/event_daily_manager.h"
#include "game/events/event_pvp_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/social/raid_manager.h"
#include "game/social/ranking_manager.h"

namespace {
constexpr int32_t kTowerClosedFlag = 22;

void ChapterNotice(const char* stage) {
    LocalizationService* texts = LocalizationService::Instance();
    const std::string format = texts ? texts->GetTextByKey("Chapter_Error") : std::string("Chapter_Error");
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(engine::Format(format, stage));
}
// Without a player record the progress counts as 0, which keeps both locked tabs shut.
int32_t ChapterClear() {
    return PlayerInfo::instance ? PlayerInfo::instance->Record().chapter_clear : 0;
}
}  // namespace

void EventTapPanelManger::Start() {
    // The lock covers follow the progress once per lobby visit.
    if (raid_limit) raid_limit->SetActive(ChapterClear() < kRaidChapterClear);
    if (pvp_limit) pvp_limit->SetActive(ChapterClear() < kPvpChapterClear);
}

void EventTapPanelManger::TouchCategoryButton(int32_t t) {
    switch (t) {
        case 0:
            SwitchTab(0);
            break;
        case 1: {
            const ServerFunctionAccount* server = ServerFunctionAccount::instance;
            // A missing account or a list too short to hold the flag counts as open.
            const bool towerOff = server &&
                                  kTowerClosedFlag < static_cast<int32_t>(server->serverFlags.size()) &&
                                  server->serverFlags[kTowerClosedFlag];
            if (!towerOff) {
                if (event_daily_manager) event_daily_manager->TouchTopCategoryButton(1);
                if (Ranking_Manager::instance) Ranking_Manager::instance->LoadMyTopRanking();
            }
            // Outside the check, so a closed tower still gets selected but nothing is loaded for
            // it.
            SwitchTab(1);
            break;
        }
        case 2:
            // Same limit as the cover in Start: 59 brings the notice, 60 opens the tab.
            if (ChapterClear() > kRaidChapterClear - 1) {
                if (raid_manager) raid_manager->Open_Raid_Panel2();
                SwitchTab(2);
            } else {
                ChapterNotice("1-3");
            }
            break;
        case 3:
            if (ChapterClear() > kPvpChapterClear - 1) {
                if (pvp_manager) pvp_manager->Open_PVP_Panel();
                SwitchTab(3);
            } else {
                ChapterNotice("1-5");
            }
            break;
        default:
            break;
    }
}

// Expects 0 to 3; another value would match no page and hide them all.
void EventTapPanelManger::SwitchTab(int32_t t) {
    selectedTab = t;
    for (int32_t k = 0; k < kTabs; ++k) {
        const size_t i = static_cast<size_t>(k);
        if (category_images[i]) category_images[i]->color = k == t ? color_on : color_off;
        if (eventTapPanels[i]) eventTapPanels[i]->SetActive(k == t);
    }
}
