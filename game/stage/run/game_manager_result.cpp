// The end of a run on the stage's manager: the connection check, the result fixed once and kept as the
// pending result until the backend confirms it, its sending (and the side stories' one-time send), the
// reply's handling and the credit an accepted result makes to the record.
#include "game/stage/game_manager.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "game/account/backend/http_client.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/server_function_game_items.h"
#include "game/backend_api/server_function_game_runs.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/hero/player_status.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/run/pending_run_result.h"
#include "game/stage/ui_manager.h"

void GameManager::CheckConnect_Server() {
    ServerFunctionAccount* server = ServerFunctionAccount::instance;
    engine::Ref<GameManager> self(this);
    const auto answer = [self](const std::string& code) {
        if (!self) return;
        if (code != "OK") {
            if (self->recheckConnectButton) self->recheckConnectButton->interactable = true;
            if (self->recheckConnectPanel) self->recheckConnectPanel->SetActive(true);
            return;
        }
        if (self->isRevive)
            self->CarryOutRevive();
        else
            self->ExitChapter_Ready();
    };
    if (!server) {
        answer("ERROR");
        return;
    }
    server->Server_Connect(answer);
}

void GameManager::TouchRecheckConnectButton() {
    if (recheckConnectButton) recheckConnectButton->interactable = false;
    isFirstResult = false;
    CheckConnect_Server();
    if (recheckConnectPanel) recheckConnectPanel->SetActive(false);
}

void GameManager::ExitChapter_Ready() {
    PrepareResult();
    ExitChapter_Server();
}

void GameManager::PrepareResult() {
    // The event stages fix and send their own result (their ExitChapter_Ready): nothing of the chapter's
    // is scaled or kept for them.
    const GameMode mode = GameModeManager::CurrentMode();
    if (mode == GameMode::Event_Melee || mode == GameMode::Event_Range || mode == GameMode::Event_Boss)
        return;
    // Prepared once: a repeated connection check or a resend sends the same numbers.
    if (resultPrepared_) return;
    resultPrepared_ = true;
    randomSeed_Server = DrawSeed();
    stageCount = currentStage;
    if (!endedCleared) {
        stageCount -= 1;
        currentStage = std::max(currentStage - 1, 0);
    }
    stageCount = std::max(stageCount, 0);
    const PlayerStatus* status = PlayerStatus::instance;
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    const bool noPass = server && server->serverFlags.size() > 16 && server->serverFlags[16];
    const int64_t g = (status ? status->goldIncrease : 100) + (noPass ? 0 : 20);
    tempAcquiredGoods[9] = stat_math::ClampToInt32(std::max<int64_t>(0, g * tempAcquiredGoods[9] / 100));
    const int64_t e = status ? status->userExpIncrease : 100;
    tempAcquiredGoods[10] = stat_math::ClampToInt32(std::max<int64_t>(0, e * tempAcquiredGoods[10] / 100));
    sentGoods_ = tempAcquiredGoods;
    if (PlayerInfo* player = PlayerInfo::instance) {
        PendingRunResult r;
        r.tutorial = player->Record().tutorial_index == 2;
        r.user_index = player->Record().userID;
        r.game_type = chapterDifficulty != 0;
        r.chapter = chapterIdx + 1;
        r.stage = chapterStage + 1;
        r.clear_stage = stageCount;
        r.monster_kill = killEnemyCount;
        r.result_gold = tempAcquiredGoods[9];
        r.result_exp = tempAcquiredGoods[10];
        r.result_scroll_hero = tempAcquiredGoods[0];
        r.result_scroll_1 = GetTempAcquiredGoods(chapterInfo.scroll_type_1);
        r.result_scroll_2 = GetTempAcquiredGoods(chapterInfo.scroll_type_2);
        r.result_item = acquiredItem;
        r.weapon_type = player->Record().playerAttackType;
        r.random_seed = randomSeed_Server;
        // An account the backend never gave an index (no sign-in) has nothing to send. The dungeon and
        // survival side stories send no chapter result (their own end sends their story's result), so
        // they keep none either.
        // The towers send a ranking record of their own instead of a chapter result.
        const bool tower = mode == GameMode::Event_Top || mode == GameMode::Event_Top_Path;
        const bool sideStory = mode == GameMode::Dungeon || mode == GameMode::Survival;
        if (r.user_index > 0 && !sideStory && !tower) r.Store();
    }
}

