#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/trail_renderer.h"

class SnowBullet;

// The fourth chapter's snowfall: every 5 to 14 seconds of fighting (not in the angel rooms, not while a
// panel is open or the game paused) a warning mark appears under the hero and a second later a snowball
// drops on that spot from 30 units up.
class SnowTrap : public engine::Behaviour {
public:
    float time = 0.0f;
    const engine::Prefab* snowPrefab = nullptr;
    engine::Ref<SnowBullet> tempSnow;
    engine::Ref<engine::GameObject> warningMark;
    engine::Vector3 calcVec;
    float warningDelay = 1.0f;
    float spawnTime = 0.0f;

    // Whether the snowfall may count now: the stage fights, no panel is open, the game is not paused and
    // the room is not an angel room.
    static bool CanSnow();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Snowfall();
    void DrawSpawnTime();
};

// A falling snowball: moves along its facing each physics step and, on its first contact, bursts, leaves a
// patch on the ground and hurts and slows the hero when the hero is what it hit. It goes when the stage
// moves to the next room.
class SnowBullet : public engine::Behaviour {
public:
    engine::Vector3 dir;
    int32_t damage = 0;
    int32_t enemyType = 0;
    int32_t attackType = 1;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::Collider> bulletCollider;
    float speed = 1.0f;
    bool isStop = false;
    engine::Ref<engine::GameObject> bulletEffect;
    engine::Ref<engine::GameObject> hitEffect;
    engine::Ref<engine::TrailRenderer> myTrailRenderer;
    engine::Ref<engine::GameObject> snowRemain;
    engine::Ref<engine::AudioSource> hit_audio;
    std::shared_ptr<engine::AudioClip> hit_clip;

    // Faces the direction, its height ignored.
    void UpdateDir(const engine::Vector3& _dir);
    // The speed, times the stage's speed factor when there is a stage.
    void SetSpeed(float value);

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
