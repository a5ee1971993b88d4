// The profile and friend requests: another player's profile (by index or by nickname), the player's
// captain hero and nametag, the three friend lists, the friend indexes of the plaza, and friendship
// changes. Only the friend-index load writes into the player's record.
#include <utility>

#include "game/account/backend/reply_reader.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/reply_array_reads.h"
#include "game/backend_api/server_function_game_social.h"

namespace {
// The only list type whose reply is read for last-seen dates.
constexpr int32_t kFriendsList = 1;
// Upper end of the types whose per-user arrays are read; a type above it still gets an OK answer,
// but with blank entries.
constexpr int32_t kLastFriendList = 3;

// The profile's data members; `user_index` and `nickname` come from the caller, who knows which side of
// the lookup holds them.
UserInfo_Callback ReadProfile(ReplyReader& read) {
    UserInfo_Callback record;
    record.player_level = read.Int32("player_level");
    record.captain_hero = read.Int32("captain_hero");
    record.captain_skin = read.Int32("captain_skin");
    record.name_tag = read.Int32("name_tag");
    record.chapter_clear = read.Int32("chapter_clear");
    record.hell_clear = read.Int32("hell_clear");
    record.top_1 = read.Int32("top_1");
    record.top_2 = read.Int32("top_2");
    record.top_3 = read.Int32("top_3");
    record.raid = read.Int32("raid");
    record.raid_2 = read.Int32("raid_2");
    record.pvp_point = read.Int32("pvp_point");
    record.pvp_ranking = read.Int32("pvp_ranking");
    record.ability = read.Int32("ability");
    record.mastery = read.Int32("mastery");
    const engine::Json& heroes = read.Array("hero_index");
    const engine::Json& levels = read.Array("hero_level");
    const engine::Json& upgrades = read.Array("hero_upgrade");
    const engine::Json& skins = read.Array("hero_skin");
    // The hero array alone sets the length. The level, upgrade and skin arrays are read at the
    // same positions, so entry i of all four describes one hero.
    const size_t n = heroes.size();
    std::vector<int32_t> hero(n), level(n), upgrade(n), skin(n);
    // Testing read.ok() on each pass ends the loop at the first bad element instead of walking the
    // rest of a reply that will be thrown away.
    for (size_t i = 0; read.ok() && i < n; ++i) {
        hero[i] = read.Int32At(heroes, i, "hero_index");
        level[i] = read.Int32At(levels, i, "hero_level");
        upgrade[i] = read.Int32At(upgrades, i, "hero_upgrade");
        skin[i] = read.Int32At(skins, i, "hero_skin");
    }
    record.hero_index = std::move(hero);
    record.hero_level = std::move(level);
    record.hero_upgrade = std::move(upgrade);
    record.hero_skin = std::move(skin);
    // Taken from the same n that sized the four vectors, so the count and the array lengths agree.
    record.hero_cnt = static_cast<int32_t>(n);
    return record;
}

// Sets only the message and leaves the other fields at their defaults. It also carries the "NO"
// answer of the nickname lookup, not just errors.
UserInfo_Callback ErrorProfile(std::string msg) {
    UserInfo_Callback record;
    record.msg = std::move(msg);
    return record;
}
}  // namespace

// Posts the index, then builds the profile in two steps: ReadProfile takes the shared members, and
// the lambda adds the index it already knows and the nickname found in the reply.
void ServerFunctionGameSocial::Get_User_Info(int32_t user_index, UserInfoCallback callback) {
    PostGame("/User/Get_User_Info_Renewal", {{"user_index", GameRequest::Int(user_index)}},
             [user_index, callback = std::move(callback)](const engine::HttpResponse& response) {
                 // The answer starts as an error and is replaced only by a fully read profile, so
                 // a missing reply, another code or a bad member all reach the callback as
                 // "ERROR".
                 UserInfo_Callback record = ErrorProfile("ERROR");
                 const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
                 if (reply && reply->msg == "OK") {
                     ReplyReader read(reply->object);
                     UserInfo_Callback filled = ReadProfile(read);
                     filled.user_index = user_index;
                     filled.nickname = read.Text("nickname");
                     filled.msg = "OK";
                     // Tested after the nickname read as well, so a reply that lacks just that
                     // member is refused too.
                     if (read.ok()) record = std::move(filled);
                 }
                 // Calling an empty std::function throws, so a caller that passes no callback
                 // needs this test.
                 if (callback) callback(record);
             });
}

// The mirror image of Get_User_Info: here the nickname is known beforehand and the reply supplies
// the user index.
void ServerFunctionGameSocial::Get_User_Info_Nickname(const std::string& nickname,
                                                      UserInfoCallback callback) {
    PostGame("/User/Get_User_Info_Nickname_Renewal", {{"nickname", nickname}},
             [nickname, callback = std::move(callback)](const engine::HttpResponse& response) {
                 UserInfo_Callback record = ErrorProfile("ERROR");
                 const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
                 // "NO" is passed on as its own answer, so the caller can tell it from a failed
                 // request, which arrives as "ERROR".
                 if (reply && reply->msg == "NO") {
                     record = ErrorProfile("NO");
                 } else if (reply && reply->msg == "OK") {
                     ReplyReader read(reply->object);
                     UserInfo_Callback filled = ReadProfile(read);
                     filled.user_index = read.Int32("user_index");
                     filled.nickname = nickname;
                     filled.msg = "OK";
                     if (read.ok()) record = std::move(filled);
                 }
                 if (callback) callback(record);
             });
}

