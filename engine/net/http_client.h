#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod : int32_t { Post = 0, Get = 1 };

// Why a request ended without a complete HTTP reply. None means a reply came, whatever its status.
enum class HttpError : int32_t {
    None = 0,
    Timeout = 1,           // the request's time-out passed before the reply was complete
    ConnectionFailed = 2,  // refused, reset, or closed before a reply
    ResolveFailed = 3,     // the host name could not be resolved
    TlsFailed = 4,         // handshake failed or the peer's certificate or host name did not verify
    Cancelled = 5,         // cancelled by the caller
    Other = 6,             // anything else: a malformed URL, an unsupported scheme, a reply too large
};

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    HttpMethod method = HttpMethod::Post;
    std::string url;
    // Sent in this order. A "Content-Type" header is the caller's to give; without one, libcurl labels a
    // POST body "application/x-www-form-urlencoded".
    HttpHeaders headers;
    // Sent as given for POST; ignored for GET.
    std::string body;
    // Whole-request time-out, connecting included; 0 waits without limit.
    int32_t timeoutMs = 0;
    // False: the request opens a connection of its own and closes it when done.
    bool reuseConnection = true;
};

// One request's outcome, as handed to its callback.
//
// Body: present (possibly empty) whenever a complete HTTP reply arrived, whatever its status: a reply
// with "Content-Length: 0", a 204 or 304 reply, or any other reply without body bytes reads as an empty
// text. Absent exactly when no complete reply arrived (error is not None): then status is 0, there are
// no headers, and any partial bytes are discarded.
struct HttpResponse {
    // The HTTP status code, 0 when no reply came.
    long status = 0;
    std::optional<std::string> body;
    // Reply headers in arrival order, names as the server wrote them.
    HttpHeaders headers;
    HttpError error = HttpError::None;
    std::string errorMessage;
    // Wall time from the send to the moment the transport saw the outcome.
    double elapsedMs = 0.0;

    bool hasReply() const { return error == HttpError::None; }
    // A reply with a status from 200 to 299 inclusive.
    bool isSuccess() const { return error == HttpError::None && status >= 200 && status <= 299; }
    // The first header of that name, compared without letter case; null when absent.
    const std::string* FindHeader(std::string_view name) const;
};

using RequestId = uint64_t;
inline constexpr RequestId kNoRequest = 0;

using HttpCallback = std::function<void(const HttpResponse&)>;

// Carries requests and hands each outcome to its callback exactly once, from Pump() only: never from
// inside Send() or Cancel(), so a caller may send from its own callback. Failures, time-outs and
// cancellations arrive as responses; nothing is thrown. Requests still in flight when a transport is
// destroyed are dropped without a callback.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    virtual RequestId Send(HttpRequest request, HttpCallback callback) = 0;
    // Stops a request in flight; its callback then receives HttpError::Cancelled at the next Pump().
    // False when the request is unknown or already answered.
    virtual bool Cancel(RequestId id) = 0;
    // Non-blocking: moves the transfers on and calls the callbacks of the requests that ended.
    virtual void Pump() = 0;
    // Requests sent whose callback has not run yet.
    virtual int32_t inFlight() const = 0;

protected:
    // Ids are unique across every transport of the process, so that an id kept from a transport that
    // was replaced never cancels a request of the next one.
    static RequestId NextRequestId();
};

// Display names of the errors, for logs.
std::string_view HttpErrorName(HttpError error);

}  // namespace engine
