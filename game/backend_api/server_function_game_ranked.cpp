// The requests that open and close the ranked modes: the tower climb, the raid and the PvP battle.
#include <utility>

#include "game/account/backend/reply_reader.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/server_function_game_ranked.h"

// The start methods ask the backend to open a run, and the result methods send its outcome. The
// tower and raid starts and the raid result only pass a code to the callback, while the tower
// result and the PvP result also write to PlayerInfo after an "OK". PVP_Start instead delivers a
// whole opponent record. Tower categories count from 1 and are sent unchanged, but raid types
// count from 0 in the callers and are sent one higher.
void ServerFunctionGameRanked::Ranking_Top_Start(int32_t user_index, int32_t top_type,
                                                 CodeCallback callback) {
    PostGame("/Event/Ranking_Top_Start",
             {{"user_index", GameRequest::Int(user_index)}, {"byte_index", GameRequest::Int(top_type)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "RUBY", "END"}));
             });
}

// Only the ranking is read from the reply; category and floor are the ones the run was sent with.
// The player record changes on "OK" alone, and "NO" and "BAN" are handed back as received.
std::string ServerFunctionGameRanked::ApplyTopResult(const engine::HttpResponse& response, int32_t top_type,
                                                     int32_t floor) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "NO", "BAN"})) return "ERROR";
    if (reply->msg != "OK") return reply->msg;
    ReplyReader read(reply->object);
    const int32_t ranking = read.Int32("ranking");
    PlayerInfo* player = PlayerInfo::instance;
    if (!read.ok() || !player) return "ERROR";
    // The category the run was sent with picks the slot; one outside the record's slots cannot be stored.
    const int64_t slot = static_cast<int64_t>(top_type) - 1;
    // Category 1 gives slot 0 and category 0 gives -1, which is refused. Widening before the
    // subtraction keeps the smallest int32 from overflowing. Both lists are tested because ranking
    // and floor are stored under the same slot.
    if (slot < 0 || slot >= static_cast<int64_t>(player->Record().top_ranking.size()) ||
        slot >= static_cast<int64_t>(player->Record().top_floor.size())) {
        return "ERROR";
    }
    player->SetTopRanking(static_cast<size_t>(slot), ranking, floor);
    return "OK";
}

// The handler copies the category and the floor out of the request, since the reference may no
// longer be valid when the reply arrives. It also holds this object's pointer, so the object has
// to outlive the request.
void ServerFunctionGameRanked::Ranking_Top_Result(const TopResultRequest& request, CodeCallback callback) {
    PostGame("/Event/Ranking_Top_Result_New",
             {{"user_index", GameRequest::Int(request.user_index)},
              {"top_type", GameRequest::Int(request.top_type)},
              {"floor", GameRequest::Int(request.floor)},
              {"record", request.record},
              {"character", GameRequest::Int(request.character)},
              {"character_skin", GameRequest::Int(request.character_skin)},
              {"character_atk", GameRequest::Int(request.character_atk)},
              {"character_hp", GameRequest::Int(request.character_hp)},
              {"skill_list", request.skill_list}},
             [this, top_type = request.top_type, floor = request.floor,
              callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, ApplyTopResult(response, top_type, floor));
             });
}

// Raid type 0 is sent as 1; anything that compares it with the backend's number must allow for
// that shift.
void ServerFunctionGameRanked::Ranking_Raid_Start(int32_t user_index, int32_t raid_type,
                                                  CodeCallback callback) {
    PostGame("/Event/Ranking_Raid_Start_New",
             {{"user_index", GameRequest::Int(user_index)},
              {"raid_type", GameRequest::Int(stat_math::Add(raid_type, 1))}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "RUBY", "END"}));
             });
}

// Sends one value per hero and property, where the suffix 1 to 3 ties skin, points, attack and
// health to the same hero. The raid type is shifted as in Ranking_Raid_Start, and nothing is
// stored locally.
void ServerFunctionGameRanked::Ranking_Raid_Result(const RaidResultRequest& request, CodeCallback callback) {
    PostGame("/Event/Ranking_Raid_Result_New",
             {{"user_index", GameRequest::Int(request.user_index)},
              {"raid_type", GameRequest::Int(stat_math::Add(request.raid_type, 1))},
              {"raid_point", GameRequest::Int(request.raid_point)},
              {"hero_index_1", GameRequest::Int(request.hero_index_1)},
              {"hero_index_2", GameRequest::Int(request.hero_index_2)},
              {"hero_index_3", GameRequest::Int(request.hero_index_3)},
              {"hero_skin_1", GameRequest::Int(request.hero_skin_1)},
              {"hero_skin_2", GameRequest::Int(request.hero_skin_2)},
              {"hero_skin_3", GameRequest::Int(request.hero_skin_3)},
              {"hero_point_1", GameRequest::Int(request.hero_point_1)},
              {"hero_point_2", GameRequest::Int(request.hero_point_2)},
              {"hero_point_3", GameRequest::Int(request.hero_point_3)},
              {"hero_atk_1", GameRequest::Int(request.hero_atk_1)},
              {"hero_atk_2", GameRequest::Int(request.hero_atk_2)},
              {"hero_atk_3", GameRequest::Int(request.hero_atk_3)},
              {"hero_hp_1", GameRequest::Int(request.hero_hp_1)},
              {"hero_hp_2", GameRequest::Int(request.hero_hp_2)},
              {"hero_hp_3", GameRequest::Int(request.hero_hp_3)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "NO", "BAN"}));
             });
}

