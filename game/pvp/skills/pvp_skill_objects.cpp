/*
 * Drives the flying strikes of a PvP battle: fire bolts, wind cutters and slash waves. Each is
 * given its side and damage before it flies, moves in FixedUpdate and deals its hits through
 * Strike, which passes over units of its own side. A bolt stops at an enemy unit, a wall or the
 * enemy castle and hurts the enemy units in a radius, while cutters and slash pieces fly on
 * through the units they hit. Bolts and cutters destroy themselves after a time; slash pieces are
 * hidden by their manager and used again.
 */
#include "game/pvp/skills/pvp_skill_objects.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/pvp/battle/pvp_castle.h"
#include "game/pvp/units/pvp_hero_status.h"

namespace {

// One bit, 1 << 11, so the blast query looks at a single layer.
constexpr int32_t kUnitLayerMask = 2048;

const char* EnemyTag(bool isMine) {
    return isMine ? "PvpPlayer1" : "PvpPlayer0";
}

// Moves a flying object by `step` through its body (kinematic, so it reports its contacts) or, without
// one, its transform.
void MoveBy(engine::Behaviour& object, const engine::Ref<engine::Rigidbody>& body,
            const engine::Vector3& step) {
    const engine::Vector3 next = object.transform()->position() + step;
    if (body) {
        body->MovePosition(next);
        // The step alone moves the body; leftover velocity would add motion of its own.
        body->velocity = engine::Vector3::zero;
    } else {
        object.transform()->SetPosition(next);
    }
}

// The tag is tested before the component is fetched, so walls, castles and the striker's own units
// drop out early. An enemy-tagged object without a status of its own is ignored as well.
void Strike(engine::Collider& other, bool isMine, int32_t attacker, float factor, int32_t damage) {
    engine::GameObject* object = other.gameObject();
    if (!object->CompareTag(EnemyTag(isMine))) return;
    if (PvpHeroStatus* unit = object->GetComponent<PvpHeroStatus>()) {
        unit->Damaged(attacker, factor, PvpHeroStatus::kSkillHit, damage, 0, 0, 0);
    }
}

}  // namespace

// ---- fire bolt -------------------------------------------------------------------------------------

void PvpFireBolt::InitBullet(bool mine, int32_t dmg) {
    isMine = mine;
    damage = dmg;
    moveDir = isMine ? engine::Vector3(0.0f, 0.0f, 1.0f) : engine::Vector3(0.0f, 0.0f, -1.0f);
    isUsed = true;
    isStop = false;
    transform()->SetRotation(engine::Quaternion::LookRotation(moveDir));
    calcTime = 0.0f;
    // Until StartDelay ends the bolt hangs still: FixedUpdate and OnTriggerEnter return early and
    // the collider is off.
    endDelay = false;
    if (myCollider) myCollider->SetEnabled(false);
    gameObject()->SetActive(true);
    StartCoroutine(StartDelay());
}

engine::Routine PvpFireBolt::StartDelay() {
    co_await engine::WaitForSeconds(kArmDelay);
    // Raised before the collider is enabled, so a contact reported at that moment is not turned
    // away by OnTriggerEnter.
    endDelay = true;
    if (myCollider) myCollider->SetEnabled(true);
}

void PvpFireBolt::FixedUpdate() {
    if (!endDelay) return;
    const float step = engine::Time::fixedDeltaTime();
    if (!isStop) {
        MoveBy(*this, myBody, moveDir * (speed * step));
    } else if (!isUsed) {
        // Counts only after the explosion, which leaves the hit effect kRemoveAfter seconds to
        // play before the object goes.
        calcTime += step;
        if (calcTime > kRemoveAfter) engine::Destroy(gameObject());
    }
}

void PvpFireBolt::OnTriggerEnter(engine::Collider& other) {
    if (!endDelay) return;
    engine::GameObject* object = other.gameObject();
    const bool castle = object->CompareTag("PvpCastle");
    // The opponent's bolts start beside their own castle: only the enemy castle stops a bolt.
    const PvpCastle* owner = castle ? object->GetComponent<PvpCastle>() : nullptr;
    if (castle && owner && owner->isMyCastle == isMine) return;
    // A castle-tagged object without a PvpCastle component has no owner to compare and stops the
    // bolt too.
    if (castle) {
        isUsed = false;
        isStop = true;
    } else if (object->CompareTag(EnemyTag(isMine))) {
        Explosion();
    }
    if (object->CompareTag("Wall") || castle) Explosion();
}

