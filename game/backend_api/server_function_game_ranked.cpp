// The requests that open and close the ranked modes: the tower climb, the raid and the PvP battle.
#include <utility>

#include "game/account/backend/reply_reader.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/server_function_game.h"

void ServerFunctionGame::Ranking_Top_Start(int32_t user_index, int32_t top_type, CodeCallback callback) {
    PostGame("/Event/Ranking_Top_Start",
             {{"user_index", GameRequest::Int(user_index)}, {"byte_index", GameRequest::Int(top_type)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "RUBY", "END"}));
             });
}

std::string ServerFunctionGame::ApplyTopResult(const engine::HttpResponse& response, int32_t top_type,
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
    if (slot < 0 || slot >= static_cast<int64_t>(player->top_ranking.size()) ||
        slot >= static_cast<int64_t>(player->top_floor.size())) {
        return "ERROR";
    }
    player->top_ranking[static_cast<size_t>(slot)] = ranking;
    player->top_floor[static_cast<size_t>(slot)] = floor;
    return "OK";
}

void ServerFunctionGame::Ranking_Top_Result(int32_t user_index, int32_t top_type, int32_t floor,
                                            const std::string& record, int32_t character,
                                            int32_t character_skin, int32_t character_atk,
                                            int32_t character_hp, const std::string& skill_list,
                                            CodeCallback callback) {
    PostGame("/Event/Ranking_Top_Result_New",
             {{"user_index", GameRequest::Int(user_index)},
              {"top_type", GameRequest::Int(top_type)},
              {"floor", GameRequest::Int(floor)},
              {"record", record},
              {"character", GameRequest::Int(character)},
              {"character_skin", GameRequest::Int(character_skin)},
              {"character_atk", GameRequest::Int(character_atk)},
              {"character_hp", GameRequest::Int(character_hp)},
              {"skill_list", skill_list}},
             [this, top_type, floor, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, ApplyTopResult(response, top_type, floor));
             });
}

void ServerFunctionGame::Ranking_Raid_Start(int32_t user_index, int32_t raid_type, CodeCallback callback) {
    PostGame("/Event/Ranking_Raid_Start_New",
             {{"user_index", GameRequest::Int(user_index)},
              {"raid_type", GameRequest::Int(stat_math::Add(raid_type, 1))}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "RUBY", "END"}));
             });
}

void ServerFunctionGame::Ranking_Raid_Result(int32_t user_index, int32_t raid_type, int32_t raid_point,
                                             int32_t hero_index_1, int32_t hero_index_2, int32_t hero_index_3,
                                             int32_t hero_skin_1, int32_t hero_skin_2, int32_t hero_skin_3,
                                             int32_t hero_point_1, int32_t hero_point_2, int32_t hero_point_3,
                                             int32_t hero_atk_1, int32_t hero_atk_2, int32_t hero_atk_3,
                                             int32_t hero_hp_1, int32_t hero_hp_2, int32_t hero_hp_3,
                                             CodeCallback callback) {
    PostGame("/Event/Ranking_Raid_Result_New",
             {{"user_index", GameRequest::Int(user_index)},
              {"raid_type", GameRequest::Int(stat_math::Add(raid_type, 1))},
              {"raid_point", GameRequest::Int(raid_point)},
              {"hero_index_1", GameRequest::Int(hero_index_1)},
              {"hero_index_2", GameRequest::Int(hero_index_2)},
              {"hero_index_3", GameRequest::Int(hero_index_3)},
              {"hero_skin_1", GameRequest::Int(hero_skin_1)},
              {"hero_skin_2", GameRequest::Int(hero_skin_2)},
              {"hero_skin_3", GameRequest::Int(hero_skin_3)},
              {"hero_point_1", GameRequest::Int(hero_point_1)},
              {"hero_point_2", GameRequest::Int(hero_point_2)},
              {"hero_point_3", GameRequest::Int(hero_point_3)},
              {"hero_atk_1", GameRequest::Int(hero_atk_1)},
              {"hero_atk_2", GameRequest::Int(hero_atk_2)},
              {"hero_atk_3", GameRequest::Int(hero_atk_3)},
              {"hero_hp_1", GameRequest::Int(hero_hp_1)},
              {"hero_hp_2", GameRequest::Int(hero_hp_2)},
              {"hero_hp_3", GameRequest::Int(hero_hp_3)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "NO", "BAN"}));
             });
}

Callback_PVP_Start ServerFunctionGame::ApplyPvpStart(const engine::HttpResponse& response) {
    Callback_PVP_Start record;
    record.msg = "ERROR";
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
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
    if (!read.ok()) return record;
    // The four arrays are parallel: one of another length cannot be matched to the heroes.
    const size_t n = heroes.size();
    if (skins.size() != n || chromas.size() != n || combats.size() != n) return record;
    std::vector<int32_t> heroIndex(n), heroSkin(n), heroChroma(n), heroCombat(n);
    for (size_t i = 0; i < n; ++i) {
        heroIndex[i] = read.Int32At(heroes, i, "hero_index");
        heroSkin[i] = read.Int32At(skins, i, "hero_skin");
        heroChroma[i] = read.Int32At(chromas, i, "hero_chroma");
        heroCombat[i] = read.Int32At(combats, i, "hero_combat");
    }
    if (!read.ok()) return record;
    filled.hero_index = std::move(heroIndex);
    filled.hero_skin = std::move(heroSkin);
    filled.hero_chroma = std::move(heroChroma);
    filled.hero_combat = std::move(heroCombat);
    filled.msg = "OK";
    return filled;
}

void ServerFunctionGame::PVP_Start(int32_t user_index, PvpStartCallback callback) {
    PostGame("/Event/PVP_Start", {{"user_index", GameRequest::Int(user_index)}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const Callback_PVP_Start record = ApplyPvpStart(response);
                 if (callback) callback(record);
             });
}

void ServerFunctionGame::PVP_Result(int32_t vs_user_index, int32_t result_type, int32_t battle_second,
                                    int32_t user_combat, int32_t vs_user_combat, int32_t use_gold,
                                    int32_t vs_use_gold, CodeCallback callback) {
    // A battle that never set its outcome (-1) is reported as lost.
    const int32_t outcome = result_type == -1 ? 0 : result_type;
    PostGame("/Event/PVP_Result",
             {{"user_index", GameRequest::Int(OwnUserIndex())},
              {"vs_user_index", GameRequest::Int(vs_user_index)},
              {"result_type", GameRequest::Int(outcome)},
              {"battle_second", GameRequest::Int(battle_second)},
              {"user_combat", GameRequest::Int(user_combat)},
              {"vs_user_combat", GameRequest::Int(vs_user_combat)},
              {"use_gold", GameRequest::Int(use_gold)},
              {"vs_use_gold", GameRequest::Int(vs_use_gold)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
                 if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "NO"}))
                     return Answer(callback, "ERROR");
                 if (reply->msg == "OK") {
                     ReplyReader read(reply->object);
                     const int32_t point = read.Int32("my_point");
                     PlayerInfo* player = PlayerInfo::instance;
                     if (!read.ok() || !player) return Answer(callback, "ERROR");
                     player->pvp_point = point;
                 }
                 Answer(callback, reply->msg);
             });
}
