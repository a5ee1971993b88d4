#include "engine/platform/platform_log.h"

#include <cstdio>

namespace engine {

void PlatformLog::Write(std::string_view line) const {
    if (sink_) {
        sink_(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace engine
