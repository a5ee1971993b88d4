#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// The network-wait overlay: a panel that covers the screen while a foreground request is in flight, a
// spinner after half a second, and the server-error panel when no answer has lowered it after 17.5 s.
class ServerLoadingManager : public engine::Behaviour {
public:
    static ServerLoadingManager* instance;

    // The overlay is up for a foreground request; the popup stack ignores the back key meanwhile.
    bool loaded = false;

    // Scene objects of the overlay: the covering panel, its spinner and the server-error panel.
    engine::Ref<engine::GameObject> ServerLoadingPanel;
    engine::Ref<engine::GameObject> innerPanel;
    engine::Ref<engine::GameObject> serverErrorPanel;

    static constexpr float waitTime_before = 0.5f;
    static constexpr float waitTime = 1.0f;
    // Whole seconds counted with the spinner up before the server-error panel shows.
    static constexpr int32_t kCountLimit = 16;

    // Builds the overlay object with its three panels (hidden) under a fresh root object.
    static ServerLoadingManager* CreateDefault();

    void ServerLoading(bool on);
    void OnServerErrorPanel();
    void OffPanels();
    bool GetLoaded() const { return loaded; }
    // Switches the server-error panel on without touching the count (no reachable network).
    void ShowServerErrorPanel();
    bool isCounting() const { return contianer.running(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine WaitSequence();
    static void Show(const engine::Ref<engine::GameObject>& panel, bool on);
    static bool Showing(const engine::Ref<engine::GameObject>& panel);

    engine::CoroutineHandle contianer;
};
