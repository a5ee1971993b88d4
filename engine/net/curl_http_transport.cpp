/*
 * Runs HTTP requests over one libcurl multi handle, with one heap-allocated Transfer per request.
 * Send prepares a Transfer and files it under active, or under finished when it cannot start;
 * Cancel moves one from active to finished. Pump collects what finished holds, lets curl advance
 * the active transfers, turns completed ones into outcomes and only then runs the callbacks, so
 * neither Send nor Cancel calls back by itself. The containers and counters have no lock, so calls
 * on one transport must not overlap between threads.
 */
#include "engine/net/curl_http_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

namespace {

using SteadyClock = std::chrono::steady_clock;

// curl's global state belongs to the process, so several transports share one initialisation. A
// failure is logged and not retried.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (code != CURLE_OK)
            std::fprintf(stderr, "net: curl_global_init failed: %s\n", curl_easy_strerror(code));
    });
}

double MillisecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// A line break inside a URL or header would end its line in the request head early and start
// another one.
bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Folds ASCII letters only and ignores the locale, which is enough for header names.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Codes not listed become Other, among them the write error that OnBody provokes; Complete handles
// that one before it asks here.
HttpError ErrorOf(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::Timeout;
        case CURLE_COULDNT_CONNECT:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
            return HttpError::ConnectionFailed;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpError::ResolveFailed;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_USE_SSL_FAILED:
            return HttpError::TlsFailed;
        default:
            return HttpError::Other;
    }
}

}  // namespace

struct CurlHttpTransport::Impl {
    // curl keeps raw pointers into this object (the private pointer, the callback data, the error
    // buffer and the POST body), so it must stay at one address. Moving the unique_ptr between
    // containers keeps it there; moving or copying the object itself would not.
    struct Transfer {
        RequestId id = kNoRequest;
        CURL* easy = nullptr;
        curl_slist* headerList = nullptr;
        HttpRequest request;  // owns the body curl reads from
        HttpCallback callback;
        std::string body;
        HttpHeaders replyHeaders;
        size_t maxBytes = 0;
        // Tells an oversized body apart from other write errors once curl reports the failure.
        bool tooLarge = false;
        char errorBuffer[CURL_ERROR_SIZE] = {};
        // Taken in Send, so elapsedMs also counts the time spent waiting for pumps.
        SteadyClock::time_point start;
        HttpResponse outcome;

        // The easy handle goes first because it still refers to the header list. The other members
        // are destroyed after this body, so they outlive the handle too.
        ~Transfer() {
            if (easy) curl_easy_cleanup(easy);
            if (headerList) curl_slist_free_all(headerList);
        }
    };

