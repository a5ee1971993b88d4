#include "engine/platform/local_url_opener.h"

#include "engine/platform/platform_log.h"

namespace engine {

void LocalUrlOpener::Open(const std::string& url) {
    // A long run keeps the most recent links only.
    constexpr size_t kMaxKept = 1024;
    if (opened_.size() >= kMaxKept) opened_.erase(opened_.begin());
    opened_.push_back(url);
    log_.Write("open url " + url);
}

}  // namespace engine