// The hero number is sent as given, with no adjustment here. For hero index 0 the caller must
// therefore already pass 1.
void ServerFunctionGameSocial::Change_Captain_Hero(int32_t user_index, int32_t hero_index,
                                                   CodeCallback callback) {
    PostGame("/User/Change_Captain",
             {{"user_index", GameRequest::Int(user_index)}, {"byte_index", GameRequest::Int(hero_index)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK"}));
             });
}

void ServerFunctionGameSocial::Change_Captain_Nametag(int32_t nametag_index, CodeCallback callback) {
    PostGame(
        "/User/Change_Captain_Nametag",
        {{"user_index", GameRequest::Int(OwnUserIndex())}, {"byte_index", GameRequest::Int(nametag_index)}},
        [callback = std::move(callback)](const engine::HttpResponse& response) {
            Answer(callback, GameRequest::RawCode(response, {"OK"}));
        });
}

// Reads the reply into local vectors first and moves them into the record only once everything has
// been read, so the callback gets either a complete list or "ERROR" with nothing filled in.
void ServerFunctionGameSocial::Get_Friend_List(int32_t user_index, int32_t type,
                                               FriendListCallback callback) {
    PostGame("/User/Get_Friend_List",
             {{"user_index", GameRequest::Int(user_index)}, {"byte_index", GameRequest::Int(type)}},
             [type, callback = std::move(callback)](const engine::HttpResponse& response) {
                 FriendList_Callback record;
                 record.msg = "ERROR";
                 const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
                 if (reply && reply->msg == "OK") {
                     ReplyReader read(reply->object);
                     const engine::Json& users = read.Array("friend_user_index");
                     const size_t n = users.size();
                     // All vectors get the full length up front, which keeps them parallel even
                     // when a list type skips some of them. Skipped entries stay 0, an empty
                     // string or a default date.
                     std::vector<int32_t> index(n), level(n), hero(n), skin(n);
                     std::vector<std::string> name(n);
                     std::vector<engine::DateTime> lastdate(n);
                     // Another list type leaves every array at its empty values.
                     if (type >= kFriendsList && type <= kLastFriendList) {
                         const engine::Json& names = read.Array("friend_nickname");
                         const engine::Json& levels = read.Array("friend_level");
                         const engine::Json& heroes = read.Array("friend_captain_hero");
                         const engine::Json& skins = read.Array("friend_hero_skin");
                         // Dates are read for type 1 only. For types 2 and 3 the pointer stays
                         // null, the member is never asked for, and a reply without it still
                         // succeeds.
                         const engine::Json* dates =
                             type == kFriendsList ? &read.Array("friend_lastdate") : nullptr;
                         for (size_t i = 0; read.ok() && i < n; ++i) {
                             index[i] = read.Int32At(users, i, "friend_user_index");
                             name[i] = ReplyArrayReads::TextAt(read, names, i, "friend_nickname");
                             level[i] = read.Int32At(levels, i, "friend_level");
                             hero[i] = read.Int32At(heroes, i, "friend_captain_hero");
                             skin[i] = read.Int32At(skins, i, "friend_hero_skin");
                             if (dates)
                                 lastdate[i] = ReplyArrayReads::DateAt(read, *dates, i, "friend_lastdate");
                         }
                     }
                     if (read.ok()) {
                         record.friend_user_index = std::move(index);
                         record.friend_nickname = std::move(name);
                         record.friend_level = std::move(level);
                         record.friend_lastdate = std::move(lastdate);
                         record.friend_captain_hero = std::move(hero);
                         record.friend_hero_skin = std::move(skin);
                         // The count follows the user array even for an unknown type: type 4 with
                         // three users in the reply answers "OK" with a count of 3 and three
                         // indexes of 0.
                         record.friend_cnt = static_cast<int32_t>(n);
                         record.msg = "OK";
                     }
                 }
                 if (callback) callback(record);
             });
}

// Replaces the player's whole friend id set with the reply's list; nothing is merged with the
// earlier one. The callback runs after the record is updated, so it can already rely on the new
// ids.
void ServerFunctionGameSocial::Get_Friend_Index(int32_t user_index, CodeCallback callback) {
    PostGame("/User/Get_Friend_Index", {{"user_index", GameRequest::Int(user_index)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 // Looked up when the reply is handled, not when the request is sent, since the
                 // player object may have changed or gone in between.
                 PlayerInfo* player = PlayerInfo::instance;
                 if (!player) return Answer(callback, "ERROR");
                 const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
                 std::vector<int32_t> friends;
                 bool ok = reply && reply->msg == "OK";
                 if (ok) {
                     ReplyReader read(reply->object);
                     const engine::Json& users = read.Array("friend_user_index");
                     for (size_t i = 0; read.ok() && i < users.size(); ++i) {
                         friends.push_back(read.Int32At(users, i, "friend_user_index"));
                     }
                     // One bad element fails the whole load, so a partly read list never reaches
                     // the record.
                     ok = read.ok();
                 }
                 // A failed load marks nobody as a friend until a later load succeeds.
                 player->SetFriendIds(ok ? std::move(friends) : std::vector<int32_t>{});
                 Answer(callback, ok ? "OK" : "ERROR");
             });
}

void ServerFunctionGameSocial::Change_Friend_Status(int32_t user_index, int32_t friend_index, int32_t type,
                                                    CodeCallback callback) {
    PostGame("/User/Change_Friend_Status",
             {{"user_index", GameRequest::Int(user_index)},
              {"int_index", GameRequest::Int(friend_index)},
              {"byte_index", GameRequest::Int(type)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 // These codes are handed to the caller as text and nothing is changed locally.
                 // After an "OK" the stored friend ids are still the old ones until
                 // Get_Friend_Index runs again.
                 Answer(callback, GameRequest::RawCode(
                                      response, {"OK", "NO", "EXIST", "TWICE", "OTHER", "FULL", "FULL2"}));
             });
}
