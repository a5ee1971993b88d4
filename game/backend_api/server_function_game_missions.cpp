// The mission and achievement requests. The mission screens count progress and credit the daily
// rewards; here only the daily reward's level-up energy and the weekly bar's rewards are written.
#include <utility>

#include "game/account/backend/reply_reader.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/account/record/top_bar_view.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/backend_api/server_function_game_missions.h"

namespace {

// The first argument of openRewardPanel for all four weekly steps; the second, 0 to 3, tells the
// steps apart.
constexpr int32_t kWeeklyPopupFamily = 8;
// The weekly amounts are fixed on this side. The reply confirms the claim and, for the last step,
// names the hero, but it carries no amounts that are read here.
constexpr int32_t kWeeklyGold = 100000;
constexpr int32_t kWeeklyRuby = 1000;
constexpr int32_t kWeeklyOptionScrolls = 5;
constexpr int32_t kWeeklyHeroTokens = 5;
constexpr size_t kOptionScroll = 12;

// The same "byte_index" field carries a daily mission, a weekly mission, a reward step or an
// achievement, depending on the path it is posted to.
GameRequest::Params IndexBody(int32_t user_index, int32_t index) {
    return {{"user_index", GameRequest::Int(user_index)}, {"byte_index", GameRequest::Int(index)}};
}

}  // namespace

void ServerFunctionGameMissions::Clear_Daily(int32_t user_index, int32_t daily_index, CodeCallback callback) {
    PostGame("/User/Clear_Daily", IndexBody(user_index, daily_index),
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 // The code is passed on without touching the player record.
                 Answer(callback, GameRequest::RawCode(response, {"OK", "PASS", "CHECK"}));
             });
}

std::string ServerFunctionGameMissions::ApplyRewardDaily(const engine::HttpResponse& response) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "LEVEL", "CHECK", "HACK"})) return "ERROR";
    // "OK", "CHECK" and "HACK" are returned as they came, since no energy is read for them.
    if (reply->msg != "LEVEL") return reply->msg;
    // The reward's experience raised the level: the new energy replaces the stored one.
    ReplyReader read(reply->object);
    const int32_t energy = read.Int32("energy");
    PlayerInfo* player = PlayerInfo::instance;
    // A "LEVEL" without a readable energy value becomes "ERROR", and the stored balance is kept.
    if (!read.ok() || !player) return "ERROR";
    player->SetEnergyBalance(energy);
    if (TopBarView* bar = TopBarView::current) bar->UpdateEnergyUI();
    return "LEVEL";
}

void ServerFunctionGameMissions::Reward_Daily(int32_t user_index, int32_t reward_index,
                                              CodeCallback callback) {
    PostGame("/User/Reward_Daily_Renewal", IndexBody(user_index, reward_index),
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, ApplyRewardDaily(response));
             });
}

// The backend answers a claim-all with its bare code, or with an object whose "msg" holds the code and
// whose "daily_clear" names the missions it holds as claimed afterwards; the screen claims what the
// backend names when it does.
MissionReply ServerFunctionGameMissions::ApplyClearDailyAll(const engine::HttpResponse& response) {
    MissionReply answer;
    // The bare form is tried first because it is not an object that ReadJson could take a "msg"
    // from. A bare "OK" therefore reports success without naming any claimed missions.
    if (const auto raw = GameRequest::MatchRaw(response, {"OK", "PASS", "CHECK"})) {
        answer.msg = *raw;
        return answer;
    }
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "PASS", "CHECK"})) return answer;
    if (reply->msg == "OK") {
        ReplyReader read(reply->object);
        const int32_t claimed = read.Int32("daily_clear");
        // The code is copied into the answer only at the end, so an "OK" whose "daily_clear"
        // cannot be read does not reach the screen as "OK". Neither the member nor the answer gets
        // a value in that case.
        if (!read.ok()) return answer;
        dailyAllClaimed = claimed;
        answer.dailyAllClaimed = claimed;
    }
    answer.msg = reply->msg;
    return answer;
}

