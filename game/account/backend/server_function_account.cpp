// The account and configuration requests of the backend client: version check, sign-up, login pre-check,
// account linking, coupons, nickname change, account deletion, Apple tokens, reachability probe and
// tutorial progress.
#include <map>
#include <memory>
#include <utility>

#include "engine/net/chat_client.h"
#include "engine/platform/platform.h"
#include "game/account/backend/http_client.h"
#include "game/account/backend/reply_reader.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/account/record/record_screen_hooks.h"
#include "game/foundation/design_data/data_manager.h"

// ---- version check ----

std::string ServerFunctionAccount::ApplyVersionCheck(const engine::HttpResponse& response) {
    const std::optional<engine::Json> reply = JsonReply(response);
    // An absent "msg" compares unequal to "OK" as well, so a missing member, a non-text one and
    // any other code all end as "ERROR" with nothing stored.
    if (!reply || JsonMsg(*reply) != std::optional<std::string>("OK")) return "ERROR";

    ReplyReader read(*reply);
    const int32_t replyServerVersion = read.Int32("serverVersion");
    const int32_t replyServerTrigger = read.Int32("serverTrigger");
    // These two members are judged before the rest is read. An outdated client can therefore still
    // be told to update when the remaining configuration has a form it cannot read.
    if (!read.ok()) return "ERROR";
    // With bundleVersion 63, a reply of 64 gives "UPDATE" while 63 or lower goes on. The update
    // path stores just the three version fields; switches, seasons and dates stay as they were.
    if (bundleVersion < replyServerVersion) {
        clientVersion = bundleVersion;
        serverVersion = replyServerVersion;
        serverTrigger = replyServerTrigger;
        return "UPDATE";
    }

    // Everything is read before anything is stored, so a reply that does not fit changes nothing.
    std::vector<bool> flags = ToSwitchList(read.Int32("serverFlags"));
    std::vector<bool> flags2 = ToSwitchList(read.Int32("serverFlags_2"));
    const int32_t adventureAttack = read.Int32("adventure_attack");
    const int32_t adventureHp = read.Int32("adventure_hp");
    const int32_t weeklyHero = read.Int32("weekly_hero_index");
    const int32_t weeklyMastery = read.Int32("weekly_mastery_index");
    // The stored weekly end lies seven days after the date in the reply: the 1st becomes the 8th.
    // The other end dates are stored as they come.
    const engine::DateTime weeklyEnd = read.Date("weekly_end_date").AddDays(7);
    const engine::DateTime topEnd = read.Date("top_end_date");
    const int32_t passSeason = read.Int32("season_pass_now");
    const engine::DateTime passEnd = read.Date("pass_end_date");
    const int32_t passRubyDay = read.Int32("season_pass_ruby_day");
    const int32_t specialSeason = read.Int32("event_special_index");
    const engine::DateTime specialEnd = read.Date("event_special_end_date");
    const int32_t drawSeason = read.Int32("event_draw_index");
    const engine::DateTime drawEnd = read.Date("event_draw_end_date");
    int32_t cubeSeason = read.Int32("mystic_cube_index");
    const engine::DateTime cubeEnd = read.Date("mystic_cube_end_date");
    const int32_t pvpSeason = read.Int32("pvp_season");
    const engine::DateTime pvpEnd = read.Date("pvp_end_date");
    const int32_t goldenSeason = read.Int32("golden_carriage_season");
    const engine::DateTime goldenEnd = read.Date("golden_carriage_end_date");
    // One check covers all the reads above. It has to stay ahead of the first assignment below, or
    // a reply with one bad member would leave old and new configuration mixed.
    if (!read.ok()) return "ERROR";

    // Taken once, so that every end date below is measured against the same moment. It is the
    // server zone's time, not the device's local time.
    const engine::DateTime now = ServerNow();
    // The comparison is strict: an end date equal to the current time has not passed yet.
    const auto passed = [&](const engine::DateTime& end) { return end < now; };
    // Turns a switch on and never off, so an entry the backend already set stays set whatever the
    // season and date say. An index past the end of the list is ignored; with the usual 31
    // entries, 30 is the highest that can be set.
    const auto close = [](std::vector<bool>& list, size_t entry) {
        if (entry < list.size()) list[entry] = true;
    };

    clientVersion = bundleVersion;
    serverVersion = replyServerVersion;
    serverTrigger = replyServerTrigger;

    adventure_attack_percent = adventureAttack;
    adventure_hp_percent = adventureHp;
    weekly_hero_index = weeklyHero;
    weekly_mastery_index = weeklyMastery;
    weekly_end_date = weeklyEnd;

    top_end_date = topEnd;
    if (passed(topEnd)) close(flags, 22);

    season_pass_now = passSeason;
    pass_end_date = passEnd;
    season_pass_ruby_day = passRubyDay;
    // Three cases set the switch: no season (0), a season this client does not know, or an end
    // date gone by. With a limit of 24, season 25 sets entry 16 even when its end date is still
    // ahead, while season_pass_now keeps the 25.
    if (passSeason == 0 || passSeason > season_pass_limit || passed(passEnd)) close(flags, 16);

    event_special_season = specialSeason;
    event_special_end_date = specialEnd;
    if (specialSeason == 0 || specialSeason > event_special_season_limit || passed(specialEnd))
        close(flags, 26);

    event_draw_season = drawSeason;
    event_draw_end_date = drawEnd;
    // Same rule as the season pass, but the switch sits in the second list. Entry 28 of the first
    // list is a different switch, so the list matters as much as the index.
    if (drawSeason == 0 || drawSeason > event_draw_season_limit || passed(drawEnd)) close(flags2, 28);

    // An unknown cube season is lowered to the newest known one instead of setting a switch: with
    // a limit of 6, a reply of 8 is stored as 6 and is not limited, whatever the end date. A
    // season of 6 or less counts as limited until its end date passes.
    if (cubeSeason > mystic_cube_season_limit) {
        cubeSeason = mystic_cube_season_limit;
        is_mystic_cube_limited = false;
    } else {
        is_mystic_cube_limited = !passed(cubeEnd);
    }
    mystic_cube_season = cubeSeason;
    mystic_cube_end_date = cubeEnd;

    pvp_season = pvpSeason;
    pvp_end_date = pvpEnd;
    // The value 255 sets the switch regardless of the date. Unlike the seasons above, there is no
    // upper limit here and 0 is not a special case.
    if (pvpSeason == 255 || passed(pvpEnd)) close(flags, 1);

    golden_carriage_season = goldenSeason;
    golden_carriage_end_date = goldenEnd;
    if (goldenSeason > golden_carriage_season_limit || goldenSeason == 0 || passed(goldenEnd))
        close(flags2, 30);

    // The lists are handed over after the last close call, because those calls work on the local
    // copies. Moving this up would lose the switches set by seasons and dates.
    serverFlags = std::move(flags);
    serverFlags_2 = std::move(flags2);

    event_special_season = event_special_season_limit;
    event_draw_season = event_draw_season_limit;
    return "OK";
}

