#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

enum class RuntimePlatform : int32_t { LinuxPlayer = 13, Android = 11, IPhonePlayer = 8 };

// Application services: quit, links, frame rate and the platform the game believes it runs on.
class Application {
public:
    static void Quit();
    static bool isQuitRequested();
    static int32_t targetFrameRate();
    static void SetTargetFrameRate(int32_t fps);
    static bool isFocused();
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static std::string version();
    static void SetVersion(std::string version);
    // Opens a link through the installed handler (a platform service); with none, it is only recorded.
    static void OpenURL(const std::string& url);
    static const std::string& lastOpenedURL();
    static void SetOpenURLHandler(std::function<void(const std::string&)> handler);
    static void ResetForTests();
};

}  // namespace engine