void GameManager::ExitChapter_Server() {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    // The same numbers every time: they were fixed when the run ended and are kept until confirmed.
    PrepareResult();
    std::optional<PendingRunResult> pending = PendingRunResult::Find(randomSeed_Server);
    if (!pending) {
        // Not stored (no sign-in): nothing the backend could credit.
        ApplyResult(RunResultReply{}, player->Record().tutorial_index == 2);
        return;
    }
    engine::Ref<GameManager> self(this);
    const bool tutorial = pending->tutorial;
    pending->Send([self, tutorial](const RunResultReply& reply) {
        if (self) self->ApplyResult(reply, tutorial);
    });
}

void GameManager::SendResultOnceThenExit(const std::function<bool(std::function<void()>)>& send) {
    if (!resultSent_) {
        resultSent_ = true;
        resultPending_ = true;
        engine::Ref<GameManager> self(this);
        if (send([self] {
                if (self) self->ResultReplied();
            })) {
            StopCoroutine(resultLimit_);
            if (resultPending_) resultLimit_ = StartCoroutine(ResultReplyLimit());
            return;
        }
        // Nothing went out (no backend): a later end may still send it.
        resultSent_ = false;
        resultPending_ = false;
    }
    if (!resultPending_) ExitChapter_Server();
}

engine::Routine GameManager::ResultReplyLimit() {
    // Past the request service's own time limit, so that the request in flight has ended by then.
    co_await engine::WaitForSecondsRealtime(HTTPClient::kTimeoutMs / 1000.0f + 2.0f);
    if (resultPending_) ResultReplied();
}

void GameManager::ResultReplied() {
    if (!resultPending_) return;
    resultPending_ = false;
    StopCoroutine(resultLimit_);
    ExitChapter_Server();
}

void GameManager::ApplyResult(const RunResultReply& reply, bool tutorial) {
    const std::string& code = reply.msg;
    PlayerInfo* player = PlayerInfo::instance;
    const bool accepted = tutorial ? code == "OK" : (code == "OK" || code == "LV" || code == "CLEAR");
    if (accepted && player && !isResultCredited) {
        PendingRunResult::Clear(randomSeed_Server);
        isResultCredited = true;
        if (exitButton) exitButton->interactable = true;
        // The counts and tokens first, into the one credit the record takes whole after the goods.
        RunCredit credit;
        CountRunProgress(credit, *player, tutorial);
        const ServerFunctionAccount* server = ServerFunctionAccount::instance;
        const bool noSpecial = server && server->serverFlags.size() > 26 && server->serverFlags[26];
        if (!tutorial && !noSpecial) {
            const auto [granted, daily] = SpecialTokensOf(player->Record().special_token_daily);
            credit.specialTokens = RunCredit::SpecialTokens{granted, daily};
        }
        if (tutorial) {
            // The tutorial's run pays its gold, the experience of level 2 and a full energy bar.
            const DataManager* data = DataManager::instance;
            const auto two =
                data ? data->levelInfo.find(2) : std::map<int32_t, UserLevelInfo>::const_iterator();
            credit.gold = sentGoods_[9];
            if (data && two != data->levelInfo.end()) credit.exp = two->second.levelExp;
            credit.paysScrolls = false;
            credit.energy = 60;
            credit.checkLevel = true;
            player->CreditRun(credit);
        } else {
            CreditResult(reply, *player, std::move(credit));
        }
        if (tutorial) player->SetTutorialIndex(2);
        if (!isFirstResult && Overlap_Panel) Overlap_Panel->SetActive(true);
        return;
    }
    if (accepted) return;
    if (code == "BAN") {
        // Nothing is credited; the result is not sent again.
        PendingRunResult::Clear(randomSeed_Server);
        const engine::Prefab* ban = engine::Resources::LoadPrefab("Ban/Ban Exit Panel");
        UIManager* ui = UIManager::instance;
        if (ban) {
            engine::Transform* parent = ui && ui->banPanelParent ? ui->banPanelParent.get() : transform();
            engine::Instantiate(*ban, parent)->SetActive(true);
        }
        return;
    }
    if (resendButton) {
        resendButton->gameObject()->SetActive(true);
        resendButton->interactable = true;
    }
    if (rubyResurrectionButton) {
        rubyResurrectionButton->gameObject()->SetActive(false);
        rubyResurrectionButton->interactable = false;
    }
    if (connectingPanel) connectingPanel->SetActive(true);
}