// The reply may arrive after this object is gone, so the captured Ref is tested first. In that
// case the caller still gets an answer, "ERROR", and no configuration is written.
void ServerFunctionAccount::Server_Version_Check(CodeCallback callback) {
    engine::Ref<ServerFunctionAccount> self(this);
    Post("/User/Server_Version_Check", {}, [self, callback](const engine::HttpResponse& response) {
        Answer(callback, self ? self->ApplyVersionCheck(response) : std::string("ERROR"));
    });
}

// ---- sign-up and login ----

void ServerFunctionAccount::AddPlatformProof(const std::string& id, Params& params) const {
    // The proof belongs to one platform id. A request for a device number or for another id goes
    // out without "id_token", even while a proof is held. The member is appended, so it comes last
    // in the body.
    if (!platform_proof.empty() && id == platform_id) params.emplace_back("id_token", platform_proof);
}

void ServerFunctionAccount::Add_User_New(const std::string& nickname, const std::string& devicenumber,
                                         const std::string& accessdevicenumber, const std::string& country,
                                         CodeCallback callback) {
    // A second call while a sign-up is waiting is dropped without calling its callback, so a
    // caller must not count on an answer to every press.
    if (isadduser) return;
    isadduser = true;
    Params params{{"nickname", nickname},
                  {"devicenumber", devicenumber},
                  {"accessdevicenumber", accessdevicenumber},
                  {"country", country},
                  {"ostype", "A"}};
    AddPlatformProof(devicenumber, params);
    // Read before Post, since afterwards the flag could already stand for this very request and
    // would not tell a dropped post from a sent one.
    const bool wasConnecting = HTTPClient::Instance && HTTPClient::Instance->connecting;
    engine::Ref<ServerFunctionAccount> self(this);
    Post("/User/Add_User_Renewal", params, [self, callback](const engine::HttpResponse& response) {
        // Cleared before the callback runs, so the callback itself may start another sign-up.
        if (self) self->isadduser = false;
        if (!HTTPClient::IsSuccess(response)) {
            Answer(callback, "ERROR");
            return;
        }
        // The whole quoted body is compared, so "NO" does not match a reply of "NO2", nor "BAN"
        // one of "BAN2".
        const std::optional<std::string> code =
            MatchRawCode(response, {"OK", "NO", "NO2", "BAN", "BAN2", "ERROR"});
        // Any other body hands nothing on; with the flag clear the player may press sign-up again.
        if (code) Answer(callback, *code);
    });
    // A post the transport dropped (another foreground request in flight, or no transport) never
    // answers, so the flag would stay set for the rest of the run.
    if (wasConnecting || !HTTPClient::Instance) isadduser = false;
}

