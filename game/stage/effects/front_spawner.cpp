/*
 * A repeating timer puts the spawner back at its pivot, and the frames between move it forward and
 * measure the distance from the last drop. Restart refills the speed, the spawn time and the drop
 * origin that Update uses up; SpawnCrater makes a crater and books its removal.
 */
#include "game/stage/effects/front_spawner.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/rendering/particle_system.h"

void FrontSpawner::Start() {
    InvokeRepeating(
        "Restart", [this] { Restart(); }, 0.0f, repeatingTime);
    startSpeed = speed;
    stepPosition = pivot ? pivot->transform()->position() : transform()->position();
    spawnDur = spawnDuration;
}

void FrontSpawner::Restart() {
    startSpeed = speed;
    if (pivot) transform()->SetPosition(pivot->transform()->position());
    stepPosition = transform()->position();
    randomTimer = 0.0f;
    spawnDur = spawnDuration;
}

void FrontSpawner::Update() {
    const float dt = engine::Time::deltaTime();
    spawnDur -= dt;
    randomTimer += 2.0f * dt;
    // With a speed of 15 and `drug` 0.9 the first frames run at 13.5, then 12.15.
    startSpeed *= drug;
    transform()->SetPosition(transform()->position() + transform()->forward() * (startSpeed * dt));
    if (engine::Vector3::Distance(transform()->position(), stepPosition) > spawnRate && spawnDur > 0.0f) {
        SpawnCrater();
        stepPosition = transform()->position();
    }
}

void FrontSpawner::SpawnCrater() {
    if (!craterPrefab) return;
    const float rx = engine::Random::Range(-positionOffset, positionOffset);
    const float rz = engine::Random::Range(-positionOffset, positionOffset);
    // No terrain in the rooms: the ground is the spawner's own height.
    const engine::Vector3 at = transform()->position();
    // The scatter widens during a run, as randomTimer gains 2 per second: with an offset of 0.5 it
    // reaches 0.5 units after half a second and 1 unit after a second.
    engine::GameObject* crater = engine::Instantiate(
        *craterPrefab, engine::Vector3(at.x + rx * randomTimer, at.y, at.z + rz * randomTimer),
        engine::Quaternion::identity);
    if (changeScale) {
        crater->transform()->SetLocalScale(crater->transform()->localScale() +
                                           engine::Vector3(randomTimer, randomTimer, randomTimer));
    }
    engine::ParticleSystem* ps = crater->GetComponent<engine::ParticleSystem>();
    if (!ps) ps = crater->GetComponentInChildren<engine::ParticleSystem>();
    engine::Destroy(crater, ps ? ps->mainSettings().duration : 0.0f);
}
