/*
 * Answers for scene handles and passes the static scene calls to the current engine, which keeps
 * the registered scenes and the load listeners.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/engine.h"

namespace engine {

const std::string& Scene::name() const {
    // The name is returned by reference, so an empty handle needs a string that outlives the call.
    static const std::string none;
    return data_ ? data_->name : none;
}

int32_t Scene::buildIndex() const { return data_ ? data_->buildIndex : -1; }

void RegisterScene(std::string name, SceneBuilder builder, int32_t buildIndex) {
    Engine::Current().RegisterScene(std::move(name), std::move(builder), buildIndex);
}

bool SceneManager::LoadScene(std::string_view name) { return Engine::Current().LoadScene(name); }

bool SceneManager::LoadScene(int32_t buildIndex) {
    // An index without a scene gives null, and the load then answers false without being tried;
    // otherwise loading goes by name, as in the other overload.
    const std::string* name = Engine::Current().SceneNameAt(buildIndex);
    return name && Engine::Current().LoadScene(*name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return Engine::Current().LoadSceneAsync(name);
}

// The handle only points at the engine's scene data and does not keep it alive.
Scene SceneManager::GetActiveScene() { return Scene(Engine::Current().activeScene()); }

bool SceneManager::HasScene(std::string_view name) { return Engine::Current().HasScene(name); }

int32_t SceneManager::sceneCountInBuildSettings() { return Engine::Current().sceneCount(); }

std::vector<std::string> SceneManager::SceneNames() { return Engine::Current().SceneNames(); }

int32_t SceneManager::AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> listener) {
    return Engine::Current().AddSceneLoaded(std::move(listener));
}

void SceneManager::RemoveSceneLoaded(int32_t id) { Engine::Current().RemoveSceneLoaded(id); }

}  // namespace engine
