/*
 * Wraps each request's callback so that its end is counted and observed, and lets Pump wait for
 * such an end. The counter is shared between the transport and the wrapped callbacks; Pump clears
 * it, and the callbacks that run while the inner transport is pumped raise it.
 */
#include "app/observed_http_transport.h"

#include <chrono>
#include <thread>
#include <utility>

ObservedHttpTransport::ObservedHttpTransport(std::unique_ptr<engine::HttpTransport> inner, Observer observer,
                                             int32_t replyWaitMs)
    : inner_(std::move(inner)),
      observer_(std::move(observer)),
      replyWaitMs_(replyWaitMs),
      ended_(std::make_shared<int64_t>(0)) {}

engine::RequestId ObservedHttpTransport::Send(engine::HttpRequest request, engine::HttpCallback callback) {
    // Copied before the request is moved into the inner transport, because the observer needs it
    // when the response arrives.
    engine::HttpRequest seen = request;
    // Holds its own copies and a share of the counter, not `this`, so it stays valid even if it
    // outlives this object.
    auto wrapped = [observer = observer_, ended = ended_, seen = std::move(seen),
                    callback = std::move(callback)](const engine::HttpResponse& response) {
        ++*ended;
        if (observer) observer(seen, response);
        if (callback) callback(response);
    };
    return inner_->Send(std::move(request), std::move(wrapped));
}

bool ObservedHttpTransport::Cancel(engine::RequestId id) {
    return inner_->Cancel(id);
}

void ObservedHttpTransport::Pump() {
    *ended_ = 0;
    // One pump happens in any case; a wait of zero or less ends the call here.
    inner_->Pump();
    if (replyWaitMs_ <= 0) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(replyWaitMs_);
    // With nothing in flight no reply could end the wait, so the loop stops at once.
    while (*ended_ == 0 && inner_->inFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        inner_->Pump();
    }
}

int32_t ObservedHttpTransport::inFlight() const {
    return inner_->inFlight();
}
