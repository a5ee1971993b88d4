/*
 * Runs the network-wait overlay as one coroutine: raising it starts a count that shows the cover,
 * then the spinner, then the server-error panel, while lowering it stops the count and hides cover
 * and spinner. The coroutine handle tells whether a count is running; the separate loaded flag is
 * what the popup hook reports. The error panel can also be raised directly, with or without ending
 * the count.
 */
#include "game/account/backend/server_loading_manager.h"

#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/foundation/popups/popup_hooks.h"

ServerLoadingManager* ServerLoadingManager::instance = nullptr;

ServerLoadingManager* ServerLoadingManager::CreateDefault() {
    engine::GameObject* root = engine::GameObject::Create("ServerLoadingManager");
    auto makePanel = [&](const char* name, engine::Transform* parent) {
        engine::GameObject* panel = engine::GameObject::Create(name, parent);
        panel->SetActive(false);
        return panel;
    };
    engine::GameObject* overlay = makePanel("ServerLoadingPanel", root->transform());
    engine::GameObject* spinner = makePanel("innerPanel", overlay->transform());
    engine::GameObject* error = makePanel("serverErrorPanel", root->transform());
    auto* manager = root->AddComponent<ServerLoadingManager>();
    manager->ServerLoadingPanel = overlay;
    manager->innerPanel = spinner;
    manager->serverErrorPanel = error;
    return manager;
}

// If the claim fails, Awake leaves before touching the hook. The hook's lambda holds a bare this
// and reads loaded at the moment it is called, so OnDestroy has to clear it.
void ServerLoadingManager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    engine::DontDestroyOnLoad(gameObject());
    PopupHooks::networkWaitShown.Set(this, [this] { return loaded; });
}

void ServerLoadingManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    PopupHooks::networkWaitShown.Clear(this);
}

void ServerLoadingManager::Show(const engine::Ref<engine::GameObject>& panel, bool on) {
    if (panel) panel->SetActive(on);
}

bool ServerLoadingManager::Showing(const engine::Ref<engine::GameObject>& panel) {
    return panel && panel->activeSelf();
}

void ServerLoadingManager::ServerLoading(bool on) {
    if (on) {
        loaded = true;
        if (Showing(serverErrorPanel)) Show(serverErrorPanel, false);
        // A raise during a running count joins it, so overlapping requests share the first one's
        // deadline.
        if (!contianer.running()) contianer = StartCoroutine(WaitSequence());
        return;
    }
    loaded = false;
    StopCoroutine(contianer);
    contianer.reset();
    if (Showing(ServerLoadingPanel)) {
        // The spinner's own switch goes off too; left on, it would appear together with the cover
        // on the next raise, without the half-second wait.
        Show(innerPanel, false);
        Show(ServerLoadingPanel, false);
    }
}

engine::Routine ServerLoadingManager::WaitSequence() {
    Show(ServerLoadingPanel, true);
    engine::WaitForSeconds before(waitTime_before);
    co_await before;
    Show(innerPanel, true);
    int32_t count = 0;
    for (;;) {
        engine::WaitForSeconds second(waitTime);
        co_await second;
        // The count passes 16 on the 17th second, so the error panel comes 0.5 + 17 = 17.5 s after
        // the start.
        if (++count > kCountLimit) {
            // The sequence ends here itself; the error panel follows with the overlay left up.
            contianer.reset();
            Show(serverErrorPanel, true);
            co_return;
        }
    }
}

void ServerLoadingManager::OnServerErrorPanel() {
    StopCoroutine(contianer);
    contianer.reset();
    Show(serverErrorPanel, true);
}

void ServerLoadingManager::OffPanels() {
    loaded = false;
    if (Showing(ServerLoadingPanel)) Show(ServerLoadingPanel, false);
    if (Showing(serverErrorPanel)) Show(serverErrorPanel, false);
    Show(innerPanel, false);
}

void ServerLoadingManager::ShowServerErrorPanel() {
    Show(serverErrorPanel, true);
}
