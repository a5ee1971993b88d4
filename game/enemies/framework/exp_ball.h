#pragma once

#include <cstdint>

#include "game/enemies/framework/drop_item.h"

// An experience ball: in-run experience for the hero, and the account's gold and user experience.
class ExpBall : public DropItem {
public:
    int32_t userGold = 0;
    int32_t userExp = 0;
    int32_t inGameExp = 0;

    void InitExpBall(int32_t gold, int32_t exp, int32_t inGame) {
        userGold = gold;
        userExp = exp;
        inGameExp = inGame;
    }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

// A heart: heals the hero that touches it.
class HealingBall : public DropItem {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

// A reward box (an item or a stack of scrolls): shows its notice on pick-up; not pooled.
class DropItemBox : public DropItem {
public:
    int32_t type = -1;
    int32_t idx = -1;
    int32_t value = -1;

    void InitDropItemBox(int32_t _type, int32_t _idx, int32_t _value) {
        type = _type;
        idx = _idx;
        value = _value;
    }
    void OnTriggerEnter(engine::Collider& other) override;
};
