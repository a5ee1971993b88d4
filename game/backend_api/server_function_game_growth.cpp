// The hero growth requests: talents, masteries, stars, the token unlock of a hero, skins and chromas.
// Only the talent replies and the unlock announcement are handled here; the screens apply prices,
// ownership, stars and looks themselves after "OK".
#include <utility>
#include <vector>

#include "game/account/backend/reply_reader.h"
#include "game/account/record/player_info.h"
#include "game/account/record/record_screen_hooks.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/backend_api/server_function_game_growth.h"
#include "game/foundation/design_data/data_manager.h"

// Each request here posts its parameters and turns the reply into a code or a GrowthReply for the
// caller. Most handlers only filter the code; three have an Apply method of their own. This one
// reads which ability the backend picked and keeps it in selectedAbilityIdx, which "GOLD", "LEVEL"
// and failed replies leave at its earlier value. ApplyAbilityMulti is the one that changes the
// player record, and ApplyCombineHero may announce a hero. Handlers that capture this need the
// service object to be alive when the reply arrives.
GrowthReply ServerFunctionGameGrowth::ApplyAbility(const engine::HttpResponse& response) {
    GrowthReply result;
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "GOLD", "LEVEL"})) return result;
    if (reply->msg == "OK") {
        ReplyReader read(reply->object);
        const int32_t ability = read.Int32("ability_index");
        if (!read.ok()) return result;
        selectedAbilityIdx = ability;
        result.selectedAbilityIdx = ability;
    }
    result.msg = reply->msg;
    return result;
}

// The single upgrade raises no talent level in the record: the callback gets the picked index and
// the caller does the rest. The multi upgrade below raises the levels itself.
void ServerFunctionGameGrowth::Upgrade_Ability(int32_t user_index, GrowthCallback callback) {
    PostGame("/User/Upgrade_Ability", {{"user_index", GameRequest::Int(user_index)}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const GrowthReply reply = ApplyAbility(response);
                 if (callback) callback(reply);
             });
}

// Works in two passes: the whole list is read and checked into slots first, and levels are raised
// only afterwards. The returned string is what the caller's callback receives.
std::string ServerFunctionGameGrowth::ApplyAbilityMulti(const engine::HttpResponse& response) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply) return "ERROR";
    // Every code but "OK" passes unchanged.
    if (reply->msg != "OK") return reply->msg;

    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return "ERROR";
    ReplyReader read(reply->object);
    const engine::Json& raised = read.Array("ability_index");
    if (!read.ok()) return "ERROR";
    // Each entry is one upgrade of a talent numbered from 1; a talent raised twice is listed twice.
    std::vector<size_t> slots;
    for (size_t i = 0; i < raised.size(); ++i) {
        const int64_t number = read.Int32At(raised, i, "ability_index");
        // The number is checked against the record's own talent list. With 20 talents, 1 to 20
        // pass and become slots 0 to 19, while 0 and 21 reject the reply. The wider integer lets
        // it be compared with the list size without mixing signed and unsigned values.
        if (!read.ok() || number < 1 ||
            number > static_cast<int64_t>(player->Record().userAbilityLevelInfo.size())) {
            return "ERROR";
        }
        slots.push_back(static_cast<size_t>(number - 1));
    }
    // Nothing has been raised before this loop, so a bad last entry leaves the earlier talents
    // alone. A list of 3, 3, 5 raises slot 2 twice and slot 4 once.
    for (size_t slot : slots) {
        player->RaiseTalentLevel(static_cast<int32_t>(slot));
    }
    // Refreshed once after all raises. An empty list raises nothing but still gets here and
    // answers "OK".
    RefreshHooks::setAbilityInfo();
    return "OK";
}

// upgrade_level is only sent. What is raised comes from the reply's list, so the two need not be
// compared here.
void ServerFunctionGameGrowth::Upgrade_Ability_Multi(int32_t user_index, int32_t upgrade_level,
                                                     CodeCallback callback) {
    PostGame(
        "/User/Upgrade_Ability_Multi",
        {{"user_index", GameRequest::Int(user_index)}, {"upgrade_level", GameRequest::Int(upgrade_level)}},
        [this, callback = std::move(callback)](const engine::HttpResponse& response) {
            Answer(callback, ApplyAbilityMulti(response));
        });
}

// The mastery index travels under the key "byte_index". The record is not changed here, so a
// caller that gets "OK" must update level and price itself.
void ServerFunctionGameGrowth::Upgrade_Mastery(int32_t user_index, int32_t mastery_index,
                                               CodeCallback callback) {
    PostGame("/User/Upgrade_Mastery",
             {{"user_index", GameRequest::Int(user_index)}, {"byte_index", GameRequest::Int(mastery_index)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "GOLD", "SCROLL", "MAX"}));
             });
}

