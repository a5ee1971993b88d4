/*
 * Times a falling hazard and drives the projectile it drops. SnowTrap::Update counts time while
 * the stage is in its Start state and launches Snowfall once the drawn interval has passed and
 * CanSnow agrees. Snowfall marks the hero's position, waits, then instantiates the prefab above
 * that point and sets its damage and speed. From there SnowBullet moves itself until its first
 * trigger contact, or until the stage moves on.
 */
#include "game/stage/objects/snow_trap.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "game/foundation/sound/sound_switches.h"
#include "game/hero/player_status.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/objects/hazard_contact.h"
#include "game/stage/ui_manager.h"

namespace {
GameManager* StageManager() {
    return GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
}
}  // namespace

void SnowTrap::DrawSpawnTime() {
    spawnTime = static_cast<float>(engine::Random::Range(5, 15));
}

void SnowTrap::Start() {
    DrawSpawnTime();
}

bool SnowTrap::CanSnow() {
    const GameManager* stage = StageManager();
    if (!stage || stage->gameState != GameState::Start) return false;
    const UIManager* ui = UIManager::instance;
    if (ui && (ui->OnUIPanel || ui->isOnPausePanel)) return false;
    // The last digit decides: stages 5, 15 and 25 leave a remainder of 5 and are refused, stage 20
    // leaves 0 and passes.
    return stage->currentStage % 10 != 5;
}

void SnowTrap::Update() {
    const GameManager* stage = StageManager();
    if (!stage || stage->gameState != GameState::Start) return;
    time += engine::Time::deltaTime();
    // The clock has already advanced at this point, so a refusal by CanSnow keeps the elapsed time
    // and an overdue drop starts on the first frame that allows it.
    if (!CanSnow() || !(time > spawnTime)) return;
    StartCoroutine(Snowfall());
    time = 0.0f;
    DrawSpawnTime();
}

engine::Routine SnowTrap::Snowfall() {
    const PlayerStatus* hero = PlayerStatus::instance;
    if (!hero) co_return;
    const engine::Vector3 at = hero->transform()->position();
    // The spot is fixed before the wait, so the hero can walk out of it. calcVec is a member that
    // the drop reads after the delay, so warningDelay has to stay shorter than the spawn interval
    // or a later warning would overwrite it.
    calcVec = engine::Vector3(at.x, 0.04f, at.z);
    if (warningMark) {
        warningMark->transform()->SetPosition(calcVec);
        warningMark->SetActive(true);
    }
    co_await engine::WaitForSeconds(warningDelay);
    if (warningMark) warningMark->SetActive(false);
    if (!snowPrefab) co_return;
    const engine::Vector3 top(calcVec.x, 30.0f, calcVec.z);
    // The quarter turn about x points the forward axis down, and FixedUpdate moves the ball along
    // forward.
    engine::GameObject* snow =
        engine::Instantiate(*snowPrefab, top, engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    SnowBullet* bullet = snow->GetComponent<SnowBullet>();
    if (!bullet) co_return;
    tempSnow = bullet;
    bullet->damage = 800;
    bullet->enemyType = 2;
    bullet->SetSpeed(10.0f);
}

void SnowBullet::UpdateDir(const engine::Vector3& _dir) {
    dir = engine::Vector3(_dir.x, 0.0f, _dir.z);
    if (dir.sqrMagnitude() > 0.0f) transform()->SetForward(dir);
}

void SnowBullet::SetSpeed(float value) {
    const GameManager* stage = StageManager();
    // The factor is applied once, at the call; a later change of xSpeed does not reach a ball
    // already falling.
    speed = stage ? value * stage->xSpeed : value;
}

void SnowBullet::Start() {
    // A zero direction keeps the rotation given at instantiation, since it has no facing to offer.
    if (dir.sqrMagnitude() > 0.0f) transform()->SetForward(dir);
}

void SnowBullet::Update() {
    const GameManager* stage = StageManager();
    if (stage && stage->gameState == GameState::MoveNextStage) engine::Destroy(gameObject());
}

void SnowBullet::FixedUpdate() {
    if (isStop) return;
    // With speed 10 the ball covers 10 * 10 = 100 units per second, so a fall from 30 units takes
    // about 0.3 seconds.
    const engine::Vector3 next =
        transform()->position() + transform()->forward() * (speed * 10.0f * engine::Time::fixedDeltaTime());
    if (myRigidbody)
        myRigidbody->MovePosition(next);
    else
        transform()->SetPosition(next);
}

void SnowBullet::OnTriggerEnter(engine::Collider& other) {
    // Later contacts are ignored once the ball has burst, so one ball hurts the hero at most once.
    if (isStop) return;
    if (hitEffect) hitEffect->SetActive(true);
    if (hit_audio && hit_clip && !SoundSwitches::isMuteFBX()) hit_audio->PlayOneShot(hit_clip);
    if (PlayerStatus* hero = hazard_contact::HeroOf(other))
        hero->Damaged(enemyType, damage, attackType, false, true, false);
    if (myTrailRenderer) myTrailRenderer->SetEnabled(false);
    if (bulletCollider) bulletCollider->SetEnabled(false);
    if (snowRemain) {
        const engine::Vector3 at = transform()->position();
        snowRemain->transform()->SetPosition(engine::Vector3(at.x, 0.03f, at.z));
        snowRemain->SetActive(true);
    }
    isStop = true;
    if (bulletEffect) bulletEffect->SetActive(false);
    // The object stays for 1.5 seconds after the burst, with its movement stopped and its collider
    // off.
    engine::Destroy(gameObject(), 1.5f);
}
