#pragma once

#include <cstdint>
#include <functional>

#include "game/backend_api/records/callback_golden_carriage.h"
#include "game/backend_api/server_function_game_core.h"

// The golden carriage requests: the carriage's offers, an offer bought for ruby, and the free daily pack
// (paid by a watched advertisement). These handlers take the price and add the goods themselves.
class ServerFunctionGameGoldenCarriage : public virtual ServerFunctionGameCore {
public:
    // The running request service's golden carriage requests (null when none runs).
    static ServerFunctionGameGoldenCarriage* Running();

    using GoldenCarriageCallback = std::function<void(const Callback_Golden_Carriage&)>;
    void Golden_Carriage_Load(int32_t user_index, GoldenCarriageCallback callback);
    // index: the offer slot (0 unique, 1 and 2 rare); item_index, the slot's item, is kept to build the
    // bought item and never sent.
    void Golden_Carriage_Buy_Item(int32_t user_index, int32_t index, int32_t item_index,
                                  CodeCallback callback);
    void Golden_Carriage_Daily_Package(int32_t user_index, CodeCallback callback);
    void Golden_Carriage_Daily_Ads(CodeCallback callback);
};
