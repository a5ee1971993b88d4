/*
 * Holds the small shared pieces behind the HTTP types: header lookup, process-wide request ids and
 * error names for logs.
 */
#include "engine/net/http_client.h"

#include <atomic>

namespace engine {

namespace {
// Folds only ASCII A to Z, so the result doesn't depend on the locale: "ETag" equals "etag", while
// bytes outside that range must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}
}  // namespace

const std::string* HttpResponse::FindHeader(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // The pointer leads into headers, so it is valid only while that list is unchanged.
        if (EqualsIgnoringCase(key, name)) return &value;
    }
    return nullptr;
}

RequestId HttpTransport::NextRequestId() {
    // Starts at 1 because 0 is kNoRequest. Relaxed order is enough, as only uniqueness matters.
    static std::atomic<RequestId> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

std::string_view HttpErrorName(HttpError error) {
    switch (error) {
        case HttpError::None:
            return "None";
        case HttpError::Timeout:
            return "Timeout";
        case HttpError::ConnectionFailed:
            return "ConnectionFailed";
        case HttpError::ResolveFailed:
            return "ResolveFailed";
        case HttpError::TlsFailed:
            return "TlsFailed";
        case HttpError::Cancelled:
            return "Cancelled";
        case HttpError::Other:
            return "Other";
    }
    return "Unknown";
}

}  // namespace engine
