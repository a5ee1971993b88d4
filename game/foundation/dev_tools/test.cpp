/*
 * Start places the two end effects and the line object, keeps the line's renderer and schedules
 * tests2 to repeat. tests2 measures the beam from the line's own points, so ShootBeamInDir only
 * has to move those points for the texture to follow. A prefab that is not set leaves its part
 * out, and the later steps check for that.
 */
#include "game/foundation/dev_tools/test.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"

namespace {

engine::GameObject* Place(const engine::Prefab* prefab, const engine::Vector3& position) {
    if (!prefab) return nullptr;
    return engine::Instantiate(*prefab, position, engine::Quaternion::identity);
}

}  // namespace

void Test::Start() {
    const engine::Vector3 start = transform()->position();
    // Without a target both ends fall on this object and the beam has no length.
    const engine::Vector3 end = target ? target->position() : start;
    beamStart = engine::Ref<engine::GameObject>(Place(beamStartPrefab, start));
    beamEnd = engine::Ref<engine::GameObject>(Place(beamEndPrefab, end));
    beam = engine::Ref<engine::GameObject>(Place(beamLineRendererPrefab, engine::Vector3::zero));
    if (beam) line = engine::Ref<engine::LineRenderer>(beam->GetComponent<engine::LineRenderer>());
    if (engine::LineRenderer* drawn = line.get()) {
        drawn->SetPositionCount(2);
        drawn->SetPosition(0, start);
        drawn->SetPosition(1, end);
    }
    // Each end effect is turned to face the other end, which is done only when both were placed.
    if (beamStart && beamEnd) {
        beamStart->transform()->LookAt(end);
        beamEnd->transform()->LookAt(start);
    }
    InvokeRepeating(
        "tests2", [this] { tests2(); }, 0.0f, 0.001f);
}

void Test::ShootBeamInDir(const engine::Vector3& start, const engine::Vector3& end) {
    if (engine::LineRenderer* drawn = line.get()) {
        drawn->SetPositionCount(2);
        drawn->SetPosition(0, start);
        drawn->SetPosition(1, end);
    }
    tests2();
}

engine::Routine Test::tests(float time) {
    tests2();
    co_await engine::WaitForSeconds(time);
}

void Test::tests2() {
    engine::LineRenderer* drawn = line.get();
    // The length is measured between points 0 and 1, so a line with fewer points is left alone.
    if (!drawn || drawn->positionCount() < 2) return;
    const float length = engine::Vector3::Distance(drawn->GetPosition(0), drawn->GetPosition(1));
    const std::shared_ptr<engine::Material> material = drawn->material();
    if (!material) return;
    // With the default scale of 3, a beam 12 units long repeats the texture 4 times.
    material->SetMainTextureScale(engine::Vector2(length / textureLengthScale, 1.0f));
    engine::Vector2 offset = material->mainTextureOffset();
    offset.x -= engine::Time::deltaTime() * textureScrollSpeed;
    material->SetMainTextureOffset(offset);
}
