#include "engine/core/application.h"

#include "engine/core/engine.h"

namespace engine {

namespace {
struct ApplicationState {
    int32_t targetFrameRate = -1;
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string version = "1.0.0";
    std::string lastUrl;
    std::function<void(const std::string&)> openUrl;
};
ApplicationState& State() {
    static ApplicationState state;
    return state;
}
}  // namespace

void Application::Quit() {
    if (Engine* engine = Engine::CurrentOrNull()) engine->RequestQuit();
}
bool Application::isQuitRequested() {
    Engine* engine = Engine::CurrentOrNull();
    return engine && engine->quitRequested();
}
int32_t Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int32_t fps) { State().targetFrameRate = fps; }
bool Application::isFocused() {
    Engine* engine = Engine::CurrentOrNull();
    return !engine || engine->focused();
}
RuntimePlatform Application::platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }
std::string Application::version() { return State().version; }
void Application::SetVersion(std::string version) { State().version = std::move(version); }
void Application::OpenURL(const std::string& url) {
    State().lastUrl = url;
    if (State().openUrl) State().openUrl(url);
}
const std::string& Application::lastOpenedURL() { return State().lastUrl; }
void Application::SetOpenURLHandler(std::function<void(const std::string&)> handler) {
    State().openUrl = std::move(handler);
}
void Application::ResetForTests() { State() = ApplicationState(); }

}  // namespace engine
