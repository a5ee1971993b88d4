#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/net/curl_http_transport.h"
#include "engine/net/http_client.h"

namespace engine {

class ScriptedHttpTransport;

// The engine's HTTP service: holds the active transport and pumps it at PreUpdate of every frame, so
// every reply reaches its callback on the main thread inside a frame. The transport is libcurl's unless
// one is set; it is made on first use. At engine shutdown the transport goes, and the requests still in
// flight are dropped without a callback (their callers are being destroyed).
class HttpClientSystem final : public EngineSystem {
public:
    HttpClientSystem() = default;
    ~HttpClientSystem() override;

    // Early in PreUpdate, so that replies are in before the frame's input and updates.
    int32_t order() const override { return -100; }
    void PreUpdate() override;
    void Shutdown() override;

    HttpTransport& transport();
    // Replaces the transport; the old one's requests in flight are dropped without a callback. Safe from
    // inside a callback: the old transport is freed once its pump has returned.
    void SetTransport(std::unique_ptr<HttpTransport> transport);
    // Switches to libcurl with these options (a CA file for a local backend on https).
    CurlHttpTransport& UseCurl(CurlTransportOptions options = {});
    // Switches to a fresh scripted transport and returns it, for tests.
    ScriptedHttpTransport& UseScripted();

    // After shutdown nothing is sent: the result is kNoRequest and the callback never runs.
    RequestId Send(HttpRequest request, HttpCallback callback);
    bool Cancel(RequestId id);
    int32_t inFlight() const;

private:
    std::unique_ptr<HttpTransport> transport_;
    std::vector<std::unique_ptr<HttpTransport>> retired_;
    bool pumping_ = false;
    bool shutDown_ = false;
};

// The current engine's HTTP service.
HttpClientSystem& Http();

}  // namespace engine
