#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/rendering/line_renderer.h"

// Developer beam effect test: a start effect here, an end effect at `target` and a two-point line
// between them, whose texture is stretched to the beam's length and scrolled along it.
class Test : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    const engine::Prefab* beamLineRendererPrefab = nullptr;
    const engine::Prefab* beamStartPrefab = nullptr;
    const engine::Prefab* beamEndPrefab = nullptr;
    engine::Ref<engine::GameObject> beamStart;
    engine::Ref<engine::GameObject> beamEnd;
    engine::Ref<engine::GameObject> beam;
    engine::Ref<engine::LineRenderer> line;
    float textureScrollSpeed = 8.0f;
    float textureLengthScale = 3.0f;

    // Redraws the line from start to end and updates its texture.
    void ShootBeamInDir(const engine::Vector3& start, const engine::Vector3& end);
    // One texture update, then a wait of `time` seconds.
    engine::Routine tests(float time);

protected:
    void Start() override;

private:
    // Texture scale (beam length / textureLengthScale, 1); the offset scrolls by the frame time.
    void tests2();
};
