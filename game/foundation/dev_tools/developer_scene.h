#pragma once

#include <string_view>

// The developer tools live in a scene of their own that the normal run never registers: no screen a
// player can reach loads it. A developer build or a test registers it with Register and loads it by
// name; it holds the language switch, the monster preview, the stage counter overlay and the sequence
// test.
class DeveloperScene {
public:
    static constexpr std::string_view kSceneName = "DeveloperTools";
    static void Register();
};
