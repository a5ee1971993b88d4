// The mystic cube requests: a cube bought with diamonds, the season's pity count, the openings (one,
// ten and the pity reward), the season's name tag and the cube missions. The openings hand their reward
// to the cube screen, which credits it.
#include <utility>

#include "game/account/backend/reply_reader.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/server_function_game_mystic_cube.h"

namespace {
// Each method sends one request through PostGame together with a handler, which turns the reply
// into a code or a record and runs the caller's callback with it. Replies that are bare codes go
// through RawCode with the codes the request expects, while JSON replies go through ReadJson and a
// ReplyReader whose ok() is tested before the values are used. The purchase, the pity count and
// the mission load write to PlayerInfo; the openings change nothing there and only build records.
constexpr int32_t kCubeDiamondPrice = 10;
constexpr int64_t kNoPityCount = 255;
// ReadCubeReward sets this type itself for the pity reward, whose reply is read only for a skin
// number.
constexpr int32_t kSkinReward = 99;
constexpr size_t kCubeMissions = 6;
// The arrays in MysticCube_Output_10 must hold at least this many entries, because the reading
// loop writes them by index.
constexpr size_t kTenOpenings = 10;

// Keeps the lowest eight bits, so 258 becomes 2 and -1 becomes 255; a value outside a byte is cut
// down rather than refused.
uint8_t Low8(int64_t value) {
    return static_cast<uint8_t>(static_cast<uint64_t>(value));
}

// Gives a fresh record with only the message set, so a failed read hands over none of the values
// read before the failure.
template <typename Record>
Record ErrorRecord() {
    Record record;
    record.msg = "ERROR";
    return record;
}

// One opening or the pity reward: "msg" as received; on "OK" the reward, from the reply's own members or
// (pity) as the skin numbered "byte_parameter". Data that does not read gives "ERROR".
MysticCube_Output ReadCubeReward(const engine::HttpResponse& response, bool pity) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply) return ErrorRecord<MysticCube_Output>();
    MysticCube_Output record;
    // Any other code skips the reads and is passed on with the reward fields at their defaults, so
    // a caller has to look at msg before using them.
    if (reply->msg == "OK") {
        ReplyReader read(reply->object);
        if (pity) {
            record.reward_type = kSkinReward;
            // The amount field holds a skin number here, not a quantity.
            record.reward_amount = read.Int32("byte_parameter");
        } else {
            record.reward_type = Low8(read.Int64("reward_type"));
            record.reward_amount = read.Int32("reward_amount");
            record.detail_type = Low8(read.Int64("detail_type"));
            record.item_option_1 = Low8(read.Int64("item_option_1"));
            record.item_option_2 = Low8(read.Int64("item_option_2"));
        }
        // One check after the reads covers them all; the partly filled record is dropped for a
        // clean error record.
        if (!read.ok()) return ErrorRecord<MysticCube_Output>();
    }
    record.msg = reply->msg;
    return record;
}
}  // namespace

