/*
 * Reads and writes the fog and sky settings held by the current engine's RenderingSystem, and
 * computes fog cover from them. Reads go through State and writes through Writable, which look up
 * the engine on each call, so no settings are cached here. Setters for numbers ignore NaN and
 * infinity and keep the previous value.
 */
#include "engine/rendering/render_settings.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/engine.h"

namespace engine {

const RenderingSystem::RenderSettingsState& RenderSettings::State() {
    // Static because State returns a reference, which must stay valid when there is no engine to
    // own the settings.
    static const RenderingSystem::RenderSettingsState defaults;
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->System<RenderingSystem>().renderSettings : defaults;
}

RenderingSystem::RenderSettingsState* RenderSettings::Writable() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? &engine->System<RenderingSystem>().renderSettings : nullptr;
}

void RenderSettings::SetFog(bool on) {
    if (auto* s = Writable()) s->fog = on;
}
void RenderSettings::SetFogColor(const Color& color) {
    if (auto* s = Writable()) s->fogColor = color;
}
void RenderSettings::SetFogMode(FogMode mode) {
    if (auto* s = Writable()) s->fogMode = mode;
}
void RenderSettings::SetFogDensity(float density) {
    if (!std::isfinite(density)) return;
    if (auto* s = Writable()) s->fogDensity = std::max(0.0f, density);
}
void RenderSettings::SetFogStartDistance(float distance) {
    if (!std::isfinite(distance)) return;
    if (auto* s = Writable()) s->fogStartDistance = distance;
}
void RenderSettings::SetFogEndDistance(float distance) {
    if (!std::isfinite(distance)) return;
    if (auto* s = Writable()) s->fogEndDistance = distance;
}
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) {
    if (auto* s = Writable()) s->skybox = std::move(material);
}
void RenderSettings::SetAmbientLight(const Color& color) {
    if (auto* s = Writable()) s->ambientLight = color;
}
void RenderSettings::SetAmbientIntensity(float intensity) {
    if (!std::isfinite(intensity)) return;
    if (auto* s = Writable()) s->ambientIntensity = std::max(0.0f, intensity);
}

// Works out how clear the view is for the mode, then returns the rest as fog. Linear from 10 to 60
// at distance 35 gives 25 / 50 = 0.5 clear, so 0.5 fog.
float RenderSettings::FogFactor(float distance) {
    const RenderingSystem::RenderSettingsState& s = State();
    if (!s.fog) return 0.0f;
    distance = std::max(0.0f, distance);
    float clear = 1.0f;
    switch (s.fogMode) {
        case FogMode::Linear: {
            const float span = s.fogEndDistance - s.fogStartDistance;
            // With no positive span there is nothing to divide by, so fog becomes a hard edge at
            // the end distance.
            if (span <= 0.0f) {
                clear = distance < s.fogEndDistance ? 1.0f : 0.0f;
            } else {
                clear = (s.fogEndDistance - distance) / span;
            }
            break;
        }
        case FogMode::Exponential:
            clear = std::exp(-s.fogDensity * distance);
            break;
        case FogMode::ExponentialSquared: {
            // Squaring thins near fog and thickens far fog: at density 0.1, distance 5 gives about
            // 0.22 against 0.39 in Exponential mode, and distance 20 about 0.98 against 0.86.
            const float d = s.fogDensity * distance;
            clear = std::exp(-d * d);
            break;
        }
    }
    // Linear mode leaves the range outside its span: above 1 before the start, below 0 past the
    // end.
    return 1.0f - std::clamp(clear, 0.0f, 1.0f);
}

}  // namespace engine
