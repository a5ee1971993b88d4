// The hero story request and the lobby tutorial's free ten-hero draw: the draw keeps its results without
// crediting them, and the confirm credits them once the backend has committed the draw.
#include <utility>

#include "game/account/backend/reply_reader.h"
#include "game/account/record/player_info.h"
#include "game/account/record/record_screen_hooks.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/backend_api/reward_grant.h"
#include "game/backend_api/server_function_game_hero_story.h"
#include "game/foundation/design_data/data_manager.h"

namespace {
// Runs the tutorial's hero draw in two steps joined by pendingTutorialDraw_. The draw reply is
// checked in full, then stored twice: in boxhero10_output for showing and in the pending copy for
// crediting. The confirm reply carries only a code, so the heroes credited come from that pending
// copy, which is then cleared. A separate check request reports a number through an int callback,
// and the story request just passes a code on.
constexpr int32_t kTutorialDrawSize = 10;
constexpr size_t kTenDrawWeeklyCounter = 8;
constexpr int32_t kTenDrawWeeklyValue = 10;
// This and the next value share the check callback's single int with the parameter the backend
// sends on "OK", so callers must test for 100 and 101 before using the number.
constexpr int32_t kCheckNo = 100;
constexpr int32_t kCheckError = 101;
}  // namespace

void ServerFunctionGameHeroStory::Clear_Hero_Special(int32_t user_index, int32_t hero_index,
                                                     int32_t hero_special, CodeCallback callback) {
    PostGame("/User/Clear_Hero_Special",
             {{"user_index", GameRequest::Int(user_index)},
              {"hero_index", GameRequest::Int(hero_index)},
              {"hero_special", GameRequest::Int(hero_special)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "END", "WRONG"}));
             });
}

void ServerFunctionGameHeroStory::Tutorial_Buy_Hero_Check(int32_t user_index, IntCallback callback) {
    PostGame("/User/Tutorial_Buy_Hero_Check", {{"user_index", GameRequest::Int(user_index)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 // Starts at the error value, so a missing reply, an unlisted code and an
                 // unreadable parameter all end as 101 without branches of their own.
                 int32_t value = kCheckError;
                 const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
                 if (reply && reply->msg == "OK") {
                     ReplyReader read(reply->object);
                     const int32_t parameter = read.Int32("byte_parameter");
                     if (read.ok()) value = parameter;
                 } else if (reply && reply->msg == "NO") {
                     value = kCheckNo;
                 }
                 if (callback) callback(value);
             });
}

// "OK" and "HERO" are handled alike: both must carry the results, and both are returned as "OK".
// Heroes are only stored here, not credited.
std::string ServerFunctionGameHeroStory::ApplyTutorialDraw(const engine::HttpResponse& response) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "HERO", "NO"})) return "ERROR";
    if (reply->msg == "NO") return "NO";

    // Read and check every result before the map is touched.
    const DataManager* data = DataManager::instance;
    if (!data) return "ERROR";
    ReplyReader read(reply->object);
    const engine::Json& heroes = read.Array("hero_index");
    const engine::Json& tokens = read.Array("hero_token");
    // The two lists are paired by position, so lists of different lengths cannot be matched and
    // the draw is rejected.
    if (!read.ok() || tokens.size() != heroes.size()) return "ERROR";
    std::map<int32_t, boxherooutput> results;
    for (size_t i = 0; i < heroes.size(); ++i) {
        boxherooutput result;
        result.hero_index = read.Int32At(heroes, i, "hero_index");
        result.hero_token = read.Int32At(tokens, i, "hero_token");
        if (!read.ok()) return "ERROR";
        if (result.hero_index < 1) return "ERROR";
        // Reply indexes count from 1 and design keys from 0: hero 5 is looked up as 4. The grade
        // is taken from the design, since the reply does not supply it.
        const auto design = data->heroInfo.find(result.hero_index - 1);
        if (design == data->heroInfo.end()) return "ERROR";
        result.hero_grade = design->second.heroGrade;
        // Keyed by position in the draw, starting at 0, because the confirm looks the results up
        // by those keys and the same hero may appear twice.
        results[static_cast<int32_t>(i)] = result;
    }
    // The copy must come before the move, which gives up the local map. A new draw also replaces
    // one still waiting for its confirm.
    boxhero10_output = results;
    pendingTutorialDraw_ = std::move(results);
    return "OK";
}

void ServerFunctionGameHeroStory::Tutorial_Buy_Hero(int32_t user_index, CodeCallback callback) {
    PostGame("/User/Tutorial_Buy_Hero", {{"user_index", GameRequest::Int(user_index)}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, ApplyTutorialDraw(response));
             });
}

std::string ServerFunctionGameHeroStory::ApplyTutorialConfirm(const engine::HttpResponse& response) {
    const std::optional<std::string> code = GameRequest::MatchRaw(response, {"OK", "NO"});
    if (!code) return "ERROR";
    // A "NO" or an unreadable confirm leaves the pending draw in place for a later one.
    if (*code == "NO") return "NO";
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return "ERROR";

    // The draw waiting for its confirm, credited once: a second confirm, or one after another ten-draw
    // has replaced the shown results, credits nothing again.
    std::vector<boxherooutput> toCredit;
    if (pendingTutorialDraw_) {
        for (int32_t key = 0; key < kTutorialDrawSize; ++key) {
            const auto found = pendingTutorialDraw_->find(key);
            if (found == pendingTutorialDraw_->end()) continue;
            // Every hero is checked before the first is credited. A refusal returns with nothing
            // credited and the draw still pending.
            if (!RewardGrant::CanGrantHero(found->second, *player)) return "ERROR";
            toCredit.push_back(found->second);
        }
    }
    for (const boxherooutput& result : toCredit) {
        RewardGrant::ApplyHero(result, *player, DataManager::instance);
    }
    // Cleared only after crediting; this is what makes a repeated confirm find nothing to credit.
    pendingTutorialDraw_.reset();
    // Counter 8 exists only when the list has at least nine entries; a shorter list skips the
    // step. The count is set to 10, not increased by 10, so a repeated confirm leaves the same
    // value.
    if (player->Record().userWeeklyMissionInfo.size() > kTenDrawWeeklyCounter) {
        player->SetMissionCount(PlayerInfo::Counter::Weekly, kTenDrawWeeklyCounter, kTenDrawWeeklyValue);
    }
    // Both reward checks run after the credits and the mission count, so they see the new state.
    RecordScreenHooks::canRewardAchieve();
    RefreshHooks::canRewardWeeklyMission();
    return "OK";
}

void ServerFunctionGameHeroStory::Tutorial_Buy_Hero_Confirm(int32_t user_index, CodeCallback callback) {
    PostGame("/User/Tutorial_Buy_Hero_Confirm", {{"user_index", GameRequest::Int(user_index)}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, ApplyTutorialConfirm(response));
             });
}
