/*
 * Runs the new-year board from two values, the number of days reached and a claimed mark per day.
 * The first opening writes the reward names and requests both values; the reply stores them and
 * redraws the board. Later openings use the stored values to scroll the strip. A successful claim
 * updates the local marks and redraws without another load.
 */
#include "game/events/attend_event_new_year.h"

#include <string>

#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_attendance.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/lobby_core/lobby_root_hooks.h"
#include "game/lobby_core/notice_reward_manager.h"

namespace {

// Without a localisation service the key itself is shown, so a label is never left blank for that
// reason.
std::string Text(const char* key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

void Notice(const char* key) {
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(Text(key));
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

std::string ScrollName(int32_t kind) {
    const DataManager* data = DataManager::instance;
    if (!data) return {};
    const auto found = data->scrollInfo.find(kind);
    return found == data->scrollInfo.end() ? std::string() : found->second.scrollName;
}

// An index outside the list counts as unclaimed, so a short list cannot cause an out-of-range
// read.
bool Claimed(const std::vector<bool>& bits, int32_t i) {
    return i >= 0 && static_cast<size_t>(i) < bits.size() && bits[static_cast<size_t>(i)];
}

}  // namespace

// Days 5 and later share the last position.
float Attend_Event_New_Year::StripX(int32_t day) {
    switch (day) {
        case 1:
            return 0.0f;
        case 2:
            return -260.0f;
        case 3:
            return -535.0f;
        case 4:
            return -810.0f;
        default:
            return -1070.0f;
    }
}

// With 4 days reached and days 1 and 2 claimed, the result is 3; with all four claimed it is 4.
// Days count from 1 while the marks count from 0, hence d - 1.
int32_t Attend_Event_New_Year::TargetDay(int32_t condition_day, const std::vector<bool>& reward_bit) {
    for (int32_t d = 1; d <= kDays; ++d) {
        if (condition_day >= d && !Claimed(reward_bit, d - 1)) return d;
    }
    return condition_day < 1 ? 0 : condition_day;
}

void Attend_Event_New_Year::OpenPanel(bool is_first) {
    if (is_first) {
        const std::string names[kDays] = {
            ScrollName(14), Text("Lobby_HeroSelect_LevelUp_UpgradeTitle"), Text("Lobby_Shop_Tap_2"),
            ScrollName(16), Text("Lobby_HeroSelect_LevelUp_UpgradeTitle"), ScrollName(12),
            ScrollName(23)};
        for (int32_t i = 0; i < kDays; ++i) {
            if (reward_names[i]) reward_names[i]->text = names[i];
        }
        const PlayerInfo* player = PlayerInfo::instance;
        ServerFunctionGameAttendance* server = ServerFunctionGameAttendance::Running();
        if (player && server) {
            // The reply can arrive after the panel is gone, so the callback holds a Ref and tests
            // it before touching any member.
            const engine::Ref<Attend_Event_New_Year> self(this);
            server->Event_Attend_New_Year_Load(player->Record().userID, [self](const ServerCallback& record) {
                if (!self) return;
                if (record.msg != "OK") {
                    Notice("Lobby_ServerError_Detail");
                    return;
                }
                self->condition_day = record.idx;
                // The step through uint32_t keeps a negative value from being sign-extended, which
                // would set the upper 32 bits.
                self->reward_bit = ServerFunctionAccount::BitList(
                    static_cast<uint64_t>(static_cast<uint32_t>(record.value)), 32, kDays);
                self->Set_Rewards();
            });
        }
    } else {
        const int32_t day = TargetDay(condition_day, reward_bit);
        // Day 0 means nothing is reached yet, and the strip stays where it is.
        if (day >= 1 && content) content->SetAnchoredPosition(engine::Vector2(StripX(day), 0.0f));
    }
    if (remainTime) {
        remainTime->endDate = EndDate();
        remainTime->Remain_Time();
    }
}

void Attend_Event_New_Year::Set_Rewards() {
    for (int32_t i = 0; i < kDays; ++i) {
        const bool claimed = Claimed(reward_bit, i);
        // With 3 days reached and day 1 claimed, day 1 is blocked, days 2 and 3 can be claimed,
        // and days 4 to 7 show neither state.
        const bool open = !claimed && i < condition_day;
        Show(claim_buttons[i], open);
        Show(selected_effs[i], open);
        Show(block_objs[i], claimed);
    }
}

// The index counts from 1, as the server call and the popup take it; only the access to the marks
// subtracts 1. An index outside 1 to 7 sends no request.
void Attend_Event_New_Year::Get_Reward(int32_t attend_index) {
    ServerFunctionGameAttendance* server = ServerFunctionGameAttendance::Running();
    if (!server || attend_index < 1 || attend_index > kDays) return;
    const engine::Ref<Attend_Event_New_Year> self(this);
    server->Event_Attend_New_Year_Reward(attend_index, [self, attend_index](const std::string& code) {
        if (!self) return;
        if (code == "OK") {
            if (SoundManager::instance) SoundManager::instance->PlayDailyMissionAchieve();
            if (Notice_Reward_Manager* popup = LobbyRootHooks::rewardPopup())
                popup->Open_Reward_Panel_Attend_Year(attend_index);
            // The list may have been replaced by a load reply, so it is brought to at least seven
            // entries before the write below.
            if (self->reward_bit.size() < static_cast<size_t>(kDays)) self->reward_bit.resize(kDays, false);
            self->reward_bit[static_cast<size_t>(attend_index - 1)] = true;
            self->Set_Rewards();
            return;
        }
        // "GOT" has a message of its own; every other failure code gets the general server error.
        // The marks stay unchanged in both cases.
        Notice(code == "GOT" ? "Lobby_Daily_ClearError_Detail" : "Lobby_ServerError_Detail");
    });
}