// Returns one of three outcomes: "OK" with a complete opponent, "NO", or "ERROR". The values
// gather in a second record, so a failure partway returns the first one without any opponent data.
Callback_PVP_Start ServerFunctionGameRanked::ApplyPvpStart(const engine::HttpResponse& response) {
    Callback_PVP_Start record;
    record.msg = "ERROR";
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    // "NO": the backend found no opponent to draw, which the player is told as such.
    if (reply && reply->msg == "NO") record.msg = "NO";
    if (!reply || reply->msg != "OK") return record;

    ReplyReader read(reply->object);
    Callback_PVP_Start filled;
    filled.user_index = read.Int32("user_index");
    filled.user_nickname = read.Text("user_nickname");
    filled.pvp_point = read.Int32("pvp_point");
    const engine::Json& heroes = read.Array("hero_index");
    const engine::Json& skins = read.Array("hero_skin");
    const engine::Json& chromas = read.Array("hero_chroma");
    const engine::Json& combats = read.Array("hero_combat");
    // Tested before the lengths are compared, so a missing array ends as an error whatever the
    // other lengths are.
    if (!read.ok()) return record;
    // The four arrays are parallel: one of another length cannot be matched to the heroes.
    const size_t n = heroes.size();
    // Three heroes with two skins give "ERROR". Four empty arrays pass and give "OK" with an empty
    // roster.
    if (skins.size() != n || chromas.size() != n || combats.size() != n) return record;
    std::vector<int32_t> heroIndex(n), heroSkin(n), heroChroma(n), heroCombat(n);
    for (size_t i = 0; i < n; ++i) {
        heroIndex[i] = read.Int32At(heroes, i, "hero_index");
        heroSkin[i] = read.Int32At(skins, i, "hero_skin");
        heroChroma[i] = read.Int32At(chromas, i, "hero_chroma");
        heroCombat[i] = read.Int32At(combats, i, "hero_combat");
    }
    // A second check is needed because an array can be present and still hold an entry that does
    // not read as a number.
    if (!read.ok()) return record;
    filled.hero_index = std::move(heroIndex);
    filled.hero_skin = std::move(heroSkin);
    filled.hero_chroma = std::move(heroChroma);
    filled.hero_combat = std::move(heroCombat);
    filled.msg = "OK";
    return filled;
}

// The callback runs for every outcome, so it has to check msg before using the opponent.
void ServerFunctionGameRanked::PVP_Start(int32_t user_index, PvpStartCallback callback) {
    PostGame("/Event/PVP_Start", {{"user_index", GameRequest::Int(user_index)}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const Callback_PVP_Start record = ApplyPvpStart(response);
                 if (callback) callback(record);
             });
}

// The own user number comes from the service, not from the request. Only an outcome of -1 is
// replaced; other values are sent unchanged.
void ServerFunctionGameRanked::PVP_Result(const PvpResultRequest& request, CodeCallback callback) {
    // A battle that never set its outcome (-1) is reported as lost.
    const int32_t outcome = request.result_type == -1 ? 0 : request.result_type;
    PostGame("/Event/PVP_Result",
             {{"user_index", GameRequest::Int(OwnUserIndex())},
              {"vs_user_index", GameRequest::Int(request.vs_user_index)},
              {"result_type", GameRequest::Int(outcome)},
              {"battle_second", GameRequest::Int(request.battle_second)},
              {"user_combat", GameRequest::Int(request.user_combat)},
              {"vs_user_combat", GameRequest::Int(request.vs_user_combat)},
              {"use_gold", GameRequest::Int(request.use_gold)},
              {"vs_use_gold", GameRequest::Int(request.vs_use_gold)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
                 if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "NO"}))
                     return Answer(callback, "ERROR");
                 if (reply->msg == "OK") {
                     // The new point total is expected with "OK" only; "NO" is passed on and
                     // leaves the stored points as they were.
                     ReplyReader read(reply->object);
                     const int32_t point = read.Int32("my_point");
                     PlayerInfo* player = PlayerInfo::instance;
                     // If the total does not read or there is no player record, the caller hears
                     // "ERROR" even though the backend accepted the battle.
                     if (!read.ok() || !player) return Answer(callback, "ERROR");
                     player->SetPvpPoint(point);
                 }
                 Answer(callback, reply->msg);
             });
}
