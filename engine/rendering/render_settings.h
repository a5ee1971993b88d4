#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/rendering/rendering_system.h"

namespace engine {

class Material;

// The scene's render settings as the game's code reads and writes them (fog and sky), kept in the
// running engine's RenderingSystem. Without a running engine, writes are dropped and reads give the
// defaults.
class RenderSettings {
public:
    static bool fog() { return State().fog; }
    static void SetFog(bool on);
    static Color fogColor() { return State().fogColor; }
    static void SetFogColor(const Color& color);
    static FogMode fogMode() { return State().fogMode; }
    static void SetFogMode(FogMode mode);
    // Exponential modes; negative densities are raised to 0.
    static float fogDensity() { return State().fogDensity; }
    static void SetFogDensity(float density);
    // Linear mode.
    static float fogStartDistance() { return State().fogStartDistance; }
    static void SetFogStartDistance(float distance);
    static float fogEndDistance() { return State().fogEndDistance; }
    static void SetFogEndDistance(float distance);

    static std::shared_ptr<Material> skybox() { return State().skybox; }
    static void SetSkybox(std::shared_ptr<Material> material);
    static Color ambientLight() { return State().ambientLight; }
    static void SetAmbientLight(const Color& color);
    static float ambientIntensity() { return State().ambientIntensity; }
    static void SetAmbientIntensity(float intensity);

    // How much fog covers a point `distance` units from the camera, 0 (clear) to 1 (only fog), for
    // the current mode; 0 with fog off.
    static float FogFactor(float distance);

private:
    static const RenderingSystem::RenderSettingsState& State();
    static RenderingSystem::RenderSettingsState* Writable();
};

}  // namespace engine
