#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/backend_api/records/callback_reward.h"
#include "game/backend_api/server_function_game_core.h"

// The side-story requests: the dungeon story (through the anniversary endpoints), the survival story and
// the story-clear reward. Both stories share the progress fields of the player's record.
class ServerFunctionGameSideStory : public virtual ServerFunctionGameCore {
public:
    // The running request service's side-story requests (null when none runs).
    static ServerFunctionGameSideStory* Running();

    void Event_Anniversary_Load(int32_t user_index, CodeCallback callback);
    void Event_Anniversary_Reward(int32_t reward_index, CodeCallback callback);
    void Event_Anniversary_Start(CodeCallback callback);
    void Event_Anniversary_Result(int32_t clear_stage, int32_t result_token, CodeCallback callback);
    void Event_Anniversary_Result_First(int32_t clear_stage, int32_t result_token, bool is_clear,
                                        CodeCallback callback);
    void Event_Anniversary_Bonus(RewardCallback callback);
    void Event_SubStory2_Load(int32_t user_index, CodeCallback callback);
    void Event_SubStory2_Reward(int32_t reward_index, CodeCallback callback);
    void Event_SubStory2_Start(CodeCallback callback);
    void Event_SubStory2_Result(int32_t result_token, bool is_clear, CodeCallback callback);
    void SubStory_Reward(int32_t story_index, CodeCallback callback);

private:
    // The side-story starts: "OK" and "NEED" both write "my_energy".
    std::string ApplySideStoryStart(const engine::HttpResponse& response);
    std::string ApplySideStoryResult(const engine::HttpResponse& response);
    // The side-story progress loads.
    std::string ApplyProgressLoad(const engine::HttpResponse& response, std::string_view clearKey,
                                  std::string_view tokenKey, bool readsStoryClear);
};
