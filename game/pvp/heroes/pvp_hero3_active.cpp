/*
 * Moves a bolt along chained curve segments in physics steps and ends it in one area burst. Init
 * stores the shot, builds the first segment and starts a delay; until endDelay is set, both
 * FixedUpdate and OnTriggerEnter return at once. During the flight posArr keeps growing, and count
 * is the index where the current segment begins. Explosion sets isStop, which ends the movement.
 */
#include "game/pvp/heroes/pvp_hero3_active.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "game/pvp/heroes/pvp_hero0_12_shared.h"
#include "game/pvp/units/pvp_hero_status.h"

namespace {

engine::Vector3 AtHeightOne(const engine::Vector3& p) {
    return engine::Vector3(p.x, 1.0f, p.z);
}

}  // namespace

void PvpHero3Active::Init(int32_t type, const engine::Vector3& target, int32_t dmg, bool mine, int32_t rate,
                          int32_t criDmg) {
    dirType = type;
    targetPos = target;
    damage = dmg;
    isMine = mine;
    criRate = rate;
    criDamage = criDmg;
    isStop = false;
    endDelay = false;
    isUsed = true;
    if (myCollider) myCollider->SetEnabled(false);
    gameObject()->SetActive(true);
    BuildPath();
    StartCoroutine(StartDelay());
}

engine::Routine PvpHero3Active::StartDelay() {
    co_await engine::WaitForSeconds(startDelay);
    endDelay = true;
    if (myCollider) myCollider->SetEnabled(true);
}

void PvpHero3Active::BuildPath() {
    const engine::Vector3 here = transform()->position();
    calcVec = targetPos - engine::Vector3(here.x, 0.0f, here.z);
    // A target closer than 0.00001 gives a zero direction, which skips the rotation below and
    // leaves the segment without length.
    dir = calcVec.magnitude() < 0.00001f ? engine::Vector3::zero : calcVec.normalized();
    if (dir.sqrMagnitude() > 0.0f) {
        const engine::Quaternion facing = engine::Quaternion::LookRotation(dir);
        if (skillEffect) skillEffect->transform()->SetRotation(facing);
        if (pivot) pivot->transform()->SetRotation(facing);
    }
    posArr.assign({here, here, here, here + dir * kSegment});
    const float first = dirType == 0 ? -angle : angle;
    dir1 = engine::Quaternion::Euler(0.0f, first, 0.0f) * dir;
    dir2 = engine::Quaternion::Euler(0.0f, -first, 0.0f) * dir;
    // Half the segment length over the cosine: 4 * 0.5 / cos 45° is about 2.83, so each control
    // point lies 2 ahead of the start and 2 to its side.
    dis = (posArr[0] - posArr[3]).magnitude() * 0.5f / std::cos(angle * 3.14159265f / 180.0f);
    posArr[1] = AtHeightOne(here) + dir1 * dis;
    posArr[2] = AtHeightOne(here) + dir2 * dis;
    t = 0.0f;
    count = 0;
}

void PvpHero3Active::AppendSegment() {
    const engine::Vector3 here = transform()->position();
    // The end of the old segment serves as the start of the new one, so three points are enough: 4
    // become 7, and with count at 3 the next segment reads indexes 3 to 6.
    posArr.push_back(AtHeightOne(here + dir1 * dis));
    posArr.push_back(AtHeightOne(here + dir2 * dis));
    posArr.push_back(here + dir * kSegment);
}

engine::Vector3 PvpHero3Active::Bezier(const engine::Vector3& p0, const engine::Vector3& p1,
                                       const engine::Vector3& p2, const engine::Vector3& p3, float t) {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

void PvpHero3Active::FixedUpdate() {
    if (!endDelay || isStop) return;
    const size_t at = static_cast<size_t>(count);
    if (at + 3 >= posArr.size()) return;
    if (t <= 1.0f) {
        transform()->SetPosition(Bezier(posArr[at], posArr[at + 1], posArr[at + 2], posArr[at + 3], t));
        // The step is fixed per physics step: slower at both ends of a segment.
        t += t < 0.1f ? 0.01f : (t > 0.97f ? 0.007f : 0.0125f);
    } else {
        t = 0.0f;
        count += 3;
        // The steps of t pass 1 without having to land on it, so the position is set to the joint
        // itself. This must come before AppendSegment, which measures the new points from the
        // transform.
        transform()->SetPosition(posArr[static_cast<size_t>(count)]);
        AppendSegment();
    }
}

void PvpHero3Active::OnTriggerEnter(engine::Collider& other) {
    if (!endDelay) return;
    engine::GameObject* object = other.gameObject();
    // Only the enemy castle counts: the bolt may start beside its own.
    const bool castle = object->CompareTag("PvpCastle") && !pvp_hero_skills::IsOwnCastle(other, isMine);
    if (castle) {
        isUsed = false;
        isStop = true;
    } else if (pvp_hero_skills::EnemyUnit(other, isMine)) {
        Explosion();
    }
    if (object->CompareTag("Wall") || castle) Explosion();
}

// Several contacts can ask for the burst, and canDamaged turns away all but the first. The touched
// unit gets no hit of its own; it is hurt through the radius search like its neighbours.
void PvpHero3Active::Explosion() {
    if (!canDamaged) return;
    pvp_hero_skills::SetShown(skillEffect, false);
    pvp_hero_skills::SetShown(hitEffect, true);
    isUsed = false;
    isStop = true;
    canDamaged = false;
    for (PvpHeroStatus* unit :
         pvp_hero_skills::EnemiesWithin(transform()->position(), kBlastRadius, isMine)) {
        unit->Damaged(3, 1.0f, PvpHeroStatus::kSkillHit, damage, criRate, criDamage, 0);
    }
    engine::Destroy(gameObject(), kRemoveAfter);
}
