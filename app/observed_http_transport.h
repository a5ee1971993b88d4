#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/http_client.h"

// A transport that hands every request to another one and tells an observer how each ended: the
// request's URL and the outcome, just before the caller's own callback runs.
//
// With a reply wait set, Pump() holds the frame (sleeping briefly between pumps of the inner transport)
// until at least one request in flight has ended or the wait has passed. The headless client runs
// frames as fast as it can, so without this a reply from a local backend would arrive only after many
// frames of game time; with it, game time stands still while the client waits for its backend, and a
// run takes the same frames whatever the machine's speed.
class ObservedHttpTransport final : public engine::HttpTransport {
public:
    using Observer = std::function<void(const engine::HttpRequest&, const engine::HttpResponse&)>;

    ObservedHttpTransport(std::unique_ptr<engine::HttpTransport> inner, Observer observer,
                          int32_t replyWaitMs = 0);

    engine::RequestId Send(engine::HttpRequest request, engine::HttpCallback callback) override;
    bool Cancel(engine::RequestId id) override;
    void Pump() override;
    int32_t inFlight() const override;

private:
    std::unique_ptr<engine::HttpTransport> inner_;
    Observer observer_;
    int32_t replyWaitMs_ = 0;
    // Requests that ended since the last Pump() began (shared with the wrapped callbacks).
    std::shared_ptr<int64_t> ended_;
};