void PvpFireBolt::Explosion() {
    // One blast per bolt: a bolt that touches several things at once calls this more than once,
    // and only the first call gets through.
    if (!canDamaged) return;
    if (skillEffect) skillEffect->SetActive(false);
    if (hitEffect) hitEffect->SetActive(true);
    isUsed = false;
    isStop = true;
    canDamaged = false;
    // Searches around the bolt and not just the object it touched, so a burst on a wall or castle
    // still hurts enemy units nearby. Strike sorts out the own side.
    const std::vector<engine::Collider*> hits =
        engine::Physics::OverlapSphere(transform()->position(), kBlastRadius, kUnitLayerMask);
    for (engine::Collider* hit : hits) {
        if (hit) Strike(*hit, isMine, -1, 1.0f, damage);
    }
    if (SoundManager::instance) SoundManager::instance->PlayHeroSkill(3);
}

// ---- wind cutter -----------------------------------------------------------------------------------

void PvpWindCutter::InitBullet(bool mine, int32_t dmg) {
    damage = dmg;
    isMyBullet = mine;
    speed = kSpeed;
    transform()->SetRotation(engine::Quaternion::LookRotation(mine ? engine::Vector3(0.0f, 0.0f, 1.0f)
                                                                   : engine::Vector3(0.0f, 0.0f, -1.0f)));
    // Here isStop means waiting to start, not finished: FixedUpdate clears it after kWait seconds
    // and turns the collider on.
    isStop = true;
    caclTime = 0.0f;
    if (myCollider) myCollider->SetEnabled(false);
    gameObject()->SetActive(true);
}

void PvpWindCutter::FixedUpdate() {
    const float step = engine::Time::fixedDeltaTime();
    caclTime += step;
    if (isStop) {
        if (caclTime > kWait) {
            isStop = false;
            if (myCollider) myCollider->SetEnabled(true);
            if (SoundManager::instance) SoundManager::instance->PlayHeroSkill(1);
        }
    } else {
        MoveBy(*this, myBody, transform()->forward() * (speed * step));
    }
    // The clock runs from InitBullet and is not reset at take-off, so the flight itself lasts
    // about kLife minus kWait seconds.
    if (caclTime > kLife) engine::Destroy(gameObject());
}

void PvpWindCutter::OnTriggerEnter(engine::Collider& other) {
    // Nothing stops or uses up the cutter, so one cutter can strike several enemy units in its
    // path.
    Strike(other, isMyBullet, -1, 1.0f, damage);
}

// ---- slash wave ------------------------------------------------------------------------------------

void PvpSlash::Init(bool mine, int32_t dmg, int32_t hero) {
    isMine = mine;
    damage = dmg;
    heroIdx = hero;
    canMove = true;
}

void PvpSlash::ResetBullet() {
    // Back to the parent's origin. The rotation is kept, so the piece still flies in its own
    // direction.
    transform()->SetLocalPosition(engine::Vector3::zero);
}

void PvpSlash::FixedUpdate() {
    if (canMove) MoveBy(*this, myBody, transform()->forward() * (kSpeed * engine::Time::fixedDeltaTime()));
}

void PvpSlash::OnTriggerEnter(engine::Collider& other) {
    // Passes a factor of 0.5, where bolts and cutters pass 1, and names the hero as the attacker
    // where they pass -1.
    Strike(other, isMine, heroIdx, 0.5f, damage);
}

void PvpSlashManager::SlashAttack(bool isMine, int32_t damage, int32_t heroIdx) {
    // A wave already out is not restarted: a call before ReturnDelay ends is dropped.
    if (isUsed) return;
    isUsed = true;
    gameObject()->SetActive(true);
    for (const auto& piece : slashs) {
        if (!piece) continue;
        piece->ResetBullet();
        piece->isMine = isMine;
        piece->damage = damage;
        piece->heroIdx = heroIdx;
        piece->canMove = true;
        // Starts 2 units ahead along the piece's own forward. ResetBullet must come first, or the
        // offset would add to where the last flight ended.
        piece->transform()->SetPosition(piece->transform()->position() +
                                        piece->transform()->forward() * 2.0f);
        piece->gameObject()->SetActive(true);
    }
    StartCoroutine(ReturnDelay());
}

engine::Routine PvpSlashManager::ReturnDelay() {
    co_await engine::WaitForSeconds(returnDelay);
    // From here SlashAttack is accepted again. The pieces are only hidden, and the next attack
    // puts them back at the origin.
    isUsed = false;
    for (const auto& piece : slashs) {
        if (piece) piece->gameObject()->SetActive(false);
    }
    gameObject()->SetActive(false);
}
