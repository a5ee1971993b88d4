// The end of a PvP battle towards the backend: the connection check, the result request and its
// replies, the retry screen, and the two ways back to the lobby.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_ranked.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/battle/pvp_player_info.h"

namespace {

void Interactable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->interactable = on;
}

void Notice(const char* key) {
    LocalizationService* texts = LocalizationService::Instance();
    const std::string text = texts ? texts->GetTextByKey(key) : std::string(key);
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(text);
}

}  // namespace

// Result sending starts here, from the first attempt as well as from RetryConnect: only an "OK"
// goes on to ExitStage_Server, and every other code or a missing account service ends at the retry
// screen.
void PvpGameManager::CheckConnect_Server() {
    ServerFunctionAccount* server = ServerFunctionAccount::instance;
    if (!server) {
        OfferRetry();
        return;
    }
    // The reply arrives later, so the callback keeps its own reference and tests it before
    // touching the manager.
    const engine::Ref<PvpGameManager> self(this);
    server->Server_Connect([self](const std::string& code) {
        if (!self) return;
        if (code == "OK") {
            self->ExitStage_Server();
        } else {
            self->OfferRetry();
        }
    });
}

void PvpGameManager::OfferRetry() {
    Interactable(recheckConnectButton, true);
    if (recheckConnectPanel) recheckConnectPanel->SetActive(true);
}

void PvpGameManager::RetryConnect() {
    if (recheckConnectPanel) recheckConnectPanel->SetActive(false);
    // The button goes off before the new check starts, so one press starts one check; OfferRetry
    // turns it on again when that check fails.
    Interactable(recheckConnectButton, false);
    CheckConnect_Server();
}

void PvpGameManager::ExitStage_Server() {
    // An unset type of -1 is stored as 0, so the request and any repeat of it carry 0.
    if (gameType == -1) gameType = 0;
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameRanked* server = ServerFunctionGameRanked::Running();
    if (!player || !server) {
        OfferRetry();
        return;
    }
    int32_t userCombat = 0;
    for (const auto& [index, hero] : player->Record().userHeroInfo) {
        if (hero.hasHero) userCombat += hero.hero_combat;
    }
    // Without an opponent record, both the index and the combat total are sent as 0.
    int32_t vsIndex = 0;
    int32_t vsCombat = 0;
    if (player->Record().pvp_vs_info) {
        vsIndex = player->Record().pvp_vs_info->user_index;
        if (player->Record().pvp_vs_info->hero_combat) {
            for (const int32_t combat : *player->Record().pvp_vs_info->hero_combat) vsCombat += combat;
        }
    }
    // An empty resultReply means "no answer yet" to ResultReplyWatch, so it is cleared before each
    // send. The raised number marks older requests as stale: once a retry makes it 2, a late reply
    // to request 1 is dropped.
    resultReply.clear();
    const int32_t request = ++resultRequests_;
    const engine::Ref<PvpGameManager> self(this);
    server->PVP_Result(
        {vsIndex, gameType, static_cast<int32_t>(playTime), userCombat, vsCombat, myUsedGold, otherUsedGold},
        [self, request](const std::string& code) {
            if (!self || request != self->resultRequests_) return;
            self->resultReply = code;
            if (code == "OK") {
                Interactable(self->gameResultExitButton, true);
                return;
            }
            // Not taken: the retry sends the same result again. A refusal ("NO") will
            // not change on a retry, so the player may also leave, with a notice.
            self->OfferRetry();
            if (code == "NO") {
                Interactable(self->gameResultExitButton, true);
                Notice("PVP_Result_Refused");
            }
        });
    StartCoroutine(ResultReplyWatch(request));
}

engine::Routine PvpGameManager::ResultReplyWatch(int32_t request) {
    // A request the transport dropped never answers: after the limit the retry screen is offered.
    co_await engine::WaitForSecondsRealtime(kResultReplyLimit);
    // Both tests are needed: a newer request has its own watch, and a reply with another code has
    // already been handled in the callback.
    if (request == resultRequests_ && resultReply.empty()) OfferRetry();
}

void PvpGameManager::ExitPvpStage() {
    if (PlayerInfo* player = PlayerInfo::instance) {
        // Leaving this way costs 10 points only above 500: 501 becomes 491, while 500 stays 500.
        if (player->Record().pvp_point > 500) player->SetPvpPoint(player->Record().pvp_point - 10);
    }
    ExitStage();
}

void PvpGameManager::ExitStage() {
    // The time scale is set engine-wide, so it returns to normal before the next scene loads.
    engine::Time::SetTimeScale(1.0f);
    if (ScenesManager::instance) ScenesManager::instance->LoadScene(0);
}
