#pragma once

#include <cstdint>

#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class Collision;
}

// The wizard boss's reflecting spell: bounces off two walls and ends at the third, or at the hero, whom it
// hits. Trigger contacts do nothing; its template carries a solid body.
class WizardBossReflectBullet : public TempBullet {
public:
    int32_t reflectCount = 2;

    void OnTriggerEnter(engine::Collider&) override {}
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void End();
    bool ended_ = false;
};
