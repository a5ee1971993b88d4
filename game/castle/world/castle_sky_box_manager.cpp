/*
 * Draws one index and uses it for both sky and fog; a fog list too short for it leaves the fog
 * colour as it was.
 */
#include "game/castle/world/castle_sky_box_manager.h"

#include "engine/core/random.h"
#include "engine/rendering/render_settings.h"

void CastleSkyBoxManager::Awake() {
    if (skyBoxMaterial.empty()) return;
    skyBoxIdx = engine::Random::Range(0, static_cast<int32_t>(skyBoxMaterial.size()));
    engine::RenderSettings::SetSkybox(skyBoxMaterial[static_cast<size_t>(skyBoxIdx)]);
    if (static_cast<size_t>(skyBoxIdx) < fogColors.size())
        engine::RenderSettings::SetFogColor(fogColors[static_cast<size_t>(skyBoxIdx)]);
}
