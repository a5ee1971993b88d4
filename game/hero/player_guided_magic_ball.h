#pragma once

#include <cstdint>

#include "engine/math/vector3.h"
#include "game/hero/player_magic_ball.h"

// A magic ball that flies straight instead of arcing: it keeps the height of its direction, moves
// forward at ten times its speed per second, never sinks below 0.3, and ends at its first contact. An
// enemy it touches takes a skill hit at half the damage; a wall or an obstacle only stops it.
class PlayerGuidedMagicBall : public PlayerMagicBall {
public:
    float traceDelay = 0.15f;
    float minDis = 0.0f;
    int32_t minIdx = 0;
    engine::Vector3 tempPos;

    // The direction with its height kept; the ball turns to look along it.
    void UpdateDir(const engine::Vector3& _dir) override;

protected:
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    // Out of play: free for its pool and hidden.
    void Finish();
};