// Diamonds leave the local record only after "OK"; "NEED" reaches the caller with the balance
// unchanged.
void ServerFunctionGameMysticCube::Mystic_Cube_Buy_Dia(int32_t user_index, CodeCallback callback) {
    PostGame("/User/Mystic_Cube_Buy_Dia", {{"user_index", GameRequest::Int(user_index)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 const std::string code = GameRequest::RawCode(response, {"OK", "NEED"});
                 if (code == "OK") {
                     PlayerInfo* player = PlayerInfo::instance;
                     // Without a player record the price cannot be booked, so the caller hears
                     // "ERROR" even though the reply said "OK".
                     if (!player) return Answer(callback, "ERROR");
                     player->AddDiamonds(-kCubeDiamondPrice);
                 }
                 Answer(callback, code);
             });
}

// Answers "OK" after storing a pity count, "NO" when the season has none, and "ERROR" otherwise;
// only "OK" changes the player record.
void ServerFunctionGameMysticCube::Mystic_Cube_Load_New(int32_t season_index, CodeCallback callback) {
    PostGame(
        "/User/Mystic_Cube_Load_New",
        {{"user_index", GameRequest::Int(OwnUserIndex())}, {"byte_index", GameRequest::Int(season_index)}},
        [callback = std::move(callback)](const engine::HttpResponse& response) {
            const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
            if (!reply || reply->msg != "OK") return Answer(callback, "ERROR");
            ReplyReader read(reply->object);
            const int64_t count = read.Int64("byte_parameter");
            PlayerInfo* player = PlayerInfo::instance;
            if (!read.ok() || !player) return Answer(callback, "ERROR");
            // 255: the season keeps no pity count.
            if (count == kNoPityCount) return Answer(callback, "NO");
            // A count of 40 is stored here, while a reply of 255 has already returned and leaves
            // the earlier count in place.
            player->SetMysticCubePity(ReplyReader::Low32(count));
            Answer(callback, "OK");
        });
}

// The callback gets a record on failure too, with "ERROR" as its message; an empty callback is
// skipped.
void ServerFunctionGameMysticCube::Mystic_Cube_Open_New(int32_t season_index, MysticCubeCallback callback) {
    PostGame(
        "/User/Mystic_Cube_Open_New",
        {{"user_index", GameRequest::Int(OwnUserIndex())}, {"byte_index", GameRequest::Int(season_index)}},
        [callback = std::move(callback)](const engine::HttpResponse& response) {
            const MysticCube_Output record = ReadCubeReward(response, false);
            if (callback) callback(record);
        });
}

// The reply holds five parallel arrays, and index i in each of them describes the same opening.
void ServerFunctionGameMysticCube::Mystic_Cube_Open_10_New(int32_t season_index,
                                                           MysticCube10Callback callback) {
    PostGame(
        "/User/Mystic_Cube_Open_10_New",
        {{"user_index", GameRequest::Int(OwnUserIndex())}, {"byte_index", GameRequest::Int(season_index)}},
        [callback = std::move(callback)](const engine::HttpResponse& response) {
            MysticCube_Output_10 record;
            record.msg = "ERROR";
            const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
            if (reply) {
                // Values are collected in a second record, so that the caller sees either the
                // complete set or the error record prepared above.
                MysticCube_Output_10 filled;
                ReplyReader read(reply->object);
                if (reply->msg == "OK") {
                    // Exactly ten rewards are read; fewer in any array fails the whole opening.
                    const engine::Json& types = read.Array("reward_type");
                    const engine::Json& amounts = read.Array("reward_amount");
                    const engine::Json& details = read.Array("detail_type");
                    const engine::Json& options1 = read.Array("item_option_1");
                    const engine::Json& options2 = read.Array("item_option_2");
                    // Testing ok() first also stops the loop from starting when one of the arrays
                    // could not be fetched.
                    for (size_t i = 0; read.ok() && i < kTenOpenings; ++i) {
                        filled.reward_type[i] = Low8(read.Int64At(types, i, "reward_type"));
                        filled.reward_amount[i] = read.Int32At(amounts, i, "reward_amount");
                        filled.detail_type[i] = Low8(read.Int64At(details, i, "detail_type"));
                        filled.item_option_1[i] = Low8(read.Int64At(options1, i, "item_option_1"));
                        filled.item_option_2[i] = Low8(read.Int64At(options2, i, "item_option_2"));
                    }
                }
                filled.msg = reply->msg;
                // A code other than "OK" skips the loop, so the record then carries just that
                // code.
                if (read.ok()) record = filled;
            }
            if (callback) callback(record);
        });
}

// Differs from a single opening in its path and in the true flag, which makes the reader take the
// reward from "byte_parameter".
void ServerFunctionGameMysticCube::Mystic_Cube_Pity_New(int32_t season_index, MysticCubeCallback callback) {
    PostGame(
        "/User/Mystic_Cube_Pity_New",
        {{"user_index", GameRequest::Int(OwnUserIndex())}, {"byte_index", GameRequest::Int(season_index)}},
        [callback = std::move(callback)](const engine::HttpResponse& response) {
            const MysticCube_Output record = ReadCubeReward(response, true);
            if (callback) callback(record);
        });
}

void ServerFunctionGameMysticCube::Mystic_Cube_Nametag(int32_t season_index, CodeCallback callback) {
    PostGame(
        "/User/Mystic_Cube_Nametag",
        {{"user_index", GameRequest::Int(OwnUserIndex())}, {"byte_index", GameRequest::Int(season_index)}},
        [callback = std::move(callback)](const engine::HttpResponse& response) {
            Answer(callback, GameRequest::RawCode(response, {"OK"}));
        });
}

// Progress and reward bits are stored together or not at all, so the two cannot come from
// different replies.
void ServerFunctionGameMysticCube::Mystic_Cube_Mission_Load(CodeCallback callback) {
    PostGame("/User/Mystic_Cube_Mission_Load", {{"user_index", GameRequest::Int(OwnUserIndex())}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
                 if (!reply || reply->msg != "OK") return Answer(callback, "ERROR");
                 ReplyReader read(reply->object);
                 std::vector<int32_t> missions(kCubeMissions, 0);
                 for (size_t m = 0; m < kCubeMissions; ++m) {
                     // Reply names count from 1 and the list from 0: m = 0 reads "mission_1" and m
                     // = 5 reads "mission_6".
                     missions[m] = read.Int32("mission_" + std::to_string(m + 1));
                 }
                 const int64_t bits = read.Int64("reward_bit");
                 PlayerInfo* player = PlayerInfo::instance;
                 if (!read.ok() || !player) return Answer(callback, "ERROR");
                 player->SetMysticMissions(std::move(missions), GameRequest::BitList(bits));
                 Answer(callback, "OK");
             });
}

// The index is sent as given, with mission and step already combined: mission 3, step 2 goes out
// as 17. The handler passes the code on and leaves the reward bits in PlayerInfo as they were.
void ServerFunctionGameMysticCube::Mystic_Cube_Mission_Reward(int32_t mission_index, CodeCallback callback) {
    PostGame(
        "/User/Mystic_Cube_Mission_Reward",
        {{"user_index", GameRequest::Int(OwnUserIndex())}, {"byte_index", GameRequest::Int(mission_index)}},
        [callback = std::move(callback)](const engine::HttpResponse& response) {
            Answer(callback, GameRequest::RawCode(response, {"OK", "GOT"}));
        });
}
