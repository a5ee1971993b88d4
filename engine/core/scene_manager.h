#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SceneData;

// A loaded scene as game code sees it.
class Scene {
public:
    Scene() = default;
    explicit Scene(const SceneData* data) : data_(data) {}
    const std::string& name() const;
    int32_t buildIndex() const;
    bool IsValid() const { return data_ != nullptr; }
    bool operator==(const Scene& other) const { return data_ == other.data_; }

private:
    const SceneData* data_ = nullptr;
};

// A scene builder creates the scene's objects; it runs with Awake held back until it returns.
using SceneBuilder = std::function<void()>;

// Registers a scene under its name in the current engine; the build index is the order of
// registration unless given.
void RegisterScene(std::string name, SceneBuilder builder, int32_t buildIndex = -1);

// A background scene load. Progress runs from 0 to 0.9 while loading; with allowSceneActivation it
// then activates the scene at the end of a frame, and progress reads 1 and isDone true.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    int32_t priority = 0;
    // Called once the scene is active.
    std::function<void(AsyncOperation&)> completed;

private:
    friend class Engine;
    std::string sceneName_;
    float progress_ = 0.0f;
    int32_t framesLoaded_ = 0;
    bool done_ = false;
    bool failed_ = false;
};

enum class LoadSceneMode : int32_t { Single = 0 };

class SceneManager {
public:
    // Replaces the loaded scenes (except objects kept across loads) with the named one. Inside a
    // frame it takes effect at the end of the frame; outside one, at once. False if no such scene.
    static bool LoadScene(std::string_view name);
    static bool LoadScene(int32_t buildIndex);
    // Null if no such scene is registered.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static Scene GetActiveScene();
    static bool HasScene(std::string_view name);
    static int32_t sceneCountInBuildSettings();
    // The names of the registered scenes, in the order they were registered.
    static std::vector<std::string> SceneNames();
    // Called after each scene becomes active. Returns an id for RemoveSceneLoaded.
    static int32_t AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> listener);
    static void RemoveSceneLoaded(int32_t id);
};

}  // namespace engine