// ishighest is passed through to the backend and has no effect on how the reply is handled.
void ServerFunctionGameGrowth::Upgrade_Hero_Star(int32_t user_index, int32_t user_hero_index, bool ishighest,
                                                 CodeCallback callback) {
    PostGame("/User/Upgrade_Hero_Star",
             {{"user_index", GameRequest::Int(user_index)},
              {"user_hero_index", GameRequest::Int(user_hero_index)},
              {"ishighest", GameRequest::Bool(ishighest)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "GOLD", "TOKEN", "STAR", "LEVEL"}));
             });
}

// hero_index counts from 1 while heroInfo is keyed from 0, so hero 7 is looked up as 6. The
// subtraction is done in 64 bits so that the lowest int32 value does not overflow in it. "NO" and
// "SAME" go back unchanged; other codes, like an unreadable reply, become "ERROR".
std::string ServerFunctionGameGrowth::ApplyCombineHero(const engine::HttpResponse& response,
                                                       int32_t hero_index) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "NO", "SAME"})) return "ERROR";
    if (reply->msg != "OK") return reply->msg;
    // The caller marks the hero as owned; a grade 5 or 6 hero is announced in the lobby chat.
    const int32_t h = static_cast<int32_t>(static_cast<int64_t>(hero_index) - 1);
    const DataManager* data = DataManager::instance;
    // The design data serves only the announcement. If it is absent or does not know the hero, the
    // unlock is still answered with "OK", because the backend has already accepted it.
    if (data) {
        const auto design = data->heroInfo.find(h);
        if (design != data->heroInfo.end()) {
            // Grade 5 and grade 6 use different hooks; a hero of another grade is unlocked without
            // a message.
            if (design->second.heroGrade == 5) RecordScreenHooks::systemChatHero(h);
            if (design->second.heroGrade == 6) {
                RecordScreenHooks::systemChatHeroLegend(h);
            }
        }
    }
    return "OK";
}

// hero_index is captured as well as sent, because the handler takes the hero from the request and
// not from the reply.
void ServerFunctionGameGrowth::Combine_Hero(int32_t user_index, int32_t hero_index, CodeCallback callback) {
    PostGame("/User/Combine_Hero",
             {{"user_index", GameRequest::Int(user_index)}, {"int_index", GameRequest::Int(hero_index)}},
             [this, hero_index, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, ApplyCombineHero(response, hero_index));
             });
}

// One request covers both directions, with is_equip telling the backend which one is meant. Its
// codes match those of Equip_Chroma.
void ServerFunctionGameGrowth::Equip_Hero_Skin(int32_t user_index, int32_t skin_index, bool is_equip,
                                               CodeCallback callback) {
    PostGame("/User/Equip_Hero_Skin_New",
             {{"user_index", GameRequest::Int(user_index)},
              {"skin_index", GameRequest::Int(skin_index)},
              {"is_equip", GameRequest::Bool(is_equip)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "NO", "SKIN"}));
             });
}

// The skin index goes out as "byte_index", as the chroma index does in Buy_Chroma, whereas the
// equip requests use "skin_index" and "chroma_index". These keys are part of the request format,
// so they cannot be renamed to match the parameters.
void ServerFunctionGameGrowth::Buy_Hero_Skin(int32_t user_index, int32_t skin_index, CodeCallback callback) {
    PostGame("/User/Buy_Hero_Skin_New",
             {{"user_index", GameRequest::Int(user_index)}, {"byte_index", GameRequest::Int(skin_index)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "NEED", "HAVE", "HERO"}));
             });
}

// Needs the hero as well as the chroma, unlike Equip_Hero_Skin, which sends only the skin index.
void ServerFunctionGameGrowth::Equip_Chroma(int32_t user_index, int32_t hero_index, int32_t chroma_index,
                                            CodeCallback callback) {
    PostGame("/User/Equip_Chroma",
             {{"user_index", GameRequest::Int(user_index)},
              {"hero_index", GameRequest::Int(hero_index)},
              {"chroma_index", GameRequest::Int(chroma_index)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "NO", "SKIN"}));
             });
}

// Answers with the same four codes as Buy_Hero_Skin, so a screen can handle both purchases alike.
void ServerFunctionGameGrowth::Buy_Chroma(int32_t user_index, int32_t chroma_index, CodeCallback callback) {
    PostGame("/User/Buy_Chroma",
             {{"user_index", GameRequest::Int(user_index)}, {"byte_index", GameRequest::Int(chroma_index)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "NEED", "HAVE", "HERO"}));
             });
}
