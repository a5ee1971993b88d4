#pragma once

#include <cstdint>
#include <string>

#include "game/account/backend/reply_callback.h"
#include "game/backend_api/records/growth_reply.h"
#include "game/backend_api/server_function_game_core.h"

// The hero growth requests: talents, masteries, stars, the token unlock of a hero, skins and chromas.
// Only the talent replies and the unlock announcement are handled here; the screens apply prices,
// ownership, stars and looks themselves after "OK".
class ServerFunctionGameGrowth : public virtual ServerFunctionGameCore {
public:
    // The running request service's growth requests (null when none runs).
    static ServerFunctionGameGrowth* Running();

    using GrowthCallback = ReplyCallback<GrowthReply>;

    // ---- reply cache: keeps its last value until a handler overwrites it ----
    int32_t selectedAbilityIdx = 0;

    void Upgrade_Ability(int32_t user_index, GrowthCallback callback);
    void Upgrade_Ability_Multi(int32_t user_index, int32_t upgrade_level, CodeCallback callback);
    void Upgrade_Mastery(int32_t user_index, int32_t mastery_index, CodeCallback callback);
    void Upgrade_Hero_Star(int32_t user_index, int32_t user_hero_index, bool ishighest,
                           CodeCallback callback);
    void Combine_Hero(int32_t user_index, int32_t hero_index, CodeCallback callback);
    void Equip_Hero_Skin(int32_t user_index, int32_t skin_index, bool is_equip, CodeCallback callback);
    void Buy_Hero_Skin(int32_t user_index, int32_t skin_index, CodeCallback callback);
    void Equip_Chroma(int32_t user_index, int32_t hero_index, int32_t chroma_index, CodeCallback callback);
    void Buy_Chroma(int32_t user_index, int32_t chroma_index, CodeCallback callback);

private:
    GrowthReply ApplyAbility(const engine::HttpResponse& response);
    std::string ApplyAbilityMulti(const engine::HttpResponse& response);
    std::string ApplyCombineHero(const engine::HttpResponse& response, int32_t hero_index);
};
