#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "game/account/backend/reply_callback.h"
#include "game/backend_api/records/callback_clear_ticket.h"
#include "game/backend_api/records/run_result_reply.h"
#include "game/backend_api/records/run_result_request.h"
#include "game/backend_api/records/server_callback.h"
#include "game/backend_api/server_function_game_core.h"

// The chapter run requests: the start and its pre-start check, the results, the paid revive, the skill
// reset, the chapter-clear and nametag rewards and the clear-ticket sweep.
class ServerFunctionGameRuns : public virtual ServerFunctionGameCore {
public:
    // The running request service's run requests (null when none runs).
    static ServerFunctionGameRuns* Running();

    using RunResultCallback = ReplyCallback<RunResultReply>;

    void Game_Start(int32_t user_index, int32_t game_type, CodeCallback callback);
    void Game_Start_Check(int32_t user_index, int32_t game_type, CodeCallback callback);
    void Tutorial_Result(int32_t user_index, int32_t tuto_type, CodeCallback callback);
    void Game_Result_Renewal(const RunResultRequest& request, RunResultCallback callback);
    void Game_Result_Renewal_Tutorial(int32_t user_index, int32_t clear_stage, int32_t monster_kill,
                                      int32_t result_gold, int32_t weapon_type, CodeCallback callback);
    void Buy_Resurrection_2(int32_t user_index, const std::string& random_seed, CodeCallback callback);
    void Use_Skill_Reset(CodeCallback callback);
    void Reward_Game_Clear(int32_t user_index, int32_t game_type, int32_t reward_index,
                           ServerCallbackCallback callback);
    void Reward_Game_Clear_Renewal(bool game_type, int32_t chapter, int32_t stage, CodeCallback callback);
    void Reward_Game_Clear_Nametag(int32_t chapter_index, CodeCallback callback);
    void Game_Clear_Ticket_Renewal(bool game_type, int32_t chapter, int32_t stage,
                                   ClearTicketCallback callback);

protected:
    // The shared handler of the result requests (chapter and event stages): "OK" and "LV" confirm the
    // first found item's index in the reply where the request finds items, "LV" the energy it writes.
    RunResultReply ApplyRunResult(const engine::HttpResponse& response, bool storesFirstItem);
    // The shared handler of the energy starts (chapter and event): "OK" writes "energy" and, with the
    // lobby-start switch on, redraws the energy display.
    std::string ApplyRunStart(const engine::HttpResponse& response,
                              std::initializer_list<std::string_view> codes);

private:
    Callback_Clear_Ticket ApplyChapterSweep(const engine::HttpResponse& response, int32_t chapter,
                                            int32_t stage);
};
