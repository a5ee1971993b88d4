/*
 * Moves the root through one rise, pause and sink, and hurts the hero on contact. Init resets the
 * motion and restarts its coroutine; `flag` holds the phase, true while rising and false while
 * sinking. rootSpeed and calcTime carry over from the rise into the sink.
 */
#include "game/enemies/chapters_1_2/dryad_root.h"

#include <algorithm>
#include <climits>

#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/enemies/framework/roster_services.h"
#include "game/hero/player_status.h"

int32_t DryadRoot::RootDamage(int32_t dmg) {
    const double hit = static_cast<double>(dmg) * 1.5;
    // Clamped before the cast, since converting an out-of-range double to an integer is undefined.
    // 7 gives 10.5 and so 10; a negative damage gives 0.
    return static_cast<int32_t>(std::clamp(hit, 0.0, static_cast<double>(INT32_MAX)));
}

void DryadRoot::Init(int32_t dmg) {
    damage = dmg;
    const engine::Vector3 at = transform()->localPosition();
    transform()->SetLocalPosition(engine::Vector3(at.x, kStartHeight, at.z));
    flag = true;
    calcTime = 0.0f;
    rootSpeed = speed;
    // Two motions at once would share flag and speed and move the root twice a frame.
    StopAllCoroutines();
    StartCoroutine(RootCoroutine());
}

engine::Routine DryadRoot::RootCoroutine() {
    // Rise. Every motion has a frame limit, so a root whose speeds were set to zero still ends.
    for (int32_t frames = 0; flag && frames < 100000; ++frames) {
        const float dt = engine::Time::deltaTime();
        transform()->SetLocalPosition(transform()->localPosition() + engine::Vector3::up * (rootSpeed * dt));
        transform()->Rotate(rotateVec);
        if (transform()->localPosition().y >= kTopHeight) flag = false;
        calcTime += dt;
        // The gain per frame grows with the square of the time risen: after 0.5 s at speed 30 it
        // is 7.5.
        rootSpeed += calcTime * calcTime * speed;
        co_await engine::NextFrame{};
    }
    // Needed when the frame limit ended the rise, as the sinking loop runs just while this is
    // false.
    flag = false;
    co_await engine::WaitForSeconds{delay_time};
    for (int32_t frames = 0; !flag && frames < 100000; ++frames) {
        const float dt = engine::Time::deltaTime();
        transform()->SetLocalPosition(transform()->localPosition() - engine::Vector3::up * (rootSpeed * dt));
        transform()->Rotate(rotateVec * -1.0f);
        if (transform()->localPosition().y < kBottomHeight) {
            flag = true;
            break;
        }
        // calcTime no longer advances, so each sinking frame adds the same amount, set by how long
        // the rise took.
        rootSpeed += speed_down * calcTime;
        co_await engine::NextFrame{};
    }
    flag = true;
    gameObject()->SetActive(false);
}

void DryadRoot::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    if (PlayerStatus* hero = roster::Hero()) hero->Damaged(1, RootDamage(damage), 1, true, false, false);
}
