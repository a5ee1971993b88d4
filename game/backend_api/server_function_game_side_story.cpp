// The side-story requests: the dungeon story (through the anniversary endpoints), the survival story and
// the story-clear reward. Both stories share the progress fields of the player's record.
#include <utility>

#include "game/account/backend/reply_reader.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_side_story.h"

// Shared by both stories' load requests, which differ only in their field names and in whether a
// story-clear flag is sent. Since both write the same record fields, loading one story puts its
// progress in place of the other's.
std::string ServerFunctionGameSideStory::ApplyProgressLoad(const engine::HttpResponse& response,
                                                           std::string_view clearKey,
                                                           std::string_view tokenKey, bool readsStoryClear) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || reply->msg != "OK") return "ERROR";
    ReplyReader read(reply->object);
    const int64_t clearBits = read.Int64(clearKey);
    const int32_t token = read.Int32(tokenKey);
    // Read only when the caller says that the reply has it; asking for it in an anniversary reply
    // could fail the whole load.
    const bool storyClear = readsStoryClear ? read.Bool("sub_is_story") : false;
    PlayerInfo* player = PlayerInfo::instance;
    if (!read.ok() || !player) return "ERROR";
    // An empty optional tells the record that this reply said nothing about the story-clear flag,
    // which is different from passing false.
    player->SetSideStory(GameRequest::BitList(clearBits), token,
                         readsStoryClear ? std::optional<bool>(storyClear) : std::nullopt);
    return "OK";
}

// Shared by both stories' start requests. OK and NEED are both returned to the caller as they
// came, but each must bring a readable my_energy, or the answer is ERROR and the balance stays as
// it was.
std::string ServerFunctionGameSideStory::ApplySideStoryStart(const engine::HttpResponse& response) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "NEED"})) return "ERROR";
    // The backend's energy is shown after a refusal too.
    ReplyReader read(reply->object);
    const int32_t energy = read.Int32("my_energy");
    PlayerInfo* player = PlayerInfo::instance;
    if (!read.ok() || !player) return "ERROR";
    // Sets the balance to the backend's figure instead of subtracting a cost, so no entry price
    // has to be known here.
    player->SetEnergyBalance(energy);
    return reply->msg;
}

// Used by the two anniversary result requests. It stores the energy that the backend reports; the
// token and stage that were sent are not applied to the record here.
std::string ServerFunctionGameSideStory::ApplySideStoryResult(const engine::HttpResponse& response) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "LV", "BAN"})) return "ERROR";
    // Returned before any field is read, so a BAN reply needs no energy and leaves the balance
    // alone.
    if (reply->msg == "BAN") return "BAN";
    ReplyReader read(reply->object);
    const int32_t energy = read.Int32("my_energy");
    PlayerInfo* player = PlayerInfo::instance;
    if (!read.ok() || !player) return "ERROR";
    player->SetEnergyBalance(energy);
    // LV is folded into OK here, so callers of the anniversary results cannot tell the two apart.
    return "OK";
}

// Takes the user index from the caller, whereas the other anniversary requests use OwnUserIndex().
// The keys name this event's fields, and the final false says that its reply has no story-clear
// flag.
void ServerFunctionGameSideStory::Event_Anniversary_Load(int32_t user_index, CodeCallback callback) {
    PostGame("/Event/Anniversary_Load", {{"user_index", GameRequest::Int(user_index)}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback,
                        ApplyProgressLoad(response, "anniversary_clear", "anniversary_token", false));
             });
}

// Claims one story reward and passes the backend's code on. The record is not changed here, so the
// caller has to apply whatever the reward brings.
void ServerFunctionGameSideStory::Event_Anniversary_Reward(int32_t reward_index, CodeCallback callback) {
    PostGame(
        "/Event/Anniversary_Reward",
        {{"user_index", GameRequest::Int(OwnUserIndex())}, {"byte_index", GameRequest::Int(reward_index)}},
        [callback = std::move(callback)](const engine::HttpResponse& response) {
            Answer(callback, GameRequest::RawCode(response, {"OK", "HERO", "GOT"}));
        });
}

void ServerFunctionGameSideStory::Event_Anniversary_Start(CodeCallback callback) {
    PostGame("/Event/Anniversary_Start", {{"user_index", GameRequest::Int(OwnUserIndex())}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, ApplySideStoryStart(response));
             });
}