void GameManager::CreditResult(const RunResultReply& reply, PlayerInfo& player, RunCredit credit) {
    credit.gold = sentGoods_[9];
    credit.exp = sentGoods_[10];
    for (size_t k = 0; k < credit.scrolls.size(); ++k) credit.scrolls[k] = sentGoods_[k];
    credit.checkLevel = reply.msg == "LV";
    credit.energy = reply.energy;
    CreditRun(reply, player, std::move(credit));
}

void GameManager::CountRunProgress(RunCredit& credit, const PlayerInfo& player, bool tutorial) const {
    credit.missions.push_back({MissionCounter::Daily, 1});
    credit.missions.push_back({MissionCounter::Daily, 11 + player.Record().playerAttackType});
    credit.missions.push_back({MissionCounter::Weekly, 1});
    const int32_t value = chapterIdx * 100 + chapterStage * 20 + stageCount;
    if (chapterDifficulty == 1 && !tutorial) {
        credit.hellClear = value;
    } else if (chapterDifficulty == 0) {
        credit.chapterClear = value;
    }
}

std::pair<int32_t, int32_t> GameManager::SpecialTokensOf(int32_t dailyBefore) const {
    if (dailyBefore + 10 <= 100) return {10, dailyBefore + 10};
    return {std::max(0, 100 - dailyBefore), 100};
}

bool GameManager::CreditRun(const RunResultReply& reply, PlayerInfo& player, RunCredit credit,
                            bool withFoundItems) {
    ServerFunctionGameItems* server = ServerFunctionGameItems::Running();
    // "OK" and "LV" name the inventory index of the first found item; "CLEAR" names none, so an index
    // left from an earlier request is no place for them. Where the items cannot go under the named
    // indexes (one is taken by an item already owned), the stored items stay and the inventory is read
    // again from the backend, which holds what it created.
    if (server && withFoundItems) {
        credit.foundItems = acquiredItemIdx;
        credit.firstItemIndex = reply.item_index_first;
    }
    if (player.CreditRun(credit) || !server) return false;
    server->Item_Load(player.Record().userID, [](const std::string&) {});
    return true;
}

void GameManager::TouchResendButton() {
    if (resendButton) {
        resendButton->interactable = false;
        resendButton->gameObject()->SetActive(false);
    }
    isFirstResult = false;
    // The panel goes before the request: an answer that comes at once (no transport) and fails again
    // shows the panel and its button anew, which a later hide would take away with the only way on.
    if (connectingPanel) connectingPanel->SetActive(false);
    ExitChapter_Server();
}

void GameManager::ResendPendingResult(std::function<void()> next) {
    const std::optional<PendingRunResult> pending = PendingRunResult::Load();
    if (!pending || !ServerFunctionGameRuns::Running()) {
        next();
        return;
    }
    // Credited by the backend only: the record the client holds comes from the login after the run, and
    // whether it already counted the run cannot be told here; the next login brings the credit. Kept
    // results go oldest first, one request at a time, until one is not confirmed (at most kMaxKept). Only
    // a level-up's energy balance is taken at once, as the backend states it.
    const PendingRunResult sent = *pending;
    sent.Send([sent, next = std::move(next)](const RunResultReply& reply) mutable {
        const std::string& code = reply.msg;
        PlayerInfo* player = PlayerInfo::instance;
        if (reply.energy && player) {
            RunCredit energy;
            energy.paysScrolls = false;
            energy.energy = reply.energy;
            player->CreditRun(energy);
        }
        if (sent.Accepted(code) || code == "BAN") {
            PendingRunResult::Clear(sent.random_seed);
            ResendPendingResult(std::move(next));
            return;
        }
        next();
    });
}
