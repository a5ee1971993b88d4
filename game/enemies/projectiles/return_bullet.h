#pragma once

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/temp_bullet.h"

// A straight bullet that turns round at the first wall and flies back to the point it was fired from,
// passing through walls on its way back; a hero contact in either direction ends it. It arrives when it
// comes within 0.2 units of its return point, or when a frame's move carried it past the point within that
// reach; one that misses the point ends destoryTime seconds after it turned, or by the safety limits.
class ReturnBullet : public TempBullet {
public:
    bool isReturn = false;
    engine::Vector3 returnPos;
    engine::Ref<engine::GameObject> returnEffect;  // optional, shown on arrival

    // Damage, attacker kind, speed (not scaled by the game speed) and the return point.
    void Init(int32_t dmg, int32_t kind, float value, const engine::Vector3& point);

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Update() override;

private:
    void Stop();
    bool ended_ = false;
    float returnTime_ = 0.0f;
    engine::Vector3 lastCheck_;
};
