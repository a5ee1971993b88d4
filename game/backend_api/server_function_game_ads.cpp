// The advert reward requests: the revive advertisement report (posted in the background), the in-stage
// ruby box, the free daily package, the advertisement cool-down dates of the login and the unused shop
// advertisement check.
#include <utility>
#include <vector>

#include "game/account/backend/http_client.h"
#include "game/account/backend/reply_reader.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/backend_api/server_function_game_ads.h"

namespace {
// The daily package's contents are fixed here; its reply is read only for the code and the hero
// number, so a changed package needs these amounts changed too.
constexpr int32_t kDailyPackageRuby = 100;
constexpr int32_t kDailyPackageHeroScrolls = 30;
// This and the next value are never credited; they only fill the first two arguments of the
// package popup.
constexpr int32_t kDailyPackageItem = 0;
constexpr int32_t kDailyPackageNoScroll = -1;
}  // namespace

// Only the code reaches the caller. The record is not touched, so the lambda does not need this.
void ServerFunctionGameAds::Watch_Ads(int32_t user_index, CodeCallback callback) {
    PostGameBackground("/User/Watch_Ads", {{"user_index", GameRequest::Int(user_index)}},
                       [callback = std::move(callback)](const engine::HttpResponse& response) {
                           Answer(callback, GameRequest::RawCode(response, {"OK"}));
                       });
}

// Turns the reply into the code for the caller and credits the rubies on "OK". "OVER" returns
// before any amount is read, and any other code becomes "ERROR".
std::string ServerFunctionGameAds::ApplyRubyBox(const engine::HttpResponse& response) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "OVER"})) return "ERROR";
    if (reply->msg == "OVER") return "OVER";
    ReplyReader read(reply->object);
    // The paid amount travels under this key.
    const int32_t amount = read.Int32("ability_index");
    // The player is looked up when the reply arrives, not when the request is sent, so it may be
    // null by now.
    PlayerInfo* player = PlayerInfo::instance;
    if (!read.ok() || !player) return "ERROR";
    // The same amount goes to two places: the value the stage displays and the ruby balance. A
    // reply of 30 stores 30 as the in-game reward and adds 30 rubies.
    player->SetIngameRubyReward(amount);
    // Added directly: the stage shows the amount through its own roulette, not the lobby's ruby bar.
    player->AddRubies(amount);
    return "OK";
}

// The credit happens inside the reply handler, before the callback runs, so the caller sees the
// new balance when it gets "OK".
void ServerFunctionGameAds::Watch_Ads_RubyBox(int32_t user_index, CodeCallback callback) {
    PostGame("/User/Watch_Ads_RubyBox", {{"user_index", GameRequest::Int(user_index)}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, ApplyRubyBox(response));
             });
}

// Reads all three dates before storing the first, so a reply with one unreadable date leaves every
// cool-down as it was.
std::string ServerFunctionGameAds::ApplyAdsTimeLoad(const engine::HttpResponse& response) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || reply->msg != "OK") return "ERROR";
    ReplyReader read(reply->object);
    const engine::DateTime gold = read.Date("ads_time_gold");
    const engine::DateTime ruby = read.Date("ads_time_ruby");
    const engine::DateTime hero = read.Date("ads_time_hero");
    PlayerInfo* player = PlayerInfo::instance;
    if (!read.ok() || !player) return "ERROR";
    player->SetAdsTime(PlayerInfo::AdsKind::Gold, gold);
    player->SetAdsTime(PlayerInfo::AdsKind::Ruby, ruby);
    player->SetAdsTime(PlayerInfo::AdsKind::Hero, hero);
    return "OK";
}

void ServerFunctionGameAds::Ads_Time_Load(int32_t user_index, CodeCallback callback) {
    PostGame("/User/Ads_Time_Load", {{"user_index", GameRequest::Int(user_index)}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, ApplyAdsTimeLoad(response));
             });
}

// The advertisement type travels under the key byte_index. The answer is only a code, and nothing
// is credited here.
void ServerFunctionGameAds::Watch_Ads_Shop_Check(int32_t user_index, int32_t type, CodeCallback callback) {
    PostGame("/User/Watch_Ads_Shop_Check",
             {{"user_index", GameRequest::Int(user_index)}, {"byte_index", GameRequest::Int(type)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "TIME"}));
             });
}

// Credits the package in two phases: everything that can refuse is checked first, then rubies,
// scrolls, token and daily flag change together.
std::string ServerFunctionGameAds::ApplyDailyFreePackage(const engine::HttpResponse& response) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply) return "ERROR";
    // Every code but "OK" passes unchanged.
    if (reply->msg != "OK") return reply->msg;

    ReplyReader read(reply->object);
    const int32_t heroNumber = read.Int32("byte_parameter");
    PlayerInfo* player = PlayerInfo::instance;
    if (!read.ok() || !player) return "ERROR";
    // The reply counts heroes from 1 and the token list from 0, so hero 5 uses index 4. The
    // subtraction is done in 64 bits so that the smallest int32 value cannot overflow; it ends up
    // negative and is refused below.
    const int64_t h = static_cast<int64_t>(heroNumber) - 1;
    const std::vector<PlayerInfo::ScrollChange> heroScrolls = {{0, kDailyPackageHeroScrolls}};
    // The scroll check must come before the first credit: the result of ChangeScrolls is not
    // looked at below, and a refusal after UpdateRuby would leave half a package paid out.
    if (player->CheckScrollChanges(heroScrolls) != PlayerInfo::ScrollRefusal::None || h < 0 ||
        h >= static_cast<int64_t>(player->Record().userHeroTokenInfo.size())) {
        return "ERROR";
    }

    player->UpdateRuby(kDailyPackageRuby, true);
    player->ChangeScrolls(heroScrolls);
    player->AddHeroTokens(h, 1);
    player->SetDailyFlag(PlayerInfo::DailyFlag::FreePack, true);
    // The popup gets the hero number as the reply gave it, counted from 1, not the list index h.
    RefreshHooks::packageConfirmOpenDaily(kDailyPackageItem, kDailyPackageNoScroll, heroNumber);
    return "OK";
}

void ServerFunctionGameAds::Daily_Free_Package(CodeCallback callback) {
    // Unlike the other requests here, this one takes no user index from the caller and posts the
    // service's own.
    PostGame("/User/Daily_Free_Package", {{"user_index", GameRequest::Int(OwnUserIndex())}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, ApplyDailyFreePackage(response));
             });
}
