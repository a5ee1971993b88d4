#include "game/social/ranking_manager.h"

#include <string>

#include "engine/core/instance_slot.h"
#include "engine/core/ref.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"

Ranking_Manager* Ranking_Manager::instance = nullptr;

void Ranking_Manager::Awake() {
    engine::ClaimInstance(instance, this);
}

void Ranking_Manager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void Ranking_Manager::LoadMyTopRanking() {
    if (isMyTopRankingLoaded) {
        if (onMyTopRankingLoaded) onMyTopRankingLoaded();
        return;
    }
    ServerFunction* server = ServerFunction::instance;
    const PlayerInfo* player = PlayerInfo::instance;
    if (isLoading || !server || !player) return;
    isLoading = true;
    const engine::Ref<Ranking_Manager> self(this);
    server->Ranking_Top_Load_My(player->userID, [self](const std::string& code) {
        Ranking_Manager* manager = self.get();
        if (!manager) return;
        manager->isLoading = false;
        if (code != "OK") return;
        manager->isMyTopRankingLoaded = true;
        if (manager->onMyTopRankingLoaded) manager->onMyTopRankingLoaded();
    });
}
