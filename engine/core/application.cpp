/*
 * Keeps one process-wide record of application settings and answers the static Application calls
 * from it. Most getters and setters read or replace a part of that record and work whether or not
 * an engine exists. Quitting and focus go to the current engine instead, with a fixed answer when
 * there is none. Links are recorded first and then passed to the installed handler, if there is
 * one.
 */
#include "engine/core/application.h"

#include <iterator>

#include "engine/core/engine.h"

namespace engine {

namespace {
struct ApplicationState {
    int32_t targetFrameRate = -1;
    std::string version = "1.0.0";
    ApplicationFacts facts;
    std::string lastUrl;
    std::function<void(const std::string&)> openUrl;
};
// A function-local static is built on the first call, so static initialisers in other files can
// use it whatever order they run in.
ApplicationState& State() {
    static ApplicationState state;
    return state;
}

constexpr const char* kLanguageNames[] = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
};
// Checks the count alone: Unknown is 42, so 43 names are needed. Two swapped names would still
// compile, so a new language must go in at its own number.
static_assert(std::size(kLanguageNames) == static_cast<size_t>(SystemLanguage::Unknown) + 1,
              "one name per language, in the order of their numbers");
}  // namespace

// The number is the index: Korean is 23 and finds entry 23. A value cast from outside the range,
// such as -1 or 43, gives "Unknown" instead of reading past the table.
const char* SystemLanguageName(SystemLanguage language) {
    const auto index = static_cast<int32_t>(language);
    constexpr auto count = static_cast<int32_t>(std::size(kLanguageNames));
    return index >= 0 && index < count ? kLanguageNames[index] : "Unknown";
}

// The platform numbers have gaps (8, 11, 13), hence a switch and not a table.
const char* RuntimePlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
    }
    return "Unknown";
}

const char* NetworkReachabilityName(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable:
            return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    // A number outside the enum counts as having no connection.
    return "NotReachable";
}

// Only files a request with the engine; without an engine the call does nothing.
void Application::Quit() {
    if (Engine* engine = Engine::CurrentOrNull()) engine->RequestQuit();
}
bool Application::isQuitRequested() {
    Engine* engine = Engine::CurrentOrNull();
    return engine && engine->quitRequested();
}
int32_t Application::targetFrameRate() {
    return State().targetFrameRate;
}
// Stored as given, with no range check.
void Application::SetTargetFrameRate(int32_t fps) {
    State().targetFrameRate = fps;
}
// With no engine the application counts as focused.
bool Application::isFocused() {
    Engine* engine = Engine::CurrentOrNull();
    return !engine || engine->focused();
}
RuntimePlatform Application::platform() {
    return State().facts.platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    State().facts.platform = platform;
}
std::string Application::platformName() {
    return RuntimePlatformName(State().facts.platform);
}
std::string Application::version() {
    return State().version;
}
void Application::SetVersion(std::string version) {
    State().version = std::move(version);
}
SystemLanguage Application::systemLanguage() {
    return State().facts.systemLanguage;
}
NetworkReachability Application::internetReachability() {
    return State().facts.internetReachability;
}
std::string Application::installerName() {
    return State().facts.installerName;
}
std::string Application::identifier() {
    return State().facts.identifier;
}
std::string Application::persistentDataPath() {
    return State().facts.persistentDataPath;
}
// Refers to the live record, so a later SetFacts or SetPlatform shows through it; copy it to keep
// the old values.
const ApplicationFacts& Application::facts() {
    return State().facts;
}
// Replaces every fact at once, including a platform set earlier with SetPlatform. The version is
// held outside the facts and stays.
void Application::SetFacts(ApplicationFacts facts) {
    State().facts = std::move(facts);
}
void Application::OpenURL(const std::string& url) {
    // Recorded before the handler runs, so the handler already sees this link in lastOpenedURL.
    State().lastUrl = url;
    // A copy, so that a handler that replaces itself while it runs stays valid.
    const auto handler = State().openUrl;
    if (handler) handler(url);
}
const std::string& Application::lastOpenedURL() {
    return State().lastUrl;
}
void Application::SetOpenURLHandler(std::function<void(const std::string&)> handler) {
    State().openUrl = std::move(handler);
}
// Also drops the link handler and the last link, which must be set again afterwards.
void Application::ResetForTests() {
    State() = ApplicationState();
}

}  // namespace engine
