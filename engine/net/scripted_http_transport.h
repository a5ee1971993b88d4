#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http_client.h"

namespace engine {

// One scripted answer of ScriptedHttpTransport.
struct ScriptedReply {
    long status = 200;
    std::optional<std::string> body = std::string();
    HttpHeaders headers;
    // Pumps that pass before the reply is handed over; 0 hands it over at the next pump.
    int32_t delayFrames = 0;
    // Seconds of the transport's time source that must pass too.
    float delaySeconds = 0.0f;
    // Not None: the request fails this way; status, body and headers are then ignored (status 0, no
    // body), as a real transport reports a failure.
    HttpError error = HttpError::None;
    std::string errorMessage;
    // The server never answers; the request still ends by its own time-out when time-outs are simulated.
    bool neverAnswer = false;

    static ScriptedReply Ok(std::string body);
    static ScriptedReply Status(long status, std::optional<std::string> body);
    static ScriptedReply Failure(HttpError error, std::string message = {});
    static ScriptedReply Never();
};

// A request as ScriptedHttpTransport received it.
struct ScriptedRequestRecord {
    RequestId id = kNoRequest;
    HttpMethod method = HttpMethod::Post;
    std::string url;
    std::string path;
    HttpHeaders headers;
    std::string body;
    int32_t timeoutMs = 0;
    bool reuseConnection = true;
};

using BodyMatcher = std::function<bool(std::string_view body)>;

// A transport for tests: answers from a script by URL path (and optionally by body), logs every request
// in the order sent, and hands replies over from Pump() once their delay has passed. The reply of a
// request is chosen when it is sent, in this order: the first queued one-time reply of its path, the
// first matching body rule of its path (in the order set), the standing reply of its path, the default
// reply (404 with an empty body until set).
class ScriptedHttpTransport final : public HttpTransport {
public:
    ScriptedHttpTransport();

    // The standing reply for a path; replaces the previous one.
    void SetReply(std::string path, ScriptedReply reply);
    // A reply for requests to the path whose body matches.
    void SetReply(std::string path, BodyMatcher matcher, ScriptedReply reply);
    // A one-time reply for the next request to the path; queued replies go out in order.
    void QueueReply(std::string path, ScriptedReply reply);
    void SetDefaultReply(ScriptedReply reply);
    void ClearReplies();

    // Seconds for delaySeconds and time-outs. Default: the current engine's unscaled time since start-up
    // (frame time in tests), or 0 when no engine runs.
    void SetTimeSource(std::function<double()> now);
    // On (default): a request with a time-out whose reply is not due by then ends at its time-out with
    // HttpError::Timeout, as it would on the wire.
    void SetSimulateTimeouts(bool on) { simulateTimeouts_ = on; }

    const std::vector<ScriptedRequestRecord>& requests() const { return log_; }
    std::vector<ScriptedRequestRecord> RequestsTo(std::string_view path) const;
    int32_t CountTo(std::string_view path) const;
    void ClearLog() { log_.clear(); }

    RequestId Send(HttpRequest request, HttpCallback callback) override;
    bool Cancel(RequestId id) override;
    void Pump() override;
    int32_t inFlight() const override;

    // Matches bodies that contain the text.
    static BodyMatcher BodyContains(std::string text);

private:
    struct Rule {
        std::string path;
        BodyMatcher matcher;
        ScriptedReply reply;
    };
    struct Pending {
        RequestId id = kNoRequest;
        ScriptedReply reply;
        HttpCallback callback;
        double sentAt = 0.0;
        int32_t pumps = 0;
        int32_t timeoutMs = 0;
        bool cancelled = false;
    };

    ScriptedReply Choose(const std::string& path, const std::string& body);
    double Now() const;

    std::vector<Rule> queued_;
    std::vector<Rule> matched_;
    std::vector<Rule> standing_;
    ScriptedReply default_;
    std::function<double()> now_;
    bool simulateTimeouts_ = true;
    std::vector<ScriptedRequestRecord> log_;
    std::vector<Pending> pending_;
    int32_t delivering_ = 0;
    bool pumping_ = false;
};

}  // namespace engine
