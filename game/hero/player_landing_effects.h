#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Prefab;
}  // namespace engine

class Projectile_Move;

// One set of landing slashes of random skill 41 (4 at level 1, 8 from level 2): placed at the landing's
// last hit enemy, the slashes fly out along their facings for two seconds.
class SlashManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<Projectile_Move>> slashs;
    bool isUsed = false;
    float returnDelay = 2.0f;
    void SetSlashPos();

private:
    engine::Routine Return();
};

// One pooled landing effect.
class JumpAttackEffect : public engine::Behaviour {
public:
    bool isUsed = false;
    float delay = 2.0f;
    void Play(const engine::Vector3& position);

private:
    engine::Routine Hide();
};

// The jump attack's landing effects of the melee heroes, pooled: the weapon's own (type 0, type 1 for
// heroes 15 and 20) or random skill 70's (type 2).
class JumpAttackEffectManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<JumpAttackEffect>> jumpAttackEffects;
    const engine::Prefab* effectPrefab = nullptr;
    void Init(int32_t type);
    void OnEffect(const engine::Vector3& position);
};
