#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/net/http_client.h"

namespace engine {

struct CurlTransportOptions {
    // A PEM file of the certificate authorities to trust instead of the system's (a local backend's own
    // CA). Empty: the system's store. Peer and host name verification stay on either way.
    std::string caFile;
    // The largest reply body accepted; a larger one ends its request with HttpError::Other.
    size_t maxResponseBytes = size_t{64} * 1024 * 1024;
};

// HTTP over libcurl's multi interface. Every transfer moves on only inside Pump(), which never blocks,
// so callbacks run on the thread that pumps (the main thread, at PreUpdate of each frame). Any number of
// requests may be in flight at once. Redirects are not followed: a 3xx reply is handed over as it came.
// Only http and https URLs are accepted. Pump() called from inside a callback does nothing. Destroying the
// transport from inside one of its own callbacks is not allowed; HttpClientSystem defers that for its
// callers.
class CurlHttpTransport final : public HttpTransport {
public:
    explicit CurlHttpTransport(CurlTransportOptions options = {});
    ~CurlHttpTransport() override;
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

    RequestId Send(HttpRequest request, HttpCallback callback) override;
    bool Cancel(RequestId id) override;
    void Pump() override;
    int32_t inFlight() const override;

    // Pumps, sleeping on the sockets between pumps, until no request is left or maxMs has passed; true
    // when none is left. For tools, tests and benchmarks; the game pumps once per frame instead.
    bool WaitAll(int32_t maxMs);

    const CurlTransportOptions& options() const { return options_; }

private:
    struct Impl;
    CurlTransportOptions options_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
