#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

enum class RuntimePlatform : int32_t { LinuxPlayer = 13, Android = 11, IPhonePlayer = 8 };

// The device's language, with the game engine's names and numbers (the game writes the names into
// requests and compares them as text).
enum class SystemLanguage : int32_t {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

enum class NetworkReachability : int32_t {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// Names as the game writes them ("Korean", "Android", "ReachableViaLocalAreaNetwork").
const char* SystemLanguageName(SystemLanguage language);
const char* RuntimePlatformName(RuntimePlatform platform);
const char* NetworkReachabilityName(NetworkReachability reachability);

// What the application knows about where it runs. The platform layer's device configuration
// extends this and applies it (engine/platform/device.h); these are also the values after a reset.
struct ApplicationFacts {
    RuntimePlatform platform = RuntimePlatform::Android;
    SystemLanguage systemLanguage = SystemLanguage::English;
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    // The store package that installed the application.
    std::string installerName = "com.android.vending";
    // The application's bundle identifier.
    std::string identifier = "com.example.rpgclient";
    // Where the application may keep files across runs; relative paths are taken from the working
    // directory of a headless run.
    std::string persistentDataPath = "persistent";
};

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
    // The platform's name, such as "Android".
    static std::string platformName();
    static std::string version();
    static void SetVersion(std::string version);
    static SystemLanguage systemLanguage();
    static NetworkReachability internetReachability();
    static std::string installerName();
    static std::string identifier();
    static std::string persistentDataPath();
    static const ApplicationFacts& facts();
    static void SetFacts(ApplicationFacts facts);
    // Opens a link through the installed handler (a platform service); with none, it is only recorded.
    static void OpenURL(const std::string& url);
    static const std::string& lastOpenedURL();
    static void SetOpenURLHandler(std::function<void(const std::string&)> handler);
    static void ResetForTests();
};

}  // namespace engine