// Reports a code and changes nothing here, which is why no Ref to the service is captured. A
// failed status or an unlisted body arrives as "ERROR".
void ServerFunctionAccount::Login_Check(const std::string& devicenumber, CodeCallback callback) {
    // A platform account id is checked with the platform's proof of it, which the backend asks for.
    Params params{{"devicenumber", devicenumber}};
    AddPlatformProof(devicenumber, params);
    Post("/User/Login_Check", params, [callback](const engine::HttpResponse& response) {
        Answer(callback, RawCode(response, {"OK", "NO", "BAN"}));
    });
}

// Shared by both logins, which differ just in their path. The callback is not called in two cases:
// the service is gone when the reply comes, or ApplyLoginReply could not read the reply and gives
// no code. A caller that waits for an answer has to allow for that.
void ServerFunctionAccount::LoginRequest(std::string_view path, const std::string& devicenumber,
                                         CodeCallback callback) {
    engine::Ref<ServerFunctionAccount> self(this);
    Params params{{"devicenumber", devicenumber}};
    AddPlatformProof(devicenumber, params);
    Post(path, params, [self, callback](const engine::HttpResponse& response) {
        if (!self) return;
        const std::optional<std::string> code = self->ApplyLoginReply(response);
        if (code) Answer(callback, *code);
    });
}

void ServerFunctionAccount::Login_User_Renewal(const std::string& devicenumber, CodeCallback callback) {
    LoginRequest("/User/Login_Renewal", devicenumber, std::move(callback));
}

void ServerFunctionAccount::Login_User(const std::string& devicenumber, CodeCallback callback) {
    LoginRequest("/User/Login_New_5", devicenumber, std::move(callback));
}

void ServerFunctionAccount::Login_Link(const std::string& social_id, int32_t guest_index, bool isOverwrite,
                                       CodeCallback callback) {
    Params params{{"social_id", social_id},
                  {"guest_index", std::to_string(guest_index)},
                  {"isOverwrite", BoolText(isOverwrite)}};
    // Here the id being linked is the social id, so the proof goes along when that is the id the
    // platform signed in, not for the guest account.
    AddPlatformProof(social_id, params);
    Post("/User/Login_Link_2", params,
         [callback](const engine::HttpResponse& response) { Answer(callback, RawCode(response, {"OK"})); });
}

// ---- options screen requests ----

void ServerFunctionAccount::Coupon_Use(int32_t user_index, const std::string& coupon_id,
                                       CodeCallback callback) {
    engine::Ref<ServerFunctionAccount> self(this);
    const Params params{{"user_index", std::to_string(user_index)}, {"coupon_id", coupon_id}};
    Post("/Manager/Coupon_Use_Ingame", params, [self, callback](const engine::HttpResponse& response) {
        const std::string code = JsonCode(response, {"OK", "NO", "GOT", "INDEX"});
        if (code == "OK") {
            // An "OK" from JsonCode means the body already parsed as an object, so this second
            // parse has a value and can be dereferenced without a test. That holds only inside
            // this branch.
            const std::optional<engine::Json> reply = JsonReply(response);
            ReplyReader read(*reply);
            const int32_t type = read.Int32("coupon_type");
            // An "OK" without a readable "coupon_type" is reported as "ERROR", and the field keeps
            // its former value.
            if (!read.ok()) {
                Answer(callback, "ERROR");
                return;
            }
            // Stored before the callback runs, so the caller can read it there. After any code but
            // "OK" the field still holds the type of an earlier coupon.
            if (self) self->coupon_type = type;
        }
        Answer(callback, code);
    });
}

