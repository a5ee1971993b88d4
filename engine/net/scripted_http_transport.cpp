/*
 * Answers HTTP requests from rules held in memory, without a network. Send picks the reply at once
 * through Choose, logs the request and parks it with its own copy of that reply; Pump later
 * decides which parked requests have ended and runs their callbacks. Changing the rules therefore
 * affects later sends only. Neither Send nor Cancel runs a callback, so results arrive only by
 * pumping.
 */
#include "engine/net/scripted_http_transport.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/net/url.h"

namespace engine {

ScriptedReply ScriptedReply::Ok(std::string body) {
    ScriptedReply reply;
    reply.body = std::move(body);
    return reply;
}

ScriptedReply ScriptedReply::Status(long status, std::optional<std::string> body) {
    ScriptedReply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

// The error must not be None: Pump tells a failure from an answer by this field, and with None it
// would hand over the default status 200 and empty body.
ScriptedReply ScriptedReply::Failure(HttpError error, std::string message) {
    ScriptedReply reply;
    reply.error = error;
    reply.errorMessage = std::move(message);
    return reply;
}

ScriptedReply ScriptedReply::Never() {
    ScriptedReply reply;
    reply.neverAnswer = true;
    return reply;
}

ScriptedHttpTransport::ScriptedHttpTransport() {
    default_ = ScriptedReply::Status(404, std::string());
}

void ScriptedHttpTransport::SetReply(std::string path, ScriptedReply reply) {
    // At most one standing rule exists per path, so replacing in place is enough; Choose can stop
    // at the first match.
    for (auto& rule : standing_) {
        if (rule.path == path) {
            rule.reply = std::move(reply);
            return;
        }
    }
    standing_.push_back(Rule{std::move(path), nullptr, std::move(reply)});
}

void ScriptedHttpTransport::SetReply(std::string path, BodyMatcher matcher, ScriptedReply reply) {
    // Rules are appended without replacing, and Choose takes the first that matches: an earlier
    // rule for the same path wins over a later one whose matcher also accepts the body.
    matched_.push_back(Rule{std::move(path), std::move(matcher), std::move(reply)});
}

void ScriptedHttpTransport::QueueReply(std::string path, ScriptedReply reply) {
    queued_.push_back(Rule{std::move(path), nullptr, std::move(reply)});
}

void ScriptedHttpTransport::SetDefaultReply(ScriptedReply reply) {
    default_ = std::move(reply);
}

// Requests already parked keep the replies they were given, and the log and time source stay as
// they are.
void ScriptedHttpTransport::ClearReplies() {
    queued_.clear();
    matched_.clear();
    standing_.clear();
    default_ = ScriptedReply::Status(404, std::string());
}

void ScriptedHttpTransport::SetTimeSource(std::function<double()> now) {
    now_ = std::move(now);
}

double ScriptedHttpTransport::Now() const {
    if (now_) return now_();
    // Without a time source or an engine the clock stands at 0: elapsed time stays 0, so replies
    // with a positive delaySeconds do not come due and time-outs do not fire.
    const Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->time().realtimeSinceStartup : 0.0;
}

std::vector<ScriptedRequestRecord> ScriptedHttpTransport::RequestsTo(std::string_view path) const {
    std::vector<ScriptedRequestRecord> out;
    for (const auto& r : log_) {
        if (r.path == path) out.push_back(r);
    }
    return out;
}

int32_t ScriptedHttpTransport::CountTo(std::string_view path) const {
    return static_cast<int32_t>(std::count_if(
        log_.begin(), log_.end(), [&](const ScriptedRequestRecord& r) { return r.path == path; }));
}

BodyMatcher ScriptedHttpTransport::BodyContains(std::string text) {
    return
        [text = std::move(text)](std::string_view body) { return body.find(text) != std::string_view::npos; };
}

ScriptedReply ScriptedHttpTransport::Choose(const std::string& path, const std::string& body) {
    for (auto it = queued_.begin(); it != queued_.end(); ++it) {
        if (it->path == path) {
            // Moved out before the erase, which destroys the rule. The reply is used up at send
            // time, even if the request is cancelled later.
            ScriptedReply reply = std::move(it->reply);
            queued_.erase(it);
            return reply;
        }
    }
    for (const auto& rule : matched_) {
        if (rule.path == path && rule.matcher && rule.matcher(body)) return rule.reply;
    }
    for (const auto& rule : standing_) {
        if (rule.path == path) return rule.reply;
    }
    return default_;
}

RequestId ScriptedHttpTransport::Send(HttpRequest request, HttpCallback callback) {
    const RequestId id = NextRequestId();
    ScriptedRequestRecord record;
    record.id = id;
    record.method = request.method;
    record.url = request.url;
    record.path = UrlPath(request.url);
    record.headers = request.headers;
    record.body = request.body;
    record.timeoutMs = request.timeoutMs;
    record.reuseConnection = request.reuseConnection;

    Pending pending;
    pending.id = id;
    // Must come before the record is moved into the log below, since it reads the record's path
    // and body. The path has no query, so rules are matched without one.
    pending.reply = Choose(record.path, record.body);
    pending.callback = std::move(callback);
    pending.sentAt = Now();
    pending.timeoutMs = request.timeoutMs;
    log_.push_back(std::move(record));
    pending_.push_back(std::move(pending));
    return id;
}

bool ScriptedHttpTransport::Cancel(RequestId id) {
    for (auto& p : pending_) {
        if (p.id == id && !p.cancelled) {
            // Only marks the request. The next Pump delivers it as Cancelled, even if its reply
            // was due or would never come; a second Cancel returns false.
            p.cancelled = true;
            return true;
        }
    }
    return false;
}

void ScriptedHttpTransport::Pump() {
    // A callback that calls Pump returns here at once, so deliveries do not nest.
    if (pumping_) return;
    pumping_ = true;
    const double now = Now();
    struct Delivery {
        HttpCallback callback;
        HttpResponse response;
    };
    // Finished requests are collected first and called back after the loop, because a callback may
    // Send, and growing pending_ during the loop would invalidate its iterators.
    std::vector<Delivery> ready;
    // Only what was sent before this pump; sends from the callbacks below wait for the next one.
    for (auto& p : pending_) {
        ++p.pumps;
        const double elapsed = now - p.sentAt;
        HttpResponse response;
        response.elapsedMs = elapsed * 1000.0;
        const ScriptedReply& reply = p.reply;
        // The count was raised just above, so delayFrames 0 is due at the first pump and 2 at the
        // third. The small tolerance absorbs rounding in the subtracted times.
        const bool due = !reply.neverAnswer && p.pumps > reply.delayFrames &&
                         elapsed + 1e-9 >= static_cast<double>(reply.delaySeconds);
        const bool timedOut = simulateTimeouts_ && p.timeoutMs > 0 &&
                              elapsed * 1000.0 + 1e-6 >= static_cast<double>(p.timeoutMs);
        if (p.cancelled) {
            response.error = HttpError::Cancelled;
            response.errorMessage = "cancelled";
        } else if (due && (!timedOut || reply.delaySeconds * 1000.0 <= p.timeoutMs)) {
            if (reply.error != HttpError::None) {
                response.error = reply.error;
                response.errorMessage = reply.errorMessage;
            } else {
                response.status = reply.status;
                response.body = reply.body;
                response.headers = reply.headers;
            }
        } else if (timedOut) {
            response.error = HttpError::Timeout;
            response.errorMessage = "request timeout after " + std::to_string(p.timeoutMs) + " ms";
        } else {
            continue;
        }
        ready.push_back(Delivery{std::move(p.callback), std::move(response)});
        p.id = kNoRequest;  // marks it for removal
    }
    std::erase_if(pending_, [](const Pending& p) { return p.id == kNoRequest; });
    delivering_ = static_cast<int32_t>(ready.size());
    for (auto& d : ready) {
        // Lowered before the call, so that inFlight, asked from inside a callback, leaves out the
        // request being delivered but still counts those waiting behind it.
        --delivering_;
        if (d.callback) d.callback(d.response);
    }
    delivering_ = 0;
    pumping_ = false;
}

int32_t ScriptedHttpTransport::inFlight() const {
    return static_cast<int32_t>(pending_.size()) + delivering_;
}

}  // namespace engine