void ServerFunctionGameMissions::Clear_Daily_All(int32_t user_index, MissionCallback callback) {
    // Cleared before the request goes out, so that a value from an earlier claim-all cannot be
    // taken for this one's. After a bare code or a failure it stays empty.
    dailyAllClaimed.reset();
    PostGame("/User/Clear_Daily_All", {{"user_index", GameRequest::Int(user_index)}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const MissionReply reply = ApplyClearDailyAll(response);
                 // The reply is applied before this test, so dailyAllClaimed is updated even when
                 // the caller passed no callback.
                 if (callback) callback(reply);
             });
}

void ServerFunctionGameMissions::Clear_Weekly(int32_t user_index, int32_t weekly_index,
                                              CodeCallback callback) {
    PostGame("/User/Clear_Weekly", IndexBody(user_index, weekly_index),
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "PASS", "CHECK"}));
             });
}

std::string ServerFunctionGameMissions::ApplyRewardWeekly(const engine::HttpResponse& response,
                                                          int32_t reward_index) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "CHECK", "HACK"})) return "ERROR";
    if (reply->msg != "OK") return reply->msg;

    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return "ERROR";

    // The weekly bar's steps by their point thresholds 1, 3, 5 and 7; any other index pays nothing.
    switch (reward_index) {
        case 1:
            player->UpdateUserGold(kWeeklyGold, true);
            RefreshHooks::openRewardPanel(kWeeklyPopupFamily, 0, -1);
            break;
        case 3: {
            // A refused scroll change ends the claim before the refresh and the popup, so no
            // reward is shown that was not credited.
            if (player->AddScrolls(kOptionScroll, kWeeklyOptionScrolls) != PlayerInfo::ScrollRefusal::None)
                return "ERROR";
            RefreshHooks::initUserScroll();
            RefreshHooks::openRewardPanel(kWeeklyPopupFamily, 1, -1);
            break;
        }
        case 5:
            player->UpdateRuby(kWeeklyRuby, true);
            RefreshHooks::openRewardPanel(kWeeklyPopupFamily, 2, -1);
            break;
        case 7: {
            // The hero whose tokens are given, numbered from 1. Only this step's reply names one; the
            // other steps' replies may come without the member.
            ReplyReader read(reply->object);
            const int32_t parameter = read.Int32("byte_parameter");
            if (!read.ok()) return "ERROR";
            // Widened before the subtraction so that the smallest 32-bit value cannot overflow.
            // Hero 1 becomes position 0; a parameter of 0 becomes -1 and is refused, as is any
            // number above the size of the token list.
            const int64_t h = static_cast<int64_t>(parameter) - 1;
            if (h < 0 || h >= static_cast<int64_t>(player->Record().userHeroTokenInfo.size())) return "ERROR";
            player->AddHeroTokens(h, kWeeklyHeroTokens);
            // From here on the position counted from 0 is used, for the slot as well as for the
            // popup, not the number from the reply.
            RefreshHooks::updateHeroTokenSlot(static_cast<int32_t>(h));
            RefreshHooks::openRewardPanel(kWeeklyPopupFamily, 3, static_cast<int32_t>(h));
            break;
        }
        default:
            break;
    }
    return "OK";
}

void ServerFunctionGameMissions::Reward_Weekly(int32_t user_index, int32_t reward_index,
                                               CodeCallback callback) {
    PostGame("/User/Reward_Weekly", IndexBody(user_index, reward_index),
             [this, reward_index, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, ApplyRewardWeekly(response, reward_index));
             });
}

MissionReply ServerFunctionGameMissions::ApplyClearAchieve(const engine::HttpResponse& response) {
    MissionReply answer;
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "NO"})) return answer;
    if (reply->msg == "OK") {
        ReplyReader read(reply->object);
        const int32_t reward = read.Int32("reward");
        // As in ApplyClearDailyAll, an "OK" without a readable reward returns the answer before
        // its code is set.
        if (!read.ok()) return answer;
        // The amount goes both to the member and to the answer. A "NO" or a failed read leaves the
        // member at its earlier value, so the answer is what tells the result of this claim.
        achieveReward = reward;
        answer.achieveReward = reward;
    }
    answer.msg = reply->msg;
    return answer;
}

void ServerFunctionGameMissions::Clear_Achieve(int32_t user_index, int32_t achieve_index,
                                               MissionCallback callback) {
    PostGame("/User/Clear_Achieve_New", IndexBody(user_index, achieve_index),
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const MissionReply reply = ApplyClearAchieve(response);
                 if (callback) callback(reply);
             });
}
