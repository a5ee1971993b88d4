/*
 * Prints or counts each line, depending on when its kind was last printed.
 */
#include "tools/social_keeper/held_log.h"

#include <cstdio>

namespace social_keeper {

void HeldLog::Write(int64_t nowMs, const std::string& kind, const std::string& line) {
    auto& [last, held] = logged_[kind];
    // A held line leaves `last` alone, so a steady flood still prints once a second.
    if (nowMs - last < 1000) {
        ++held;
        return;
    }
    if (held > 0) {
        std::fprintf(stderr, "%s (and %lld more like it)\n", line.c_str(), static_cast<long long>(held));
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    last = nowMs;
    held = 0;
}

}  // namespace social_keeper
