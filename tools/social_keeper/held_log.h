#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace social_keeper {

// A log that writes at most one line a second of each kind to the standard error, and says how many
// lines of that kind it held back when it writes the next one: a flood of refusals stays readable.
class HeldLog {
public:
    void Write(int64_t nowMs, const std::string& kind, const std::string& line);

private:
    std::map<std::string, std::pair<int64_t, int64_t>> logged_;  // kind: last line's time, lines held back
};

}  // namespace social_keeper
