#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace engine {

class Behaviour;
class Camera;
class Material;

// Fog as the scene's render settings hold it, with the game engine's numbering.
enum class FogMode : int32_t { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// Something the rendering system advances after LateUpdate (particle systems, trails).
class RenderTickable {
public:
    virtual void RenderTick(float deltaTime, float unscaledDeltaTime) = 0;

protected:
    ~RenderTickable() = default;
};

// The rendering state of one engine: scene render settings, quality settings, the
// enabled cameras, the screen clears asked for, and the effects advanced each frame. Headless, it
// draws nothing; tests read what the game set. Particle systems and trails advance in PostUpdate
// (after LateUpdate, where their objects have moved); cameras run their render callbacks at the end of
// the frame, in depth order.
class RenderingSystem : public EngineSystem {
public:
    struct RenderSettingsState {
        bool fog = false;
        Color fogColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
        FogMode fogMode = FogMode::ExponentialSquared;
        float fogDensity = 0.01f;
        float fogStartDistance = 0.0f;
        float fogEndDistance = 300.0f;
        std::shared_ptr<Material> skybox;
        Color ambientLight = Color(0.212f, 0.227f, 0.259f, 1.0f);
        float ambientIntensity = 1.0f;
    };
    struct QualityState {
        int32_t vSyncCount = 1;
        int32_t antiAliasing = 0;
        int32_t qualityLevel = 0;
    };
    struct ScreenClear {
        bool clearDepth = false;
        bool clearColor = false;
        Color color;
        float depth = 1.0f;
    };

    int32_t order() const override { return 100; }
    void PostUpdate() override;
    void EndOfFrame() override;
    void Shutdown() override;

    RenderSettingsState renderSettings;
    QualityState quality;
    std::vector<ScreenClear> clears;  // this run's screen clears (the last 64)
    int32_t clearCount = 0;

    void AddCamera(Camera& camera);
    void RemoveCamera(const Camera& camera);
    std::vector<Camera*> cameras() const;

    void AddTickable(Behaviour& component, RenderTickable& tickable);
    void RemoveTickable(const Behaviour& component);

    // Warnings, each written once per key to the standard error and kept for tests.
    void Report(std::string_view onceKey, std::string message);
    const std::vector<std::string>& messages() const { return messages_; }
    bool HasReported(std::string_view text) const;
    static void Warn(std::string_view onceKey, std::string message);

    // The running engine's system (created on first use).
    static RenderingSystem& Get();

private:
    struct CameraEntry {
        Ref<Camera> camera;
        const Camera* raw = nullptr;
    };
    struct TickEntry {
        Ref<Behaviour> component;
        const Behaviour* raw = nullptr;
        RenderTickable* tickable = nullptr;
        bool removed = false;
    };
    std::vector<CameraEntry> cameras_;
    std::vector<TickEntry> tickables_;
    bool ticking_ = false;
    std::vector<std::string> messages_;
    std::unordered_set<std::string> reportedKeys_;
};

// Immediate screen commands of the game engine; headless, they are recorded.
class GL {
public:
    static void Clear(bool clearDepth, bool clearColor, const Color& backgroundColor, float depth = 1.0f);
};

}  // namespace engine