// Passes on the code alone; the player's record is not touched here, so applying the new name
// after "OK" is left to the caller.
void ServerFunctionAccount::Change_Nickname(int32_t user_index, const std::string& nickname,
                                            CodeCallback callback) {
    const Params params{{"user_index", std::to_string(user_index)}, {"nickname", nickname}};
    Post("/User/Change_Nickname", params, [callback](const engine::HttpResponse& response) {
        Answer(callback, RawCode(response, {"OK", "EXIST", "RUBY"}));
    });
}

// Uses the signed-in player's index, which is 0 without a record; the request is sent even then.
// An "OK" clears nothing on this side.
void ServerFunctionAccount::Delete_Account(CodeCallback callback) {
    Post("/User/Delete_Account", {{"user_index", std::to_string(OwnUserIndex())}},
         [callback](const engine::HttpResponse& response) { Answer(callback, RawCode(response, {"OK"})); });
}

void ServerFunctionAccount::Get_Refresh_Token(const std::string& auth_code, CodeCallback callback) {
    engine::Ref<ServerFunctionAccount> self(this);
    const Params params{{"user_index", std::to_string(OwnUserIndex())}, {"auth_code", auth_code}};
    Post("/Play/Get_Refresh_Token", params, [self, callback](const engine::HttpResponse& response) {
        if (JsonCode(response, {"OK"}) != "OK") {
            Answer(callback, "ERROR");
            return;
        }
        const std::optional<engine::Json> reply = JsonReply(response);
        ReplyReader read(*reply);
        std::string token = read.Text("refresh_token");
        if (!read.ok()) {
            Answer(callback, "ERROR");
            return;
        }
        // Kept for Revoke_Apple_Login, which sends it later. A failed request leaves the earlier
        // token in place.
        if (self) self->apple_refresh_token = std::move(token);
        Answer(callback, "OK");
    });
}

void ServerFunctionAccount::Chat_Ticket(CodeCallback callback) {
    Post("/User/Chat_Ticket", {{"user_index", std::to_string(OwnUserIndex())}},
         [callback](const engine::HttpResponse& response) {
             if (JsonCode(response, {"OK"}) != "OK") {
                 Answer(callback, "ERROR");
                 return;
             }
             const std::optional<engine::Json> reply = JsonReply(response);
             ReplyReader read(*reply);
             std::string ticket = read.Text("chat_ticket");
             // An empty ticket counts as a failure too. SetTicket is then not reached, so this
             // request does not replace the ticket held before.
             if (!read.ok() || ticket.empty()) {
                 Answer(callback, "ERROR");
                 return;
             }
             engine::ChatSettings::SetTicket(std::move(ticket));
             Answer(callback, "OK");
         });
}

// The grant text alone decides the answer. A failed status, another "msg", an unreadable member
// and an empty grant all leave it empty and give "NO", so "OK" always comes with a usable text.
void ServerFunctionAccount::Chat_Announcement(const std::string& message, GrantCallback callback) {
    const Params params{{"user_index", std::to_string(OwnUserIndex())}, {"msg", message}};
    Post("/User/Chat_Announcement", params, [callback](const engine::HttpResponse& response) {
        std::string grant;
        if (JsonCode(response, {"OK"}) == "OK") {
            const std::optional<engine::Json> reply = JsonReply(response);
            ReplyReader read(*reply);
            grant = read.Text("chat_grant");
            if (!read.ok()) grant.clear();
        }
        if (callback) callback(grant.empty() ? "NO" : "OK", grant);
    });
}

void ServerFunctionAccount::Revoke_Apple_Login(CodeCallback callback) {
    // The stored refresh token travels under the name "auth_code". If Get_Refresh_Token has not
    // succeeded and nothing else set the field, its initial text "EMPTY" is sent.
    const Params params{{"user_index", std::to_string(OwnUserIndex())}, {"auth_code", apple_refresh_token}};
    Post("/Play/Revoke_Apple_Login", params,
         [callback](const engine::HttpResponse& response) { Answer(callback, RawCode(response, {"OK"})); });
}

void ServerFunctionAccount::Server_Connect(CodeCallback callback) {
    // This endpoint answers with a JSON object holding "msg", not with a raw quoted code, hence
    // JsonCode in place of RawCode.
    Post("/Play/Server_Connect", {},
         [callback](const engine::HttpResponse& response) { Answer(callback, JsonCode(response, {"OK"})); });
}

// ---- tutorial progress ----

