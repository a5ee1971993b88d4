#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "game/backend_api/records/boxherooutput.h"
#include "game/backend_api/server_function_game_boxes.h"
#include "game/backend_api/server_function_game_core.h"

// The hero story request and the lobby tutorial's free ten-hero draw: the draw keeps its results (in the
// box draws' ten-hero results) without crediting them, and the confirm credits them once the backend has
// committed the draw.
class ServerFunctionGameHeroStory : public virtual ServerFunctionGameBoxes {
public:
    // The running request service's hero-story requests (null when none runs).
    static ServerFunctionGameHeroStory* Running();

    void Clear_Hero_Special(int32_t user_index, int32_t hero_index, int32_t hero_special,
                            CodeCallback callback);
    void Tutorial_Buy_Hero_Check(int32_t user_index, IntCallback callback);
    void Tutorial_Buy_Hero(int32_t user_index, CodeCallback callback);
    void Tutorial_Buy_Hero_Confirm(int32_t user_index, CodeCallback callback);

private:
    std::string ApplyTutorialDraw(const engine::HttpResponse& response);
    std::string ApplyTutorialConfirm(const engine::HttpResponse& response);

    // The tutorial draw waiting for its confirm; credited once, then cleared.
    std::optional<std::map<int32_t, boxherooutput>> pendingTutorialDraw_;
};
