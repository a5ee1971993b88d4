/*
 * Handles a shield that flies straight until a wall turns it into a returning one. OnTriggerEnter
 * stops it and starts ReturnCoroutine, which fires the wind blades, steers the shield home and
 * destroys it.
 */
#include "game/enemies/chapters_1_2/throw_shield.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/enemies/chapters_1_2/knight_boss_controller.h"
#include "game/enemies/framework/roster_services.h"

void ThrowShield::Init(KnightBossController* knight) {
    parent = knight;
}

void ThrowShield::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Wall")) {
        // The way back can touch walls too; without this guard each contact would start another
        // burst and another return.
        if (returning_) return;
        returning_ = true;
        isStop = true;
        StartCoroutine(ReturnCoroutine());
        return;
    }
    if (other.CompareTag("Player")) enemy_projectile::HurtHero(1, damage, -1);
}

engine::Routine ThrowShield::ReturnCoroutine() {
    co_await engine::WaitForSeconds{0.4f};
    roster::PlayAttackNumber(26);
    engine::Vector3 hero;
    const engine::Vector3 at = transform()->position();
    // With no hero to aim at, the blades go back the way the shield came, away from the wall.
    const engine::Vector3 d = roster::HeroPosition(hero) ? roster::DirTo(roster::Flat(at), roster::Flat(hero))
                                                         : -transform()->forward();
    for (const float turn : {0.0f, 30.0f, -30.0f}) {
        engine::GameObject* made = roster::Spawn(windBullet, at + d * 1.5f - engine::Vector3::up);
        if (TempBullet* blade = made ? made->GetComponent<TempBullet>() : nullptr) {
            made->SetActive(true);
            blade->UpdateDir(roster::TurnY(d, turn));
            blade->damage = damage;
            blade->SetSpeed(0.7f);
        }
    }
    co_await engine::WaitForSeconds{0.3f};
    for (;;) {
        // Read anew each frame because the knight can disappear during the flight, which ends the
        // loop without a catch.
        KnightBossController* knight = parent.get();
        if (!knight) break;
        const engine::Vector3 home = knight->transform()->position();
        const float s = engine::Vector3::Distance(transform()->position(), home);
        // The catch pose starts at 4 units, ahead of the catch itself at 2.
        if (s <= 4.0f) knight->PlayerSetShieldAni();
        if (s <= 2.0f) {
            knight->SetThrowShield();
            break;
        }
        // Scaled by frame time to 20 units a second: a 0.02 s frame moves 0.4 units. The direction
        // is flat, so the shield keeps its height.
        const engine::Vector3 step =
            roster::DirTo(roster::Flat(transform()->position()), roster::Flat(home)) *
            (20.0f * engine::Time::deltaTime());
        transform()->SetPosition(transform()->position() + step);
        co_await engine::NextFrame{};
    }
    // Caught, or its knight is gone.
    engine::Destroy(gameObject());
}