    // Null when curl_multi_init failed; Send then fails each request, and active stays empty.
    CURLM* multi = nullptr;
    std::unordered_map<RequestId, std::unique_ptr<Transfer>> active;
    // Outcomes known outside a transfer (a request that could not start, a cancellation), delivered
    // at the next pump in the order they arose.
    std::vector<std::unique_ptr<Transfer>> finished;
    // Callbacks of the current pump that have not run yet; they still count as in flight.
    int32_t delivering = 0;
    // Set for the length of a Pump, callbacks included, to stop nested pumping.
    bool pumping = false;

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        // A body of exactly maxBytes still passes. The test comes before the append, so the buffer
        // does not grow past the limit.
        if (t->body.size() + bytes > t->maxBytes) {
            t->tooLarge = true;
            return 0;  // ends the transfer with a write error
        }
        t->body.append(data, bytes);
        return bytes;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        // Any return value other than this count makes curl abort the transfer, so lines that are
        // skipped below still return it in full.
        const size_t bytes = size * count;
        std::string_view line(data, bytes);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
        if (line.starts_with("HTTP/")) {
            // A new status line (after "100 Continue"): only the final reply's headers count.
            t->replyHeaders.clear();
            return bytes;
        }
        const size_t colon = line.find(':');
        // Drops the blank line that ends the headers, and lines without a name.
        if (colon == std::string_view::npos || colon == 0) return bytes;
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
        // A repeated header stays as separate entries in order of arrival; nothing is merged.
        t->replyHeaders.emplace_back(std::string(line.substr(0, colon)), std::string(value));
        return bytes;
    }

    // Fills the outcome of a transfer that could not go out.
    static void FailBeforeStart(Transfer& t, std::string message) {
        // Starts from a fresh response, so no status, body or headers accompany the error.
        t.outcome = HttpResponse{};
        t.outcome.error = HttpError::Other;
        t.outcome.errorMessage = std::move(message);
        t.outcome.elapsedMs = MillisecondsSince(t.start);
    }

    // Sets up the easy handle; an empty text on success, else why it failed.
    std::string Prepare(Transfer& t, const CurlTransportOptions& options) {
        // A failed return may leave the easy handle or part of the header list in t. Nothing is
        // freed here; the Transfer's destructor does that.
        const HttpRequest& r = t.request;
        if (r.url.empty()) return "empty URL";
        if (HasLineBreak(r.url)) return "URL contains a line break";
        t.easy = curl_easy_init();
        if (!t.easy) return "curl_easy_init failed";
        CURL* e = t.easy;
        bool ok = true;
        // Latches the first failure. Later options are still applied, and the single check of ok
        // below covers the whole group.
        auto set = [&ok](CURLcode code) { ok = ok && code == CURLE_OK; };
        set(curl_easy_setopt(e, CURLOPT_URL, r.url.c_str()));
        set(curl_easy_setopt(e, CURLOPT_PRIVATE, &t));
        set(curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L));
        set(curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer));
#if LIBCURL_VERSION_NUM >= 0x075500
        set(curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https"));
#else
        set(curl_easy_setopt(e, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS)));
#endif
        // Servers are always verified; a local backend on https brings its own CA file.
        set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L));
        set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L));
        if (!options.caFile.empty()) set(curl_easy_setopt(e, CURLOPT_CAINFO, options.caFile.c_str()));
        // With zero or a negative value the option stays unset, and curl then puts no limit on the
        // total time.
        if (r.timeoutMs > 0) set(curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutMs)));
        // The first option keeps this request from taking a pooled connection, the second keeps
        // its own from being pooled afterwards.
        if (!r.reuseConnection) {
            set(curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L));
            set(curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L));
        }
        set(curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::OnBody));
        set(curl_easy_setopt(e, CURLOPT_WRITEDATA, &t));
        set(curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Impl::OnHeader));
        set(curl_easy_setopt(e, CURLOPT_HEADERDATA, &t));
        // curl does not copy POSTFIELDS, so the body must stay untouched in t.request until the
        // transfer ends. The explicit size lets a body with zero bytes go out whole.
        if (r.method == HttpMethod::Post) {
            set(curl_easy_setopt(e, CURLOPT_POST, 1L));
            set(curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size())));
            set(curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.c_str()));
        } else {
            set(curl_easy_setopt(e, CURLOPT_HTTPGET, 1L));
        }
        if (!ok) return "the request could not be set up";

        bool callerExpect = false;
        for (const auto& [name, value] : r.headers) {
            // A colon within the name would shift the point where name and value are split.
            if (name.empty() || HasLineBreak(name) || HasLineBreak(value) ||
                name.find(':') != std::string::npos) {
                return "invalid header \"" + name + "\"";
            }
            if (EqualsIgnoringCase(name, "Expect")) callerExpect = true;
            // "Name;" is how curl sends a header with an empty value.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            // On failure curl_slist_append returns null and leaves the old list as it was, so
            // headerList is replaced only on success and the destructor can still free it.
            curl_slist* grown = curl_slist_append(t.headerList, line.c_str());
            if (!grown) return "out of memory for headers";
            t.headerList = grown;
        }
        if (!callerExpect) {
            // No "Expect: 100-continue" round trip before larger bodies.
            curl_slist* grown = curl_slist_append(t.headerList, "Expect:");
            if (!grown) return "out of memory for headers";
            t.headerList = grown;
        }
        // curl keeps the pointer and does not copy the list, which is why the Transfer owns it.
        if (curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList) != CURLE_OK)
            return "headers could not be set";
        return {};
    }

    // Called from Pump once curl has finished with the transfer and the handle has left the multi
    // handle; the easy handle must still exist, as its status is read here.
    void Complete(Transfer& t, CURLcode code) {
        HttpResponse& out = t.outcome;
        out = HttpResponse{};
        out.elapsedMs = MillisecondsSince(t.start);
        // An HTTP error status such as 404 also arrives as CURLE_OK. It is reported through
        // status, with its body and headers, and not as an HttpError.
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
            out.status = status;
            out.body = std::move(t.body);
            out.headers = std::move(t.replyHeaders);
            return;
        }
        // Checked before ErrorOf, so the message names the limit and not a plain write error.
        if (t.tooLarge) {
            out.error = HttpError::Other;
            out.errorMessage = "reply body larger than " + std::to_string(t.maxBytes) + " bytes";
            return;
        }
        out.error = ErrorOf(code);
        // The buffer stays empty when curl has no specific detail; the generic text for the code
        // stands in.
        const std::string detail = t.errorBuffer[0] ? std::string(t.errorBuffer) : curl_easy_strerror(code);
        if (out.error == HttpError::Timeout && t.request.timeoutMs > 0) {
            out.errorMessage =
                "request timeout after " + std::to_string(t.request.timeoutMs) + " ms: " + detail;
        } else if (out.error == HttpError::Timeout) {
            out.errorMessage = "request timeout: " + detail;
        } else {
            out.errorMessage = detail;
        }
    }
};

