#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/net/http_client_system.h"
#include "engine/net/scripted_http_transport.h"
#include "game/account/backend/http_client.h"
#include "game/account/backend/server_loading_manager.h"
#include "game/backend_api/server_function.h"
#include "tests/game/account/record/record_fixture.h"
#include "tests/support/engine_test.h"

namespace backend_test {

inline constexpr const char* kHost = "https://backend.test";

// A world with the transport on a scripted HTTP layer, the overlay with its three panels and the request
// service pointed at a fixed host.
class BackendTest : public test_support::EngineTest {
protected:
    BackendTest() {
        scripted = &engine::Http().UseScripted();
        overlay = ServerLoadingManager::CreateDefault();
        client = engine::GameObject::Create("HTTPClient")->AddComponent<HTTPClient>();
        server = ServerFunction::CreateDefault();
        server->hostInfo.HOST = kHost;
    }

    bool PanelUp() const { return overlay->ServerLoadingPanel->activeSelf(); }
    bool SpinnerUp() const { return overlay->innerPanel->activeSelf(); }
    bool ErrorUp() const { return overlay->serverErrorPanel->activeSelf(); }

    // Collects the codes a request hands to its callback.
    ServerFunction::CodeCallback Collect() {
        return [this](const std::string& code) { codes.push_back(code); };
    }
    // Steps frames until a code arrives (at most a few frames: scripted replies come at the next pump).
    void Answer() { StepFrames(3); }

    engine::ScriptedHttpTransport* scripted = nullptr;
    ServerLoadingManager* overlay = nullptr;
    HTTPClient* client = nullptr;
    ServerFunction* server = nullptr;
    std::vector<std::string> codes;
};

// The record tests' small design tables (22 heroes), reused for the login fill.
struct DesignTables : record_test::RecordTest {
    using record_test::RecordTest::BuildTables;
};

}  // namespace backend_test
