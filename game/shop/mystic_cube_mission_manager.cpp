/*
 * Runs the mission board: it redraws the rows from the player record, sends claims to the backend
 * and shows the time left. Set_Rewards reads the record and lets each slot draw itself, while
 * Get_Reward changes the record once the backend answers "OK" and then redraws. Slots hand back a
 * reward bit rather than a mission number, so the index in Get_Reward counts steps across the
 * whole board.
 */
#include "game/shop/mystic_cube_mission_manager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/backend_api/server_function_game_mystic_cube.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/lobby_core/lobby_root_hooks.h"
#include "game/lobby_core/notice_reward_manager.h"

namespace {

constexpr int32_t kCubeEntry = 23;
// A mission whose progress passes its last target (9) has nothing left to claim.
constexpr int32_t kFinishedAbove = 8;

// Without a popup manager the message is dropped, so callers can use this on any error path.
void Notice(const char* key) {
    if (PopupManager::instance)
        PopupManager::instance->Open_Notice_Panel(LocalizationService::Instance()->GetTextByKey(key));
}

}  // namespace

const char* Mystic_Cube_Mission_Manager::TitleKey(int32_t m) {
    static constexpr const char* kKeys[kMissions] = {"Mission_Login",      "Mission_Play_Story",
                                                     "Mission_Play_Daily", "Mission_Play_Top",
                                                     "Mission_Play_Raid",  "Mission_Play_PVP"};
    return m >= 0 && m < kMissions ? kKeys[m] : "";
}

void Mystic_Cube_Mission_Manager::OpenPanel(bool is_first) {
    if (is_first) {
        ServerFunctionGameMysticCube* server = ServerFunctionGameMysticCube::Running();
        if (server) {
            // The reply may arrive after the board is gone; the captured Ref lets the callback
            // test for that before touching it.
            const engine::Ref<Mystic_Cube_Mission_Manager> self(this);
            server->Mystic_Cube_Mission_Load([self](const std::string& code) {
                if (!self) return;
                if (code == "OK") {
                    self->Set_Rewards();
                } else {
                    Notice("Lobby_ServerError_Detail");
                }
            });
        }
    } else {
        Set_Rewards();
    }
    // The remaining time doesn't wait for the mission reply. With no account instance, endDate
    // keeps the value it had.
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    if (server) endDate = server->mystic_cube_end_date;
    Remain_Time();
}

void Mystic_Cube_Mission_Manager::Set_Rewards() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    auto progress = [&](int32_t m) {
        // A record with fewer entries than missions reads as progress 0.
        return static_cast<size_t>(m) < player->Record().mystic_mission.size()
                   ? player->Record().mystic_mission[static_cast<size_t>(m)]
                   : 0;
    };
    // Drawing order decides list order, because a row with nothing to claim moves itself to the
    // end as it draws. Finished missions are drawn in the second pass so that they land below the
    // unfinished ones: progress 8 goes in pass 0, progress 9 in pass 1.
    for (int32_t pass = 0; pass < 2; ++pass) {
        for (int32_t m = 0; m < kMissions; ++m) {
            const bool finished = progress(m) > kFinishedAbove;
            if (finished != (pass == 1)) continue;
            if (mission_slots[static_cast<size_t>(m)])
                mission_slots[static_cast<size_t>(m)]->Init_Mission_Slot(m);
        }
    }
}

void Mystic_Cube_Mission_Manager::Get_Reward(int32_t mission_index) {
    ServerFunctionGameMysticCube* server = ServerFunctionGameMysticCube::Running();
    if (!server) return;
    const engine::Ref<Mystic_Cube_Mission_Manager> self(this);
    server->Mystic_Cube_Mission_Reward(mission_index, [self, mission_index](const std::string& code) {
        if (!self) return;
        // Both error replies leave before the record changes, so no cube is added and the rows
        // stay as drawn.
        if (code == "GOT") return Notice("Lobby_Daily_ClearError_Detail");
        if (code != "OK") return Notice("Lobby_ServerError_Detail");
        PlayerInfo* player = PlayerInfo::instance;
        if (!player) return;
        player->AddCount(PlayerInfo::Count::MysticCubes, 1);
        RefreshHooks::updateScrollSlotSpecial(kCubeEntry);
        if (SoundManager::instance) SoundManager::instance->PlayDailyMissionAchieve();
        if (Notice_Reward_Manager* popup = LobbyRootHooks::rewardPopup()) popup->Open_Reward_Panel(7, 0, -1);
        // A negative index would turn into a huge bit number in the cast.
        if (mission_index >= 0) {
            const size_t bit = static_cast<size_t>(mission_index);
            player->MarkMysticRewardTaken(bit);
        }
        // Must follow the marking of the bit, since the slots read the claimed bits to pick their
        // next step.
        self->RedrawInPlace();
    });
}

// After a claim the rows are redrawn where they stand: the list orders itself when the board opens, and a
// row that moved away under the finger would let the next tap land on another mission.
void Mystic_Cube_Mission_Manager::RedrawInPlace() {
    // Positions are taken before Set_Rewards, which moves rows.
    std::vector<std::pair<int32_t, engine::Transform*>> places;
    for (const auto& slot : mission_slots) {
        if (slot) places.emplace_back(slot->transform()->GetSiblingIndex(), slot->transform());
    }
    Set_Rewards();
    // Restoring from the lowest index up keeps rows already placed from being shifted by later
    // ones.
    std::sort(places.begin(), places.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [index, row] : places) row->SetSiblingIndex(index);
}

void Mystic_Cube_Mission_Manager::Remain_Time() {
    RemainTimeLabel& label = RemainTimeLabel::Of(remainLabel_, *gameObject(), remainTimeText, endDate);
    label.Remain_Time();
    // The label works out the span; the copy keeps the board's own field in step with it.
    remainSpan = label.remainSpan;
}

void Mystic_Cube_Mission_Manager::Event_Remain_Repeat() {
    RemainTimeLabel& label = RemainTimeLabel::Of(remainLabel_, *gameObject(), remainTimeText, endDate);
    label.Event_Remain_Repeat();
    remainSpan = label.remainSpan;
}
