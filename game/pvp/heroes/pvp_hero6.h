#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/pvp/skills/pvp_hero.h"

namespace engine {
class Prefab;
}
class PvpHero6Active;
class PvpHeroBuff6;
class PvpHeroStatus;

// Hero 6: a frost blast at the nearest enemy unit that freezes every enemy unit around it for 1, 1.5 or
// 2 s; with its hero buff its death leaves a burst that freezes the units around it 2 s later.
class PvpHero6 : public PvpHero {
public:
    const engine::Prefab* passiveTemplate = nullptr;
    engine::Ref<PvpHero6Active> tempBullet;
    float iceTime = 1.0f;
    engine::Ref<PvpHeroStatus> tempHero;
    engine::Vector3 activePos;
    const engine::Prefab* explosionTemplate = nullptr;
    engine::Ref<PvpHeroBuff6> tempBuff;

    bool CanUseActive() override;
    bool UseHeroActive() override;
    void DeadHero() override;
};
