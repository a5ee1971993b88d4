#pragma once

#include <array>
#include <cstdint>
#include <string>

// Ten rewards of the mystic cube; element i of each array belongs to reward i.
struct MysticCube_Output_10 {
    std::array<uint8_t, 10> reward_type{};
    std::array<int32_t, 10> reward_amount{};
    std::array<uint8_t, 10> detail_type{};
    std::array<uint8_t, 10> item_option_1{};
    std::array<uint8_t, 10> item_option_2{};
    std::string msg;
};
