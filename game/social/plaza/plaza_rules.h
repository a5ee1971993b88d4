#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/room_client.h"
#include "game/account/record/square_hero_info.h"

// The plaza's numbers and its protocol checks as pure functions.
namespace plaza_rules {

// The calls of the plaza protocol, by their exact names.
enum class PlazaCallKind : int32_t {
    SetChroma = 0,     // "Set_Chroma": int colour order
    SetUserIndex = 1,  // "set_userindex": int user index
    SetStat = 2,       // "set_stat": int[28], float[7], int[6] x 3
    MyPosResend = 3,   // "my_pos_resend": vector
    SetEmoji = 4,      // "set_emoji": int emote
    SetSeat = 5,       // "set_Seat": bool
    InputChat = 6,     // "input_chat": string
};

// What the tables allow: colour orders 0 to chromaOrders - 1, emotes 0 to emotes - 1.
struct PlazaLimits {
    int32_t chromaOrders = 0;
    int32_t emotes = 0;
};

// One checked call.
struct PlazaCall {
    PlazaCallKind kind = PlazaCallKind::SetUserIndex;
    int32_t number = 0;             // SetChroma, SetUserIndex, SetEmoji
    bool flag = false;              // SetSeat
    std::string text;               // InputChat
    engine::RoomVector position{};  // MyPosResend
    SquareHeroInfo stat;            // SetStat
};

// The call a name and its arguments make, or nullopt (with `why`) for an unknown name, wrong types or
// counts, arrays other than 28, 7 and 6 long, an out-of-range colour order or emote, a position or
// float that is not finite.
std::optional<PlazaCall> CheckCall(const std::string& name, const engine::RoomArgs& args,
                                   const PlazaLimits& limits, std::string* why);

// The 28 ints and 7 floats of a record in their wire order, and back.
std::vector<int32_t> ret_int_arr(const SquareHeroInfo& info);
std::vector<float> ret_float_arr(const SquareHeroInfo& info);
// Builds a record from the wire; false (record untouched) unless the arrays are 28, 7 and 6 long.
bool set_other_stat(SquareHeroInfo& info, const std::vector<int32_t>& ints, const std::vector<float>& floats,
                    const std::vector<int32_t>& types, const std::vector<int32_t>& grades,
                    const std::vector<int32_t>& levels);

// The chapter and stage a plaza profile shows for a progress number; nullopt for 0 ("-") and for a
// number below 0 (shown the same way).
struct PlazaProgress {
    int32_t chapter;
    int32_t stage;
};
std::optional<PlazaProgress> DecodePlazaProgress(int32_t n);

// The item-kind icon of an item number: 1-2 gives 1, 3-4 2, 5-6 3, 7-12 4, 13-17 5, 18-22 6, 23-27 7,
// 28 and above 8.
int32_t ItemKindSprite(int32_t itemNumber);

// The banned-word mask on sending: the whole text becomes "******" when its lower-case form holds an
// entry of either list; a line break always matches the first.
std::string MaskChat(const std::string& text, const std::vector<std::string>& noId,
                     const std::vector<std::string>& noId2);

// The markup stripping while typing: a text that grew and ends in "<", ">" or "/" loses that character.
std::string StripTypedMarkup(const std::string& text, int32_t preTextCnt);

// The follow camera's pivot for a target position: x clamped to -17..17, z to -20..20, y 0.
engine::RoomVector FollowCamPivot(float x, float z);

// The camera rig's next Euler angles while a drag turns it: t = frameTime * sensitive clamped to 0..1;
// x + delta.y * t, y - 4 * delta.x * t, z * (1 - t); an x strictly between 200 and 332 becomes 332,
// strictly between 28 and 200 becomes 28; then z is 0.
engine::RoomVector RotateCamRig(const engine::RoomVector& euler, float deltaX, float deltaY, float frameTime,
                                float sensitive);

// The spawn position of the own avatar from two integer draws: x in -5..4 and z in -17..-11.
inline constexpr int32_t kSpawnMinX = -5, kSpawnMaxX = 5, kSpawnMinZ = -17, kSpawnMaxZ = -10;

}  // namespace plaza_rules
