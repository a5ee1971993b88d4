#include "game/backend_api/server_function.h"

#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "game/account/ads/ads_manager.h"
#include "game/backend_api/ads_reward_grant.h"

ServerFunction* ServerFunction::instance = nullptr;

// The game requests go to this service's own host, never to another service's nor to a HostInfo of
// their own.
ServerFunction::ServerFunction() {
    SetHostInfo(&hostInfo);
}

ServerFunction* ServerFunction::CreateDefault() {
    engine::GameObject* root = engine::GameObject::Create("ServerFunction");
    engine::GameObject* panel = engine::GameObject::Create("errorCodePanel", root->transform());
    engine::GameObject* label = engine::GameObject::Create("errorCodeText", panel->transform());
    auto* text = label->AddComponent<engine::Text>();
    panel->SetActive(false);
    auto* server = root->AddComponent<ServerFunction>();
    server->errorCodePanel = panel;
    server->errorCodeText = text;
    return server;
}

void ServerFunction::Awake() {
    ServerFunctionAccount::Awake();
    // The account side decided whether this copy serves; a second copy has destroyed its object.
    if (ServerFunctionAccount::instance != this) return;
    instance = this;
    AdsManager::grantReward.Set(this, [this](int32_t kind) { GrantAdsReward(this, kind); });
}

void ServerFunction::OnDestroy() {
    ServerFunctionAccount::OnDestroy();
    engine::ReleaseInstance(instance, this);
    AdsManager::grantReward.Clear(this);
}