// Reports a finished run with the stage reached and the tokens earned. The caller gets OK, BAN or
// ERROR from ApplySideStoryResult, with the energy already updated when it is OK.
void ServerFunctionGameSideStory::Event_Anniversary_Result(int32_t clear_stage, int32_t result_token,
                                                           CodeCallback callback) {
    PostGame("/Event/Anniversary_Result",
             {{"user_index", GameRequest::Int(OwnUserIndex())},
              {"clear_stage", GameRequest::Int(clear_stage)},
              {"result_token", GameRequest::Int(result_token)}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, ApplySideStoryResult(response));
             });
}

// Works like Event_Anniversary_Result, with its own endpoint and an added is_clear flag. Both
// share one reply handler, so a change to the codes there affects both.
void ServerFunctionGameSideStory::Event_Anniversary_Result_First(int32_t clear_stage, int32_t result_token,
                                                                 bool is_clear, CodeCallback callback) {
    PostGame("/Event/Anniversary_Result_First",
             {{"user_index", GameRequest::Int(OwnUserIndex())},
              {"clear_stage", GameRequest::Int(clear_stage)},
              {"result_token", GameRequest::Int(result_token)},
              {"is_clear", GameRequest::Bool(is_clear)}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, ApplySideStoryResult(response));
             });
}

// Asks for the bonus and answers with its type and amount. Nothing is credited here: the caller
// receives the reward only as data.
void ServerFunctionGameSideStory::Event_Anniversary_Bonus(RewardCallback callback) {
    PostGame("/Event/Anniversary_Bonus", {{"user_index", GameRequest::Int(OwnUserIndex())}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Callback_Reward record;
                 record.msg = "ERROR";
                 const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
                 if (reply && reply->msg == "OK") {
                     ReplyReader read(reply->object);
                     const int32_t type = read.Int32("reward_type");
                     const int32_t amount = read.Int32("reward_amount");
                     // The two fields are copied only if both were read, so an ERROR record never
                     // carries half a reward.
                     if (read.ok()) {
                         record.reward_type = type;
                         record.reward_amount = amount;
                         record.msg = "OK";
                     }
                 }
                 if (callback) callback(record);
             });
}

// Fills the same record fields as Event_Anniversary_Load, but from this story's own keys, and also
// sets the story-clear flag from sub_is_story.
void ServerFunctionGameSideStory::Event_SubStory2_Load(int32_t user_index, CodeCallback callback) {
    PostGame("/Event/SubStory2_Load", {{"user_index", GameRequest::Int(user_index)}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, ApplyProgressLoad(response, "sub_clear", "sub_token", true));
             });
}

// Accepts NO besides the codes of the anniversary reward. Each endpoint has its own list, so a new
// backend code has to be added to the right one.
void ServerFunctionGameSideStory::Event_SubStory2_Reward(int32_t reward_index, CodeCallback callback) {
    PostGame(
        "/Event/SubStory2_Reward",
        {{"user_index", GameRequest::Int(OwnUserIndex())}, {"byte_index", GameRequest::Int(reward_index)}},
        [callback = std::move(callback)](const engine::HttpResponse& response) {
            Answer(callback, GameRequest::RawCode(response, {"OK", "HERO", "NO", "GOT"}));
        });
}

// Shares its reply handling with the anniversary start, so the energy is updated after NEED as
// well as after OK.
void ServerFunctionGameSideStory::Event_SubStory2_Start(CodeCallback callback) {
    PostGame("/Event/SubStory2_Start", {{"user_index", GameRequest::Int(OwnUserIndex())}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, ApplySideStoryStart(response));
             });
}

// Unlike the anniversary results, this reply is read as a bare code: no energy is taken from it,
// and the balance in the record stays as the start request left it.
void ServerFunctionGameSideStory::Event_SubStory2_Result(int32_t result_token, bool is_clear,
                                                         CodeCallback callback) {
    PostGame("/Event/SubStory2_Result",
             {{"user_index", GameRequest::Int(OwnUserIndex())},
              {"result_token", GameRequest::Int(result_token)},
              {"is_clear", GameRequest::Bool(is_clear)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "BAN"}));
             });
}

// Claims the reward for clearing a story. The story index travels as byte_index, and the path is
// spelled with a small s, unlike the method name; both are part of the request the backend
// receives.
void ServerFunctionGameSideStory::SubStory_Reward(int32_t story_index, CodeCallback callback) {
    PostGame(
        "/User/Substory_Reward",
        {{"user_index", GameRequest::Int(OwnUserIndex())}, {"byte_index", GameRequest::Int(story_index)}},
        [callback = std::move(callback)](const engine::HttpResponse& response) {
            Answer(callback, GameRequest::RawCode(response, {"OK", "NO", "GOT"}));
        });
}
