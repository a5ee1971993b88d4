// The end of an event run: the figures fixed once, the kind's result request, and on an accepted reply
// the rewards credited to the player's record.
#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_events.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/hero/player_status.h"
#include "game/modes/event/event_game_manager.h"
#include "game/stage/ui_manager.h"

namespace {

// Closes a run in three steps: the final figures are worked out once and written back into the
// manager's own fields, the request of the event's kind is filled from those fields, and the reply
// goes to ApplyResult. The crediting overrides read the same fields again, so what is booked
// matches what was sent only while those fields stay unchanged in between. In tempAcquiredGoods,
// slot 0 holds hero scrolls, 1 to 8 the equipment scrolls, 9 gold and 10 experience.
bool ServerSwitch(int32_t index) {
    const ServerFunctionGameEvents* server = ServerFunctionGameEvents::Running();
    return server && server->GameServerFlag(index);
}

}  // namespace

void EventGameManager::ExitChapter_Ready() {
    PrepareResult();
    ExitChapter_Server();
}

void EventGameManager::PrepareResult() {
    // Fixed once: a repeated connection check and the resend button send the very same figures.
    if (resultPrepared_) return;
    // Set before the work because slots 9 and 10 and currentStage are both input and output here:
    // a second pass would feed already adjusted figures into MakeResultFigures again.
    resultPrepared_ = true;
    randomSeed_Server = DrawSeed();
    const PlayerStatus* status = PlayerStatus::instance;
    const PlayerInfo* player = PlayerInfo::instance;
    const DataManager* data = DataManager::instance;
    event_rules::ResultInput in;
    in.kind = kind_;
    in.currentStage = currentStage;
    // The stage core's end has already set the state End; the state the run ended in is kept beside it.
    in.endedCleared = gameState == GameState::Clear || (gameState == GameState::End && endedCleared);
    in.gold = tempAcquiredGoods[9];
    in.exp = tempAcquiredGoods[10];
    // Both increases fall back to 100 when there is no hero status to read them from.
    in.goldIncrease = status ? status->goldIncrease : 100;
    in.userExpIncrease = status ? status->userExpIncrease : 100;
    in.noPassBonus = ServerSwitch(16);
    // When the player's level has no row in the level table, levelExp keeps the default of
    // ResultInput.
    if (player && data) {
        const auto level = data->levelInfo.find(player->Record().userLevel);
        if (level != data->levelInfo.end()) in.levelExp = level->second.levelExp;
    }
    const event_rules::ResultFigures figures = event_rules::MakeResultFigures(in);
    stageCount = figures.stageCount;
    currentStage = figures.currentStage;
    tempAcquiredGoods[9] = figures.gold;
    tempAcquiredGoods[10] = figures.exp;
}

// Calls PrepareResult itself, so it can also be entered directly; after ExitChapter_Ready that
// call returns at once.
void EventGameManager::ExitChapter_Server() {
    PrepareResult();
    ServerFunctionGameEvents* server = ServerFunctionGameEvents::Running();
    const PlayerInfo* player = PlayerInfo::instance;
    engine::Ref<EventGameManager> self(this);
    // The reply can arrive after the manager is gone, so the callback holds a Ref and drops the
    // reply when it is empty.
    const auto answer = [self](const RunResultReply& reply) {
        if (!self) return;
        self->lastResultCode_ = reply.msg;
        self->ApplyResult(reply, false);
    };
    // With no server or player the callback runs at once with a default reply, so ApplyResult is
    // still reached and the run does not wait for an answer.
    if (!server || !player) {
        answer(RunResultReply{});
        return;
    }
    // Difficulty counts from 0 here and from 1 in the request: a selectedDifficulty of 2 is sent
    // as level 3.
    const int32_t level = selectedDifficulty + 1;
    const auto& g = tempAcquiredGoods;
    EventResultRequest request;
    request.user_index = player->Record().userID;
    request.event_level = level;
    request.clear_stage = stageCount;
    request.result_gold = g[9];
    request.result_exp = g[10];
    request.weapon_type = player->Record().playerAttackType;
    request.random_seed = randomSeed_Server;
    // Gold and experience are already filled for every kind; each case adds just the goods its
    // kind pays, and the other fields keep their defaults.
    switch (kind_) {
        case event_rules::Kind::Melee:
            server->Game_Result_Event_1(request, answer);
            break;
        case event_rules::Kind::Range:
            request.result_scroll_sword = g[1];
            request.result_scroll_bow = g[2];
            request.result_scroll_magic = g[3];
            request.result_scroll_armor = g[4];
            request.result_scroll_ring = g[5];
            request.result_scroll_bracelet = g[6];
            request.result_scroll_earring = g[7];
            request.result_scroll_necklace = g[8];
            server->Game_Result_Event_2(request, answer);
            break;
        case event_rules::Kind::Boss:
            request.result_scroll_hero = g[0];
            request.result_item = acquiredItem;
            server->Game_Result_Event_3(request, answer);
            break;
    }
}

void EventGameManager::CreditResult(const RunResultReply& reply, PlayerInfo& player, RunCredit credit) {
    const std::string& code = reply.msg;
    // The range event pays the eight equipment scrolls, the boss event hero scrolls and its found items
    // (under the indexes the reply named, or the inventory is read again).
    credit.gold = tempAcquiredGoods[9];
    credit.exp = tempAcquiredGoods[10];
    if (kind_ == event_rules::Kind::Range) {
        for (size_t k = 1; k <= 8; ++k) credit.scrolls[k] = tempAcquiredGoods[k];
    } else if (kind_ == event_rules::Kind::Boss) {
        credit.scrolls[0] = tempAcquiredGoods[0];
    }
    credit.checkLevel = code == "LV";
    credit.energy = reply.energy;
    // The credit is moved away here, so every field has to be set before this call.
    if (CreditRun(reply, player, std::move(credit), kind_ == event_rules::Kind::Boss))
        inventoryReloadAsked_ = true;
}

void EventGameManager::CountRunProgress(RunCredit& credit, const PlayerInfo& player, bool) const {
    credit.missions.push_back({MissionCounter::Daily, 2});
    credit.missions.push_back({MissionCounter::Daily, 11 + player.Record().playerAttackType});
    credit.missions.push_back({MissionCounter::Weekly, 2});
    // The recorded value must equal the difficulty just played, so each difficulty counts in turn:
    // with 1 on record, a full run at selectedDifficulty 1 adds a step, while one at 0 or 2 adds
    // nothing. The size check comes before the lookup, which keeps a short record from being read
    // past its end.
    const int32_t achievement = 10 + static_cast<int32_t>(kind_);
    if (stageCount == event_rules::RoomCount(kind_) &&
        static_cast<size_t>(achievement) < player.Record().userAchieveInfo.size() &&
        player.Record().userAchieveInfo[static_cast<size_t>(achievement)] == selectedDifficulty)
        credit.missions.push_back({MissionCounter::Achieve, achievement});
}

std::pair<int32_t, int32_t> EventGameManager::SpecialTokensOf(int32_t dailyBefore) const {
    return event_rules::SpecialTokens(kind_, stageCount, dailyBefore);
}
