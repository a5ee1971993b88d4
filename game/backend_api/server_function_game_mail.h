#pragma once

#include <cstdint>
#include <string>

#include "game/backend_api/server_function_game_core.h"

// The mail requests: the mailbox load and the claims of ordinary and ranking reward mails. A claim
// credits what the reply reports (not what the stored mail says) and marks the mail as received.
class ServerFunctionGameMail : public virtual ServerFunctionGameCore {
public:
    // The running request service's mail requests (null when none runs).
    static ServerFunctionGameMail* Running();

    void Mail_Load(int32_t user_index, CodeCallback callback);
    void Mail_Get(int32_t user_index, int32_t mail_index, CodeCallback callback);
    void Mail_Get_Ranking(int32_t user_index, int32_t mail_index, CodeCallback callback);
    void Mail_Get_Ranking_New(int32_t user_index, int32_t mail_index, CodeCallback callback);
    void Mail_Get_Ranking_PVP(int32_t user_index, int32_t mail_index, CodeCallback callback);
    void Mail_Get_Ranking_Raid(int32_t user_index, int32_t mail_index, CodeCallback callback);

private:
    std::string ApplyMailLoad(const engine::HttpResponse& response);
    std::string ApplyMailGet(const engine::HttpResponse& response, int32_t mail_index);
    std::string ApplyMailGetRanking(const engine::HttpResponse& response, int32_t mail_index);
    // The ranking claims that pay rubies and maybe raid tokens: 0 the season ranking (with its two-reward
    // popup), 1 the PvP ranking (with its ruby popup), 2 the raid ranking (no popup).
    enum class RankingMail : int32_t { Season = 0, Pvp = 1, Raid = 2 };
    std::string ApplyMailGetRubyRanking(const engine::HttpResponse& response, int32_t mail_index,
                                        RankingMail kind);
};
