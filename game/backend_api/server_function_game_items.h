#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/account/backend/reply_callback.h"
#include "game/backend_api/records/combine_item_reply.h"
#include "game/backend_api/records/disassemble_output.h"
#include "game/backend_api/server_function_game_core.h"

// The item requests of the smithy: equip, level-ups, fusion, disassembly, the full item list reload,
// the bookmark toggle and the two option rerolls. Prices and the fused or rerolled values are applied
// by the calling screens from the replies and the result fields; the list reload rebuilds the bag here.
class ServerFunctionGameItems : public virtual ServerFunctionGameCore {
public:
    // The running request service's item requests (null when none runs).
    static ServerFunctionGameItems* Running();

    using DisassembleCallback = std::function<void(const Disassemble_Output&)>;
    using CombineItemCallback = ReplyCallback<CombineItemReply>;
    using OptionRerollCallback = ReplyCallback<CombineItemReply>;

    // ---- reply caches: each keeps its last value until a handler overwrites it ----
    int32_t newRandomOptionIdx = 0;
    int32_t refundGold = 0;
    int32_t refundScroll = 0;
    int32_t newOptionIdx = 0;
    int32_t newOptionIdx_1 = 0;
    int32_t newOptionIdx_2 = 0;
    int32_t newOptionIdx_3 = 0;

    void Equip_Item_New(int32_t user_index, int32_t hero_index, int32_t user_item_index, int32_t item_type,
                        CodeCallback callback);
    void Upgrade_Item(int32_t user_index, int32_t user_item_index, int32_t item_type, bool ishighest,
                      CodeCallback callback);
    void Upgrade_Item_Multi(int32_t user_index, int32_t user_item_index, int32_t item_type, bool ishighest,
                            int32_t upgrade_level, CodeCallback callback);
    void Combine_Item(int32_t user_index, int32_t user_item_index, int32_t item_type,
                      int32_t item_option_type, int32_t user_item_index_2, int32_t user_item_index_3,
                      CombineItemCallback callback);
    void Disassemble_Item(int32_t user_index, const std::string& item_lists, DisassembleCallback callback);
    void Item_Load(int32_t user_index, CodeCallback callback);
    void Item_Bookmark(int32_t user_index, int32_t user_item_index, CodeCallback callback);
    void Buy_Option_Reroll(int32_t user_index, int32_t user_item_index, int32_t hero_index,
                           int32_t option_order, int32_t option_type, OptionRerollCallback callback);
    // item_grade is the item's client grade; the wire carries it one higher.
    void Buy_Option_Reroll_Ruby(int32_t user_index, int32_t user_item_index, int32_t hero_index,
                                int32_t option_type, int32_t item_grade, OptionRerollCallback callback);

private:
    CombineItemReply ApplyCombineItem(const engine::HttpResponse& response, int32_t user_item_index);
    Disassemble_Output ApplyDisassemble(const engine::HttpResponse& response);
    std::string ApplyItemLoad(const engine::HttpResponse& response);
    CombineItemReply ApplyOptionReroll(const engine::HttpResponse& response);
    CombineItemReply ApplyOptionRerollRuby(const engine::HttpResponse& response);
};
