/*
 * Performs hero 13's leap as a coroutine around a state change. UseHeroActive picks the target,
 * fixes the landing point, puts the hero in state Jump and lifts it away; Leap then brings it
 * down, grants the critical bonuses and takes them back. isOnActive spans the whole sequence and
 * blocks a second leap until the bonuses have ended.
 */
#include "game/pvp/heroes/pvp_hero13.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/heroes/pvp_hero13_21_shared.h"
#include "game/pvp/units/pvp_hero_controller.h"
#include "game/pvp/units/pvp_hero_status.h"

using pvp_hero13_21::SetShown;

// For example, x 8 and z 1 become x 6 and z 3.
engine::Vector3 PvpHero13::ClampLanding(const engine::Vector3& point) {
    return engine::Vector3(std::clamp(point.x, kMinX, kMaxX), point.y, std::clamp(point.z, kMinZ, kMaxZ));
}

PvpHeroStatus* PvpHero13::FarthestEnemy() {
    if (myStatus->myController) return myStatus->myController->GetMaxDisHero();
    // A unit without its controller (a bare status) searches the same way: the farthest living enemy
    // unit that is not leaping.
    PvpPlayerInfo* enemy = EnemySide();
    if (!enemy) return nullptr;
    const engine::Vector3 here = myStatus->transform()->position();
    PvpHeroStatus* best = nullptr;
    float farthest = 0.0f;
    for (int32_t i = 0; i < enemy->HeroCount(); ++i) {
        PvpHeroStatus* unit = enemy->Hero(i);
        if (!unit || !unit->isLiving || unit->heroState == PvpHeroState::Jump) continue;
        // Squared distances order the units just as real ones would, without a square root. On a
        // tie the earlier slot stays.
        const float d = (unit->transform()->position() - here).sqrMagnitude();
        if (d > farthest) {
            farthest = d;
            best = unit;
        }
    }
    return best;
}

bool PvpHero13::UseHeroActive() {
    if (!myStatus || !myStatus->isLiving || myStatus->iced || myStatus->isCharm) return false;
    PvpHeroStatus* aim = FarthestEnemy();
    jumpTarget = aim;
    if (!aim || isOnActive) return false;
    isOnActive = true;
    myStatus->heroState = PvpHeroState::Jump;
    // Both effects are made together on the first leap and reused, so testing one covers the pair.
    if (!jumpStartEffect && jumpEffectTemplate) {
        jumpStartEffect = pvp_hero13_21::Spawn(jumpEffectTemplate, engine::Vector3::zero);
        jumpEndEffect = pvp_hero13_21::Spawn(jumpEffectTemplate, engine::Vector3::zero);
    }
    engine::Transform* body = myStatus->transform();
    if (jumpStartEffect) {
        jumpStartEffect->transform()->SetPosition(body->position() + engine::Vector3::up * 0.05f);
        jumpStartEffect->SetActive(true);
    }
    // The point lies 1.5 units behind the target's back and is fixed now; a target that walks on
    // is not followed. A target at z 10 facing towards lower z gives z 11.5.
    jumpPos = aim->transform()->position() - aim->transform()->forward() * 1.5f;
    // Navigation is switched off before the body is lifted, so the agent does not steer it while
    // it is away from the ground.
    if (myStatus->myController) myStatus->myController->OffNavAgent();
    body->SetPosition(body->position() + engine::Vector3::up * 100.0f);
    activeRoutine = StartCoroutine(Leap());
    PlayActiveClip(13);
    return true;
}

// With the default delays the landing effect shows at 0.25 s, the hero lands at 0.35 s and the
// bonuses end at 5.35 s.
engine::Routine PvpHero13::Leap() {
    co_await engine::WaitForSeconds(jumpDelay);
    jumpPos = ClampLanding(jumpPos);
    if (jumpEndEffect) {
        jumpEndEffect->transform()->SetPosition(jumpPos + engine::Vector3::up * 0.05f);
        jumpEndEffect->SetActive(true);
    }
    PlayActiveClip(13);
    co_await engine::WaitForSeconds(jumpEffectDelay);
    myStatus->transform()->SetPosition(jumpPos);
    if (myStatus->myController) {
        myStatus->myController->OnNavAgent();
    } else {
        myStatus->heroState = PvpHeroState::Idle;
    }
    // 1 star gives 10, 3 stars give 50. The value is kept in a field so that the same amount is
    // subtracted at the end.
    buffValue = HeroStar() * 20 - 10;
    myStatus->UpdateCriRate(buffValue);
    if (HasOwnHeroBuff()) myStatus->UpdateCriDamge(50);
    SetShown(activeEffect, true);
    co_await engine::WaitForSeconds(activeDelay);
    SetShown(jumpStartEffect, false);
    SetShown(jumpEndEffect, false);
    SetShown(activeEffect, false);
    myStatus->UpdateCriRate(-buffValue);
    if (HasOwnHeroBuff()) myStatus->UpdateCriDamge(-50);
    activeRoutine.reset();
    isOnActive = false;
}

void PvpHero13::DeadHero() {
    // Stopping the routine first keeps a pending step from moving the dead hero or showing effects
    // again.
    if (isOnActive) StopCoroutine(activeRoutine);
    SetShown(jumpStartEffect, false);
    SetShown(jumpEndEffect, false);
    SetShown(activeEffect, false);
    PvpHero::DeadHero();
}