CurlHttpTransport::CurlHttpTransport(CurlTransportOptions options)
    : options_(std::move(options)), impl_(std::make_unique<Impl>()) {
    InitCurlOnce();
    impl_->multi = curl_multi_init();
    if (!impl_->multi) std::fputs("net: curl_multi_init failed; every request will fail\n", stderr);
}

// Requests still outstanding are dropped without running their callbacks. Easy handles leave the
// multi handle before they are cleaned up, and the multi handle goes last, the order libcurl asks
// for.
CurlHttpTransport::~CurlHttpTransport() {
    for (auto& [id, t] : impl_->active) {
        if (impl_->multi && t->easy) curl_multi_remove_handle(impl_->multi, t->easy);
    }
    impl_->active.clear();
    impl_->finished.clear();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

RequestId CurlHttpTransport::Send(HttpRequest request, HttpCallback callback) {
    auto t = std::make_unique<Impl::Transfer>();
    t->id = NextRequestId();
    // Moved in before Prepare runs, because Prepare gives curl a pointer into this request's body.
    t->request = std::move(request);
    t->callback = std::move(callback);
    t->maxBytes = options_.maxResponseBytes;
    t->start = SteadyClock::now();
    const RequestId id = t->id;

    // Even a failed request gets an id and a callback: an empty URL yields an id now and
    // HttpError::Other at the next pump.
    std::string failure = impl_->multi ? impl_->Prepare(*t, options_) : "no curl multi handle";
    if (failure.empty()) {
        const CURLMcode added = curl_multi_add_handle(impl_->multi, t->easy);
        if (added != CURLM_OK)
            failure = std::string("curl_multi_add_handle failed: ") + curl_multi_strerror(added);
    }
    if (!failure.empty()) {
        Impl::FailBeforeStart(*t, std::move(failure));
        impl_->finished.push_back(std::move(t));
        return id;
    }
    // The transfer is only registered here; it makes no progress until Pump.
    impl_->active.emplace(id, std::move(t));
    return id;
}

// Works only while the transfer is active. Once it has failed to start, completed or been
// cancelled already, the result is false and the pending callback still runs with the outcome it
// has.
bool CurlHttpTransport::Cancel(RequestId id) {
    auto it = impl_->active.find(id);
    if (it == impl_->active.end()) return false;
    std::unique_ptr<Impl::Transfer> t = std::move(it->second);
    impl_->active.erase(it);
    // Detaches the handle before t can be destroyed, so curl no longer works with its buffers.
    curl_multi_remove_handle(impl_->multi, t->easy);
    t->outcome = HttpResponse{};
    t->outcome.error = HttpError::Cancelled;
    t->outcome.errorMessage = "cancelled";
    t->outcome.elapsedMs = MillisecondsSince(t->start);
    impl_->finished.push_back(std::move(t));
    return true;
}

void CurlHttpTransport::Pump() {
    if (impl_->pumping) return;  // a callback pumping again would reorder the replies
    impl_->pumping = true;
    // Taking the list out first means that whatever a callback cancels, or fails to send, lands in
    // a new list and waits for the next pump. Outcomes already known are delivered ahead of
    // transfers that complete below.
    std::vector<std::unique_ptr<Impl::Transfer>> ready = std::move(impl_->finished);
    impl_->finished.clear();
    if (!impl_->active.empty()) {
        int running = 0;
        // Does the work that is possible now without waiting; completions are then read from the
        // message queue.
        curl_multi_perform(impl_->multi, &running);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            // The handle and the result are copied out because curl_multi_remove_handle
            // invalidates msg.
            CURL* easy = msg->easy_handle;
            const CURLcode code = msg->data.result;
            Impl::Transfer* raw = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &raw);
            curl_multi_remove_handle(impl_->multi, easy);
            if (!raw) continue;
            // The id leads back to the owning unique_ptr, which moves to ready so that the
            // transfer outlives its removal from active.
            auto it = impl_->active.find(raw->id);
            if (it == impl_->active.end()) continue;
            impl_->Complete(*raw, code);
            ready.push_back(std::move(it->second));
            impl_->active.erase(it);
        }
    }
    // Callbacks run after the bookkeeping, so that they may send and cancel freely.
    impl_->delivering = static_cast<int32_t>(ready.size());
    for (auto& t : ready) {
        // Lowered before the call, so a callback does not count its own request: with three ready,
        // the first one sees two still to deliver.
        --impl_->delivering;
        // Moved out, so what the callback captured is released at the end of this turn and not
        // when ready is destroyed.
        HttpCallback callback = std::move(t->callback);
        if (callback) callback(t->outcome);
    }
    impl_->delivering = 0;
    impl_->pumping = false;
}

// Adds the running requests, the outcomes waiting for a pump and the callbacks the current pump
// still owes.
int32_t CurlHttpTransport::inFlight() const {
    return static_cast<int32_t>(impl_->active.size() + impl_->finished.size()) + impl_->delivering;
}

bool CurlHttpTransport::WaitAll(int32_t maxMs) {
    // A negative maxMs counts as zero, and Pump still runs once before the deadline is tested.
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(std::max(0, maxMs));
    for (;;) {
        Pump();
        if (inFlight() == 0) return true;
        const auto now = SteadyClock::now();
        if (now >= deadline) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
        // With nothing active there is no socket to wait on. What remains is in finished, for
        // example a request cancelled by a callback, and the next turn delivers it at once.
        if (impl_->multi && !impl_->active.empty()) {
            // Wakes early on socket activity and sleeps 50 ms at most: with 120 ms left it waits
            // up to 50, with 20 left up to 20.
            curl_multi_poll(impl_->multi, nullptr, 0, static_cast<int>(std::min<long long>(left, 50)),
                            nullptr);
        }
    }
}

}  // namespace engine
