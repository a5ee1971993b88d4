/*
 * Runs a row of flame jets on an endless cycle, in one coroutine that Start launches. Groups turns
 * the firing order into lists of jet indices, and Cycle walks them twice per pass, first to light
 * the jets and then, in the same order, to put them out. An index selects both a particle system
 * and a FlameJet, held in two parallel lists.
 */
#include "game/enemies/chapters_3_4/fire_trap.h"

#include <algorithm>

#include "engine/rendering/particle_system.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/battle_stage.h"
#include "game/enemies/chapters_3_4/flame_jet.h"
#include "game/enemies/framework/roster_services.h"

namespace {
constexpr int32_t kIgnitionSound = 10;
}

// With attackType 2 and five jets the groups are {0,1}, {2,3} and {4}. An unknown attackType gives
// no groups, so a pass of the cycle only waits.
std::vector<FireTrap::Group> FireTrap::Groups(int32_t attackType, int32_t count) {
    std::vector<Group> groups;
    switch (attackType) {
        case 0: {
            Group all{{}, false};
            for (int32_t i = 0; i < count; ++i) all.jets.push_back(i);
            groups.push_back(all);
            break;
        }
        case 1:
        case 3:
            for (int32_t i = 0; i < count; ++i) groups.push_back({{i}, true});
            break;
        case 2:
            for (int32_t i = 0; i < count; i += 2) {
                if (i + 1 < count)
                    groups.push_back({{i, i + 1}, true});
                else
                    groups.push_back({{i}, false});  // an unpaired last jet: no wait after it
            }
            break;
        default:
            break;
    }
    return groups;
}

void FireTrap::Start() {
    StartCoroutine(Cycle());
}

// The two lists may differ in length or hold empty entries, so each is checked separately.
void FireTrap::Ignite(int32_t i) {
    const size_t k = static_cast<size_t>(i);
    if (k < attackParticle.size() && attackParticle[k]) attackParticle[k]->Play();
    if (k < traps.size() && traps[k]) traps[k]->StartFire(false, 0);
}

void FireTrap::Extinguish(int32_t i) {
    const size_t k = static_cast<size_t>(i);
    if (k < attackParticle.size() && attackParticle[k]) attackParticle[k]->Stop();
    if (k < traps.size() && traps[k]) traps[k]->EndFire();
}

engine::Routine FireTrap::Cycle() {
    for (;;) {
        const BattleStage* game = roster::Stage();
        const bool moving = game && game->gameState == GameState::MoveNextStage;
        if (!BattleEvents::Paused() && !moving) break;
        co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds{startDelayTime};
    // Counted once, after the start delay, from the longer list.
    const int32_t count = static_cast<int32_t>(std::max(attackParticle.size(), traps.size()));
    for (;;) {
        const std::vector<Group> groups = Groups(attackType, count);
        for (const Group& g : groups) {
            for (const int32_t i : g.jets) Ignite(i);
            if (g.waitAfter) co_await engine::WaitForSeconds{intervalTime};
        }
        if (!groups.empty()) roster::PlayBulletDestroy(kIgnitionSound);
        co_await engine::WaitForSeconds{adurationTime};
        // The gaps match those of the lighting, so the jets burn equally long: three jets in
        // attackType 1 at the default times burn 3 * 0.3 + 2.0 = 2.9 s each.
        for (const Group& g : groups) {
            for (const int32_t i : g.jets) Extinguish(i);
            if (g.waitAfter) co_await engine::WaitForSeconds{intervalTime};
        }
        if (attackType == 3) {
            for (int32_t i = 0; i < count; ++i) Ignite(i);
            co_await engine::WaitForSeconds{adurationTime};
            for (int32_t i = 0; i < count; ++i) Extinguish(i);
        }
        co_await engine::WaitForSeconds{delayTimeV};
    }
}
