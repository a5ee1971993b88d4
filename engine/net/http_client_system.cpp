/*
 * Owns the active transport and drives it once per frame: requests go straight to it, and
 * PreUpdate pumps it so that callbacks run there. A callback may replace the transport or shut the
 * system down while Pump is still on the stack, so such a transport is parked in retired_ until
 * the pump returns.
 */
#include "engine/net/http_client_system.h"

#include <utility>

#include "engine/net/scripted_http_transport.h"

namespace engine {

HttpClientSystem::~HttpClientSystem() = default;

HttpTransport& HttpClientSystem::transport() {
    if (!transport_) transport_ = std::make_unique<CurlHttpTransport>();
    return *transport_;
}

void HttpClientSystem::SetTransport(std::unique_ptr<HttpTransport> transport) {
    if (transport_) {
        if (pumping_) {
            // Pump is still running on this object; destroying it here would pull it from under
            // its own call.
            retired_.push_back(std::move(transport_));
        } else {
            transport_.reset();
        }
    }
    transport_ = std::move(transport);
}

CurlHttpTransport& HttpClientSystem::UseCurl(CurlTransportOptions options) {
    auto curl = std::make_unique<CurlHttpTransport>(std::move(options));
    CurlHttpTransport& ref = *curl;
    SetTransport(std::move(curl));
    return ref;
}

ScriptedHttpTransport& HttpClientSystem::UseScripted() {
    auto scripted = std::make_unique<ScriptedHttpTransport>();
    ScriptedHttpTransport& ref = *scripted;
    SetTransport(std::move(scripted));
    return ref;
}

void HttpClientSystem::PreUpdate() {
    // The pumping_ test stops a callback from starting a nested pump.
    if (!transport_ || pumping_) return;
    pumping_ = true;
    transport_->Pump();
    pumping_ = false;
    retired_.clear();
}

void HttpClientSystem::Shutdown() {
    shutDown_ = true;
    if (pumping_) {
        // PreUpdate frees it through retired_.clear() once Pump returns.
        if (transport_) retired_.push_back(std::move(transport_));
        return;
    }
    retired_.clear();
    transport_.reset();
}

RequestId HttpClientSystem::Send(HttpRequest request, HttpCallback callback) {
    if (shutDown_) return kNoRequest;
    return transport().Send(std::move(request), std::move(callback));
}

bool HttpClientSystem::Cancel(RequestId id) {
    return transport_ ? transport_->Cancel(id) : false;
}

int32_t HttpClientSystem::inFlight() const {
    return transport_ ? transport_->inFlight() : 0;
}

HttpClientSystem& Http() {
    return Engine::Current().System<HttpClientSystem>();
}

}  // namespace engine
