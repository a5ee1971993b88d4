#pragma once

#include <cstdint>
#include <functional>

#include "game/backend_api/records/mystic_cube_output.h"
#include "game/backend_api/records/mystic_cube_output_10.h"
#include "game/backend_api/server_function_game_core.h"

// The mystic cube requests: a cube bought with diamonds, the season's pity count, the openings (one,
// ten and the pity reward), the season's name tag and the cube missions. The openings hand their reward
// to the cube screen, which credits it.
class ServerFunctionGameMysticCube : public virtual ServerFunctionGameCore {
public:
    // The running request service's mystic cube requests (null when none runs).
    static ServerFunctionGameMysticCube* Running();

    using MysticCubeCallback = std::function<void(const MysticCube_Output&)>;
    using MysticCube10Callback = std::function<void(const MysticCube_Output_10&)>;
    void Mystic_Cube_Buy_Dia(int32_t user_index, CodeCallback callback);
    void Mystic_Cube_Load_New(int32_t season_index, CodeCallback callback);
    void Mystic_Cube_Open_New(int32_t season_index, MysticCubeCallback callback);
    void Mystic_Cube_Open_10_New(int32_t season_index, MysticCube10Callback callback);
    void Mystic_Cube_Pity_New(int32_t season_index, MysticCubeCallback callback);
    void Mystic_Cube_Nametag(int32_t season_index, CodeCallback callback);
    void Mystic_Cube_Mission_Load(CodeCallback callback);
    // mission_index: the reward bit number, mission (0 to 5) * 5 + step (0 to 4).
    void Mystic_Cube_Mission_Reward(int32_t mission_index, CodeCallback callback);
};
