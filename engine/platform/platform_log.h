#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Where the local platform services write what they did (a crash-report key, an opened link):
// standard error unless a sink is set (tests capture the lines; the app may route them).
class PlatformLog {
public:
    using Sink = std::function<void(std::string_view line)>;

    void SetSink(Sink sink) { sink_ = std::move(sink); }
    void Write(std::string_view line) const;

private:
    Sink sink_;
};

}  // namespace engine