int32_t ServerFunctionAccount::ApplyTutorialSave(int32_t tutorial_index) {
    PlayerInfo* player = PlayerInfo::instance;
    // Step 3 is the one that gives an item. For any other step, or without a player record, the
    // result 0 says that nothing was added.
    if (tutorial_index != 3 || !player) return 0;
    InvenItem starter;
    starter.invenIdx = 4;
    starter.itemIdx = 7;
    starter.itemGrade = 1;
    starter.itemLv = 1;
    starter.randomOption = {42, 0, 0};
    starter.isNew = true;
    // An item the bag already holds under index 4 is kept: a repeated save gives nothing new.
    if (player->AddNewItem(starter, DataManager::instance) != PlayerInfo::NewItemRefusal::None) return 0;
    // Reached only when the bag took the item, so a repeated save does not raise the new-item
    // count a second time.
    RecordScreenHooks::updateNewItemCount(1);
    return starter.invenIdx;
}

void ServerFunctionAccount::Tutorial_Save(int32_t user_index, int32_t tutorial_index, int32_t tutorial_param,
                                          TutorialSaveCallback callback) {
    engine::Ref<ServerFunctionAccount> self(this);
    const Params params{{"user_index", std::to_string(user_index)},
                        {"tutorial_index", std::to_string(tutorial_index)},
                        {"tutorial_param", std::to_string(tutorial_param)}};
    Post("/User/Tutorial_Save", params,
         [self, callback, tutorial_index](const engine::HttpResponse& response) {
             // Each outcome is written under the same key, so a crash report carries the latest
             // one, such as "Save OK3" for step 3. The callback gets the same untouched reply for
             // both kinds of failure; this note is what tells them apart.
             engine::CrashReportService& notes = engine::Platform::CrashReports();
             const std::string step = std::to_string(tutorial_index);
             TutorialSaveReply reply;
             if (!HTTPClient::IsSuccess(response)) {
                 notes.SetCustomKey("Tutorial", "Save ERROR" + step);
                 if (callback) callback(reply);
                 return;
             }
             if (!MatchRawCode(response, {"OK"})) {
                 notes.SetCustomKey("Tutorial", "Save NO" + step);
                 if (callback) callback(reply);
                 return;
             }
             notes.SetCustomKey("Tutorial", "Save OK" + step);
             // The first confirmed save of step 3 gives 4, the bag key of the starter item; other
             // steps and repeats give 0. If the service is gone, no item is added, yet the caller
             // still receives "OK".
             if (self) reply.buyBoxIdx = self->ApplyTutorialSave(tutorial_index);
             reply.msg = "OK";
             if (callback) callback(reply);
         });
}

void ServerFunctionAccount::Tutorial_Reset(int32_t user_index, CodeCallback callback) {
    Post("/User/Tutorial_Reset", {{"user_index", std::to_string(user_index)}},
         [callback](const engine::HttpResponse& response) {
             if (!MatchRawCode(response, {"OK"})) {
                 Answer(callback, "ERROR");
                 return;
             }
             // The local record is reset only after the backend confirmed it. The bag becomes keys
             // 0, 1 and 2 holding items 1, 3 and 5, all grade 0 and level 1. Key 4 is left out, so
             // step 3 of a replayed tutorial can add its starter again. Without a record the
             // answer is still "OK".
             if (PlayerInfo* player = PlayerInfo::instance) {
                 std::map<int32_t, InvenItem> starters;
                 const int32_t starterItems[3] = {1, 3, 5};
                 for (int32_t key = 0; key < 3; ++key) {
                     InvenItem item;
                     item.invenIdx = key;
                     item.itemIdx = starterItems[key];
                     item.itemGrade = 0;
                     item.itemLv = 1;
                     starters.emplace(key, item);
                 }
                 player->ReplaceInvenItems(std::move(starters));
                 player->SelectHero(0);
                 player->ClearEquippedSlots();
                 player->SetTutorialIndex(0);
             }
             Answer(callback, "OK");
         });
}

// The callback receives the reply's body text in place of a result code. The status is not checked
// here, so the caller cannot expect "ERROR" on a failure as with the other requests.
void ServerFunctionAccount::GetNoticeGlobal(int32_t country, CodeCallback callback) {
    Post("/User/GetNoticeGlobal", {{"country", std::to_string(country)}},
         [callback](const engine::HttpResponse& response) {
             Answer(callback, HTTPClient::BodyText(response));
         });
}
