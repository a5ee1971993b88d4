#pragma once

#include <string>
#include <vector>

#include "engine/platform/url_opener.h"

namespace engine {

class PlatformLog;

// Records the links and writes each to the platform log; a headless run has nowhere to open them.
class LocalUrlOpener final : public UrlOpener {
public:
    explicit LocalUrlOpener(const PlatformLog& log) : log_(log) {}

    void Open(const std::string& url) override;

    const std::vector<std::string>& opened() const { return opened_; }
    void Clear() { opened_.clear(); }

private:
    const PlatformLog& log_;
    std::vector<std::string> opened_;
};

}  // namespace engine
